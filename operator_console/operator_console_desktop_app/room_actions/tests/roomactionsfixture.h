#pragma once

#include "config/roomtabpaneconfig.h"
#include "model_core/room.h"
#include "model_core/textmessagepool.h"
#include "model_entities/roomtalker.h"
#include "model_entities/roomtalkerlist.h"
#include "model_entities/textmessage.h"
#include "qtaux_widgets_middle/misc/toolwidget.h"
#include "room_actions/abstractroomactions.h"
#include "room_actions/src/impl/leaveroomconfirmationmessagebox.h"
#include "test_support/widgetinput.h"
#include "view_context/roomactions.h"
#include "view_context/tests/viewcontextfixture.h"

#include <QApplication>
#include <QMainWindow>
#include <QStringList>

#include <memory>

// A signed-in profile in a shown main window whose view context makes room
// actions as the main window does, on a network that records the commands.
namespace room_actions_test {

using view_context_test::MyOperatorNumber;
using view_context_test::MySessionId;

/// The rooms the suites open: one, or two side by side.
constexpr qint64 RoomId = 5;
constexpr qint64 RoomA = 5;
constexpr qint64 RoomB = 6;
constexpr qint64 VisitorNumber = 31;
constexpr qint64 VisitorSessionId = 3100;

struct RoomActionsFixture : view_context_test::ViewContextFixture
{
    explicit RoomActionsFixture(const QString& profileName)
        : ViewContextFixture(profileName)
        , window(std::make_unique<QMainWindow>())
    {
        signIn();
        window->resize(640, 480);
        window->setCentralWidget(new QWidget(window.get()));
        context->setMainWindow(window.get());
        QObject::connect(context.get(), &ViewContext::createRoomActionsRequested, context.get(),
            [this](qint64 roomId, RoomActions** out) { *out = AbstractRoomActions::createImpl(roomId, context.get(), nullptr); });
        window->show();
    }

    ~RoomActionsFixture()
    {
        // Open confirmations are the application's, not the window's: close
        // them so that the next test starts without any.
        for (QWidget* widget : QApplication::allWidgets()) {
            if (qobject_cast<ToolWidget*>(widget) != nullptr)
                widget->deleteLater();
        }
        widget_input::deliverDeferredDeletes();
    }

    RoomActions* actions(qint64 roomId) { return context->roomActions(roomId); }

    void setAskBeforeClosingRoom(bool ask)
    {
        RoomTabPaneConfig config = RoomTabPaneConfig::getFrom(profile);
        config.m_askBeforeClosingRoom = ask;
        config.saveTo(profile);
    }

    void addMessage(
        qint64 roomId, qint64 messageId, TextMessageType::Value type, const QString& text, const QString& translated = QString())
    {
        const bool mine = type == TextMessageType::OperatorMessage;
        const bool system = type == TextMessageType::SystemMessage;
        model->roomPool->findRoomByRoomId(roomId)->textMessagePool->createTextMessage(
            TextMessage(messageId, roomId, mine ? MyOperatorNumber : (system ? -1 : VisitorNumber), 1000 * messageId, 1000 * messageId,
                mine ? MySessionId : (system ? -1 : VisitorSessionId), system ? QStringLiteral("System") : QStringLiteral("Anna"), 0, text,
                translated, type, 1));
    }

    /// The room's talkers: the visitor with those details, and the given colleagues.
    void setTalkers(qint64 roomId, const RoomTalkerDetails& visitorDetails, const RoomTalkerList& colleagues = {})
    {
        RoomTalkerList talkers { RoomTalker(VisitorSessionId + roomId, QStringLiteral("Anna"), visitorDetails, true) };
        talkers.append(colleagues);
        model->roomPool->findRoomByRoomId(roomId)->setOnlineTalkers(talkers);
    }

    /// The LEAVEROOM commands sent so far, each as its room id.
    QStringList leftRooms() const
    {
        QStringList result;
        for (const QString& command : network->sent()) {
            if (command.startsWith(QStringLiteral("LEAVEROOM ")))
                result.append(command.mid(10));
        }
        return result;
    }

    std::unique_ptr<QMainWindow> window;
};

/// The open boxes of that class in the whole application.
template <typename Box> QList<Box*> openBoxes()
{
    QList<Box*> result;
    for (QWidget* widget : QApplication::allWidgets()) {
        if (auto* box = dynamic_cast<Box*>(widget))
            result.append(box);
    }
    return result;
}

/// The box that the panel of that opener, profile and room shows; null when none is open.
template <typename Box> Box* panelBox(const char* opener, const Profile* profile, qint64 roomId)
{
    const ToolWidget* panel = ToolWidget::find(ToolWidgetKey(QLatin1String(opener), profile->profileName(), roomId));
    if (panel == nullptr)
        return nullptr;
    for (QWidget* widget : panel->findChildren<QWidget*>()) {
        if (auto* box = dynamic_cast<Box*>(widget))
            return box;
    }
    return nullptr;
}

/// The open leave confirmations of the whole application.
inline QList<room_actions_impl::LeaveRoomConfirmationMessageBox*> openLeaveConfirmations()
{
    return openBoxes<room_actions_impl::LeaveRoomConfirmationMessageBox>();
}

/// The leave confirmation that the panel of that profile and room shows; null when none is open.
inline room_actions_impl::LeaveRoomConfirmationMessageBox* leaveConfirmation(const Profile* profile, qint64 roomId)
{
    return panelBox<room_actions_impl::LeaveRoomConfirmationMessageBox>("void room_actions_impl::LeaveRoomAction", profile, roomId);
}

} // namespace room_actions_test
