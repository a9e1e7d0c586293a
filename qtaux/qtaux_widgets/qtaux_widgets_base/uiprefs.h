#pragma once

#include <QByteArray>
#include <QObject>
#include <QSize>
#include <QString>
#include <QTimer>
#include <QVariant>

class QWidget;

/// Persisted user-interface state of one widget or component: keys under
/// profile/<name>/UiPrefs/<sub-group>, or common/UiPrefs/<sub-group> for an
/// empty profile name. The settings store stays open: a value written is read
/// at once by every settings object of the process and reaches the file
/// StoreSyncDelayMillis after the last write, or when the application ends.
class UiPrefs
{
public:
    static constexpr int StoreSyncDelayMillis = 1000;

    UiPrefs(const QString& profileName, const QString& subGroup);

    void setValue(const QString& key, const QVariant& value);
    QVariant getValue(const QString& key, const QVariant& defaultValue = QVariant());
    void setBool(const QString& key, bool value);
    bool getBool(const QString& key, bool defaultValue);
    void setInt32(const QString& key, int value);
    int getInt32(const QString& key, int defaultValue);
    void setByteArray(const QString& key, const QByteArray& value);
    QByteArray getByteArray(const QString& key, const QByteArray& defaultValue);

    /// How far down and to the right of the window it was opened from a
    /// window without stored geometry opens.
    static constexpr int OpenerOffsetDip = 40;

    void saveWindowGeometry(const QWidget* window);
    /// Sizes in logical pixels; a negative component means the default. With
    /// nothing stored, a window that has a parent opens offset from its
    /// parent's window, any other window centred on the screen.
    void loadWindowGeometry(const QSize& defaultSize, const QSize& minimumSize, QWidget* window);

    /// The store path of the key.
    QString keyPath(const QString& key) const;

    /// For tests that cannot wait a second for the file.
    static void setStoreSyncDelayMillis(int millis);

private:
    QString m_profileName;
    QString m_subGroup;
};

/// What a window keeper has just done with the store.
class UiPrefsEvent
{
public:
    enum Type
    {
        Loaded = 0,
        Saved = 1,
    };

    UiPrefsEvent() = default;
    UiPrefsEvent(Type type, UiPrefs* prefs);

    Type type = Loaded;
    /// Valid only while the signal is being delivered.
    UiPrefs* prefs = nullptr;
};

Q_DECLARE_METATYPE(UiPrefsEvent)

/// Keeps a window's size, position and state: restores them at the first
/// show, saves them 500 ms after the last move or resize and at once when the
/// window is hidden, closed or changes its state.
class WidgetUiPrefsKeeper : public QObject
{
    Q_OBJECT

public:
    static constexpr int SaveDelayMillis = 500;

    /// Sizes in dip; a negative component means the widget's size hint.
    WidgetUiPrefsKeeper(
        const QString& profileName, const QString& subGroup, const QSize& defaultSizeInDip, const QSize& minimumSizeInDip, QWidget* widget);
    WidgetUiPrefsKeeper(const QString& profileName, const QString& subGroup, QWidget* widget);

    bool eventFilter(QObject* watched, QEvent* event) override;

    /// For tests that cannot wait half a second.
    void setSaveDelayMillis(int millis) { m_saveTimer.setInterval(millis); }

public Q_SLOTS:
    void saveStateAndGeometry();
    void loadStateAndGeometry();

Q_SIGNALS:
    void uiPrefsEvent(const UiPrefsEvent& event);

private:
    QString m_profileName;
    QString m_subGroup;
    QSize m_defaultSizeInDip;
    QSize m_minimumSizeInDip;
    QWidget* m_widget; // Not owned: the keeper is its child.
    QTimer m_saveTimer;
    bool m_loaded = false;
    bool m_shown = false;
};
