#pragma once

#include "test_support/fakenetwork.h"

#include "controller/controllerneeds.h"
#include "qtaux_core_middle/timeout.h"
#include "controller/impl/controllerimpl.h"
#include "idle_time/idletimeplatform.h"
#include "model_core/model.h"
#include "model_core/room.h"
#include "model_core/roompool.h"
#include "model_core/textmessagepool.h"
#include "model_entities/textmessage.h"
#include "qtaux_core_middle/timeout.h"

#include <QString>

#include <memory>

namespace controller_test {

/// The profile's settings as the test sets them; each change is announced as
/// the view context would.
class FakeControllerNeeds : public ControllerNeeds
{
    Q_OBJECT

public:
    FakeControllerNeeds(Model* model, Network* network)
        : ControllerNeeds(model, network, nullptr)
    { }

    QString companyLogin() const override { return m_companyLogin; }
    QString operatorLogin() const override { return m_operatorLogin; }
    QString operatorPassword() const override { return m_operatorPassword; }
    bool showAwayWhenInactive() const override { return m_showAwayWhenInactive; }
    int showAwayWhenInactiveMin() const override { return m_showAwayWhenInactiveMin; }
    bool showAwayWhenLogin() const override { return m_showAwayWhenLogin; }
    bool showAwayWhenScreenSaverIsActive() const override { return m_showAwayWhenScreenSaverIsActive; }
    bool showAwayWhenSystemIsLocked() const override { return m_showAwayWhenSystemIsLocked; }
    QString deviceToken() const override { return QString(); }

    QString m_companyLogin = QStringLiteral("AcmeWeb");
    QString m_operatorLogin = QStringLiteral("John.Doe");
    QString m_operatorPassword = QStringLiteral("s3cret");
    bool m_showAwayWhenInactive = true;
    int m_showAwayWhenInactiveMin = 15;
    bool m_showAwayWhenLogin = false;
    bool m_showAwayWhenScreenSaverIsActive = false;
    bool m_showAwayWhenSystemIsLocked = false;
};

/// The time since the last input, as the test sets it.
class FakeIdleTimePlatform : public IdleTimePlatform
{
public:
    qint64 millisSinceLastUserInput() override { return m_millis; }
    bool isScreenSaverActive() override { return false; }

    qint64 m_millis = 0;
};

/// One clock for the managers and their time-outs, moved by hand.
class FakeClock
{
public:
    static constexpr qint64 Start = 1700000000000;

    FakeClock()
    {
        now() = Start;
        Timeout::setNowFunction(&FakeClock::read);
    }
    ~FakeClock()
    {
        Timeout::setNowFunction(nullptr);
    }
    FakeClock(const FakeClock&) = delete;
    FakeClock& operator=(const FakeClock&) = delete;

    void advance(qint64 millis) { now() += millis; }
    static qint64& now()
    {
        static qint64 value = Start;
        return value;
    }

private:
    static qint64 read() { return now(); }
};

/// A model, a fake connection and a controller over them. The clock is set
/// before the controller exists, so its time-outs count from the fake start.
struct ControllerFixture
{
    ControllerFixture()
        : clock(std::make_unique<FakeClock>())
        , model(std::make_unique<Model>(nullptr))
        , network(std::make_unique<FakeNetwork>())
        , needs(new FakeControllerNeeds(model.get(), network.get()))
    { }

    ~ControllerFixture()
    {
        // The rooms' typing managers point at the needs, which die with the controller.
        model->roomPool->clear();
    }

    controller_impl::ControllerImpl* create()
    {
        controller.reset(new controller_impl::ControllerImpl(needs, nullptr));
        return controller.get();
    }

    Room* addRoom(
        qint64 roomId, RoomRelationType::Value relation = RoomRelationType::Talker, RoomStatus::Value status = RoomStatus::Regular)
    {
        model->roomPool->createOrUpdateRoom(
            roomId, relation, QStringLiteral("Room %1").arg(roomId), QStringLiteral("second"), status, QStringLiteral("upload"), true);
        return model->roomPool->findRoomByRoomId(roomId);
    }

    void addMessage(qint64 roomId, qint64 textMessageId, qint64 version, qint64 authorId = 0)
    {
        model->roomPool->findRoomByRoomId(roomId)->textMessagePool->createTextMessage(TextMessage(textMessageId, roomId, authorId, 1000,
            1000, authorId * 100, QStringLiteral("nick"), 0, QStringLiteral("text"), QString(), TextMessageType::OperatorMessage, version));
    }

    std::unique_ptr<FakeClock> clock;
    std::unique_ptr<Model> model;
    std::unique_ptr<FakeNetwork> network;
    FakeControllerNeeds* needs; // Owned by the controller once it exists.
    std::unique_ptr<controller_impl::ControllerImpl> controller;
};

} // namespace controller_test
