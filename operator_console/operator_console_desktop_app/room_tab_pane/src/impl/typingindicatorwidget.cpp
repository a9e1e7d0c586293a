/*
 * Shows a small animation in a room tab while the room has nicknames typing. A change of the
 * current room, of the profile setting or of the typing nicknames ends in adjust(), which looks
 * the room up afresh, sets visibility and tool tip and then has the animation rebuilt in the
 * fitting color.
 */
#include "room_tab_pane/src/impl/typingindicatorwidget.h"

#include "application_config_core/profile.h"
#include "application_config_core/profileupdatedevent.h"
#include "config/roomtabpaneconfig.h"
#include "model_core/model.h"
#include "model_core/modelerror.h"
#include "model_core/modeleventdispatcher.h"
#include "model_core/room.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_widgets_base/tooltiptext.h"
#include "qtaux_widgets_base/typingindicator.h"
#include "room_tab_pane/src/impl/roomutil.h"
#include "view_context/viewcontext.h"

#include <QHBoxLayout>

namespace room_tab_pane_impl {

TypingIndicatorWidget::TypingIndicatorWidget(qint64 roomId, ViewContext* viewContext, QWidget* parent)
    : QWidget(parent)
    , m_roomId(roomId)
    , m_viewContext(viewContext)
{
    setObjectName(QStringLiteral("TypingIndicatorWidget"));
    connect(viewContext, &ViewContext::currentRoomChanged, this, [this](qint64 currentRoomId, qint64 oldCurrentRoomId) {
        // A room that has gone stops being current before its tab goes with it.
        if ((currentRoomId == m_roomId || oldCurrentRoomId == m_roomId) && RoomUtil::findRoom(m_viewContext, m_roomId) != nullptr)
            adjust();
    });
    connect(viewContext->profile, &Profile::profileUpdated, this, [this](const ProfileUpdatedEvent& event) {
        if (RoomUtil::settingChanged(event, &RoomTabPaneConfig::m_showPartyTypingIcon))
            adjust();
    });
    // Subscribed with the room's key, so typing in other rooms does not rebuild this animation.
    viewContext->model->modelEventDispatcher->subscribe(
        this, { ModelEventType::TypingNickNamesUpdatedModelEvent }, ModelEventKey::room(m_roomId), &TypingIndicatorWidget::adjust);
    adjust();
}

void TypingIndicatorWidget::adjust()
{
    const Room* room = RoomUtil::findRoom(m_viewContext, m_roomId);
    if (room == nullptr) {
        // The room is expected to exist here, so its absence is logged; visibility, tool tip and
        // animation stay as they were.
        qCritical().noquote() << ModelError::msgRoomNotFoundByRoomId(m_roomId);
        return;
    }
    setVisible(RoomTabPaneConfig::getFrom(m_viewContext->profile).m_showPartyTypingIcon && !room->typingNickNames.isEmpty());
    setToolTip(ToolTipText::plain(room->typingNickNames, RoomUtil::ToolTipLength));
    // Has to follow setVisible(): the rebuild asks isVisible(), which is also false while a parent
    // is hidden.
    recreateAnimationPlayerWidget();
}

void TypingIndicatorWidget::recreateAnimationPlayerWidget()
{
    // Both go at once, as a widget takes a new layout only when it has none. On the first call
    // both pointers are null, and deleting null does nothing.
    delete m_typingIndicator.data();
    delete layout();
    // Before the tab is shown nothing would run the animation; the next
    // adjustment makes it.
    if (!isVisible())
        return;
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_typingIndicator = new TypingIndicator(this);
    m_typingIndicator->setFixedSize(DpiInfo(this).dipToLogical(QSize(21, 6)));
    m_typingIndicator->setColor(color());
    layout->addWidget(m_typingIndicator);
}

QColor TypingIndicatorWidget::color() const
{
    // The color depends on the current room, so the constructor's handler adjusts both on entering
    // and on leaving this room.
    if (m_viewContext->currentRoomId() == m_roomId)
        return Qt::white;
    return MPalette::instance(this)->link;
}

} // namespace room_tab_pane_impl
