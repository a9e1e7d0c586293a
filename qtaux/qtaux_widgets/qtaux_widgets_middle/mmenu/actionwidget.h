#pragma once

#include <QPointer>
#include <QWidget>

class QAction;

namespace action_widget_impl {
class ActionWidgetIcon;
class ActionWidgetLabel;
} // namespace action_widget_impl

/// One action as a clickable row: a 16 dip icon place and the action's text.
/// The row follows the action's text, icon, state and visibility and goes away
/// when the action is destroyed; it never owns the action.
class ActionWidget : public QWidget
{
    Q_OBJECT

public:
    ActionWidget(QAction* action, QWidget* parent);
    ~ActionWidget() override;

    QAction* action() const { return m_action.data(); }
    Qt::Alignment alignment() const { return m_alignment; }
    void setAlignment(Qt::Alignment alignment);

    action_widget_impl::ActionWidgetIcon* iconWidget() const { return m_icon; }
    action_widget_impl::ActionWidgetLabel* labelWidget() const { return m_label; }

Q_SIGNALS:
    /// Just before a click activates the action.
    void beforeActionTrigger();

public Q_SLOTS:
    void onClicked();
    void adjust();

private:
    void layOut();

    QPointer<QAction> m_action;
    action_widget_impl::ActionWidgetIcon* m_icon; // Owned through the parent chain.
    action_widget_impl::ActionWidgetLabel* m_label; // Owned through the parent chain.
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignVCenter;
};
