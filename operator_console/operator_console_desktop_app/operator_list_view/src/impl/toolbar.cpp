/*
 * Shows the operator actions as a row of buttons above the table and keeps them in step with the
 * selected operator, the current room and the profile. Most buttons hold one fixed action, while
 * the invite button gets a new one whenever the pair of room and operator changes. The bar also
 * watches its parent's width and drops the button labels when they no longer fit. Its context menu
 * hides it by saving a flag in the profile, and the visibility follows from the profile update.
 */
#include "operator_list_view/src/impl/toolbar.h"

#include "operator_list_view/src/impl/actions.h"
#include "operator_list_view/src/impl/msg.h"
#include "operator_list_view/src/impl/operatorlistviewconfig.h"
#include "operator_list_view/src/impl/operatortableview.h"
#include "operator_list_view/src/impl/resources.h"

#include "application_config_core/profile.h"
#include "model_entities/operator.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_gui/painterutil.h"
#include "qtaux_widgets_base/mbuttonstyle.h"
#include "view_context/roomactions.h"
#include "view_context/viewcontext.h"

#include <QAction>
#include <QHBoxLayout>
#include <QPainter>

namespace operator_list_view_impl {

namespace {

constexpr int ButtonSpacingDip = 12;

MButton* iconButton(const SvgIcon& icon, QAction* action, const char* objectName, QWidget* parent)
{
    auto* button = new MButton(icon, parent);
    button->setObjectName(QLatin1String(objectName));
    button->setAction(action, true);
    return button;
}

} // namespace

InviteOperatorButton::InviteOperatorButton(ViewContext* viewContext, QWidget* parent)
    : MButton(Resources::global().invite, parent)
    , m_viewContext(viewContext)
{
    // Starts disabled, as no action is bound before the first update().
    setEnabled(false);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void InviteOperatorButton::update(qint64 roomId, qint64 operatorNumber)
{
    // The bound action follows the model by itself: a new one only for another pair.
    if (action() && roomId == m_roomId && operatorNumber == m_operatorNumber)
        return;
    m_roomId = roomId;
    m_operatorNumber = operatorNumber;
    // The old action goes first, so that it cannot stay on the button for a pair it was not made
    // for.
    removeAction();
    // Without RoomActions the button keeps no action. As the test at the top asks for action()
    // too, a later call with the same pair tries again.
    if (RoomActions* roomActions = m_viewContext->roomActions(roomId))
        setAction(roomActions->createInviteOperatorToRoomAction(operatorNumber, this), true);
}

ToolBar::ToolBar(ViewContext* viewContext, Actions* actions, OperatorTableView* tableView, QWidget* parent)
    : QWidget(parent)
    , callButton(iconButton(Resources::global().call, actions->callAction, "callButton", this))
    , inviteButton(new InviteOperatorButton(viewContext, this))
    , mailButton(iconButton(Resources::global().mailTo, actions->mailAction, "mailButton", this))
    , optionsButton(iconButton(Resources::global().options, actions->options, "optionsButton", this))
    , m_viewContext(viewContext)
    , m_actions(actions)
    , m_tableView(tableView)
{
    setObjectName(QStringLiteral("operatorListToolBar"));
    inviteButton->setObjectName(QStringLiteral("inviteButton"));
    // The cast gives the braced list one element type, which the range-for needs to deduce it.
    for (MButton* button : { callButton, static_cast<MButton*>(inviteButton), mailButton, optionsButton })
        button->setStyle(MButtonStyleLight::global());
    layoutControls();

    connect(actions->callAction, &QAction::changed, this, &ToolBar::onCallActionHandlerChanged);
    // The signal reports later changes only, so the initial state is set by a direct call; the
    // same goes for the two direct calls below.
    onCallActionHandlerChanged();
    connect(viewContext, &ViewContext::currentRoomChanged, this, &ToolBar::adjustInviteButton);
    connect(tableView, &OperatorTableView::selectedOperatorChanged, this, &ToolBar::adjustInviteButton);
    adjustInviteButton();
    connect(viewContext->profile, &Profile::profileUpdated, this, &ToolBar::adjustVisibility);
    adjustVisibility();

    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &ToolBar::onContextMenuRequest);
    // The parent's resize is the event that decides whether the labels fit, so it is watched
    // instead of the bar's own.
    if (parent != nullptr)
        parent->installEventFilter(this);
}

bool ToolBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        adjustLabelsToWidth();
    // The base class does not consume the event, so the parent still handles its resize.
    return QWidget::eventFilter(watched, event);
}

void ToolBar::adjustLabelsToWidth()
{
    // Measured while the labels show; their texts do not change, so a narrow
    // view does not show and hide them again on every resize.
    if (callButton->isActionTextShown()) {
        // Drops the layout's cached sizes, so the width is measured from the buttons as they are
        // now.
        layout()->invalidate();
        m_labelledWidth = layout()->minimumSize().width();
    }
    // While labels are hidden the last measured width stays in force. With 400 measured, a parent
    // 380 wide hides them, and they return once it reaches 400.
    const bool shown = m_labelledWidth <= parentWidget()->width();
    for (MButton* button : { callButton, static_cast<MButton*>(inviteButton), mailButton, optionsButton })
        button->setActionTextShown(shown);
}

void ToolBar::layoutControls()
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 2);
    layout->setSpacing(DpiInfo(this).dipToLogicalX(ButtonSpacingDip));
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    for (MButton* button : { callButton, static_cast<MButton*>(inviteButton), mailButton, optionsButton })
        layout->addWidget(button);
    // Takes up the spare width, so the buttons stay together at the leading edge.
    layout->addStretch(1);
}

void ToolBar::onCallActionHandlerChanged()
{
    // The action can change between calling and switching to a room, and the icon has to follow.
    callButton->setIcon(m_actions->callAction->switchesToRoom() ? Resources::global().switchToRoom : Resources::global().call);
}

void ToolBar::adjustInviteButton()
{
    const Operator* selected = m_tableView->selectedOperator();
    // -1 stands for no room or no selected operator; update() compares it like a real number, so
    // losing either one also counts as a new pair.
    inviteButton->update(m_viewContext->currentRoom() ? m_viewContext->currentRoomId() : -1, selected ? selected->m_operatorNumber : -1);
}

void ToolBar::adjustVisibility()
{
    setVisible(OperatorListViewConfig::getFrom(m_viewContext->profile).m_showToolBar);
}

void ToolBar::onContextMenuRequest()
{
    (new ToolBarContextMenu(m_viewContext->profile, m_actions, this))->popup();
}

void ToolBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PainterUtil::drawOnePhysicalPixelEdges(MPalette::instance(this)->hairline, Qt::BottomEdge, &painter);
}

ToolBarContextMenu::ToolBarContextMenu(Profile* profile, Actions* actions, QWidget* parent)
    : ContextMenuBase(parent)
    , toolBarAction(new QAction(Msg::tool_bar(), this))
{
    toolBarAction->setObjectName(QStringLiteral("toolBarAction"));
    toolBarAction->setCheckable(true);
    // The menu opens from the bar itself, which must be visible for that, so the item starts
    // checked and triggering it can only mean hiding.
    toolBarAction->setChecked(true);
    // The lambda captures the profile alone and has it as context, so it does not depend on the
    // tool bar or the menu.
    connect(toolBarAction, &QAction::triggered, profile, [profile] {
        OperatorListViewConfig config = OperatorListViewConfig::getFrom(profile);
        config.m_showToolBar = false;
        config.saveTo(profile);
    });
    addAction(toolBarAction);
    addSeparator();
    addAction(actions->options);
}

} // namespace operator_list_view_impl
