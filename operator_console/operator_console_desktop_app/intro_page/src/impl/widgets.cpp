/*
 * Supplies the two controls that the offline pages share: a button that signs in, cancels or signs
 * out, and a text view whose links can run console commands. The button takes its text from the
 * network state at each state change and keeps a timer alive just while it counts down. The text
 * view compares a clicked address with fixed command addresses and passes other links to
 * LinkOpener. Both reach the login action through ViewContext::coreActions(), which may be null;
 * the button then has no action and the login and update links do nothing.
 */
#include "intro_page/src/impl/widgets.h"

#include "application_config_core/profile.h"
#include "intro_page/src/impl/resources.h"
#include "network_core/network.h"
#include "network_core/networkevent.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_widgets_base/linkopener.h"
#include "qtaux_widgets_base/mbuttonstyle.h"
#include "qtaux_widgets_base/mscrollbar.h"
#include "qtaux_widgets_base/outsiderichtext.h"
#include "view_commons/msg.h"
#include "view_context/coreactions.h"
#include "view_context/viewcontext.h"

#include <QAction>
#include <QDebug>
#include <QTextDocument>
#include <QTextFrame>
#include <QTimer>
#include <QUrl>

namespace intro_page_impl {

LoginButton::LoginButton(ViewContext* viewContext, QWidget* parent)
    : MButton(parent)
    , m_viewContext(viewContext)
{
    setObjectName(QStringLiteral("loginButton"));
    setStyle(MButtonStyleBase::global());
    setIcon(Resources::global().loginButton);
    if (CoreActions* actions = viewContext->coreActions())
        setAction(actions->loginLogoutAction(), false);
    connect(viewContext->network, &Network::networkEvent, this, &LoginButton::onNetworkEvent);
    // The current state sends no event of its own, so the first text and timer are set here.
    refresh();
    adjustRefreshTimer();
    // The focus waits for the event loop, when the page has been put together. With the button as
    // context, the call is dropped if the button is deleted first.
    QTimer::singleShot(0, this, [this] { setFocus(Qt::OtherFocusReason); });
}

void LoginButton::refresh()
{
    const NetworkState state = m_viewContext->network->networkState();
    // Signing in is the page's action while offline; cancelling or signing out is not.
    const bool offline = state.value() == NetworkState::SteadyOffline || state.value() == NetworkState::TemporaryFailureOffline;
    setDefault(offline);
    switch (state.value()) {
    case NetworkState::SteadyOffline:
        setText(::Msg::login());
        return;
    case NetworkState::TemporaryFailureOffline: {
        // No running time-out reads as 0 seconds, not as a negative count.
        const int seconds = qMax(0, m_viewContext->network->remainingNetworkStateTimeMillis()) / 1000;
        // Whole seconds, rounded down: 59500 ms reads as 59 and 999 ms as 0.
        setText(::Msg::login() + QLatin1Char(' ') + QString::number(seconds));
        return;
    }
    case NetworkState::LoggedIn:
        setText(::Msg::logout());
        return;
    case NetworkState::GettingChatWebConfig:
    case NetworkState::Connecting:
    case NetworkState::Authenticating:
    case NetworkState::Reconnecting:
        setText(::Msg::cancel_login());
        return;
    }
    // Reached only by a value that no case handles, since each case returns; the button keeps its
    // former text.
    qCritical().noquote() << "Unhandled NetworkState:" << state.name();
}

void LoginButton::adjustRefreshTimer()
{
    if (m_viewContext->network->networkState().value() == NetworkState::TemporaryFailureOffline) {
        // A timer that already runs is kept, so a repeated failure event does not restart its
        // second.
        if (!m_refreshTimer) {
            m_refreshTimer = new QTimer(this);
            m_refreshTimer->setInterval(RefreshIntervalMillis);
            connect(m_refreshTimer, &QTimer::timeout, this, &LoginButton::refresh);
            m_refreshTimer->start();
        }
    } else {
        // Deleted at once, so a pointer taken from refreshTimer() is not valid after the state
        // changes. The timer's slot, refresh, does not come here itself, so the timer is not
        // deleted inside its own signal.
        delete m_refreshTimer;
        m_refreshTimer = nullptr;
    }
}

void LoginButton::onNetworkEvent(const NetworkEvent& event)
{
    if (event.type.value() != NetworkEventType::NetworkStateChanged)
        return;
    refresh();
    adjustRefreshTimer();
}

TextBrowser::TextBrowser(ViewContext* viewContext, QWidget* parent)
    : QTextBrowser(parent)
    , m_viewContext(viewContext)
{
    setObjectName(QStringLiteral("introTextBrowser"));
    // The pages quote the network's error texts: nothing they name is loaded.
    OutsideRichText::refuseResources(this);
    setFrameShape(QFrame::NoFrame);
    // With this on, QTextBrowser would load a clicked address into itself and replace the page;
    // now a click only emits anchorClicked.
    setOpenLinks(false);
    setOpenExternalLinks(false);
    const MPalette* palette = MPalette::instance(this);
    QPalette colours = palette->qpalette();
    colours.setColor(QPalette::Base, palette->bg(1));
    colours.setColor(QPalette::Text, palette->text(1));
    colours.setColor(QPalette::Highlight, palette->highlight);
    setPalette(colours);
    // The scroll area takes ownership of the new bar and deletes the one it had.
    setVerticalScrollBar(new MScrollBar(Qt::Vertical, this));
    setHorizontalScrollBar(new MScrollBar(Qt::Horizontal, this));
    connect(this, &QTextBrowser::anchorClicked, this, &TextBrowser::onAnchorClicked);
}

void TextBrowser::setHtmlBody(const QString& body)
{
    // The colour becomes part of the HTML, so a new palette shows only when the body is set again.
    const QString link = QStringLiteral("#") + MPalette::instance(this)->link.name(QColor::HexArgb).mid(1);
    setHtml(QStringLiteral("<html><head><style>* {font-size: 10pt;}a {color: ") + link + QStringLiteral(";}</style></head><body>") + body
        + QStringLiteral("</body></html>"));
    // The scroll bar lies over the text: the lines end before it.
    QTextFrameFormat frame = document()->rootFrame()->frameFormat();
    // This has to follow setHtml, which builds the root frame anew and would discard an earlier
    // margin.
    frame.setRightMargin(document()->documentMargin() + DpiInfo(this).dipToLogicalX(MScrollBar::ThicknessInDip));
    // frameFormat() returned a copy, so the change must be written back.
    document()->rootFrame()->setFrameFormat(frame);
}

void TextBrowser::onAnchorClicked(const QUrl& url)
{
    const QString link = url.toString();
    CoreActions* actions = m_viewContext->coreActions();
    if (link == QLatin1String(LoginCommand)) {
        if (actions)
            actions->loginLogoutAction()->trigger();
    } else if (link == QLatin1String(LiveUpdateCommand)) {
        if (actions)
            actions->checkForNewVersionAction()->trigger();
    } else if (link == QLatin1String(CheckProxySettingsCommand)) {
        // This goes through the profile, so it works without core actions too.
        m_viewContext->profile->showOptionsWidget(QLatin1String(NetworkProxyOptionsPage));
    } else {
        LinkOpener::open(url);
    }
}

} // namespace intro_page_impl
