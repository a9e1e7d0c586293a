/*
 * Draws and drives the button that accepts a visitor's call or joins a monitored chat. Its text,
 * style and visibility are worked out afresh from the room by adjust(), at construction and on
 * each relation or status event of that room. Colours come from two shared style objects; the
 * blinking one flips its phase on a single timer, which keeps all buttons using it in step. A new
 * button may also accept the call by itself, if permission and configuration allow it.
 */
#include "room_tab_pane/src/impl/acceptcallbutton.h"

#include "application_config_core/profile.h"
#include "config/roomtabpaneconfig.h"
#include "controller/controller.h"
#include "model_core/model.h"
#include "model_core/modelerror.h"
#include "model_core/modeleventdispatcher.h"
#include "model_core/myoperatorpermissions.h"
#include "model_core/room.h"
#include "qtaux_gui/mpalette.h"
#include "room_tab_pane/src/impl/msg.h"
#include "room_tab_pane/src/impl/roomutil.h"
#include "view_context/viewcontext.h"

#include <QTimer>

namespace room_tab_pane_impl {

namespace {

int g_blinkIntervalMillis = AcceptCallButtonBlinkStyle::DefaultBlinkIntervalMillis;
int g_recheckDelayMillis = AcceptCallButton::DefaultRecheckDelayMillis;

// The first byte is alpha: on a dark palette 0x60, or 96 of 255, lets the background show through,
// while the light colour is opaque.
QColor steadyBgColor(const MButton* button)
{
    return MPalette::instance(button)->isDark() ? QColor::fromRgba(0x600080FF) : QColor::fromRgba(0xFF80D0FF);
}

} // namespace

AcceptCallButtonBlinkStyle::AcceptCallButtonBlinkStyle()
    : m_timer(new QTimer(this))
{
    connect(m_timer, &QTimer::timeout, this, &AcceptCallButtonBlinkStyle::onService);
    m_timer->start(g_blinkIntervalMillis);
}

AcceptCallButtonBlinkStyle* AcceptCallButtonBlinkStyle::global()
{
    // Kept until the process ends, with its timer.
    static AcceptCallButtonBlinkStyle* style = new AcceptCallButtonBlinkStyle();
    return style;
}

void AcceptCallButtonBlinkStyle::setBlinkIntervalMillis(int millis)
{
    // Stored before global() is called, because that call may create the style, whose constructor
    // reads this value. The start() below restarts the timer of a style that already exists.
    g_blinkIntervalMillis = millis;
    global()->m_timer->start(millis);
}

QColor AcceptCallButtonBlinkStyle::textColor(const MButton* button) const
{
    return MPalette::instance(button)->text(0);
}

QColor AcceptCallButtonBlinkStyle::bgColor(const MButton* button) const
{
    // One of the two phases looks the same as the style that does not blink.
    if (!m_phase)
        return steadyBgColor(button);
    return MPalette::instance(button)->isDark() ? QColor::fromRgba(0x60FF8000) : QColor::fromRgba(0xFFFFD080);
}

void AcceptCallButtonBlinkStyle::setPhase(bool phase)
{
    // changed() is emitted only for a real flip. Setting a phase by hand does not stop the timer,
    // whose next tick flips it again.
    if (m_phase == phase)
        return;
    m_phase = phase;
    Q_EMIT changed();
}

void AcceptCallButtonBlinkStyle::onService()
{
    setPhase(!m_phase);
}

AcceptCallButtonNoBlinkStyle* AcceptCallButtonNoBlinkStyle::global()
{
    static AcceptCallButtonNoBlinkStyle* style = new AcceptCallButtonNoBlinkStyle();
    return style;
}

QColor AcceptCallButtonNoBlinkStyle::textColor(const MButton* button) const
{
    return MPalette::instance(button)->text(0);
}

QColor AcceptCallButtonNoBlinkStyle::bgColor(const MButton* button) const
{
    return steadyBgColor(button);
}

void AcceptCallButton::setRecheckDelayMillis(int millis)
{
    g_recheckDelayMillis = millis;
}

AcceptCallButton::AcceptCallButton(qint64 roomId, ViewContext* viewContext, QWidget* parent)
    : MButton(parent)
    , m_roomId(roomId)
    , m_viewContext(viewContext)
{
    setObjectName(QStringLiteral("AcceptCallButton"));
    adjust();
    connect(this, &MButton::clicked, this, &AcceptCallButton::acceptCall);
    viewContext->model->modelEventDispatcher->subscribe(this,
        { ModelEventType::RoomRelationTypeChangedModelEvent, ModelEventType::RoomStatusChangedModelEvent }, ModelEventKey::room(m_roomId),
        &AcceptCallButton::adjust);
    // Has to come after adjust(), which would otherwise show again the button that an automatic
    // accept hides.
    handleAutoAcceptCall();
}

void AcceptCallButton::adjust()
{
    const Room* room = RoomUtil::findRoom(m_viewContext, m_roomId);
    if (room == nullptr) {
        qCritical().noquote() << ModelError::msgRoomNotFoundByRoomId(m_roomId);
        // Without a room the button keeps its last text, style and visibility.
        return;
    }
    switch (room->roomStatus.m_value) {
    case RoomStatus::VisitorCalling:
    case RoomStatus::VisitorMissed:
        setText(Msg::accept_call());
        setToolTip(Msg::accept_this_call());
        setStyle(AcceptCallButtonBlinkStyle::global());
        setVisible(true);
        break;
    case RoomStatus::Regular:
        setStyle(AcceptCallButtonNoBlinkStyle::global());
        // A talker already takes part in a regular chat, so only a monitored room offers to join.
        setVisible(room->roomRelationType == RoomRelationType::Monitor);
        setText(Msg::join_chat());
        setToolTip(Msg::join_this_chat());
        break;
    default:
        qCritical().noquote() << "Unhandled RoomStatus, roomId: " + QString::number(m_roomId);
        break;
    }
}

void AcceptCallButton::acceptCall()
{
    // A click also brings the room to the front; the automatic path below leaves the current room
    // as it is.
    m_viewContext->setCurrentRoom(m_roomId);
    m_viewContext->controller->acceptVisitorCall(m_roomId);
}

void AcceptCallButton::acceptCallAutomatically()
{
    m_viewContext->controller->acceptVisitorCall(m_roomId);
}

void AcceptCallButton::handleAutoAcceptCall()
{
    const Room* room = RoomUtil::findRoom(m_viewContext, m_roomId);
    if (room == nullptr) {
        qCritical().noquote() << ModelError::msgRoomNotFoundByRoomId(m_roomId);
        return;
    }
    // All conditions must hold: a talker room, a call waiting or missed, the permission granted
    // and the option switched on. The option is read from the profile at this moment, once per
    // button.
    if (room->roomRelationType != RoomRelationType::Talker || room->roomStatus == RoomStatus::Regular
        || !m_viewContext->model->myOperatorPermissions->m_autoAcceptChatsPermissionGranted
        || !RoomTabPaneConfig::getFrom(m_viewContext->profile).m_acceptVisitorCallsAutomatically)
        return;
    // Runs from the event loop, after the constructor has returned. Both timers have the button as
    // receiver, so neither fires once it is deleted.
    QTimer::singleShot(0, this, &AcceptCallButton::acceptCallAutomatically);
    hide();
    // If the call is still waiting after the delay, adjust() shows the button again for a manual
    // accept; if the room has become regular, a talker's button stays hidden.
    QTimer::singleShot(g_recheckDelayMillis, Qt::CoarseTimer, this, &AcceptCallButton::adjust);
}

} // namespace room_tab_pane_impl
