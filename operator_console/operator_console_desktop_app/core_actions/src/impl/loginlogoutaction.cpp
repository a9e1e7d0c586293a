/*
 * Runs the one action that signs in, cancels a sign-in or signs out, depending on the network
 * state at the moment of the click. The label is rebuilt from the same state on each state change,
 * so text and effect stay together. A detected critical update takes precedence over all of this:
 * the click then shows a notice and starts an update check.
 */
#include "core_actions/src/impl/loginlogoutaction.h"

#include "application_config_core/profile.h"
#include "core_actions/src/impl/msg.h"
#include "core_actions/src/impl/operatorlogindialog.h"
#include "live_update/liveupdate.h"
#include "network_core/network.h"
#include "network_core/networkevent.h"
#include "qtaux_core_base/stringutil.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_widgets_base/linkopener.h"
#include "qtaux_widgets_base/mpalettewatcher.h"
#include "qtaux_widgets_base/widgetutil.h"
#include "qtaux_widgets_middle/misc/toolwidget.h"
#include "service_urls/serviceurls.h"
#include "view_commons/msg.h"
#include "view_context/viewcontext.h"

#include <QDebug>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>

namespace core_actions_impl {

LoginLogoutAction::LoginLogoutAction(ViewContext* viewContext, QObject* parent)
    : QAction(parent)
    , m_viewContext(viewContext)
{
    setText(createActionText());
    setShortcut(QKeySequence::fromString(QStringLiteral("Ctrl+Shift+L"), QKeySequence::NativeText));
    // An action's shortcut works only if the action belongs to a widget; adding it to the main
    // window makes the keys work without any menu holding it. The window may be null here, and
    // this step is then left out.
    if (QMainWindow* window = viewContext->mainWindow())
        window->addAction(this);
    connect(viewContext->network, &Network::networkEvent, this, &LoginLogoutAction::onNetworkEvent);
    connect(this, &QAction::triggered, this, &LoginLogoutAction::onTriggered);
}

QString LoginLogoutAction::createActionText() const
{
    const NetworkState state = m_viewContext->network->networkState();
    switch (state.value()) {
    case NetworkState::SteadyOffline:
    case NetworkState::TemporaryFailureOffline:
        return ::Msg::login();
    // In these four states a click ends in logout(), which drops the attempt, hence the shared
    // "cancel" text.
    case NetworkState::GettingChatWebConfig:
    case NetworkState::Connecting:
    case NetworkState::Authenticating:
    case NetworkState::Reconnecting:
        return ::Msg::cancel_login();
    case NetworkState::LoggedIn:
        return ::Msg::logout();
    }
    // Reached only by a state that has no case above; the action then gets an empty text.
    qCritical().noquote() << "Unhandled NetworkState:" << state.name();
    return QString();
}

QString LoginLogoutAction::obsoleteVersionHtml()
{
    QUrl appsPage = ServiceUrls::webSiteUrl();
    appsPage.setPath(QStringLiteral("/live-chat-apps"));
    // Encoded and escaped once, then used twice: as the link's target and as its visible text. The
    // messages are escaped too, so a character such as an ampersand in a translation is not taken
    // for markup.
    const QString url = appsPage.toString(QUrl::FullyEncoded).toHtmlEscaped();
    return QStringLiteral("<b>") + Msg::this_version_or_operator_console_is_obsolete().toHtmlEscaped() + QStringLiteral("</b><br><br><br>")
        + Msg::please_download_and_install_latest_version().toHtmlEscaped() + QStringLiteral("<br>&nbsp;")
        + Msg::use_help_check_for_a_new_version_menu().toHtmlEscaped() + QStringLiteral("<br>&nbsp;")
        + Msg::use_check_for_a_new_version_button_on_the_main_tool_bar().toHtmlEscaped() + QStringLiteral("<br>&nbsp;")
        + Msg::visit_downloads_page_on_our_website_colon().toHtmlEscaped() + QStringLiteral(" <a href='") + url + QStringLiteral("'>") + url
        + QStringLiteral("</a>.");
}

void LoginLogoutAction::onNetworkEvent(const NetworkEvent& event)
{
    if (event.type == NetworkEventType::NetworkStateChanged)
        setText(createActionText());
}

void LoginLogoutAction::onTriggered()
{
    LiveUpdate* liveUpdate = LiveUpdate::globalInstance();
    // Comes before the network check, so while the update is pending a click neither signs in nor
    // signs out.
    if (liveUpdate->isCriticalUpdateDetected()) {
        QMessageBox box(QMessageBox::Information, ::Msg::information(), obsoleteVersionHtml(), QMessageBox::Ok);
        box.setTextFormat(Qt::RichText);
        box.setDefaultButton(QMessageBox::NoButton);
        new MPaletteWatcher(MPalette::instance(m_viewContext->mainWindow()), &box);
        // The apps page opens in the browser like every other link.
        if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
            // With this on, QLabel would open links itself and not emit linkActivated. The label
            // is found by the name Qt gives it inside the box; if that lookup fails, the box is
            // still shown, only without this handler.
            label->setOpenExternalLinks(false);
            connect(label, &QLabel::linkActivated, label, [](const QString& link) { LinkOpener::open(QUrl(link)); });
        }
        box.exec();
        // Runs only after the box is closed, since exec() blocks until then.
        liveUpdate->checkForNewVersion();
        return;
    }
    Network* network = m_viewContext->network;
    // Covers both signing out and cancelling: every state that is not offline ends here, and only
    // an offline one goes on to the login dialog.
    if (!network->networkState().isOffline()) {
        network->logout();
        return;
    }
    QMainWindow* window = m_viewContext->mainWindow();
    // A local copy lets the lambda capture the context instead of this action.
    ViewContext* viewContext = m_viewContext;
    ToolWidget::popup([viewContext] { return new OperatorLoginDialog(viewContext); }, window,
        ToolWidgetKey(StringUtil::fullClassNameFromFullMethodName(QString::fromUtf8(Q_FUNC_INFO)), viewContext->profile->profileName()));
    WidgetUtil::showRaiseActivate(window);
}

} // namespace core_actions_impl
