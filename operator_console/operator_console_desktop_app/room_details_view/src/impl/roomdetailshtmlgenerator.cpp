/*
 * Turns a room's talkers into HTML table rows: a heading for each person shown, then label and
 * value pairs. Visitor data comes from the visitor's record when the model has one, and otherwise
 * from the details the talker carries. Plain text goes through generatePairHtml(), which escapes
 * it and marks links, while pairRowHtml() takes a value that is already HTML. A caller sets the
 * public location before generating, and puts the rows between DocumentStart and DocumentEnd.
 */
#include "room_details_view/src/impl/roomdetailshtmlgenerator.h"

#include "qtaux_core_base/htmltext.h"
#include "qtaux_core_base/outsidetext.h"
#include "qtaux_widgets_base/outsiderichtext.h"
#include "room_details_view/src/impl/msg.h"

#include "country_info/countryinfo.h"
#include "model_core/model.h"
#include "model_core/operatorpool.h"
#include "model_core/room.h"
#include "model_core/visitorpool.h"
#include "model_core/visitortoroomrelations.h"
#include "model_entities/operator.h"
#include "model_entities/roomtalker.h"
#include "model_entities/visitor.h"
#include "qtaux_core_base/stringutil.h"
#include "qtaux_core_middle/hreftokenizer.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_gui/imageutil.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_widgets_base/linkopener.h"
#include "referrer_http_header_parser/referrerhttpheaderparser.h"
#include "user_agent_http_header_parser/useragenthttpheaderparser.h"

#include <QDebug>
#include <QLocale>
#include <QRegularExpression>

namespace room_details_dialog {

// Opens the table that DocumentEnd closes. The generating functions return bare rows, so the two
// must be used as a pair; with nothing between them they make an empty page.
const QString RoomDetailsHtmlGenerator::DocumentStart = QStringLiteral("<html><body><table cellpadding=\"2\" >");
const QString RoomDetailsHtmlGenerator::DocumentEnd = QStringLiteral("</table></body></html>");

namespace {

// These four keys are compared with the labels in a talker's details, so they are data and must
// not be translated. They are written without the colon that a label may end with.
const QString IpAddressKey = QStringLiteral("IP Address");
const QString ReferrerKey = QStringLiteral("Referrer");
const QString BrowserOsKey = QStringLiteral("Browser/OS");
const QString HostNameKey = QStringLiteral("Host Name");
// A referrer with exactly this text counts as none, so the word itself is not shown.
const QString UnknownReferrer = QStringLiteral("Unknown");
// The first characters of a label keep together on one line.
constexpr int NonBreakingLabelLength = 25;

} // namespace

// Keeps the pointers without owning them; model and palette must outlive the generator. The dialog
// creates one on the stack for each page.
RoomDetailsHtmlGenerator::RoomDetailsHtmlGenerator(Model* model, MPalette* palette)
    : m_model(model)
    , m_palette(palette)
    , m_visitorDetailKeys { IpAddressKey, ReferrerKey, BrowserOsKey, HostNameKey }
{ }

QString RoomDetailsHtmlGenerator::colorName(const QColor& color) const
{
    // Writes alpha first, as Qt's rich text reads it: opaque red is "#ffff0000".
    return color.name(QColor::HexArgb);
}

// Returns either the operators or the others, chosen by the flag, so a full page takes two calls.
// A talker whose session matches no operator counts as the visitor.
QString RoomDetailsHtmlGenerator::generateRoomDetailsHtmlInfo(Room* room, bool operators) const
{
    QString html;
    if (!room)
        return html;
    for (const RoomTalker& talker : std::as_const(room->onlineTalkers)) {
        // The room keeps those who left, marked offline; the page shows who is in it.
        if (!talker.m_isOnline)
            continue;
        const Operator* anOperator = m_model->operatorPool->findOperatorByOperatorSessionId(talker.m_sessionId);
        if (operators) {
            if (anOperator)
                html += generateOperatorDetailsHtml(anOperator);
            continue;
        }
        if (anOperator)
            continue;
        // The visitor is looked up by room, not by talker. If there is no record, the block is
        // built from the talker's details alone.
        qint64 visitorId = 0;
        if (!m_model->visitorToRoomRelations->visitorIdByRoomId(room->roomId, &visitorId))
            visitorId = 0;
        html += generateVisitorDetailsHtml(m_model->visitorPool->findVisitorByVisitorId(visitorId), talker);
    }
    return html;
}

QString RoomDetailsHtmlGenerator::generateVisitorDetailsHtml(const Visitor* visitor, const RoomTalker& talker) const
{
    QString html = generateTitleHtml(Msg::visitor() + QStringLiteral(" - %1"), talker.m_nickName);
    // With a record, the four keys it covers are skipped here. Otherwise the address, for example,
    // would appear once from the details and again from the rows below.
    html += generateChatDetailsHtml(talker, visitor == nullptr);
    if (!visitor)
        return html;
    html += locationRowHtml(visitor->m_geoLocationInfo);
    html += timeForLocation(visitor->m_geoLocationInfo);
    html += generatePairHtml(Msg::ip(), visitor->m_ipAddress);
    html += generatePairHtml(Msg::host(), visitor->m_hostName);
    // What VisitorPool::onSiteVisitors() holds, without walking the pool.
    if (visitor->m_presenceStatus == VisitorPresenceStatus::OnSite)
        html += generatePairHtml(Msg::current_page(), visitor->m_pages.lastPage().m_url);
    const ReferrerInfo& referrer = visitor->m_referrerInfo;
    if (!referrer.m_searchPhrase.isEmpty()) {
        // Uses pairRowHtml() because the value is finished HTML; generatePairHtml() would escape
        // the link and show its tags.
        html
            += pairRowHtml(Msg::referrer(), imageBase64(referrer.m_icon) + createLinkForText(visitor->m_referrer, referrer.m_searchPhrase));
    } else {
        // An unknown referrer is passed as an empty value, which drops the row unless there is an
        // icon to show.
        html
            += generatePairHtml(Msg::referrer(), referrer.m_icon, visitor->m_referrer == UnknownReferrer ? QString() : visitor->m_referrer);
    }
    const UserAgentInfo& userAgent = visitor->m_userAgentInfo;
    html += generatePairHtml(Msg::browser(), userAgent.m_browserIcon, userAgent.m_browserName);
    html += generatePairHtml(Msg::os(), userAgent.m_osIcon, userAgent.m_osName);
    html += generatePairHtml(Msg::user_agent(), visitor->m_userAgent);
    return html;
}

QString RoomDetailsHtmlGenerator::generateChatDetailsHtml(const RoomTalker& talker, bool visitorUnknown) const
{
    QString html;
    for (const auto& detail : talker.m_talkerDetails) {
        // The colon is taken off so that the key can match the constants, and because
        // pairRowHtml() adds its own.
        const QString key = StringUtil::trimmedRight(detail.first, QStringLiteral(":"));
        const QString& value = detail.second;
        if (!visitorUnknown && m_visitorDetailKeys.contains(key))
            continue;
        if (key == IpAddressKey) {
            // A default-constructed location means that none was set, and then no location row is
            // written.
            if (location != GeoLocationInfo())
                html += locationRowHtml(location);
            html += generatePairHtml(Msg::ip(), value);
        } else if (key == HostNameKey) {
            html += generatePairHtml(Msg::host(), value);
        } else if (key == ReferrerKey) {
            html += htmlReferrer(value);
        } else if (key == BrowserOsKey) {
            // Under this key the value is a whole user agent string. It is parsed for the two
            // named rows and also shown unchanged in a third.
            const UserAgentHttpHeader header = UserAgentHttpHeaderParser::parse(value);
            html += generatePairHtml(Msg::browser(), header.browserIcon(), header.browserDisplayName());
            html += generatePairHtml(Msg::os(), header.osIcon(), header.osDisplayName());
            html += generatePairHtml(Msg::user_agent(), value);
        } else {
            // prepareHtml() returns plain text, which generatePairHtml() then escapes: "&lt;b&gt;"
            // is decoded to "<b>" and escaped again, so the reader sees the characters <b> and no
            // bold text.
            html += generatePairHtml(key, prepareHtml(value));
        }
    }
    return html;
}

QString RoomDetailsHtmlGenerator::htmlReferrer(const QString& referrer) const
{
    const ReferrerHttpHeader header = ReferrerHttpHeaderParser::parse(referrer);
    if (!header.searchPhrase().isEmpty())
        return pairRowHtml(Msg::referrer(), imageBase64(header.icon()) + createLinkForText(referrer, header.searchPhrase()));
    return generatePairHtml(Msg::referrer(), referrer == UnknownReferrer ? QString() : referrer);
}

QString RoomDetailsHtmlGenerator::generateOperatorDetailsHtml(const Operator* anOperator) const
{
    if (!anOperator) {
        qCritical().noquote() << "Operator is null";
        return QString();
    }
    QString html = generateTitleHtml(Msg::console_operator() + QStringLiteral(" - %1"), anOperator->m_nickName);
    html += generatePairHtml(Msg::full_name(), anOperator->m_fullName);
    html += generatePairHtml(Msg::email(), anOperator->m_emailAddress);
    // The names come separated by "<br>", which would be escaped and shown as text:
    // "Sales<br>Support" becomes "Sales, Support". The copy is needed because replace() changes
    // the string it is called on.
    html += generatePairHtml(Msg::departments(), QString(anOperator->m_departments).replace(QLatin1String("<br>"), QLatin1String(", ")));
    // A count of 0 still gives a row, since the text "0" is not blank.
    html += generatePairHtml(Msg::room(), QString::number(anOperator->m_roomCount));
    html += generatePairHtml(Msg::presence(), anOperator->m_presenceStatus.displayName());
    return html;
}

QString RoomDetailsHtmlGenerator::generateTitleHtml(const QString& titleFormat, const QString& nickName) const
{
    // The format is escaped before the nickname goes in and the nickname separately, so each is
    // escaped once and %1 survives: "Visitor - %1" with "<x>" gives "Visitor - &lt;x&gt;".
    return QStringLiteral("<tr><td colspan=\"2\"><font size=\"+1\" color=\"%1\"><b>%2</b></font></td></tr>")
        .arg(colorName(m_palette->text(1)), titleFormat.toHtmlEscaped().arg(nickName.toHtmlEscaped()));
}

// Takes plain text and escapes it through checkHref(). A blank value gives no row, so callers need
// not test for missing data.
QString RoomDetailsHtmlGenerator::generatePairHtml(const QString& label, const QString& value) const
{
    if (value.trimmed().isEmpty())
        return QString();
    return pairRowHtml(label, checkHref(value));
}

QString RoomDetailsHtmlGenerator::generatePairHtml(const QString& label, const QImage& icon, const QString& value) const
{
    if (icon.isNull())
        return generatePairHtml(label, value);
    // With an icon the row is kept even if the text is empty; without one the overload above
    // decides.
    return pairRowHtml(label, imageBase64(icon) + checkHref(value));
}

// The label is escaped here, but valueHtml is inserted as it is, so the caller must have escaped
// any outside text in it.
QString RoomDetailsHtmlGenerator::pairRowHtml(const QString& label, const QString& valueHtml) const
{
    if (label.trimmed().isEmpty() || valueHtml.trimmed().isEmpty())
        return QString();
    QString labelHtml;
    for (int i = 0; i < label.size(); ++i) {
        // In "Current page" the space at index 7 becomes "&nbsp;". Spaces from index 25 on stay
        // ordinary, so a long label can still wrap instead of widening the column.
        if (i < NonBreakingLabelLength && label.at(i) == QLatin1Char(' '))
            labelHtml += QStringLiteral("&nbsp;");
        else
            labelHtml += QString(label.at(i)).toHtmlEscaped();
    }
    // One arg() call with all three strings replaces in a single pass, so a "%1" inside a value is
    // shown and not filled in.
    return QStringLiteral(
        "<tr><td valign=\"left\" align=\"left\"><font color=\"%1\"><b>%2:</b></font></td><td valign=\"left\">%3</td></tr>")
        .arg(colorName(m_palette->text(1)), labelHtml, valueHtml);
}

QString RoomDetailsHtmlGenerator::locationRowHtml(const GeoLocationInfo& location) const
{
    return generatePairHtml(
        Msg::location(), CountryInfo::findCountryInfoByCountryCode(location.m_countryCode).flag(), composeLocationText(location));
}

QString RoomDetailsHtmlGenerator::createLinkForText(const QString& url, const QString& text) const
{
    // An address that may not be linked leaves only the escaped text, without the address. Below,
    // escaping also covers quotes, so the address cannot end the href attribute early.
    if (!LinkOpener::isLinkableWebAddress(url))
        return text.toHtmlEscaped();
    return QStringLiteral("<a style=\"color:%1\" href=\"%2\">%3</a>")
        .arg(colorName(m_palette->link), url.toHtmlEscaped(), text.toHtmlEscaped());
}

QString RoomDetailsHtmlGenerator::prepareHtml(const QString& value)
{
    // Any spelling of an image element: upper case, single quotes, no quotes, no source at all.
    static const QRegularExpression imageElement(QStringLiteral("<img\\b[^>]*>"), QRegularExpression::CaseInsensitiveOption);
    // Decoded once: a value the site escaped twice shows its escaped text.
    // Only as far as a page shows it (see checkHref()): a value of a
    // megabyte was decoded and searched whole for every page made of it.
    QString result = HtmlText::decodeEntities(OutsideText::bounded(value));
    // Done after decoding, so an image written as "&lt;img src=x&gt;" is replaced as well. The
    // result is still plain text and must be escaped before it is shown.
    result.replace(imageElement, OutsideRichText::imageText());
    return result;
}

QString RoomDetailsHtmlGenerator::checkHref(const QString& text) const
{
    // Static so that the tokenizer is built once and not for every value on every page.
    static const HrefTokenizer tokenizer;
    QString html;
    // Bounded: the saved and copied details keep the characters as they came.
    for (const HrefToken& token : tokenizer.tokenize(OutsideText::bounded(text))) {
        // Only web addresses become links; mail addresses and everything else stay text.
        const bool isLink
            = (token.type() == HrefTokenType::Url || token.type() == HrefTokenType::WwwUrl) && LinkOpener::isWebAddress(token.toUrl());
        // Both branches must give HTML, because the result goes into the row unescaped.
        html += isLink ? token.toHtml(colorName(m_palette->link)) : token.text().toHtmlEscaped();
    }
    return html;
}

QString RoomDetailsHtmlGenerator::imageBase64(const QImage& image)
{
    // An empty string lets callers put the icon in front of a value without testing for it.
    if (image.isNull())
        return QString();
    const QSize size = DpiInfo::logicalSize(image);
    // Centred on the line: on its baseline an icon taller than the text would
    // push the value below its label.
    return QStringLiteral("<img src=%1 %2/> ")
        .arg(QStringLiteral("\"data:image/png;base64,%1\"").arg(ImageUtil::pngBase64(image)),
            QStringLiteral("width=\"%1\" height=\"%2\" style=\"vertical-align: middle\"").arg(size.width()).arg(size.height()));
}

QString RoomDetailsHtmlGenerator::composeLocationText(const GeoLocationInfo& location)
{
    const CountryInfo& country = CountryInfo::findCountryInfoByCountryCode(location.m_countryCode);
    // Each value from outside in an isolate of its own: an override or
    // embedding in one ends with it and reaches neither the next nor the commas.
    QString text = country.isNull() ? OutsideText::isolated(location.m_countryCode) : country.name();
    for (const QString* part : { &location.m_region, &location.m_city, &location.m_zipCode }) {
        if (part->isEmpty())
            continue;
        // The comma depends on what is already there, so missing parts leave no gaps: Germany, no
        // region, Berlin and 10115 give "Germany, Berlin, 10115".
        if (!text.isEmpty())
            text += QStringLiteral(", ");
        text += OutsideText::isolated(*part);
    }
    return text;
}

QString RoomDetailsHtmlGenerator::timeForLocation(const GeoLocationInfo& location) const
{
    // A valid nowUtc replaces the system clock, which allows a page with a fixed time.
    const QDateTime now = nowUtc.isValid() ? nowUtc : QDateTime::currentDateTimeUtc();
    // Both offsets are in minutes: 120 plus 60 adds 10800 seconds, so 22:30 UTC is shown as 01:30.
    // Only the time is printed, so the change of day is not visible.
    const QDateTime local = now.addSecs(60LL * (location.m_timeZoneOffsetMins + location.m_dayLightSavingMins));
    return generatePairHtml(Msg::local_time_colon(), QLocale::system().toString(local.time(), QLocale::ShortFormat));
}

// Uses the same test as generateRoomDetailsHtmlInfo(): online and not an operator. The two must
// agree, because the dialog relies on this answer to decide when to stop replacing the page.
bool RoomDetailsHtmlGenerator::isVisitorInTalkers(Room* room) const
{
    if (!room)
        return false;
    for (const RoomTalker& talker : std::as_const(room->onlineTalkers)) {
        if (talker.m_isOnline && !m_model->operatorPool->findOperatorByOperatorSessionId(talker.m_sessionId))
            return true;
    }
    return false;
}

} // namespace room_details_dialog
