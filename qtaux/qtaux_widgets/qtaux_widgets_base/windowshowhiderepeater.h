#pragma once

#include <QList>
#include <QObject>

class QWidget;

/// Makes secondary ("slave") windows follow one main ("master") window: they
/// are hidden when it is hidden (not when it is minimised) and shown, raised
/// and activated again when it comes back, in the order in which they were
/// last activated, so the window active last ends on top and active.
class WindowShowHideRepeater : public QObject
{
    Q_OBJECT

public:
    /// The repeater that is a direct child of `master`, created on first use.
    static WindowShowHideRepeater* instance(QWidget* master);

    /// A window already in the list is refused with a critical log line.
    void addSlaveWindow(QWidget* slave);

    /// The master first at construction, the slaves after it; the most
    /// recently activated window is last.
    const QList<QWidget*>& windows() const { return m_windows; }

    bool eventFilter(QObject* watched, QEvent* event) override;

private Q_SLOTS:
    void onSlaveWindowDestroyed(QObject* object);
    void doShow();

private:
    explicit WindowShowHideRepeater(QWidget* master);

    QWidget* m_master; // Not owned: the repeater is its child.
    QList<QWidget*> m_windows;
    bool m_showPending = false;
};
