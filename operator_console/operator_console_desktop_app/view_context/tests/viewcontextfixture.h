/*
 * Builds a real ViewContext over a FakeNetwork, so that tests can push state straight into the
 * model and watch the context react without a server. The constructor gets a fresh profile, then
 * creates the context, whose own constructor calls the lambda that records the network, and last
 * takes the model from the context. A room must be added before its messages, because addMessage()
 * looks it up in the pool and uses the result directly.
 */
#pragma once

#include "application_config_core/profile.h"
#include "config/config.h"
#include "credential_store/memorycredentialstore.h"
#include "model_core/model.h"
#include "model_core/myoperatorpermissions.h"
#include "model_core/room.h"
#include "model_core/roompool.h"
#include "model_core/tests/modelfixtures.h"
#include "model_core/textmessagepool.h"
#include "network_core/networkneeds.h"
#include "test_support/fakenetwork.h"
#include "view_context/viewcontext.h"

#include <QString>

#include <memory>

// A profile's view context on a recording network, and the model fed by hand.
namespace view_context_test {

/// Passwords saved by the tests stay in memory.
inline void useMemoryCredentialStore()
{
    // Static because setGlobal() receives a bare pointer that must stay valid after this call; one
    // store serves the whole process and is not emptied between fixtures.
    static MemoryCredentialStore store;
    CredentialStore::setGlobal(&store);
}

/// A profile of that name with the default settings.
inline Profile* freshProfile(const QString& name)
{
    useMemoryCredentialStore();
    // Deleting first drops settings left under this name by an earlier fixture, which
    // getOrCreateProfile() would otherwise hand back.
    Config::global()->deleteProfile(name);
    return Config::global()->getOrCreateProfile(name);
}

constexpr qint64 MyOperatorNumber = 7;
constexpr qint64 MySessionId = 700;

struct ViewContextFixture
{
    explicit ViewContextFixture(const QString& profileName)
        : profile(freshProfile(profileName))
        , context(new ViewContext(profile, nullptr,
              [this](NetworkNeeds* needs, QObject* parent) {
                  network = new FakeNetwork(parent);
                  // createNetwork() makes the needs without a parent, so the factory has to adopt
                  // them.
                  needs->setParent(network);
                  return network;
              }))
        , model(context->model)
    { }

    /// Signed in, the account's state loaded and editing allowed.
    void signIn()
    {
        network->setStateSilently(NetworkState::LoggedIn);
        model->onStartOperatorConsoleStateLoading(MyOperatorNumber, MySessionId, QStringLiteral("Me"), QStringLiteral("up"), false);
        model_fixtures::reportOperators(model->operatorPool,
            { model_fixtures::anOperator(MyOperatorNumber, QStringLiteral("Me"), OperatorPresenceStatus::Online, MySessionId) });
        model->onEndOperatorConsoleStateLoading();
        model->myOperatorPermissions->setEditMyOperatorTextMessagesPermissionGranted(true);
    }

    Room* addRoom(qint64 roomId, RoomRelationType::Value relation = RoomRelationType::Talker)
    {
        return model_fixtures::addRoom(model, roomId, relation);
    }

    /// A message of the given author number and type.
    void addMessage(qint64 roomId, qint64 messageId, qint64 authorNumber = MyOperatorNumber,
        TextMessageType::Value type = TextMessageType::OperatorMessage)
    {
        model->roomPool->findRoomByRoomId(roomId)->textMessagePool->createTextMessage(TextMessage(
            messageId, roomId, authorNumber, 1000, 1000, MySessionId, QStringLiteral("Me"), 0, QStringLiteral("text"), QString(), type, 1));
    }

    Profile* profile;
    // Must stay declared before context: the lambda sets it while context is being constructed,
    // and a nullptr initializer running later would wipe that value.
    FakeNetwork* network = nullptr;
    std::unique_ptr<ViewContext> context;
    Model* model;
};

} // namespace view_context_test
