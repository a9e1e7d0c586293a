// The input pane in the screenshot gallery: a draft with an emoticon, the
// edit of an own message over a draft, a monitored room, the tool bar with a
// button under the mouse, and the emoticon picker with a cell under it.

#include "screenshot_gallery/gallery.h"
#include "screenshot_gallery/galleryconfig.h"

#include "config/regionalconfig.h"
#include "config/textmessageeditorconfig.h"
#include "config/textmessagepaneconfig.h"
#include "credential_store/memorycredentialstore.h"
#include "input_pane/src/impl/inputpaneimpl.h"
#include "input_pane/src/impl/selectemoticondialog.h"
#include "input_pane/src/impl/toolbar.h"
#include "model_core/model.h"
#include "model_core/myoperatorpermissions.h"
#include "model_core/operatorpool.h"
#include "model_core/room.h"
#include "model_core/roompool.h"
#include "model_core/textmessagepool.h"
#include "model_entities/operator.h"
#include "model_entities/textmessage.h"
#include "network_core/networkneeds.h"
#include "room_actions/abstractroomactions.h"
#include "test_support/fakenetwork.h"
#include "view_context/viewcontext.h"

#include <QCoreApplication>
#include <QLayout>
#include <QMouseEvent>

#include <memory>
#include <vector>

using namespace input_pane_impl;

namespace {

// The room id ties each state together: the room is created under it, made the current room and
// handed to the pane, which looks it up in the model again.
constexpr qint64 RoomId = 21;
constexpr qint64 MyNumber = 7;
constexpr qint64 MySession = 700;
// Names the message that signedInContext() puts into the room. paneEditing() asks for the edit by
// this id, so the two have to stay the same.
constexpr qint64 OwnMessageId = 3;

// Each state passes a profile name of its own, so no two pictures share a profile.
Profile* galleryProfile(const QString& name)
{
    // The gallery saves no passwords; nothing asks the desktop's secret store.
    static MemoryCredentialStore credentials;
    // The store is static because only its address is handed over: it has to outlive this call.
    CredentialStore::setGlobal(&credentials);
    ApplicationConfig* config = gallery::applicationConfig();
    config->registerProfileConfigSections(
        ConfigSections({ new TextMessageEditorConfig(), new RegionalConfig(), new TextMessagePaneConfig() }));
    return config->getOrCreateProfile(name);
}

// A signed-in context on a network that goes nowhere, with one room and the
// room's actions as the main window makes them.
ViewContext* signedInContext(const QString& profileName, RoomRelationType::Value relation, QObject* parent)
{
    // The needs object becomes a child of the network, so both are deleted together. The network
    // is already LoggedIn when it is handed back.
    auto* context = new ViewContext(galleryProfile(profileName), parent, [](NetworkNeeds* needs, QObject* networkParent) {
        auto* network = new FakeNetwork(networkParent);
        needs->setParent(network);
        network->setStateSilently(NetworkState::LoggedIn);
        return network;
    });
    // The answer goes back through the out pointer, so the slot has to run before the signal
    // returns. It is connected ahead of the model's loading and setCurrentRoom(), so a request
    // made during those steps finds it.
    QObject::connect(context, &ViewContext::createRoomActionsRequested, context,
        [context](qint64 roomId, RoomActions** out) { *out = AbstractRoomActions::createImpl(roomId, context, nullptr); });
    Model* model = context->model;
    model->onStartOperatorConsoleStateLoading(MyNumber, MySession, QStringLiteral("Kim"), QStringLiteral("up"), false);
    std::vector<std::unique_ptr<Operator>> operators;
    operators.push_back(std::make_unique<Operator>(MyNumber, MySession, QString(), QStringLiteral("Kim"), QStringLiteral("Kim Berg"),
        QStringLiteral("kim@example.com"), QStringLiteral("Sales"), 0, OperatorPresenceStatus::Online));
    // The operator goes in between the start and the end of the state loading; permissions and the
    // room follow once loading has ended.
    model->operatorPool->update(QList<Operator*> { operators.at(0).get() });
    model->onEndOperatorConsoleStateLoading();
    model->myOperatorPermissions->setEditMyOperatorTextMessagesPermissionGranted(true);
    model->myOperatorPermissions->setBlockVisitorsPermissionGranted(true);
    model->roomPool->createOrUpdateRoom(
        RoomId, relation, QStringLiteral("Anna"), QString(), RoomStatus::Regular, QStringLiteral("upload"), true);
    // The result of the lookup is used without a null check, so the room has to be created first.
    model->roomPool->findRoomByRoomId(RoomId)->textMessagePool->createTextMessage(TextMessage(OwnMessageId, RoomId, MyNumber, 1000, 0,
        MySession, QStringLiteral("Kim"), 0, QStringLiteral("Our store opens at 9 am :)"), QString(), TextMessageType::OperatorMessage, 1));
    context->setCurrentRoom(RoomId);
    return context;
}

// The host must already have a layout. The fixed size of 760 by 150 keeps the pane the same in
// every state that uses it.
InputPaneImpl* openPane(QWidget* host, ViewContext* context)
{
    auto* pane = new InputPaneImpl(RoomId, context, host);
    pane->setFixedSize(760, 150);
    host->layout()->addWidget(pane);
    return pane;
}

// The text has an emoticon sign and a line break, so both show in one picture.
QWidget* paneWithText(QWidget* host)
{
    InputPaneImpl* pane = openPane(host, signedInContext(QStringLiteral("gallery-input-pane"), RoomRelationType::Talker, host));
    pane->editor()->insertText(QStringLiteral("Hello Anna :) the jacket comes in blue and grey,\nboth in every size."));
    return host;
}

// The pane shows the text of message 3 with the exit-edit button, while the draft typed before it
// is held in the pane's snapshot.
QWidget* paneEditing(QWidget* host)
{
    ViewContext* context = signedInContext(QStringLiteral("gallery-input-pane-edit"), RoomRelationType::Talker, host);
    InputPaneImpl* pane = openPane(host, context);
    pane->editor()->insertText(QStringLiteral("A draft that comes back after the edit"));
    // Comes after the pane is built and the draft inserted: the pane enters an edit only through
    // the change signal, and it saves whatever the editor holds at that moment.
    context->setCurrentTextMessageEdit(CurrentTextMessageEdit(RoomId, OwnMessageId));
    return host;
}

// With the relation Monitor instead of Talker the send button stays disabled, whatever the editor
// holds.
QWidget* paneMonitored(QWidget* host)
{
    openPane(host, signedInContext(QStringLiteral("gallery-input-pane-monitored"), RoomRelationType::Monitor, host));
    return host;
}

// Returns the tool bar alone, unlike the other states, which return the host.
QWidget* toolBarHovered(QWidget* host)
{
    InputPaneImpl* pane = openPane(host, signedInContext(QStringLiteral("gallery-input-tool-bar"), RoomRelationType::Talker, host));
    pane->editor()->insertText(QStringLiteral("Undo and redo follow the editor"));
    SelectSmileyButton* button = pane->toolBar()->selectSmileyButton();
    // There is no real mouse over the button, so the attribute Qt would set on entering is set by
    // hand, and refresh() follows it.
    button->setAttribute(Qt::WA_UnderMouse);
    button->refresh();
    return pane->toolBar();
}

QWidget* openPicker(QWidget* host)
{
    auto* picker = new SelectEmoticonDialog(QPoint(40, 40), host);
    // Photographed inside the host: a popup of its own would close as the host opens.
    picker->setWindowFlags(Qt::Widget);
    host->layout()->addWidget(picker);
    // A point a quarter of the way in from the left and the top: in a picker of 200 by 160 it
    // would be (50, 40).
    const QPointF cell(picker->width() * 0.25, picker->height() * 0.25);
    QMouseEvent move(QEvent::MouseMove, cell, picker->mapToGlobal(cell), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // sendEvent() delivers at once and does not take ownership, so the event can live on the
    // stack.
    QCoreApplication::sendEvent(picker, &move);
    return host;
}

// These constants exist for their initialisers, which register the states during static
// initialisation. Only the function is handed over here; contexts and panes are built when a state
// is called.
const bool registeredText = gallery::registerState("input_pane", "with-text", paneWithText);
const bool registeredEditing = gallery::registerState("input_pane", "editing", paneEditing);
const bool registeredMonitored = gallery::registerState("input_pane", "monitored", paneMonitored);
const bool registeredToolBar = gallery::registerState("input_pane", "tool-bar", toolBarHovered);
const bool registeredPicker = gallery::registerState("input_pane", "emoticon-picker", openPicker);

} // namespace
