/*
 * Builds the button row over the visitor table and keeps it in step with the table, the model and
 * the profile. The command buttons hold no logic: a click triggers the matching QAction. Their
 * enabled state and the row's visibility are worked out in adjustControls, which selection
 * changes, table data changes, two model events and relevant profile updates lead to. Freezing
 * runs both ways, from the button to the actions and from the table's signal back to the button.
 * The context menu changes the visibility setting or opens the options.
 */
#include "visitor_list_view/src/impl/toolbar.h"

#include "visitor_list_view/src/impl/actions.h"
#include "visitor_list_view/src/impl/msg.h"
#include "visitor_list_view/src/impl/resources.h"
#include "visitor_list_view/src/impl/visitortableview.h"

#include "application_config_core/profile.h"
#include "application_config_core/profileupdatedevent.h"
#include "config/visitortableconfig.h"
#include "model_core/model.h"
#include "model_core/modeleventdispatcher.h"
#include "model_core/visitortoroomrelations.h"
#include "model_entities/visitor.h"
#include "model_events/modelevent.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_gui/painterutil.h"
#include "qtaux_widgets_base/glyphs.h"
#include "qtaux_widgets_base/mbutton.h"
#include "qtaux_widgets_base/mbuttonstyle.h"
#include "view_commons/msg.h"
#include "view_context/viewcontext.h"

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QPainter>

namespace visitor_list_view_impl {

ToolBar::ToolBar(VisitorTableView* tableView, ViewContext* viewContext, Actions* actions, QWidget* parent)
    : QWidget(parent)
    , m_tableView(tableView)
    , m_actions(actions)
    , m_viewContext(viewContext)
{
    setObjectName(QStringLiteral("visitorListToolBar"));
    // The button becomes a child of the tool bar, which the findChildren loop at the end of the
    // constructor relies on to reach it.
    const auto makeButton = [this](const SvgIcon& icon, const QString& text, const QString& toolTip, const char* name) {
        auto* button = new MButton(icon, text, this);
        button->setToolTip(toolTip);
        button->setObjectName(QLatin1String(name));
        return button;
    };
    const Resources* resources = Resources::global();
    m_generalInfo = makeButton(resources->generalInfo(), Msg::general_info(), Msg::visitor_general_info(), "generalInfoButton");
    m_navigations = makeButton(resources->navigations(), Msg::navigations(), Msg::navigations(), "navigationsButton");
    m_goToChat = makeButton(resources->goToChat(), Msg::go_to_chat(), Msg::go_to_chat(), "goToChatButton");
    m_proactiveChat
        = makeButton(resources->proactiveChat(), Msg::proactive_chat(), Msg::proactive_chat_invitation(), "proactiveChatButton");
    m_find = makeButton(Glyphs::search(), Msg::find(), Msg::find(), "findButton");
    m_options = makeButton(Glyphs::settings(), ::Msg::options(), ::Msg::options(), "optionsButton");
    m_freeze = makeButton(resources->freezeList(), Msg::freeze_the_list(), Msg::freeze_the_list(), "freezeButton");
    m_freeze->setCheckable(true);

    auto* layout = new QHBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    // The larger bottom margin leaves room for the line that paintEvent draws along that edge.
    layout->setContentsMargins(1, 1, 1, 2);
    layout->setSpacing(DpiInfo(this).dipToLogicalX(12));
    for (MButton* button : { m_generalInfo, m_navigations, m_goToChat, m_proactiveChat, m_find, m_freeze, m_options })
        layout->addWidget(button);
    // The trailing stretch takes the spare width, so the buttons stay together at the leading
    // edge.
    layout->addStretch(1);

    connect(viewContext->profile, &Profile::profileUpdated, this, &ToolBar::onProfileUpdated);
    connect(m_generalInfo, &QPushButton::clicked, actions->generalInfo, &QAction::trigger);
    connect(m_navigations, &QPushButton::clicked, actions->navigations, &QAction::trigger);
    connect(m_goToChat, &QPushButton::clicked, actions->goToChatAction(), &QAction::trigger);
    connect(m_proactiveChat, &QPushButton::clicked, actions->proactiveChat, &QAction::trigger);
    connect(m_find, &QPushButton::clicked, actions->find, &QAction::trigger);
    connect(m_options, &QPushButton::clicked, actions->options, &QAction::trigger);
    viewContext->model->modelEventDispatcher->subscribe(this,
        { ModelEventType::RoomProactivePendingChangedModelEvent, ModelEventType::VisitorPoolUpdatedModelEvent }, &ToolBar::adjustControls);
    connect(m_freeze, &QPushButton::clicked, this, &ToolBar::onClickFreezeUnfreezeButton);
    connect(tableView, &VisitorTableView::signalFreezeUnfreezeVisitorList, this, &ToolBar::updateFreezeButton);
    // The selection model and the model are fetched once, so the view must have its model before
    // the tool bar is built. A later setModel would give the view a new selection model, which
    // these connections would not follow.
    connect(tableView->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &ToolBar::adjustControls);
    connect(tableView->model(), &QAbstractItemModel::dataChanged, this, &ToolBar::adjustControls);
    // The connections above report changes only, so the first state has to be computed here.
    adjustControls();

    for (MButton* button : findChildren<MButton*>())
        button->setStyle(MButtonStyleLight::global());
}

// Derives the whole state from the current visitor, the model and the profile and remembers
// nothing between calls, so it can be connected to unrelated signals and run in any order. The
// signals' arguments are ignored.
void ToolBar::adjustControls()
{
    const Visitor* visitor = m_tableView->currentVisitor();
    m_generalInfo->setEnabled(visitor != nullptr);
    m_navigations->setEnabled(visitor != nullptr);
    Model* model = m_viewContext->model;
    // The null test comes first because the visitor is dereferenced after it. With a current row,
    // going to the chat still needs a room for that visitor, and the invitation needs the model to
    // allow it.
    m_goToChat->setEnabled(visitor && model->visitorToRoomRelations->findRoomByVisitorId(visitor->m_visitorId) != nullptr);
    m_proactiveChat->setEnabled(visitor && model->isInviteVisitorToProactiveChatEnabled(visitor->m_visitorId));
    setVisible(VisitorTableConfig::getFrom(m_viewContext->profile).m_showToolBar);
}

void ToolBar::onProfileUpdated(const ProfileUpdatedEvent& event)
{
    // The event carries the settings before and after the update; a profile change that leaves the
    // visitor table's part equal is ignored.
    if (VisitorTableConfig::getFrom(event.oldConfigSections()) != VisitorTableConfig::getFrom(event.newConfigSections()))
        adjustControls();
}

void ToolBar::onClickFreezeUnfreezeButton()
{
    // The click has toggled the button already.
    if (m_freeze->isChecked()) {
        m_actions->freezeTheList->trigger();
        m_freeze->setText(Msg::unfreeze_the_list());
    } else {
        m_actions->unfreezeTheList->trigger();
        m_freeze->setText(Msg::freeze_the_list());
    }
    m_freeze->update();
}

// Follows the table without echoing back: setChecked does not emit clicked, so
// onClickFreezeUnfreezeButton does not run and no action is triggered a second time.
void ToolBar::updateFreezeButton(bool isFrozen)
{
    m_freeze->setChecked(isFrozen);
    m_freeze->update();
}

void ToolBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PainterUtil::drawOnePhysicalPixelEdges(MPalette::instance(this)->hairline, Qt::BottomEdge, &painter);
}

void ToolBar::contextMenuEvent(QContextMenuEvent* event)
{
    // Accepting keeps the event from going on to the parent widget, which could answer with a menu
    // of its own.
    event->accept();
    (new ToolBarContextMenu(m_viewContext, this))->popup();
}

ToolBarContextMenu::ToolBarContextMenu(ViewContext* viewContext, QWidget* parent)
    : ContextMenuBase(parent)
    , m_viewContext(viewContext)
    , m_toolBar(new QAction(Msg::tool_bar(), this))
    , m_options(new QAction(::Msg::options_ellipsized(), this))
{
    m_toolBar->setCheckable(true);
    // The menu is opened from a visible tool bar, so the entry starts checked and choosing it
    // means hiding.
    m_toolBar->setChecked(true);
    addAction(m_toolBar);
    addSeparator();
    addAction(m_options);
    connect(this, &QMenu::triggered, this, &ToolBarContextMenu::onActionTriggered);
}

void ToolBarContextMenu::onActionTriggered(QAction* action)
{
    if (action == m_toolBar) {
        // Reads the present settings, changes one field and writes them back, so the other
        // settings keep their values. The tool bar is not hidden directly: that happens when
        // adjustControls reads the new value.
        VisitorTableConfig config = VisitorTableConfig::getFrom(m_viewContext->profile);
        config.m_showToolBar = false;
        config.saveTo(m_viewContext->profile);
    } else if (action == m_options) {
        m_viewContext->profile->showOptionsWidget(Actions::OptionsPageName);
    }
}

} // namespace visitor_list_view_impl
