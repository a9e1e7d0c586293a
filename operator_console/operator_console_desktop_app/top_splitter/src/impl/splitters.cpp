/*
 * Builds the nested splitters of the operator's window: a central part beside an optional side
 * bar, in it the room tabs beside a workspace, and there an intro page or a stack with one
 * transcript and input pane per room, plus an info pane in split mode. Profile, network and model
 * events lead to applyViewConfig() and ensureWidgets(), which build or delete only what differs
 * from the wanted state. Text and focus requests travel down the same levels to the current room's
 * input pane. The splitters with a saved extent load it when constructed and store it when
 * destroyed.
 */
#include "top_splitter/src/impl/splitters.h"

#include "application_config_core/profile.h"
#include "application_config_core/profileupdatedevent.h"
#include "config/viewconfig.h"
#include "info_pane/infopane.h"
#include "input_pane/inputpane.h"
#include "intro_page/intropage.h"
#include "model_core/model.h"
#include "model_core/modeleventdispatcher.h"
#include "model_core/room.h"
#include "model_core/roompool.h"
#include "model_events/roomcreatedmodelevent.h"
#include "model_events/roomdeletedmodelevent.h"
#include "network_core/network.h"
#include "network_core/networkevent.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_gui/painterutil.h"
#include "qtaux_widgets_base/uiprefs.h"
#include "room_tab_pane/roomtabpane.h"
#include "side_bar/sidebar.h"
#include "text_message_pane/textmessagepane.h"
#include "view_context/viewcontext.h"

#include <QDebug>
#include <QPainter>
#include <QStackedLayout>
#include <QVBoxLayout>

#include <algorithm>

TopSplitter* TopSplitter::createImpl(ViewContext* viewContext, QWidget* parent)
{
    return new central_splitter_impl::TopSplitterImpl(viewContext, parent);
}

namespace central_splitter_impl {

TopSplitterImpl::TopSplitterImpl(ViewContext* viewContext, QWidget* parent)
    : TopSplitter(parent)
    , m_viewContext(viewContext)
{
    setObjectName(QStringLiteral("topSplitter"));
    setBoundaryFirstWidgetOverlapInDip(0);
    setBoundarySecondWidgetOverlapInDip(10);
    setPreferredMainWidgetExtent(DpiInfo(this).dipToLogicalX(320));
    // Makes the side bar, the second widget, the main one, so the preferred extent set above is
    // the side bar's.
    setFirstWidgetTheMain(false);
    setMinFirstWidgetExtent(DpiInfo(this).dipToLogicalX(MinimumCentralExtentInDip));
    setMinSecondWidgetExtent(DpiInfo(this).dipToLogicalX(MinimumSideBarExtentInDip));
    m_centralSplitter = new CentralSplitter(viewContext, this);
    setFirstWidget(m_centralSplitter);
    connect(viewContext->profile, &Profile::profileUpdated, this, &TopSplitterImpl::onProfileUpdated);
    applyViewConfig();
}

void TopSplitterImpl::insertPlainText(const QString& text)
{
    m_centralSplitter->workspaceSplitter()->insertPlainText(text);
}

void TopSplitterImpl::focusCurrentInputPane()
{
    m_centralSplitter->workspaceSplitter()->focusCurrentInputPane();
}

// Acts only when the wanted and the present state differ, so it may be called after every change
// of the configuration; a side bar that is to stay is not rebuilt.
void TopSplitterImpl::applyViewConfig()
{
    const bool visible = ViewConfig::getFrom(m_viewContext->profile).m_isSideBarVisible;
    if (visible && m_sideBar == nullptr) {
        m_sideBar = SideBar::createImpl(m_viewContext, this);
        m_sideBar->setObjectName(QStringLiteral("sideBar"));
        connect(m_sideBar, &SideBar::cannedResponseItemActionPerformed, this, &TopSplitter::focusCurrentInputPane);
        connect(m_sideBar, &SideBar::insertCannedResponseTextRequested, this, &TopSplitterImpl::onInsertCannedResponseTextRequested);
        // A fresh side bar starts at its preferred width again.
        setPreferredMainWidgetExtent(DpiInfo(this).dipToLogicalX(320));
        setSecondWidget(m_sideBar);
    } else if (!visible && m_sideBar != nullptr) {
        delete m_sideBar;
        // Cleared so that the next call sees no side bar and can build a new one.
        m_sideBar = nullptr;
    }
}

void TopSplitterImpl::resizeEvent(QResizeEvent* event)
{
    // The chats keep their comfortable width while the side bar can give
    // way; once it is at its least, they give way down to theirs.
    const DpiInfo dpi(this);
    const int sideBarLeast = dpi.dipToLogicalX(MinimumSideBarExtentInDip);
    // With made-up extents of 200 for the side bar's least, 300 for the central minimum and 500
    // for the comfortable width: a width of 900 gives 700, clamped to 500; 600 gives 400; 450
    // gives 250, raised to 300. std::clamp needs the minimum to be no greater than the comfortable
    // width.
    setMinFirstWidgetExtent(
        std::clamp(width() - sideBarLeast, dpi.dipToLogicalX(MinimumCentralExtentInDip), dpi.dipToLogicalX(ComfortableCentralExtentInDip)));
    // The base class comes after, so that it works with the new minimum.
    TopSplitter::resizeEvent(event);
}

void TopSplitterImpl::onProfileUpdated(const ProfileUpdatedEvent& event)
{
    // A profile update can concern other sections; only a changed view configuration leads to work
    // here.
    if (ViewConfig::getFrom(event.oldConfigSections()) != ViewConfig::getFrom(event.newConfigSections()))
        applyViewConfig();
}

void TopSplitterImpl::onInsertCannedResponseTextRequested(const QString& text)
{
    insertPlainText(text);
}

// The sub-group names the place in the profile's preferences. Every RoomSplitter passes the same
// one, so the rooms share one stored extent, and the last splitter to save decides it.
SavedExtentSplitter::SavedExtentSplitter(ViewContext* viewContext, const char* subGroup, QWidget* parent)
    : SplitterWidget(parent)
    , m_viewContext(viewContext)
    , m_subGroup(subGroup)
{ }

void SavedExtentSplitter::loadUiPrefs(int defaultExtent)
{
    UiPrefs prefs(m_viewContext->profile->profileName(), QLatin1String(m_subGroup));
    setPreferredMainWidgetExtent(prefs.getInt32(QLatin1String(ExtentKey), defaultExtent));
}

void SavedExtentSplitter::saveUiPrefs()
{
    // No extent was set, so the stored value is left as it is rather than overwritten with the
    // marker.
    if (m_preferredMainWidgetExtent == UnsetExtent)
        return;
    UiPrefs(m_viewContext->profile->profileName(), QLatin1String(m_subGroup))
        .setInt32(QLatin1String(ExtentKey), m_preferredMainWidgetExtent);
}

CentralSplitter::CentralSplitter(ViewContext* viewContext, QWidget* parent)
    : SavedExtentSplitter(viewContext, "CentralSplitter", parent)
{
    setObjectName(QStringLiteral("centralSplitter"));
    setOrientation(Qt::Horizontal);
    setBoundaryFirstWidgetOverlap(0);
    setBoundarySecondWidgetOverlapInDip(10);
    setMinFirstWidgetExtent(DpiInfo(this).dipToLogicalX(MinimumChatListExtentInDip));
    setMinSecondWidgetExtent(DpiInfo(this).dipToLogicalX(MinimumWorkspaceExtentInDip));
    m_leftPane = new LeftPane(viewContext, this);
    m_workspaceSplitter = new WorkspaceSplitter(viewContext, this);
    setFirstWidget(m_leftPane);
    setSecondWidget(m_workspaceSplitter);
    loadUiPrefs(DpiInfo(this).dipToLogicalX(200));
}

CentralSplitter::~CentralSplitter()
{
    // Saved before anything is taken apart. The children are deleted here, and not left to
    // QObject's own clean-up, so they go while the CentralSplitter part still exists.
    saveUiPrefs();
    delete m_workspaceSplitter;
    delete m_leftPane;
}

LeftPane::LeftPane(ViewContext* viewContext, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("leftPane"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(RoomTabPane::createImpl(viewContext, this));
}

void LeftPane::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const MPalette* palette = MPalette::instance(this);
    painter.fillRect(rect(), palette->bg(2));
    PainterUtil::drawOnePhysicalPixelEdges(palette->hairline, Qt::RightEdge, &painter);
}

WorkspaceSplitter::WorkspaceSplitter(ViewContext* viewContext, QWidget* parent)
    : SavedExtentSplitter(viewContext, "WorkspaceSplitter", parent)
{
    setObjectName(QStringLiteral("workspaceSplitter"));
    setOrientation(Qt::Vertical);
    setMinFirstWidgetExtent(DpiInfo(this).dipToLogicalY(MinimumRoomExtentInDip));
    // The first room to come and the last to go are what swap the intro page and the room stack.
    viewContext->model->modelEventDispatcher->subscribe(
        this, { ModelEventType::RoomCreatedModelEvent, ModelEventType::RoomDeletedModelEvent }, &WorkspaceSplitter::onModelEvent);
    connect(viewContext->network, &Network::networkEvent, this, &WorkspaceSplitter::onNetworkEvent);
    connect(viewContext->profile, &Profile::profileUpdated, this, &WorkspaceSplitter::onProfileUpdated);
    ensureWidgets();
    loadUiPrefs(DpiInfo(this).dipToLogicalX(200));
}

WorkspaceSplitter::~WorkspaceSplitter()
{
    saveUiPrefs();
    delete m_infoPane.data();
    delete m_roomStack.data();
    delete m_introPage.data();
}

// Brings both places in line with the current state and can be called repeatedly. The first holds
// the intro page while there are no rooms and the room stack otherwise; the second holds the info
// pane only in split mode and online. The members are guarded pointers that turn null when their
// widget is deleted, so isNull() is right after a delete without a reset, and deleting through a
// null one does nothing.
void WorkspaceSplitter::ensureWidgets()
{
    if (m_viewContext->model->roomPool->isEmpty()) {
        delete m_roomStack.data();
        if (m_introPage.isNull()) {
            m_introPage = IntroPage::createImpl(m_viewContext, this);
            m_introPage->setObjectName(QStringLiteral("introPage"));
            setFirstWidget(m_introPage);
        }
    } else {
        delete m_introPage.data();
        if (m_roomStack.isNull()) {
            m_roomStack = new RoomSplitterStackedWidget(m_viewContext, this);
            setFirstWidget(m_roomStack);
        }
    }
    const bool splitMode = ViewConfig::getFrom(m_viewContext->profile).m_isSplitModeEnabled;
    if (splitMode && m_viewContext->network->networkState().isOnline()) {
        if (m_infoPane.isNull()) {
            m_infoPane = InfoPane::createImpl(m_viewContext, this);
            m_infoPane->setObjectName(QStringLiteral("splitModeInfoPane"));
            m_infoPane->setTabBarEnabled(true);
            setSecondWidget(m_infoPane);
        }
    } else {
        delete m_infoPane.data();
    }
}

void WorkspaceSplitter::insertPlainText(const QString& text)
{
    // While the intro page stands there is no input pane, and the text is dropped.
    if (!m_roomStack.isNull())
        m_roomStack->insertInputPlainText(text);
}

void WorkspaceSplitter::focusCurrentInputPane()
{
    if (!m_roomStack.isNull())
        m_roomStack->focusCurrentInputPane();
}

void WorkspaceSplitter::onModelEvent(const ModelEvent& event)
{
    if (event.type() == ModelEventType::RoomCreatedModelEvent || event.type() == ModelEventType::RoomDeletedModelEvent)
        ensureWidgets();
}

void WorkspaceSplitter::onNetworkEvent(const NetworkEvent& event)
{
    if (event.type == NetworkEventType::NetworkStateChanged)
        ensureWidgets();
}

void WorkspaceSplitter::onProfileUpdated(const ProfileUpdatedEvent& event)
{
    if (ViewConfig::getFrom(event.oldConfigSections()) != ViewConfig::getFrom(event.newConfigSections()))
        ensureWidgets();
}

RoomSplitterStackedWidget::RoomSplitterStackedWidget(ViewContext* viewContext, QWidget* parent)
    : QWidget(parent)
    , m_viewContext(viewContext)
    , m_layout(new QStackedLayout(this))
{
    setObjectName(QStringLiteral("roomStack"));
    connect(viewContext, &ViewContext::currentRoomChanged, this, &RoomSplitterStackedWidget::onCurrentRoomChanged);
    viewContext->model->modelEventDispatcher->subscribe(
        this, { ModelEventType::RoomCreatedModelEvent, ModelEventType::RoomDeletedModelEvent }, &RoomSplitterStackedWidget::onModelEvent);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setStackingMode(QStackedLayout::StackOne);
    // Subscribed first and filled after: rooms that exist now get their splitters here, later ones
    // through onModelEvent().
    initRooms();
}

RoomSplitter* RoomSplitterStackedWidget::findRoomSplitter(qint64 roomId) const
{
    for (int i = 0; i < m_layout->count(); ++i) {
        // The cast holds because RoomSplitters are the only widgets added to this layout.
        auto* splitter = static_cast<RoomSplitter*>(m_layout->widget(i));
        if (splitter->roomId() == roomId)
            return splitter;
    }
    return nullptr;
}

void RoomSplitterStackedWidget::initRooms()
{
    const QList<qint64> roomIds = m_viewContext->model->roomPool->roomIds();
    if (roomIds.isEmpty())
        return;
    // Every room gets its splitter now, also those not shown, so switching rooms is only a change
    // of the current widget.
    for (qint64 roomId : roomIds)
        m_layout->addWidget(new RoomSplitter(roomId, m_viewContext, this));
    const Room* current = m_viewContext->currentRoom();
    if (current == nullptr) {
        // The stack is built while the first room is announced; the context
        // chooses the current room in the next turn, and the first splitter
        // stands until then.
        qDebug().noquote() << "Current room wasn't set yet";
        return;
    }
    if (RoomSplitter* splitter = findRoomSplitter(current->roomId))
        m_layout->setCurrentWidget(splitter);
    else
        qCritical().noquote() << "RoomSplitter not found for current room";
}

void RoomSplitterStackedWidget::onCurrentRoomChanged(qint64 currentRoomId, qint64)
{
    // No room is current once the last has gone: its splitter goes with it.
    if (currentRoomId == -1)
        return;
    if (RoomSplitter* splitter = findRoomSplitter(currentRoomId))
        m_layout->setCurrentWidget(splitter);
    else
        qCritical().noquote() << "Failed to switch room: RoomSplitter was not found";
}

void RoomSplitterStackedWidget::onModelEvent(const ModelEvent& event)
{
    if (event.type() == ModelEventType::RoomCreatedModelEvent) {
        const qint64 roomId = static_cast<const RoomCreatedModelEvent&>(event).m_roomId;
        // The stack itself may have been built by ensureWidgets() on the announcement of this same
        // room, with initRooms() already adding it; the lookup prevents a second splitter.
        if (findRoomSplitter(roomId) == nullptr)
            m_layout->addWidget(new RoomSplitter(roomId, m_viewContext, this));
    } else if (event.type() == ModelEventType::RoomDeletedModelEvent) {
        if (RoomSplitter* splitter = findRoomSplitter(static_cast<const RoomDeletedModelEvent&>(event).m_roomId)) {
            // Out of the layout at once, so that lookups no longer find it, but destroyed only
            // when control is back in the event loop, since the event may come from code still
            // running in one of its panes.
            m_layout->removeWidget(splitter);
            splitter->deleteLater();
        }
    }
}

// Returns the visible splitter only if it belongs to the context's current room, and null with a
// log entry otherwise. With room 7 current while the splitter of room 5 is shown, the caller gets
// null, and the text does not land in the wrong conversation. The given text is logged only when
// no room is current.
RoomSplitter* RoomSplitterStackedWidget::checkedCurrentRoomSplitter(const char* noCurrentRoomText) const
{
    auto* splitter = static_cast<RoomSplitter*>(m_layout->currentWidget());
    if (splitter == nullptr) {
        qWarning().noquote() << "RoomSplitter not created";
        return nullptr;
    }
    const Room* current = m_viewContext->currentRoom();
    if (current == nullptr) {
        qCritical().noquote() << noCurrentRoomText;
        return nullptr;
    }
    if (current->roomId != splitter->roomId()) {
        qCritical().noquote() << "Current room id from model != room id of current RoomSplitter";
        return nullptr;
    }
    return splitter;
}

void RoomSplitterStackedWidget::insertInputPlainText(const QString& text)
{
    if (RoomSplitter* splitter = checkedCurrentRoomSplitter("Cannot insert text ito input pane: current room is NULL"))
        splitter->inputPane()->insertPlainText(text);
}

void RoomSplitterStackedWidget::focusCurrentInputPane()
{
    if (RoomSplitter* splitter = checkedCurrentRoomSplitter("Cannot focus input pane: current room is NULL"))
        splitter->inputPane()->setFocus(Qt::OtherFocusReason);
}

RoomSplitter::RoomSplitter(qint64 roomId, ViewContext* viewContext, QWidget* parent)
    : SavedExtentSplitter(viewContext, "RoomSplitter", parent)
    , m_roomId(roomId)
{
    setObjectName(QStringLiteral("roomSplitter"));
    setOrientation(Qt::Vertical);
    setPreferredMainWidgetExtent(DefaultInputPaneExtent);
    setBoundarySecondWidgetOverlap(0);
    // The input pane is the main widget, so the extent loaded and saved is its height and not the
    // transcript's.
    setFirstWidgetTheMain(false);
    setMinFirstWidgetExtent(DpiInfo(this).dipToLogicalY(MinimumTranscriptExtentInDip));
    m_textMessagePane = TextMessagePane::createImpl(roomId, viewContext, this);
    m_inputPane = InputPane::createImpl(roomId, viewContext, this);
    setFirstWidget(m_textMessagePane);
    setSecondWidget(m_inputPane);
    loadUiPrefs(DefaultInputPaneExtent);
}

RoomSplitter::~RoomSplitter()
{
    // Also reached through deleteLater() when a room goes, so closing a room stores its input
    // pane's height for the splitters built next.
    saveUiPrefs();
    delete m_inputPane.data();
    delete m_textMessagePane.data();
}

} // namespace central_splitter_impl
