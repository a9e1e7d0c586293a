#pragma once

#include "input_pane/src/impl/inputpaneimpl.h"
#include "input_pane/src/impl/toolbar.h"
#include "room_actions/abstractroomactions.h"
#include "view_context/tests/fakeactionsets.h"
#include "view_context/tests/viewcontextfixture.h"

#include <QTest>

#include <memory>

// A signed-in profile with a talker room and its input pane in a window of
// its own; the room's actions are the real set, as the main window makes it.
namespace input_pane_test {

using view_context_test::MyOperatorNumber;
using view_context_test::MySessionId;

constexpr qint64 RoomId = 5;
constexpr qint64 OtherRoomId = 6;

struct InputPaneFixture : view_context_test::ViewContextFixture
{
    explicit InputPaneFixture(const QString& profileName, RoomRelationType::Value relation = RoomRelationType::Talker,
        RoomStatus::Value status = RoomStatus::Regular)
        : ViewContextFixture(profileName)
        , mainWindowActions(new view_context_test::FakeMainWindowActions(nullptr))
    {
        signIn();
        QObject::connect(context.get(), &ViewContext::createRoomActionsRequested, context.get(),
            [this](qint64 roomId, RoomActions** out) { *out = AbstractRoomActions::createImpl(roomId, context.get(), nullptr); });
        context->setMainWindowActions(mainWindowActions.get());
        model_fixtures::addRoom(model, RoomId, relation, status);
    }

    /// A shown, active pane of the room.
    input_pane_impl::InputPaneImpl* openPane(qint64 roomId = RoomId)
    {
        auto pane = std::make_unique<input_pane_impl::InputPaneImpl>(roomId, context.get(), nullptr);
        // Wide enough for the whole tool bar.
        pane->resize(1000, 160);
        pane->show();
        pane->activateWindow();
        [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(pane.get());
        panes.push_back(std::move(pane));
        return panes.back().get();
    }

    Room* room(qint64 roomId = RoomId) const { return model->roomPool->findRoomByRoomId(roomId); }

    /// A message of mine in the room, which I may edit.
    void addMyMessage(qint64 messageId, const QString& text, qint64 roomId = RoomId) const
    {
        room(roomId)->textMessagePool->createTextMessage(TextMessage(messageId, roomId, MyOperatorNumber, 1000, 0, MySessionId,
            QStringLiteral("Me"), 0, text, QString(), TextMessageType::OperatorMessage, 1));
    }

    /// The widget that takes the editor's keys.
    static QWidget* textEdit(const input_pane_impl::InputPaneImpl* pane) { return pane->editor()->focusProxy(); }

    std::unique_ptr<view_context_test::FakeMainWindowActions> mainWindowActions;
    std::vector<std::unique_ptr<input_pane_impl::InputPaneImpl>> panes;
};

} // namespace input_pane_test
