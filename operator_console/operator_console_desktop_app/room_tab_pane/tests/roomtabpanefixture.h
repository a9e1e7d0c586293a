#pragma once

#include "model_core/myoperatorpermissions.h"
#include "model_core/roompool.h"
#include "room_actions/tests/roomactionsfixture.h"
#include "room_tab_pane/src/impl/roomtab.h"
#include "room_tab_pane/src/impl/roomtablistwidget.h"
#include "room_tab_pane/src/impl/roomtabpaneimpl.h"

#include <QTest>
#include <QVBoxLayout>

// The room tab pane of a signed-in profile in its shown main window.
namespace room_tab_pane_test {

using room_actions_test::MyOperatorNumber;
using room_actions_test::MySessionId;
using room_actions_test::VisitorNumber;
using room_actions_test::VisitorSessionId;
using namespace room_tab_pane_impl;

/// All descendants of that class (the pane's classes have no meta-object of their own).
template <typename T> QList<T*> descendants(const QWidget* widget)
{
    QList<T*> result;
    for (QWidget* child : widget->findChildren<QWidget*>()) {
        if (auto* found = dynamic_cast<T*>(child))
            result.append(found);
    }
    return result;
}

/// The first descendant of that class.
template <typename T> T* descendant(const QWidget* widget)
{
    return descendants<T>(widget).value(0, nullptr);
}

struct RoomTabPaneFixture : room_actions_test::RoomActionsFixture
{
    explicit RoomTabPaneFixture(const QString& profileName)
        : RoomActionsFixture(profileName)
    { }

    /// Builds the pane once the rooms the test needs at the start exist.
    RoomTabPaneImpl* makePane()
    {
        pane = static_cast<RoomTabPaneImpl*>(RoomTabPane::createImpl(context.get(), window->centralWidget()));
        if (window->centralWidget()->layout() == nullptr)
            new QVBoxLayout(window->centralWidget());
        window->centralWidget()->layout()->setContentsMargins(0, 0, 0, 0);
        window->centralWidget()->layout()->addWidget(pane);
        pane->show();
        return pane;
    }

    Room* addCallingRoom(qint64 roomId, RoomRelationType::Value relation = RoomRelationType::Talker)
    {
        return model_fixtures::addRoom(model, roomId, relation, RoomStatus::VisitorCalling);
    }

    void setSorting(bool on)
    {
        RoomTabPaneConfig config = RoomTabPaneConfig::getFrom(profile);
        config.m_showChatRoomsWithNewIncomingMessagesAtTheTop = on;
        config.saveTo(profile);
        QTest::qWait(0); // The profile announces its change one turn later.
        QCoreApplication::processEvents();
    }

    /// The first list of the pane (the only one, or "My Chats").
    RoomTabListWidget* talkerList() const { return list(RoomRelationType::Talker); }
    RoomTabListWidget* list(RoomRelationType::Value relation) const
    {
        for (RoomTabListWidget* candidate : descendants<RoomTabListWidget>(pane)) {
            if (candidate->relationType() == relation && candidate->isVisibleTo(pane))
                return candidate;
        }
        for (RoomTabListWidget* candidate : descendants<RoomTabListWidget>(pane)) {
            if (candidate->relationType() == relation)
                return candidate;
        }
        return nullptr;
    }
    RoomTab* tab(qint64 roomId) const
    {
        for (RoomTabListWidget* candidate : descendants<RoomTabListWidget>(pane)) {
            if (RoomTab* found = candidate->findRoomTabByRoomId(roomId))
                return found;
        }
        return nullptr;
    }
    /// The room ids of a list's tabs, top to bottom.
    static QList<qint64> order(const RoomTabListWidget* list)
    {
        QList<qint64> ids;
        for (const RoomTab* tab : list->roomTabs())
            ids.append(tab->roomId());
        return ids;
    }

    RoomTabPaneImpl* pane = nullptr; // Owned by the window.
};

} // namespace room_tab_pane_test
