/*
 * Shows a QAction as a row of icon and label and turns clicks on it into triggers. layOut builds
 * the geometry from the alignment and the separator state, while adjust copies the action's
 * enabled and visible state and runs again on each change. The action is held weakly, so each
 * method checks that it still exists before using it.
 */
#include "qtaux_widgets_middle/mmenu/actionwidget.h"

#include "qtaux_gui/dpiinfo.h"
#include "qtaux_widgets_base/maction.h"
#include "qtaux_widgets_base/mouseclickwatcher.h"
#include "qtaux_widgets_middle/mmenu/impl/actionwidgetimpl.h"

#include <QAction>
#include <QHBoxLayout>

namespace {

constexpr int MinimumWidthInDip = 96;
constexpr int SeparatorHeightInDip = 4;

} // namespace

ActionWidget::ActionWidget(QAction* action, QWidget* parent)
    : QWidget(parent)
    , m_action(action)
    , m_icon(new action_widget_impl::ActionWidgetIcon(action, this))
    , m_label(new action_widget_impl::ActionWidgetLabel(action, this))
{
    auto* watcher = new MouseClickWatcher(this);
    watcher->setTargetBackgroundHighlightOnMouseHoverEnabled(true);
    watcher->setTargetBackgroundHighlightOnMouseLeftButtonPressEnabled(true);
    watcher->setMouseOverTargetCursor(Qt::PointingHandCursor);
    connect(watcher, &MouseClickWatcher::mouseLeftButtonClicked, this, &ActionWidget::onClicked);
    connect(action, &QObject::destroyed, this, &QObject::deleteLater);
    // The icon and the label listen to the same signal themselves; this slot covers the state of
    // the row as a whole.
    connect(action, &QAction::changed, this, &ActionWidget::adjust);
    layOut();
    adjust();
}

ActionWidget::~ActionWidget() = default;

void ActionWidget::setAlignment(Qt::Alignment alignment)
{
    if (alignment == m_alignment)
        return;
    m_alignment = alignment;
    layOut();
    adjust();
}

void ActionWidget::layOut()
{
    if (m_action.isNull())
        return;
    // A widget takes no second layout while it has one. Deleting the layout leaves the icon and
    // the label alive, as they are children of the row.
    delete layout();
    const DpiInfo dpi(this);
    setMinimumWidth(dpi.dipToLogicalX(MinimumWidthInDip));
    if (m_action->isSeparator()) {
        setFixedHeight(dpi.dipToLogicalY(SeparatorHeightInDip));
        // A separator needs no layout, because adjust hides both its icon and its label.
        return;
    }
    auto* layout = new QHBoxLayout(this);
    layout->setAlignment(m_alignment);
    layout->setContentsMargins(dpi.dipToLogicalMargins(10, 10, 16, 10));
    layout->setSpacing(dpi.dipToLogicalX(8));
    // Each centred on the row's middle line, so that text and icon line up.
    layout->addWidget(m_icon, 0, Qt::AlignVCenter);
    layout->addWidget(m_label, 0, Qt::AlignVCenter);
}

void ActionWidget::adjust()
{
    const QAction* action = m_action.data();
    if (action == nullptr)
        return;
    const bool separator = action->isSeparator();
    // Disabling the row disables its children too, which is how the icon learns to draw itself
    // greyed.
    setEnabled(action->isEnabled() && !separator);
    setVisible(action->isVisible());
    // Left-aligned rows keep the icon's place so that their labels line up.
    m_icon->setVisible(!separator && (!m_icon->isBlank() || !m_alignment.testFlag(Qt::AlignHCenter)));
    m_label->setVisible(!separator);
    if (action->toolTip() != action->text())
        setToolTip(action->toolTip());
    update();
}

void ActionWidget::onClicked()
{
    QAction* action = m_action.data();
    if (action == nullptr || !action->isEnabled())
        return;
    if (auto* mAction = qobject_cast<MAction*>(action)) {
        bool cancelTrigger = false;
        Q_EMIT mAction->clicked(&cancelTrigger);
        // A handler of clicked may veto the trigger through the flag or destroy the action, so
        // both are checked.
        if (cancelTrigger || m_action.isNull())
            return;
    }
    Q_EMIT beforeActionTrigger();
    // Checked again because a slot of beforeActionTrigger may have destroyed the action. activate
    // also toggles a checkable action, as a native menu would.
    if (!m_action.isNull())
        m_action->activate(QAction::Trigger);
}
