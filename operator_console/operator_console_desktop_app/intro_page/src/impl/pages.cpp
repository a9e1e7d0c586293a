/*
 * Builds what the intro page shows in each connection state: a progress page while connecting, a
 * nearly empty page when signed in, and a welcome page or a problem page when offline. The
 * progress widgets read the state from the Network whenever they paint or refresh; its
 * networkEvent signal only tells them when to do so. The two offline pages assemble their HTML
 * from Msg texts in static functions, which can be called without a page, and hand it to a
 * TextBrowser once, in the constructor. Server names and error texts are isolated and escaped
 * before they enter that HTML. Pictures are drawn in paintEvent, so the layouts reserve room for
 * them by hand.
 */
#include "intro_page/src/impl/pages.h"

#include "intro_page/src/impl/msg.h"
#include "intro_page/src/impl/resources.h"
#include "intro_page/src/impl/widgets.h"
#include "network_core/network.h"
#include "network_core/networkevent.h"
#include "qtaux_core_base/outsidetext.h"
#include "qtaux_core_middle/distributionchannel.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_gui/fontutil.h"
#include "qtaux_gui/hslfilter.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_network/loggednetworkaccessmanager.h"
#include "qtaux_widgets_base/progressspinner.h"
#include "service_urls/serviceurls.h"
#include "view_commons/msg.h"
#include "view_commons/mydisplaypresencestatuswatcher.h"
#include "view_context/viewcontext.h"

#include <QBoxLayout>
#include <QDebug>
#include <QFile>
#include <QLabel>
#include <QPainter>

namespace intro_page_impl {

namespace {

/// A row holding `widget` centred between stretches.
QHBoxLayout* centredRow(QWidget* widget)
{
    // The row has no parent yet; the page's addLayout call takes ownership of it.
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(widget);
    row->addStretch();
    return row;
}

QString htmlSafeAddress(const QUrl& url)
{
    // Percent-encoding comes first, then the HTML escape, so that ?a=1&b=2 becomes ?a=1&amp;b=2
    // and can stand in the markup of a Msg text.
    return url.toString(QUrl::FullyEncoded).toHtmlEscaped();
}

QString listItem(const QString& text)
{
    // The text goes in as markup, so the caller must already have escaped whatever came from
    // outside.
    return QStringLiteral("<li>") + text + QStringLiteral("</li>");
}

// What failed, in the operator's words.
QString reasonText(const NetworkAccessError& error)
{
    // The error code is judged before the HTTP status. A proxy that answers 407 therefore reads as
    // a login problem, while a 503 matches no case here and falls through to the status below.
    switch (error.error()) {
    case QNetworkReply::ConnectionRefusedError:
        return Msg::the_server_refused_the_connection();
    case QNetworkReply::RemoteHostClosedError:
        return Msg::the_server_closed_the_connection();
    case QNetworkReply::HostNotFoundError:
        return Msg::the_server_address_was_not_found();
    case QNetworkReply::TimeoutError:
        return Msg::the_server_did_not_answer_in_time();
    case QNetworkReply::OperationCanceledError:
        return Msg::the_request_was_cancelled();
    case QNetworkReply::SslHandshakeFailedError:
        return Msg::no_secure_connection_could_be_made();
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
        return Msg::the_proxy_server_could_not_be_reached();
    case QNetworkReply::ProxyAuthenticationRequiredError:
        return Msg::the_proxy_server_asks_for_a_valid_login();
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::TemporaryNetworkFailureError:
        return Msg::the_network_is_not_available();
    default:
        break;
    }
    // A status above 0 means that a server did answer, which tells more than the library's general
    // wording.
    if (error.httpStatus() > 0)
        return Msg::the_server_answered_with_error(error.httpStatus());
    // Isolation keeps the text direction of the library's words from reordering the sentence
    // around them. The result is still plain text; createHtmlBody escapes it.
    return Msg::the_connection_failed(OutsideText::isolated(error.errorString()));
}

// Parsed once for each look: the icon keeps its latest rendering, so a
// repaint at the same size neither parses nor renders.
const SvgIcon& heroIcon(bool dark)
{
    // The light picture is the shared one, so only the dark variant needs an icon of its own.
    if (!dark)
        return Resources::global().hero;
    // The recoloured text is made and parsed at the first dark paint, then kept until exit.
    static const SvgIcon darkHero = SvgIcon::fromData(SteadyOfflinePage::heroSvg(true));
    return darkHero;
}

} // namespace

NetworkStateIndicatorWidget::NetworkStateIndicatorWidget(Network* network, QWidget* parent)
    : QWidget(parent)
    , m_network(network)
{
    setObjectName(QStringLiteral("networkStateIndicator"));
    connect(network, &Network::networkEvent, this, &NetworkStateIndicatorWidget::onNetworkEvent);
}

// The pointer leads into the Resources singleton: it stays valid until exit and must not be
// deleted.
const SvgIcon* NetworkStateIndicatorWidget::icon() const
{
    const NetworkState state = m_network->networkState();
    switch (state.value()) {
    case NetworkState::GettingChatWebConfig:
        return &Resources::global().choosingServer;
    case NetworkState::Connecting:
    case NetworkState::Reconnecting:
        return &Resources::global().connecting;
    case NetworkState::Authenticating:
        return &Resources::global().authenticating;
    // These states are listed instead of being left to a default, so that the compiler can warn
    // when a new state is added and not handled.
    case NetworkState::SteadyOffline:
    case NetworkState::TemporaryFailureOffline:
    case NetworkState::LoggedIn:
        return nullptr;
    }
    qCritical().noquote() << "Unhandled NetworkState:" << int(state.value());
    return nullptr;
}

void NetworkStateIndicatorWidget::paintEvent(QPaintEvent*)
{
    const SvgIcon* svg = icon();
    if (!svg)
        return;
    const qreal ratio = devicePixelRatioF();
    // Rendered in device pixels: a widget of 128 x 96 at a ratio of 1.5 gives an image of 192 x
    // 144, which is sharp without scaling.
    QImage image = svg->toImage((QSizeF(size()) * ratio).toSize(), Qt::IgnoreAspectRatio);
    // The palette is asked at each paint, so the picture takes the colour that is valid then.
    HslFilter(0, 0, 0, MPalette::instance(this)->bg(5)).apply(&image);
    // Tells the painter that the pixels are device pixels. Without it the picture would be drawn
    // twice too large at a ratio of 2.
    image.setDevicePixelRatio(ratio);
    QPainter(this).drawImage(QPoint(0, 0), image);
}

void NetworkStateIndicatorWidget::onNetworkEvent(const NetworkEvent& event)
{
    // Other events leave the state alone and need no repaint.
    if (event.type.value() == NetworkEventType::NetworkStateChanged)
        update();
}

NetworkStateLabel::NetworkStateLabel(Network* network, QWidget* parent)
    : MLabel(parent)
    , m_network(network)
{
    setObjectName(QStringLiteral("networkStateLabel"));
    FontUtil::stepFontSize(3, this);
    connect(network, &Network::networkEvent, this, &NetworkStateLabel::onNetworkEvent);
    // The state that is already current sends no event, so the first text is set here.
    refresh();
}

void NetworkStateLabel::refresh()
{
    // A live status, not a disabled control: the palette's status colour.
    setTextColor(MPalette::instance(this)->statusText);
    const NetworkState state = m_network->networkState();
    QString word;
    switch (state.value()) {
    case NetworkState::GettingChatWebConfig:
        word = ::Msg::choosing_server();
        break;
    case NetworkState::Connecting:
        word = ::Msg::connecting();
        break;
    case NetworkState::Authenticating:
        word = ::Msg::authenticating();
        break;
    case NetworkState::Reconnecting:
        word = ::Msg::reconnecting();
        break;
    default:
        // A state without a word of its own still gives the label some text.
        word = state.name();
        break;
    }
    setText(word + QStringLiteral("..."));
}

void NetworkStateLabel::onNetworkEvent(const NetworkEvent& event)
{
    if (event.type.value() == NetworkEventType::NetworkStateChanged)
        refresh();
}

ConnectingPage::ConnectingPage(Network* network, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("connectingPage"));
    const DpiInfo dpi(this);
    // The page itself listens to nothing: the picture and the label each follow the network, so
    // one page can serve all the connecting steps.
    auto* indicator = new NetworkStateIndicatorWidget(network, this);
    indicator->setFixedSize(dpi.dipToLogical(IndicatorSizeDip));
    auto* spinner = new ProgressSpinner(this);
    spinner->setObjectName(QStringLiteral("connectingSpinner"));
    spinner->setFixedSize(dpi.dipToLogicalSize(SpinnerSizeDip));
    auto* label = new NetworkStateLabel(network, this);

    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addLayout(centredRow(indicator));
    layout->addSpacing(20);
    layout->addLayout(centredRow(spinner));
    layout->addSpacing(20);
    layout->addLayout(centredRow(label));
    layout->addStretch();
}

OnlinePage::OnlinePage(ViewContext* viewContext, QWidget* parent)
    : QWidget(parent)
    , m_viewContext(viewContext)
    , m_awayLabel(new QLabel(Msg::you_are_away(), this))
{
    setObjectName(QStringLiteral("onlinePage"));
    m_awayLabel->setObjectName(QStringLiteral("awayLabel"));
    // Left of the cup, level with its middle.
    const DpiInfo dpi(this);
    const int inset = dpi.dipToLogicalX(AwayPictureInsetDip);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(m_awayLabel);
    // The cup is painted, not laid out, so its room is kept free here: at 1:1 scale 128 + 10 = 138
    // pixels right of the label.
    row->addSpacing(dpi.dipToLogicalX(AwayPictureSizeDip) + inset);
    auto* layout = new QVBoxLayout(this);
    // The bottom margin brings the two middles level. At 1:1 scale with a label 20 high it is 10 +
    // 64 - 10 = 64, which puts the label's middle 74 above the page's bottom, the same as the
    // cup's at 10 + 64.
    layout->setContentsMargins(0, 0, 0, inset + dpi.dipToLogicalY(AwayPictureSizeDip) / 2 - m_awayLabel->sizeHint().height() / 2);
    layout->addStretch();
    layout->addLayout(row);
    connect(MyDisplayPresenceStatusWatcher::instance(viewContext), &MyDisplayPresenceStatusWatcher::changed, this,
        &OnlinePage::onPresenceChanged);
    // The presence may already be away when the page is built, and no change would then be
    // signalled.
    onPresenceChanged();
}

bool OnlinePage::isAway() const
{
    // The watcher is asked each time and no copy is kept, so that the label and the painted cup
    // follow the same value.
    return MyDisplayPresenceStatusWatcher::instance(m_viewContext)->displayPresenceStatus.value() == MyDisplayPresenceStatus::Away;
}

void OnlinePage::onPresenceChanged()
{
    m_awayLabel->setVisible(isAway());
    // Hiding the label does not touch the cup, which is part of the page's own painting.
    update();
}

void OnlinePage::paintEvent(QPaintEvent*)
{
    if (!isAway())
        return;
    const DpiInfo dpi(this);
    const QImage image = Resources::global().bgAway.toImage(QSizeF(AwayPictureSizeDip, AwayPictureSizeDip), dpi);
    // The image counts device pixels, the page logical ones. At 1:1 scale in a page of 700 x 600
    // the cup starts at 700 - 10 - 128 = 562 and 600 - 10 - 128 = 462.
    const QSize size = DpiInfo::logicalSize(image);
    const int inset = dpi.dipToLogicalX(AwayPictureInsetDip);
    QPainter painter(this);
    painter.setOpacity(0.5);
    painter.drawImage(QPoint(width() - inset - size.width(), height() - inset - size.height()), image);
}

SteadyOfflinePage::SteadyOfflinePage(ViewContext* viewContext, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("steadyOfflinePage"));
    const DpiInfo dpi(this);
    auto* browser = new TextBrowser(viewContext, this);
    browser->setHtmlBody(createHtmlBody());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(dpi.dipToLogicalMargins(10));
    layout->setSpacing(dpi.dipToLogicalY(10));
    // Room for the picture that paintEvent draws. At 1:1 scale the margin of 10 and this space of
    // 77 + 30 put the text at 117 or lower, below the picture's end at 20 + 77 = 97.
    layout->addSpacing(dpi.dipToLogicalY(HeroSizeDip.height() + 30));
    layout->addWidget(browser);
    layout->addLayout(centredRow(new LoginButton(viewContext, this)));
    layout->addSpacing(dpi.dipToLogicalY(20));
    setMinimumHeight(dpi.dipToLogicalY(300));
}

QString SteadyOfflinePage::createHtmlBody() const
{
    // The distribution channel is read only here; the static overload can build either variant in
    // the same program.
    return createHtmlBody(DistributionChannel::isAppStore());
}

QString SteadyOfflinePage::createHtmlBody(bool isAppStore)
{
    const QUrl home = ServiceUrls::webSiteUrl();
    QUrl signUp = home;
    // The path is appended and not replaced, so a site address that has a path of its own keeps
    // it: /talk becomes /talk/signup.
    signUp.setPath(home.path() + QStringLiteral("/signup"));
    return QStringLiteral("<ul>") + listItem(Msg::live_support_chat_is_cost_effective_tool(htmlSafeAddress(home)))
        + listItem(Msg::if_you_are_registered_user())
        + listItem(isAppStore ? Msg::app_store_if_you_dont_have_account_yet() : Msg::if_you_dont_have_account_yet(htmlSafeAddress(signUp)))
        + QStringLiteral("</ul>");
}

QByteArray SteadyOfflinePage::heroSvg(bool dark)
{
    // A copy is changed, so the shared icon keeps its light text.
    QByteArray svg = Resources::global().hero.data();
    // This matches the exact text: a part of the picture that wrote the same grey in another form
    // would stay dark.
    if (dark)
        svg.replace("#202020", "#f0f0f0");
    return svg;
}

void SteadyOfflinePage::paintEvent(QPaintEvent*)
{
    const DpiInfo dpi(this);
    // A page narrower than the picture shrinks it rather than cutting the wordmark.
    const qreal room = width() - 2 * dpi.dipToLogicalX(HeroOffsetDip);
    // At 1:1 scale a page 300 wide leaves 300 - 40 = 260, a scale of 260 / 353, about 0.74. A page
    // 700 wide would give 1.87 and is held at 1. The lower bound keeps the size positive when the
    // page is narrower than the two offsets.
    const qreal scale = qBound(0.1, room / dpi.dipToLogicalX(qreal(HeroSizeDip.width())), 1.0);
    const QImage hero = heroIcon(MPalette::instance(this)->isDark()).toImage(QSizeF(HeroSizeDip) * scale, dpi);
    QPainter painter(this);
    painter.setOpacity(0.8);
    painter.drawImage(dpi.dipToLogical(QPoint(HeroOffsetDip, HeroOffsetDip)), hero);
}

TemporaryFailureOfflinePage::TemporaryFailureOfflinePage(ViewContext* viewContext, QWidget* parent)
    : QWidget(parent)
    , m_viewContext(viewContext)
{
    setObjectName(QStringLiteral("temporaryFailureOfflinePage"));
    auto* browser = new TextBrowser(viewContext, this);
    // The text is a snapshot: errors logged after this do not appear on this page.
    browser->setHtmlBody(createHtmlBody());
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(Spacing);
    layout->addWidget(browser);
    layout->addLayout(centredRow(new LoginButton(viewContext, this)));
}

QString TemporaryFailureOfflinePage::createHtmlBody() const
{
    const LoggedNetworkAccessManager* manager = m_viewContext->network->networkAccessManager();
    // Without an access manager the page shows just the time and the advice.
    return createHtmlBody(manager ? manager->lastErrors() : NetworkAccessErrorList(), QDateTime::currentDateTime());
}

QString TemporaryFailureOfflinePage::createHtmlBody(const NetworkAccessErrorList& errors, const QDateTime& now)
{
    QString body = QStringLiteral("<h3>") + Msg::cannot_connect_to_server() + QStringLiteral("</h3><code>") + now.toString(Qt::TextDate)
        + QStringLiteral("</code>");
    // Each failure says which server failed and why; the request and reply
    // objects that detail it are for the log.
    QString failures;
    for (const NetworkAccessError& error : errors) {
        // An entry made from a log text alone has no server to name.
        if (error.server().isEmpty())
            continue;
        // The server is escaped by isolatedHtml and the reason here, because reasonText returns
        // plain text: "a < b" becomes "a &lt; b". The Msg sentence around them is markup and is
        // not escaped again.
        failures += listItem(error.timeText() + QStringLiteral(" - ")
            + Msg::request_to_server_failed(OutsideText::isolatedHtml(error.server()), reasonText(error).toHtmlEscaped()));
    }
    // The list is opened only when it has an item, so no empty list is left above the advice.
    if (!failures.isEmpty())
        body += QStringLiteral("<ul>") + failures + QStringLiteral("</ul>");
    body += QStringLiteral("<p>") + Msg::to_resolve_connection_problem_try_following() + QStringLiteral("</p><ul>");
    // The same six items follow whatever failed. Clicks on their links arrive in
    // TextBrowser::onAnchorClicked.
    body += listItem(Msg::ensure_your_internet_connection_is_working()) + listItem(Msg::check_for_new_version())
        + listItem(Msg::if_you_connect_via_proxy())
        + listItem(Msg::try_browser_based_operator_console(htmlSafeAddress(ServiceUrls::browserConsoleUrl())))
        + listItem(Msg::if_you_are_using_firewall_or_antivirus()) + listItem(Msg::if_cannot_connect_submit_error_report());
    return body + QStringLiteral("</ul>");
}

} // namespace intro_page_impl
