#pragma once

#include "model_entities/roomrelationtype.h"

#include <QWidget>

class ModelEvent;
class ProfileUpdatedEvent;
class QVBoxLayout;
class ViewContext;

namespace room_tab_pane_impl {

class RoomTab;

/// The tabs of the rooms of one relation, top to bottom in room pool order
/// or, when the profile asks for it, those needing the operator first.
class RoomTabListWidget : public QWidget
{
public:
    RoomTabListWidget(ViewContext* viewContext, const RoomRelationType& relationType, QWidget* parent);

    /// Drops the tabs of rooms that went or changed relation, adds the new ones.
    void updateFromModel();
    void updateRoomOrdering();
    RoomTab* findRoomTabByRoomId(qint64 roomId) const;
    const RoomRelationType& relationType() const { return m_relationType; }
    ViewContext* viewContext() const { return m_viewContext; }
    /// The tabs in the order they stand.
    QList<RoomTab*> roomTabs() const;

private:
    void onModelEvent(const ModelEvent& event);
    void onProfileUpdated(const ProfileUpdatedEvent& event);

    ViewContext* const m_viewContext; // Not owned.
    const RoomRelationType m_relationType;
    QVBoxLayout* m_layout; // Owned (the widget's layout).
};

} // namespace room_tab_pane_impl
