/*
 * Lets a test describe colleagues in a few words and puts them into the pool that the views read.
 * The descriptions go through operatorOf(), which fills in missing values, and reach the pool as
 * one whole list. The fixture saves a default config and connects the handler for room actions
 * before it signs in, so a view made afterwards finds both in place. The fake invite action reads
 * the same model, so a test sets the action's state by what it reports beforehand.
 */
#pragma once

#include "operator_list_view/src/impl/operatorlistviewconfig.h"
#include "operator_list_view/src/impl/operatorlistviewimpl.h"

#include "controller/controller.h"
#include "model_core/operatorpool.h"
#include "qtaux_core_base/tr.h"
#include "qtaux_gui/mpalette.h"
#include "view_context/roomactions.h"
#include "view_context/tests/viewcontextfixture.h"

#include <QAction>
#include <QCoreApplication>
#include <QWidget>

#include <functional>

// Colleagues in the pool of a signed-in profile, as the server reports them,
// and room actions whose invite action follows the rules of the real one
// closely enough for the views that bind it: a talker room, a colleague who
// is neither me nor offline.
namespace operator_list_test {

using view_context_test::MySessionId;

struct Colleague
{
    // Not explicit and with defaults after the nickname, so a list of colleagues can be written as
    // { { 1, "Bob" }, { 2, "Ann" } }: both online, without e-mail, departments or rooms.
    Colleague(qint64 number, const QString& nickName, OperatorPresenceStatus::Value status = OperatorPresenceStatus::Online,
        qint64 sessionId = 0, const QString& fullName = QString(), const QString& departments = QString(),
        const QString& email = QString(), int rooms = 0)
        : number(number)
        , nickName(nickName)
        , status(status)
        , sessionId(sessionId)
        , fullName(fullName)
        , departments(departments)
        , email(email)
        , rooms(rooms)
    { }

    qint64 number;
    QString nickName;
    OperatorPresenceStatus::Value status;
    /// 0: the operator number times 100.
    qint64 sessionId;
    /// Null: the nickname and " Full".
    QString fullName;
    QString departments;
    QString email;
    int rooms;
};

inline Operator operatorOf(const Colleague& c)
{
    // { 1, "Bob" } becomes session 100 and full name "Bob Full". The full name is tested with
    // isNull(), so an empty but not null string stays empty and gives a colleague without a full
    // name.
    return Operator(c.number, c.sessionId == 0 ? c.number * 100 : c.sessionId, QString(), c.nickName,
        c.fullName.isNull() ? c.nickName + QStringLiteral(" Full") : c.fullName, c.email, c.departments, c.rooms, c.status);
}

class FakeRoomActions : public RoomActions
{
public:
    FakeRoomActions(ViewContext* context, qint64 roomId)
        : RoomActions(context)
        , m_context(context)
        , m_roomId(roomId)
    { }

    qint64 roomId() const override { return m_roomId; }
    QAction* copyNicknameAction() const override { return nullptr; }
    QAction* copyLastMessageAction() const override { return nullptr; }
    QAction* leaveRoomAction() const override { return nullptr; }
    QAction* sendFilesAction() const override { return nullptr; }
    QAction* sendImageFromClipboardAction() const override { return nullptr; }
    QAction* showOperatorsInvitationList() const override { return nullptr; }
    QAction* snippingToolAction() const override { return nullptr; }
    QAction* toggleRoomImagePreviewAction() const override { return nullptr; }
    QAction* blockVisitorByIPAction() const override { return nullptr; }
    void addActionsTo(QMenu*) const override { }

    // The enabled state is worked out once, here: an action does not follow later changes of the
    // room or the colleague, so a view that shows it has to ask for a new one.
    QAction* createInviteOperatorToRoomAction(qint64 operatorNumber, QObject* parent) const override
    {
        auto* action = new QAction(QStringLiteral("Invite"), parent);
        action->setObjectName(QStringLiteral("inviteAction%1").arg(operatorNumber));
        ViewContext* context = m_context;
        const qint64 roomId = m_roomId;
        const Room* room = context->model->roomPool->findRoomByRoomId(roomId);
        const Operator* anOperator = context->model->operatorPool->findOperatorByOperatorNumber(operatorNumber);
        action->setEnabled(room && room->roomRelationType == RoomRelationType::Talker && anOperator
            && anOperator->m_operatorSessionId != context->model->m_myOperatorSessionId
            && anOperator->m_presenceStatus != OperatorPresenceStatus::Offline);
        // The lambda holds the context and the numbers, not this object or an Operator pointer,
        // which the pool may free meanwhile. The colleague is looked up again at the click; if he
        // has gone, nothing is sent.
        QObject::connect(action, &QAction::triggered, action, [context, roomId, operatorNumber] {
            if (const Operator* found = context->model->operatorPool->findOperatorByOperatorNumber(operatorNumber))
                context->controller->sendInvitation(found->m_operatorSessionId, roomId);
        });
        return action;
    }

private:
    ViewContext* m_context; // Not owned: the parent.
    qint64 m_roomId;
};

struct Fixture : view_context_test::ViewContextFixture
{
    explicit Fixture(const QString& profileName)
        : ViewContextFixture(profileName)
    {
        operator_list_view_impl::OperatorListViewImpl::registerConfigSection();
        // Overwrites what the profile holds, so each test starts from the same settings.
        operator_list_view_impl::OperatorListViewConfig().saveTo(profile);
        QObject::connect(context.get(), &ViewContext::createRoomActionsRequested, context.get(),
            [this](qint64 roomId, RoomActions** out) { *out = new FakeRoomActions(context.get(), roomId); });
        palette.setLightColors(QColor(0x80, 0x80, 0x80));
        palette.setInstanceOn(&host);
        signIn();
        QCoreApplication::processEvents();
    }

    /// Me first, then the colleagues, in pool order.
    void report(const QList<Colleague>& colleagues)
    {
        QList<Operator> operators { model_fixtures::anOperator(
            view_context_test::MyOperatorNumber, QStringLiteral("Me"), OperatorPresenceStatus::Online, MySessionId) };
        for (const Colleague& colleague : colleagues)
            operators.append(operatorOf(colleague));
        // The pool takes this as the complete list: a colleague left out of a later report is
        // dropped, which is how a test makes one leave.
        model_fixtures::reportOperators(model->operatorPool, operators);
    }

    /// Only the given colleagues, without me.
    void reportOnly(const QList<Colleague>& colleagues)
    {
        QList<Operator> operators;
        for (const Colleague& colleague : colleagues)
            operators.append(operatorOf(colleague));
        model_fixtures::reportOperators(model->operatorPool, operators);
    }

    void saveConfig(const std::function<void(operator_list_view_impl::OperatorListViewConfig&)>& change)
    {
        // Changes a copy of the stored config, so the other settings keep their values; the events
        // are processed so that queued reactions have run by the return.
        operator_list_view_impl::OperatorListViewConfig config = operator_list_view_impl::OperatorListViewConfig::getFrom(profile);
        change(config);
        config.saveTo(profile);
        QCoreApplication::processEvents();
    }

    /// A room of exactly me and that colleague.
    Room* addPrivateRoom(qint64 roomId, qint64 colleagueSessionId)
    {
        Room* room = addRoom(roomId);
        // The colleague goes by session id, not by operator number: 100 for operator 1 with the
        // default.
        room->setOnlineTalkers(RoomTalkerList(
            { model_fixtures::talker(MySessionId, QStringLiteral("Me")), model_fixtures::talker(colleagueSessionId, QStringLiteral("C")) }));
        return room;
    }

    // Members go before the base, so the host, with the views made on it, is destroyed while the
    // context still exists.
    QWidget host;
    MPalette palette;
};

} // namespace operator_list_test
