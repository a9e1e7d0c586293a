#pragma once

#include "application_config_core/profile.h"
#include "config/eventsconfig.h"
#include "config/generalconfig.h"
#include "config/loginconfig.h"
#include "config/textmessagepaneconfig.h"
#include "credential_store/memorycredentialstore.h"
#include "model_core/model.h"
#include "model_core/operatorpool.h"
#include "model_core/room.h"
#include "model_core/roompool.h"
#include "model_core/textmessagepool.h"
#include "model_core/visitorpool.h"
#include "model_entities/operator.h"
#include "network_core/networkneeds.h"
#include "qtaux_gui/mpalette.h"
#include "screenshot_gallery/galleryconfig.h"
#include "test_support/fakenetwork.h"
#include "view_context/viewcontext.h"

#include <QMainWindow>
#include <QWidget>

// A signed-in profile of the demo account for the gallery's alert states: its
// view context on a network whose state the state sets, and a hidden main
// window with the host's palette.
namespace alerts_gallery {

struct GalleryContext
{
    explicit GalleryContext(QWidget* host)
    {
        // The gallery's profile keeps no password anywhere.
        static MemoryCredentialStore credentials;
        CredentialStore::setGlobal(&credentials);
        ApplicationConfig* config = gallery::applicationConfig();
        config->registerProfileConfigSection(EventsConfig());
        config->registerProfileConfigSection(GeneralConfig());
        config->registerProfileConfigSection(LoginConfig());
        config->registerProfileConfigSection(TextMessagePaneConfig());
        Profile* profile = config->getOrCreateProfile(QStringLiteral("Alerts"));
        context = new ViewContext(profile, host, [this](NetworkNeeds* needs, QObject* parent) {
            network = new FakeNetwork(parent);
            needs->setParent(network);
            return network;
        });
        mainWindow = new QMainWindow(host);
        mainWindow->setAttribute(Qt::WA_DontShowOnScreen);
        MPalette::instance(host)->setInstanceOn(mainWindow);
        context->setMainWindow(mainWindow);
        model = context->model;
        network->setStateSilently(NetworkState::LoggedIn);
        model->onStartOperatorConsoleStateLoading(1, 100, QStringLiteral("Me"), QStringLiteral("up"), false);
        Operator me(1, 100, QString(), QStringLiteral("Me"), QStringLiteral("Me"), QString(), QString(), 0, OperatorPresenceStatus::Online);
        model->operatorPool->update(QList<Operator*> { &me });
        model->onEndOperatorConsoleStateLoading();
    }

    ViewContext* context = nullptr; // Owned by the host.
    QMainWindow* mainWindow = nullptr; // Owned by the host.
    FakeNetwork* network = nullptr; // Owned by the context.
    Model* model = nullptr;
};

} // namespace alerts_gallery
