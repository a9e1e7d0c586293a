/*
 * Turns parts of the model's and the network's state into the status bar's labels. An event leads
 * to refresh(), which reads the current values afresh and then sets, hides or clears the label, so
 * no count is kept here that could go stale. The count labels share a base class that listens to
 * the network state and to the model events a subclass names. The billing notice does more: it
 * keeps its markup, measures it, and cuts it with "…" to the width it is given, again on each
 * resize.
 */
#include "status_bar/src/impl/statusbaritems.h"

#include "model_core/model.h"
#include "model_core/modeleventdispatcher.h"
#include "model_core/myoperatorpermissions.h"
#include "model_core/operatorpool.h"
#include "model_core/roompool.h"
#include "model_core/visitorpool.h"
#include "model_entities/billingmessagelist.h"
#include "model_entities/visitor.h"
#include "network_core/network.h"
#include "network_core/networkdiagnostics.h"
#include "network_core/networkevent.h"
#include "qtaux_core_base/htmltext.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_widgets_base/linkopener.h"
#include "qtaux_widgets_base/outsiderichtext.h"
#include "status_bar/src/impl/msg.h"
#include "status_bar/src/impl/resources.h"
#include "view_commons/mydisplaypresencestatuswatcher.h"
#include "view_context/viewcontext.h"

#include <QResizeEvent>
#include <QTextDocument>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace status_bar_impl {

namespace {

QString captioned(const QString& caption, const QString& value)
{
    return caption + QLatin1Char(' ') + value;
}

} // namespace

BillingMessageLabel::BillingMessageLabel(Model* model, QWidget* parent)
    : QLabel(parent)
    , m_model(model)
{
    setObjectName(QStringLiteral("billingMessageLabel"));
    setTextFormat(Qt::RichText);
    // With this off, QLabel emits linkActivated on a click instead of opening the address itself,
    // so the handler below gets to decide.
    setOpenExternalLinks(false);
    setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    // The notice is the service's markup by design: it shows what the
    // console rebuilds of it, and what its links may open is decided by the
    // link opener alone.
    connect(this, &QLabel::linkActivated, this, [](const QString& link) { LinkOpener::open(QUrl(link, QUrl::TolerantMode)); });
    model->modelEventDispatcher->subscribe(this, { ModelEventType::BillingMessagesChangedModelEvent }, &BillingMessageLabel::refresh);
    refresh();
}

void BillingMessageLabel::refresh()
{
    // A custom message takes precedence; the default one is looked up only when the custom text is
    // empty.
    QString notice = m_model->billingMessages.find(BillingMessageType::Custom).m_text;
    if (notice.isEmpty())
        notice = m_model->billingMessages.find(BillingMessageType::Default).m_text;
    // The bar is one line high: a heading or a second paragraph in their own
    // sizes and lines would show as the top of the first line only.
    m_notice = notice.isEmpty() ? QString() : OutsideRichText::fromServerHtml(notice);
    // Two forms of one notice: m_line is what gets measured and cut for the bar, m_notice is the
    // fuller form for the tool tip.
    m_line = notice.isEmpty() ? QString() : OutsideRichText::fromServerHtml(notice, OutsideRichText::Kept::Line);
    // The size hints depend on m_line, so the layout has to be told of the change. Until it
    // answers with a new width, showFitting() fits the text to the present one.
    updateGeometry();
    showFitting();
    setVisible(!notice.isEmpty());
}

// Measures m_line and not the text on show, which may already be cut. Otherwise a notice once
// shortened would ask only for its shortened width and never grow back.
QSize BillingMessageLabel::sizeHint() const
{
    const QSize hint = QLabel::sizeHint();
    return QSize(lineWidth(m_line) + contentsMargins().left() + contentsMargins().right(), hint.height());
}

QSize BillingMessageLabel::minimumSizeHint() const
{
    // A long notice gives way to the other items instead of widening the bar.
    return QSize(lineWidth(QString(QChar(0x2026))) + contentsMargins().left() + contentsMargins().right(), QLabel::sizeHint().height());
}

void BillingMessageLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    showFitting();
}

// Lays the markup out as rich text, so that bold or other styled words count at their real width.
// The document's own margin is removed because callers add the label's margins themselves, and the
// result is rounded up: 100.2 becomes 101, as 100 would be too narrow.
int BillingMessageLabel::lineWidth(const QString& line) const
{
    if (line.isEmpty())
        return 0;
    QTextDocument document;
    document.setDefaultFont(font());
    document.setDocumentMargin(0);
    document.setHtml(line);
    return int(std::ceil(document.idealWidth()));
}

void BillingMessageLabel::showFitting()
{
    // The room inside the margins, the same measure that sizeHint() starts from before it adds
    // them.
    const int room = contentsRect().width();
    if (m_line.isEmpty() || lineWidth(m_line) <= room) {
        setText(m_line);
        setToolTip(QString());
        return;
    }
    // The words before the links give way first: what the notice asks the
    // operator to do keeps its link while there is room for it.
    qsizetype length = longestFittingCut(room, true);
    const bool keepLinks = length >= 0;
    // Not even "…" and the links fit, so link text may now be cut too. The -1 of a second failure
    // is raised to 0, which leaves a bare "…"; QString::left() would take a negative length as the
    // whole string.
    if (!keepLinks)
        length = std::max<qsizetype>(0, longestFittingCut(room, false));
    setText(cutLine(m_line, length, keepLinks));
    // The rebuilt markup, taken for markup even where it holds no tag: a tip
    // shows such a notice as plain text, an "&" as its "&amp;".
    setToolTip(QStringLiteral("<qt>") + m_notice + QStringLiteral("</qt>"));
}

// A binary search over the cut length, which relies on a longer cut never being narrower. The
// returned length is meant for cutLine() with the same keepLinks.
qsizetype BillingMessageLabel::longestFittingCut(int room, bool keepLinks) const
{
    // The longest beginning of the words that fits with its "…".
    qsizetype low = 0;
    // Upper bound of the search: only text that cutLine() counts against its length is added, so
    // with keepLinks the words inside a link are left out.
    qsizetype high = 0;
    int linkDepth = 0;
    for (const HtmlText::Part& part : HtmlText::parts(m_line)) {
        if (part.type == HtmlText::Part::Text && !(keepLinks && linkDepth > 0))
            high += part.text.size();
        else if (part.text == QLatin1String("a"))
            linkDepth += part.type == HtmlText::Part::EndTag ? -1 : 1;
    }
    // Establishes what the loop relies on: the cut at low fits. Without this check a result of 0
    // could mean either a fit or none.
    if (lineWidth(cutLine(m_line, 0, keepLinks)) > room)
        return -1;
    while (low < high) {
        // Rounded up so that the range shrinks each time: with low 4 and high 5 the middle is 5,
        // whereas rounding down would give 4 and could repeat forever.
        const qsizetype middle = (low + high + 1) / 2;
        if (lineWidth(cutLine(m_line, middle, keepLinks)) <= room)
            low = middle;
        else
            high = middle - 1;
    }
    return low;
}

// Rebuilds the line part by part, spending length on the text as it goes. Take "Pay now please"
// with "now" as a link: length 2 with keepLinks gives "Pa… now", the link whole; length 6 without
// it gives "Pay no…", the link closed after the "…".
QString BillingMessageLabel::cutLine(const QString& line, qsizetype length, bool keepLinks)
{
    QString result;
    QStringList open;
    qsizetype left = length;
    bool cut = false;
    for (const HtmlText::Part& part : HtmlText::parts(line)) {
        if (part.type == HtmlText::Part::Text) {
            if (keepLinks && open.contains(QLatin1String("a"))) {
                result += part.text.toHtmlEscaped();
                continue;
            }
            if (cut)
                continue;
            // Cut first and escaped afterwards, so that an entity written by the escaping is never
            // split and counts as one character.
            const QString text = part.text.left(left);
            result += text.toHtmlEscaped();
            left -= text.size();
            if (left <= 0) {
                cut = true;
                result += QChar(0x2026);
                // Without kept links nothing more can be shown, and the loop at the end closes
                // what is open. With them the walk goes on, to pick up later links.
                if (!keepLinks)
                    break;
            }
        } else if (part.type == HtmlText::Part::EndTag) {
            // The innermost open element is taken to be the one that ends, without comparing
            // names, so the markup has to be properly nested.
            if (!open.isEmpty())
                open.removeLast();
            result += QStringLiteral("</") + part.text + QLatin1Char('>');
        } else if (part.text == QLatin1String("a")) {
            // A link kept after the cut stands apart from the "…".
            if (cut && result.endsWith(QChar(0x2026)))
                result += QLatin1Char(' ');
            // Only the address is carried over from a link's attributes; it is escaped again so
            // that a quote in it can't end the attribute.
            result += QStringLiteral("<a href=\"") + part.attribute(u"href").toHtmlEscaped() + QStringLiteral("\">");
            open.append(part.text);
        } else {
            result += QLatin1Char('<') + part.text + QLatin1Char('>');
            open.append(part.text);
        }
    }
    // The text ran out before the length did; the "…" is still added, so that each result carries
    // one.
    if (!cut)
        result += QChar(0x2026);
    // Closes from the innermost outwards, to keep the nesting valid.
    while (!open.isEmpty())
        result += QStringLiteral("</") + open.takeLast() + QLatin1Char('>');
    return result;
}

// Doesn't call refresh(): it is pure virtual here and the subclass isn't built yet. The creator
// must call it once afterwards, as StatusBarWidget does.
SignedInCountLabel::SignedInCountLabel(ViewContext* viewContext, ModelEventDispatcher::Kinds kinds, QWidget* parent)
    : MLabel(parent)
    , m_model(viewContext->model)
    , m_network(viewContext->network)
{
    m_model->modelEventDispatcher->subscribe(this, kinds, [this](const ModelEvent&) { refresh(); });
    connect(m_network, &Network::networkEvent, this, [this](const NetworkEvent& event) { onNetworkEvent(event); });
}

bool SignedInCountLabel::isSignedIn() const
{
    return m_network->networkState() == NetworkState::LoggedIn;
}

void SignedInCountLabel::showCount(bool shown, const QString& caption, qsizetype count)
{
    showText(shown, shown ? captioned(caption, QString::number(count)) : QString());
}

// A hidden label is also emptied, so the old count doesn't linger after signing out.
void SignedInCountLabel::showText(bool shown, const QString& text)
{
    if (shown)
        setText(text);
    else
        clear();
    setVisible(shown);
}

void SignedInCountLabel::onNetworkEvent(const NetworkEvent& event)
{
    if (event.type == NetworkEventType::NetworkStateChanged)
        refresh();
}

// These events cover what can alter the count: a room appears, goes, or changes its relation to
// the operator.
MyChatsLabel::MyChatsLabel(ViewContext* viewContext, QWidget* parent)
    : SignedInCountLabel(viewContext,
        { ModelEventType::RoomDeletedModelEvent, ModelEventType::RoomCreatedModelEvent, ModelEventType::RoomRelationTypeChangedModelEvent },
        parent)
{ }

void MyChatsLabel::refresh()
{
    const bool shown = isSignedIn();
    showCount(shown, Msg::my_chats_colon(), shown ? m_model->roomPool->roomsCountByRoomRelationType(RoomRelationType::Talker) : 0);
}

// Listens to permission changes as well, since refresh() hides the label when the monitoring
// permission is missing.
MonitoredChatsLabel::MonitoredChatsLabel(ViewContext* viewContext, QWidget* parent)
    : SignedInCountLabel(viewContext,
        { ModelEventType::RoomDeletedModelEvent, ModelEventType::RoomCreatedModelEvent, ModelEventType::RoomRelationTypeChangedModelEvent,
            ModelEventType::MyOperatorPermissionsChangedModelEvent },
        parent)
{ }

void MonitoredChatsLabel::refresh()
{
    const bool shown = isSignedIn() && m_model->myOperatorPermissions->m_monitorChatsPermissionGranted;
    showCount(shown, Msg::monitored_chats(), shown ? m_model->roomPool->roomsCountByRoomRelationType(RoomRelationType::Monitor) : 0);
}

VisitorsLabel::VisitorsLabel(ViewContext* viewContext, QWidget* parent)
    : SignedInCountLabel(viewContext, { ModelEventType::VisitorPoolUpdatedModelEvent }, parent)
{ }

// Three outcomes: hidden while signed out or with monitoring off, the progress while loading, else
// the count of visitors on site.
void VisitorsLabel::refresh()
{
    const VisitorPool* pool = m_model->visitorPool;
    if (!isSignedIn() || !pool->isVisitorMonitoringOn()) {
        showText(false, QString());
        return;
    }
    const int percent = pool->loadingProgressPercent();
    // At 100 percent the count is shown even if the pool is still marked as loading.
    if (pool->m_isLoading && percent != 100) {
        showText(true, captioned(Msg::visitors_colon_loading(), QString::number(percent) + QLatin1String("%...")));
        return;
    }
    showCount(true, Msg::visitors_colon(), pool->onSiteVisitorCount());
}

OnlineOperatorsLabel::OnlineOperatorsLabel(ViewContext* viewContext, QWidget* parent)
    : SignedInCountLabel(viewContext, { ModelEventType::OperatorPoolUpdatedModelEvent }, parent)
{ }

void OnlineOperatorsLabel::refresh()
{
    const bool shown = isSignedIn();
    showCount(shown, Msg::online_operators_colon(), shown ? m_model->operatorPool->countOperatorsBy(OperatorPresenceStatus::Online) : 0);
}

MyPresenceStatusLabel::MyPresenceStatusLabel(ViewContext* viewContext, QWidget* parent)
    : MLabel(parent)
    , m_viewContext(viewContext)
{
    setObjectName(QStringLiteral("myPresenceStatusLabel"));
    connect(MyDisplayPresenceStatusWatcher::instance(viewContext), &MyDisplayPresenceStatusWatcher::changed, this, [this] { refresh(); });
    refresh();
}

void MyPresenceStatusLabel::refresh()
{
    setText(captioned(Msg::status_colon(), MyDisplayPresenceStatusWatcher::instance(m_viewContext)->displayPresenceStatus.displayName()));
}

SslSecuredLabel::SslSecuredLabel(Network* network, QWidget* parent)
    : QLabel(parent)
    , m_network(network)
{
    setObjectName(QStringLiteral("sslSecuredLabel"));
    setToolTip(Msg::secure());
    const DpiInfo dpiInfo(this);
    // 16 dip, but never taller than a line of the bar's text: the bar is only
    // 1.3 lines high, and on a screen above 72 dpi 16 dip would be cut.
    const int side = qMin(16, dpiInfo.logicalToDipX(fontMetrics().height()));
    QPixmap lock = QPixmap::fromImage(Resources::global().lockIcon.toImage(QSizeF(side, side), dpiInfo));
    // Tells Qt how many image pixels make one logical pixel; at a ratio of 2 the icon would
    // otherwise appear twice as large.
    lock.setDevicePixelRatio(dpiInfo.devicePixelRatio);
    setPixmap(lock);
    connect(network, &Network::networkEvent, this, [this](const NetworkEvent& event) {
        if (event.type == NetworkEventType::NetworkStateChanged)
            refresh();
    });
    refresh();
}

// Only the visibility changes here; the icon itself is drawn once, in the constructor.
void SslSecuredLabel::refresh()
{
    setVisible(m_network->isSsl());
}

NetworkDiagnosticsLabel::NetworkDiagnosticsLabel(Network* network, QWidget* parent)
    : MLabel(parent)
    , m_network(network)
{
    setObjectName(QStringLiteral("networkDiagnosticsLabel"));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(0x00, 0x40, 0x40));
    setPalette(palette);
    // Diagnostics may be absent. Then nothing is connected, and refresh() makes its own null check
    // and shows an empty text.
    if (NetworkDiagnostics* diagnostics = network->diagnostics())
        connect(diagnostics, &NetworkDiagnostics::changed, this, [this] { refresh(); });
    refresh();
}

void NetworkDiagnosticsLabel::refresh()
{
    NetworkDiagnostics* diagnostics = m_network->diagnostics();
    setText(diagnostics != nullptr ? diagnostics->toDisplayString() : QString());
}

} // namespace status_bar_impl
