#pragma once

#include "application_config_core/profile.h"
#include "config/generalconfig.h"
#include "config/roomtabpaneconfig.h"
#include "config/textmessagepaneconfig.h"
#include "credential_store/memorycredentialstore.h"
#include "model_core/model.h"
#include "model_core/myoperatorpermissions.h"
#include "model_core/operatorpool.h"
#include "model_core/room.h"
#include "model_core/roompool.h"
#include "model_core/textmessagepool.h"
#include "model_entities/operator.h"
#include "model_entities/textmessage.h"
#include "network_core/networkneeds.h"
#include "qtaux_gui/mpalette.h"
#include "room_actions/abstractroomactions.h"
#include "screenshot_gallery/galleryconfig.h"
#include "test_support/fakenetwork.h"
#include "view_context/roomactions.h"
#include "view_context/viewcontext.h"

#include <QDateTime>
#include <QLayout>
#include <QMainWindow>
#include <QWidget>

// A signed-in profile for the gallery's room states: its view context on a
// network that goes nowhere, making room actions as the main window does, and
// a main window inside the host, with the host's palette, for the panels.
namespace rooms_gallery {

constexpr qint64 MyNumber = 7;
constexpr qint64 MySession = 700;

struct GalleryContext
{
    /// Lives as long as the host.
    static GalleryContext* make(QWidget* host, const QString& profileName)
    {
        auto* made = new GalleryContext(host, profileName);
        QObject::connect(host, &QObject::destroyed, [made] { delete made; });
        return made;
    }

    GalleryContext(QWidget* host, const QString& profileName)
    {
        // The gallery's profile keeps no password anywhere.
        static MemoryCredentialStore credentials;
        CredentialStore::setGlobal(&credentials);
        ApplicationConfig* config = gallery::applicationConfig();
        config->registerProfileConfigSection(GeneralConfig());
        config->registerProfileConfigSection(RoomTabPaneConfig());
        config->registerProfileConfigSection(TextMessagePaneConfig());
        profile = config->getOrCreateProfile(profileName);
        context = new ViewContext(profile, host, [this](NetworkNeeds* needs, QObject* parent) {
            network = new FakeNetwork(parent);
            needs->setParent(network);
            return network;
        });
        QObject::connect(context, &ViewContext::createRoomActionsRequested, context,
            [context = context](qint64 roomId, RoomActions** out) { *out = AbstractRoomActions::createImpl(roomId, context, nullptr); });
        mainWindow = new QMainWindow(host);
        // Inside the host, not a window of its own.
        mainWindow->setWindowFlags(Qt::Widget);
        MPalette::instance(host)->setInstanceOn(mainWindow);
        context->setMainWindow(mainWindow);
        host->layout()->addWidget(mainWindow);
        model = context->model;
        network->setStateSilently(NetworkState::LoggedIn);
        model->onStartOperatorConsoleStateLoading(MyNumber, MySession, QStringLiteral("Kim"), QStringLiteral("up"), false);
        Operator me(MyNumber, MySession, QString(), QStringLiteral("Kim"), QStringLiteral("Kim Berg"), QString(), QString(), 0,
            OperatorPresenceStatus::Online);
        model->operatorPool->update(QList<Operator*> { &me });
        model->onEndOperatorConsoleStateLoading();
    }

    Room* addRoom(qint64 roomId, const QString& name, RoomRelationType::Value relation = RoomRelationType::Talker,
        RoomStatus::Value status = RoomStatus::Regular)
    {
        model->roomPool->createOrUpdateRoom(roomId, relation, name, QString(), status, QStringLiteral("upload"), true);
        return model->roomPool->findRoomByRoomId(roomId);
    }

    /// A message at 14:00 plus the given minutes, today; a visitor's unless `mine`.
    void post(qint64 roomId, qint64 messageId, int minutes, const QString& text, bool mine = false)
    {
        const qint64 time = QDateTime(QDate::currentDate(), QTime(14, 0)).addSecs(60 * minutes).toMSecsSinceEpoch();
        Room* room = model->roomPool->findRoomByRoomId(roomId);
        room->textMessagePool->createTextMessage(TextMessage(messageId, roomId, mine ? MyNumber : 31, time, time,
            mine ? MySession : 3100 + roomId, mine ? QStringLiteral("Kim") : room->name, 0, text, QString(),
            mine ? TextMessageType::OperatorMessage : TextMessageType::VisitorMessage, 1));
    }

    Profile* profile = nullptr; // Not owned.
    ViewContext* context = nullptr; // Owned by the host.
    QMainWindow* mainWindow = nullptr; // Owned by the host.
    FakeNetwork* network = nullptr; // Owned by the context.
    Model* model = nullptr;
};

} // namespace rooms_gallery
