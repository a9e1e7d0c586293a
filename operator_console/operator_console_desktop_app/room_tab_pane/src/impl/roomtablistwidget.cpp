/*
 * Keeps one column of room tabs in step with the room pool, for the rooms of a single relation.
 * Events lead to one of two passes: updateFromModel() settles which tabs exist and then hands over
 * to updateRoomOrdering(), which moves the standing tabs into the wanted order. Both passes read
 * the pool afresh instead of applying the event as a change, so running one twice gives the same
 * list. The set of tabs is held by the widget's direct children, their order by the layout.
 */
#include "room_tab_pane/src/impl/roomtablistwidget.h"

#include "application_config_core/profile.h"
#include "config/roomtabpaneconfig.h"
#include "model_core/model.h"
#include "model_core/modeleventdispatcher.h"
#include "model_core/room.h"
#include "model_core/roompool.h"
#include "room_tab_pane/src/impl/roomtab.h"
#include "room_tab_pane/src/impl/roomutil.h"
#include "view_context/viewcontext.h"

#include <QHash>
#include <QSet>
#include <QVBoxLayout>

namespace room_tab_pane_impl {

RoomTabListWidget::RoomTabListWidget(ViewContext* viewContext, const RoomRelationType& relationType, QWidget* parent)
    : QWidget(parent)
    , m_viewContext(viewContext)
    , m_relationType(relationType)
    , m_layout(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("RoomTabListWidget"));
    m_layout->setAlignment(Qt::AlignTop);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    viewContext->model->modelEventDispatcher->subscribe(this,
        { ModelEventType::RoomDeletedModelEvent, ModelEventType::RoomCreatedModelEvent, ModelEventType::RoomRelationTypeChangedModelEvent,
            ModelEventType::RoomStatusChangedModelEvent, ModelEventType::TextMessageCreatedModelEvent,
            ModelEventType::TextMessageDeletedModelEvent },
        &RoomTabListWidget::onModelEvent);
    connect(viewContext->profile, &Profile::profileUpdated, this, &RoomTabListWidget::onProfileUpdated);
    updateFromModel();
}

void RoomTabListWidget::updateFromModel()
{
    const RoomPool* pool = m_viewContext->model->roomPool;
    // Rooms that already have their tab here; the second loop skips them, so no room gets two.
    QSet<qint64> kept;
    for (RoomTab* tab : findChildren<RoomTab*>(Qt::FindDirectChildrenOnly)) {
        const Room* room = pool->findRoomByRoomId(tab->roomId());
        // A tab stays only while its room is in the pool and still of this relation. A room that
        // changed relation is dropped here just like a deleted one.
        if (room != nullptr && room->roomRelationType == m_relationType) {
            kept.insert(tab->roomId());
            continue;
        }
        m_layout->removeWidget(tab);
        // Deletion waits until control is back in the event loop, so code of the tab that is still
        // running can finish.
        tab->deleteLater();
        tab->hide();
        // Gone from the list at once, although deleted later.
        tab->setParent(nullptr);
    }
    for (const Room* room : pool->roomsByRoomRelationType(m_relationType)) {
        if (!kept.contains(room->roomId))
            m_layout->addWidget(new RoomTab(room->roomId, m_viewContext, this));
    }
    // New tabs were appended at the end, so their places have to be settled even when the profile
    // asks for no sorting.
    updateRoomOrdering();
}

void RoomTabListWidget::updateRoomOrdering()
{
    QList<Room*> rooms = m_viewContext->model->roomPool->roomsByRoomRelationType(m_relationType);
    if (RoomTabPaneConfig::getFrom(m_viewContext->profile).m_showChatRoomsWithNewIncomingMessagesAtTheTop)
        rooms = RoomUtil::sortRoomsByNewMessages(m_viewContext, rooms);
    // The tabs as they stand, kept in step with every move: asking the
    // layout for each tab's index would walk it once per tab.
    QList<RoomTab*> standing = roomTabs();
    QHash<qint64, RoomTab*> tabs;
    for (RoomTab* tab : standing)
        tabs.insert(tab->roomId(), tab);
    // Counts only the rooms that have a tab: a room without one is passed over without leaving a
    // gap. With A, B, C standing and C, A, B wanted, C is taken out and put in at 0; A and B then
    // match at 1 and 2 and are not touched.
    int index = 0;
    for (const Room* room : rooms) {
        RoomTab* tab = tabs.value(room->roomId);
        if (tab == nullptr)
            continue;
        if (standing.value(index) != tab) {
            m_layout->removeWidget(tab);
            m_layout->insertWidget(index, tab);
            standing.removeOne(tab);
            standing.insert(index, tab);
            // The hairline on top belongs to the first tab only.
            tab->update();
        }
        ++index;
    }
}

RoomTab* RoomTabListWidget::findRoomTabByRoomId(qint64 roomId) const
{
    for (RoomTab* tab : findChildren<RoomTab*>(Qt::FindDirectChildrenOnly)) {
        if (tab->roomId() == roomId)
            return tab;
    }
    return nullptr;
}

QList<RoomTab*> RoomTabListWidget::roomTabs() const
{
    // Read from the layout, as the order of the child objects does not follow the moves made by
    // updateRoomOrdering().
    QList<RoomTab*> result;
    for (int i = 0; i < m_layout->count(); ++i) {
        if (auto* tab = qobject_cast<RoomTab*>(m_layout->itemAt(i)->widget()))
            result.append(tab);
    }
    return result;
}

void RoomTabListWidget::onModelEvent(const ModelEvent& event)
{
    switch (event.type().m_value) {
    case ModelEventType::RoomDeletedModelEvent:
    case ModelEventType::RoomCreatedModelEvent:
    case ModelEventType::RoomRelationTypeChangedModelEvent:
        // Not filtered by relation: a relation change concerns both the list the room leaves and
        // the one it enters, and the pass finds out by itself which applies.
        updateFromModel();
        break;
    case ModelEventType::RoomStatusChangedModelEvent:
    case ModelEventType::TextMessageCreatedModelEvent:
    case ModelEventType::TextMessageDeletedModelEvent: {
        // Only a room of this list can move, and only while the rooms are
        // sorted by their messages.
        const Room* room = RoomUtil::findRoom(m_viewContext, ModelEventKey::roomIdOf(event));
        if (room != nullptr && room->roomRelationType == m_relationType
            && RoomTabPaneConfig::getFrom(m_viewContext->profile).m_showChatRoomsWithNewIncomingMessagesAtTheTop)
            updateRoomOrdering();
        break;
    }
    default:
        break;
    }
}

void RoomTabListWidget::onProfileUpdated(const ProfileUpdatedEvent& event)
{
    // The setting affects the order alone, so the set of tabs need not be compared again.
    if (RoomUtil::settingChanged(event, &RoomTabPaneConfig::m_showChatRoomsWithNewIncomingMessagesAtTheTop))
        updateRoomOrdering();
}

} // namespace room_tab_pane_impl
