#pragma once

#include "qtaux_widgets_base/overlaywidget.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

/// Names one panel: a name (its opener's full class name, or a fixed word), a
/// second part (the profile name, or a number in brackets) and a third part (a
/// number in brackets), compared as a whole. A null key names no panel.
class ToolWidgetKey
{
public:
    ToolWidgetKey() = default;
    explicit ToolWidgetKey(const QString& name);
    ToolWidgetKey(const QString& name, const QString& second);
    ToolWidgetKey(const QString& name, long long number);
    ToolWidgetKey(const QString& name, const QString& second, long long number);

    const QString& name() const { return m_name; }
    const QString& second() const { return m_second; }
    const QString& third() const { return m_third; }

    bool isNull() const;
    bool operator==(const ToolWidgetKey& other) const;

private:
    QString m_name;
    QString m_second;
    QString m_third;
};

/// How a panel opens and what it allows.
struct ToolWidgetOptions
{
    ToolWidgetOptions();

    /// A docked panel shows its title bar.
    bool titleBarVisible;
    /// An undocked panel with a non-null key keeps its window's geometry.
    bool keepWindowGeometry;
    /// The title bar shows the undock button (only for a non-null key).
    bool undockable;
    /// The panel opens in its own window at once.
    bool undocked;
    OverlayWidget::MaximizePolicy maximizePolicy;
    /// The close button shows, and Esc or Back in the overlay closes the panel.
    bool closable;
    /// The content is wrapped in a scroll area.
    bool scrollable;
    /// A click on the dimmed area closes the panel.
    bool closeOnClickOnDimmedArea;
};

/// A single-instance panel: opened through popup(), docked in a framed box
/// over its parent window (with a title bar from which it can be torn off)
/// or undocked in a ToolWindow. Opening a key that is open raises and focuses
/// the open panel instead. The panel ends when its content is destroyed.
class ToolWidget : public QWidget
{
    Q_OBJECT

public:
    using Factory = std::function<QWidget*()>;

    /// Shows the panel of the key: the open one, else a new one whose content
    /// the factory makes (then only; it must be callable).
    static ToolWidget* popup(
        const Factory& factory, QWidget* parent, const ToolWidgetKey& key = ToolWidgetKey(), const ToolWidgetOptions& options = {});
    /// The open panel with an equal key; null for a null key.
    static ToolWidget* find(const ToolWidgetKey& key);

    ToolWidget(QWidget* content, QWidget* parent, const ToolWidgetKey& key, const ToolWidgetOptions& options);
    ~ToolWidget() override;

    /// Docked over the parent given at construction, or undocked when there
    /// is none any more or the options say so.
    void popup();

    QWidget* content() const { return m_content.data(); }
    /// The parent given at construction, while it exists.
    QWidget* popupParent() const { return m_parent.data(); }
    const ToolWidgetKey& key() const { return m_key; }
    const ToolWidgetOptions& options() const { return m_options; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QPointer<QWidget> m_content;
    QPointer<QWidget> m_parent;
    ToolWidgetKey m_key;
    ToolWidgetOptions m_options;
};
