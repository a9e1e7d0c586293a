// The main window in the screenshot gallery: a profile's window offline and
// signed in, in split mode and on the Visitors view, at its smallest size;
// the main menu as a pop-up, the image to send to a room, and the About panel.

#include "screenshot_gallery/gallery.h"
#include "screenshot_gallery/galleryconfig.h"

#include "application_config_core/profile.h"
#include "config/config.h"
#include "config/generalconfig.h"
#include "config/loginconfig.h"
#include "config/viewconfig.h"
#include "core_actions/src/impl/loginlogoutaction.h"
#include "credential_store/memorycredentialstore.h"
#include "main_menu/mainmenu.h"
#include "main_window/mainwindow.h"
#include "main_window/src/impl/aboutdialog.h"
#include "model_core/model.h"
#include "model_core/tests/modelfixtures.h"
#include "model_core/visitorpool.h"
#include "model_entities/billingmessagelist.h"
#include "network_core/network.h"
#include "network_core/networkevent.h"
#include "network_core/networkneeds.h"
#include "palette_settings/paletteconfig.h"
#include "qtaux_gui/mpalette.h"
#include "test_support/fakenetwork.h"
#include "view_commons/msg.h"
#include "view_context/coreactions.h"
#include "view_context/viewcontext.h"

#include <QAction>
#include <QBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QSettings>

namespace {

const char* const Component = "main_window";

// Every state of the gallery shares the console's own settings registry, its
// passwords kept in memory.
[[maybe_unused]] const bool consoleConfig = gallery::setApplicationConfigFactory([]() -> ApplicationConfig* {
    static MemoryCredentialStore passwords;
    CredentialStore::setGlobal(&passwords);
    QSettings().setValue(QStringLiteral("common_configs/common/m_displayLanguage"), QStringLiteral("en"));
    return Config::global();
});

/// The window of a profile with the host's palette, on a recording network,
/// deleted with the host.
MainWindow* consoleWindow(QWidget* host, const QString& profileName, bool signedIn)
{
    Profile* profile = gallery::applicationConfig()->getOrCreateProfile(profileName);
    GeneralConfig general = GeneralConfig::getFrom(profile);
    general.m_bAutologin = false;
    general.saveTo(profile);
    PaletteConfig palette = PaletteConfig::getFrom(profile);
    palette.m_isDarkMode = MPalette::instance(host)->isDark();
    palette.saveTo(profile);
    LoginConfig login = LoginConfig::getFrom(profile);
    login.setCompanyLogin(QStringLiteral("acme"));
    login.setOperatorLogin(QStringLiteral("op"));
    login.saveTo(profile);

    FakeNetwork* network = nullptr;
    auto* context = new ViewContext(profile, nullptr, [&network](NetworkNeeds* needs, QObject* parent) {
        network = new FakeNetwork(parent);
        needs->setParent(network);
        return network;
    });
    MainWindow* window = MainWindow::createImpl(context);
    context->setParent(window);
    window->setParent(host, Qt::Window);
    window->resize(900, 680);
    if (signedIn) {
        // Until signing in has its own window, the account's state comes by hand.
        constexpr qint64 me = 7;
        network->setStateSilently(NetworkState::LoggedIn);
        Model* model = context->model;
        model->onStartOperatorConsoleStateLoading(me, 700, QStringLiteral("Olivia"), QStringLiteral("op"), false);
        model_fixtures::reportOperators(
            model->operatorPool, { model_fixtures::anOperator(me, QStringLiteral("Olivia"), OperatorPresenceStatus::Online, 700) });
        model->onEndOperatorConsoleStateLoading();
        network->setState(NetworkState::LoggedIn);
    }
    return window;
}

[[maybe_unused]] const bool offlineState = gallery::registerState(Component, "window-offline", [](QWidget* host) {
    return consoleWindow(host, QStringLiteral("GalleryOffline"), false);
});

[[maybe_unused]] const bool signedInState = gallery::registerState(Component, "window-signed-in", [](QWidget* host) {
    return consoleWindow(host, QStringLiteral("GallerySignedIn"), true);
});

/// A signed-in window with rooms and visitors, its view settings set first.
MainWindow* busyWindow(QWidget* host, const QString& profileName, bool splitMode)
{
    Profile* profile = gallery::applicationConfig()->getOrCreateProfile(profileName);
    ViewConfig view = ViewConfig::getFrom(profile);
    view.m_isSplitModeEnabled = splitMode;
    view.saveTo(profile);
    MainWindow* window = consoleWindow(host, profileName, true);
    Model* model = window->viewContext()->model;
    model->visitorPool->m_isVisitorMonitoringOn = true;
    for (qint64 id = 101; id <= 112; ++id)
        model->visitorPool->addOrUpdateVisitor(model_fixtures::snapshot(id, 1 + int(id % 3)));
    model_fixtures::addRoom(model, 1);
    model_fixtures::addRoom(model, 2, RoomRelationType::Monitor);
    return window;
}

[[maybe_unused]] const bool splitModeState = gallery::registerState(Component, "window-split-mode", [](QWidget* host) {
    return busyWindow(host, QStringLiteral("GallerySplit"), true);
});

[[maybe_unused]] const bool visitorsViewState = gallery::registerState(Component, "window-visitors-view", [](QWidget* host) {
    MainWindow* window = busyWindow(host, QStringLiteral("GalleryVisitors"), false);
    window->viewContext()->setCurrentView(CurrentViewIndex::Visitors);
    return window;
});

// The smallest window, as a user shrinks it to 720 x 520: every pane whole.
[[maybe_unused]] const bool smallestState = gallery::registerState(Component, "window-smallest", [](QWidget* host) {
    MainWindow* window = busyWindow(host, QStringLiteral("GallerySmallest"), false);
    window->resize(720, 520);
    return window;
});

[[maybe_unused]] const bool smallestSplitModeState = gallery::registerState(Component, "window-smallest-split-mode", [](QWidget* host) {
    MainWindow* window = busyWindow(host, QStringLiteral("GallerySmallestSplit"), true);
    window->resize(720, 520);
    return window;
});

// The smallest window of an account with a billing notice: the window keeps
// room for the rail's extra button, and the status bar keeps the notice's
// words while the other items give way.
[[maybe_unused]] const bool smallestBillingState = gallery::registerState(Component, "window-smallest-billing", [](QWidget* host) {
    MainWindow* window = busyWindow(host, QStringLiteral("GallerySmallestBilling"), false);
    BillingMessageList notices;
    notices.append(BillingMessage(BillingMessageType::Default, QStringLiteral("Your trial ends in 3 days")));
    window->viewContext()->model->setBillingMessages(notices);
    window->resize(720, 520);
    return window;
});

[[maybe_unused]] const bool menuPopupState = gallery::registerState(Component, "main-menu-popup", [](QWidget* host) {
    MainWindow* window = consoleWindow(host, QStringLiteral("GalleryMenu"), true);
    // The pop-up and its View menu opened beside it, as the pointer leaves them.
    auto* menu = new MainContextMenu(window->viewContext(), host);
    QMenu* view = menu->actions().value(1) != nullptr ? menu->actions().value(1)->menu() : nullptr;
    auto* row = new QHBoxLayout();
    row->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (QMenu* popup : { static_cast<QMenu*>(menu), view }) {
        if (popup == nullptr)
            continue;
        popup->ensurePolished();
        popup->resize(popup->sizeHint());
        auto* label = new QLabel(host);
        label->setPixmap(popup->grab());
        row->addWidget(label, 0, Qt::AlignTop);
    }
    static_cast<QBoxLayout*>(host->layout())->addLayout(row);
    delete menu;
    host->setMinimumSize(560, 360);
    return host;
});

[[maybe_unused]] const bool sendImageState = gallery::registerState(Component, "send-image-dialog", [](QWidget* host) {
    MainWindow* window = busyWindow(host, QStringLiteral("GallerySendImage"), false);
    // A screenshot: a page with a heading, some lines and a button.
    QImage image(960, 600, QImage::Format_RGB32);
    image.fill(QColor(246, 248, 250));
    QPainter painter(&image);
    painter.fillRect(QRect(0, 0, 960, 72), QColor(40, 90, 160));
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPixelSize(30);
    painter.setFont(font);
    painter.drawText(QRect(32, 0, 900, 72), Qt::AlignVCenter, QStringLiteral("Checkout"));
    for (int i = 0; i < 6; ++i)
        painter.fillRect(QRect(32, 120 + i * 56, 560 - (i % 3) * 90, 22), QColor(200, 206, 214));
    painter.fillRect(QRect(680, 480, 220, 64), QColor(52, 168, 83));
    painter.end();
    Q_EMIT window->viewContext()->sendImageToRoomRequested(1, image);
    return window;
});

[[maybe_unused]] const bool aboutState = gallery::registerState(Component, "about", [](QWidget* host) {
    gallery::applicationConfig();
    auto* about = new main_window_impl::AboutDialog(host);
    host->layout()->addWidget(about);
    return host;
});

/// The window of a signed-out profile with its login dialog open over it, as
/// the login action opens it.
QWidget* loginDialogWindow(QWidget* host, const QString& profileName, const QString& company, const QString& login, const QString& password)
{
    MainWindow* window = consoleWindow(host, profileName, false);
    Profile* profile = window->viewContext()->profile;
    LoginConfig config = LoginConfig::getFrom(profile);
    config.setCompanyLogin(company);
    config.setOperatorLogin(login);
    config.setOperatorPassword(password);
    config.saveTo(profile);
    window->resize(720, 520);
    window->viewContext()->coreActions()->loginLogoutAction()->trigger();
    return window;
}

[[maybe_unused]] const bool loginDialogFilledState = gallery::registerState(Component, "login-dialog-filled", [](QWidget* host) {
    return loginDialogWindow(host, QStringLiteral("GalleryLoginFilled"), QStringLiteral("acme"), QStringLiteral("olivia"),
        QStringLiteral("gallery-password"));
});

[[maybe_unused]] const bool loginDialogErrorState = gallery::registerState(Component, "login-dialog-error", [](QWidget* host) {
    // A blank in the account and a login over 20 characters: both fields say what is wrong.
    return loginDialogWindow(host, QStringLiteral("GalleryLoginError"), QStringLiteral("ab c"), QStringLiteral("olivia_from_the_night_desk"),
        QString());
});

/// The window after the service answered the login with an error box.
QWidget* errorBoxWindow(QWidget* host, const QString& profileName, const NetworkEvent& event)
{
    MainWindow* window = consoleWindow(host, profileName, false);
    window->resize(720, 520);
    Q_EMIT window->viewContext()->network->networkEvent(event);
    return window;
}

[[maybe_unused]] const bool loginErrorBoxState = gallery::registerState(Component, "login-error-box", [](QWidget* host) {
    return errorBoxWindow(host, QStringLiteral("GalleryLoginErrorBox"),
        OperatorLoginErrorNetworkEvent(QStringLiteral("<b>Operator login failed.</b><br>The operator <i>olivia</i> is disabled by the "
                                                      "account's administrator. <a href=\"https://www.talvora.test/help/disabled\">Why?</a>")));
});

[[maybe_unused]] const bool noSuchAccountBoxState = gallery::registerState(Component, "no-such-account-box", [](QWidget* host) {
    return errorBoxWindow(host, QStringLiteral("GalleryNoSuchAccount"),
        ServerUnavailableErrorNetworkEvent(QStringLiteral("acme-typo"), QStringLiteral("Account not found"),
            QStringLiteral("https://www.talvora.test/help/account-not-found")));
});

[[maybe_unused]] const bool obsoleteBoxState = gallery::registerState(Component, "obsolete-version-box", [](QWidget* host) {
    gallery::applicationConfig();
    auto* box = new QMessageBox(QMessageBox::Information, ::Msg::information(),
        core_actions_impl::LoginLogoutAction::obsoleteVersionHtml(), QMessageBox::Ok, host);
    box->setWindowFlags(Qt::Widget);
    host->layout()->addWidget(box);
    return host;
});

} // namespace
