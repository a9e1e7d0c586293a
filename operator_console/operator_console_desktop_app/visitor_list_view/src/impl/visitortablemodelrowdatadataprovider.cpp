/*
 * Turns one visitor into the texts and icons of a table row. The constructor reads the chat status
 * once; columnDisplayData and columnDecorationData then use the column's number to pick a method
 * from two tables of member pointers, and that method reads the visitor, in many cases under the
 * switches of the config. Texts that go through columnDisplayData are bounded on the way out,
 * those of the single methods are not. The static helpers need no instance, so a text can be made
 * without building a whole row. Visitor, model and config are held as plain pointers and must
 * outlive the object.
 */
#include "visitor_list_view/src/impl/visitortablemodelrowdatadataprovider.h"

#include "visitor_list_view/src/impl/msg.h"
#include "visitor_list_view/src/impl/resources.h"

#include "country_info/countryinfo.h"
#include "model_core/model.h"
#include "model_core/visitorpool.h"
#include "model_entities/visitor.h"
#include "qtaux_core_base/outsidetext.h"
#include "qtaux_core_base/stringutil.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>

namespace visitor_list_view_impl {

namespace {

// The current page is shown under its own heading and does not count towards this limit.
constexpr int MaxRecentPages = 6;
// A referrer with exactly this text, case included, is shown as an empty cell.
const QString UnknownReferrer = QStringLiteral("Unknown");

// Each part in an isolate of its own: an override or embedding in one ends
// with it and reaches neither the next part nor the commas.
void appendLocationPart(QString* text, const QString& part)
{
    if (part.isEmpty())
        return;
    if (!text->isEmpty())
        text->append(QStringLiteral(", "));
    text->append(OutsideText::isolated(part));
}

// A code that the country table does not know is shown as it came, so it gets an isolate like the
// other outside texts; a name from the table needs none.
QString countryNameOrCode(const QString& countryCode)
{
    const CountryInfo& country = CountryInfo::findCountryInfoByCountryCode(countryCode);
    return country.isNull() ? OutsideText::isolated(countryCode) : country.name();
}

// Pads with zeros but does not cut: 5 gives "05" and 125 stays "125", which lets the hours of a
// long visit grow past two digits.
QString twoDigits(qint64 value)
{
    return QString::number(value).rightJustified(2, QLatin1Char('0'));
}

} // namespace

// Indexed by the column's numeric value, so the order here must follow the values of
// VisitorTableColumn. An entry in the wrong place shows another column's text, and one left out at
// the end would be a null member pointer, which columnDisplayData calls without a check.
const std::array<VisitorTableModelRowDataDataProvider::DisplayDataProvider, VisitorTableColumn::Count>
    VisitorTableModelRowDataDataProvider::m_displayDataProviders = {
        &VisitorTableModelRowDataDataProvider::locationDisplayData,
        &VisitorTableModelRowDataDataProvider::localTimeDisplayData,
        &VisitorTableModelRowDataDataProvider::ipAddressDisplayData,
        &VisitorTableModelRowDataDataProvider::hostDisplayData,
        &VisitorTableModelRowDataDataProvider::ispDisplayData,
        &VisitorTableModelRowDataDataProvider::chatStatusDisplayData,
        &VisitorTableModelRowDataDataProvider::hitsDisplayData,
        &VisitorTableModelRowDataDataProvider::durationDisplayData,
        &VisitorTableModelRowDataDataProvider::currentPageDisplayData,
        &VisitorTableModelRowDataDataProvider::customFieldsDisplayData,
        &VisitorTableModelRowDataDataProvider::referrerDisplayData,
        &VisitorTableModelRowDataDataProvider::browserDisplayData,
        &VisitorTableModelRowDataDataProvider::osDisplayData,
        &VisitorTableModelRowDataDataProvider::userAgentDisplayData,
    };

// Same order as the table of texts. A null entry marks a column without an icon and keeps the
// later entries in their places; columnDecorationData tests for it before the call.
const std::array<VisitorTableModelRowDataDataProvider::DecorationDataProvider, VisitorTableColumn::Count>
    VisitorTableModelRowDataDataProvider::m_decorationDataProviders = {
        &VisitorTableModelRowDataDataProvider::locationDecorationData,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        &VisitorTableModelRowDataDataProvider::chatStatusDecorationData,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        &VisitorTableModelRowDataDataProvider::referrerDecorationData,
        &VisitorTableModelRowDataDataProvider::browserDecorationData,
        &VisitorTableModelRowDataDataProvider::osDecorationData,
        nullptr,
    };

// The visitor and the model are both dereferenced here, so neither may be null. Reading the status
// once makes the status text and the status icon of a row agree even if the model changes between
// the two calls.
VisitorTableModelRowDataDataProvider::VisitorTableModelRowDataDataProvider(
    const Visitor* visitor, Model* model, const VisitorTableConfig* config, const DpiInfo& dpiInfo)
    : m_visitor(visitor)
    , m_model(model)
    , m_config(config)
    , m_dpiInfo(dpiInfo)
    , m_chatStatus(chatStatusOf(model, visitor->m_visitorId))
{ }

QString VisitorTableModelRowDataDataProvider::columnDisplayData(VisitorTableColumn column) const
{
    if (!column.isValid())
        return QString();
    // The views copy a cell's text on every paint and measure: a value of a
    // million characters would cost every frame a million copies.
    return OutsideText::bounded((this->*m_displayDataProviders[size_t(column.value())])());
}

QPixmap VisitorTableModelRowDataDataProvider::columnDecorationData(VisitorTableColumn column) const
{
    if (!column.isValid() || !m_decorationDataProviders[size_t(column.value())])
        return QPixmap();
    return (this->*m_decorationDataProviders[size_t(column.value())])();
}

// The country is set first and the other parts are appended, so a comma appears only between parts
// that are there. With all four switches off the text is empty, and the sort model then compares
// the country codes instead.
QString VisitorTableModelRowDataDataProvider::locationDisplayData() const
{
    const GeoLocationInfo& location = m_visitor->m_geoLocationInfo;
    QString text;
    if (m_config->m_showCountryName)
        text = countryNameOrCode(location.m_countryCode);
    if (m_config->m_showRegion)
        appendLocationPart(&text, location.m_region);
    if (m_config->m_showCity)
        appendLocationPart(&text, location.m_city);
    if (m_config->m_showZipCode)
        appendLocationPart(&text, location.m_zipCode);
    return text;
}

// The text holds only for the moment of the call, which reads the system clock. shiftedUtcTime
// takes the time and the offset as arguments, so it can be made anew later without a provider.
QString VisitorTableModelRowDataDataProvider::localTimeDisplayData() const
{
    return shiftedUtcTime(QDateTime::currentDateTimeUtc().time(), utcOffsetSecs());
}

QString VisitorTableModelRowDataDataProvider::ipAddressDisplayData() const
{
    return m_visitor->m_ipAddress;
}

QString VisitorTableModelRowDataDataProvider::hostDisplayData() const
{
    return m_visitor->m_hostName;
}

QString VisitorTableModelRowDataDataProvider::ispDisplayData() const
{
    return m_visitor->m_geoLocationInfo.m_ispBusinessName;
}

QString VisitorTableModelRowDataDataProvider::chatStatusDisplayData() const
{
    return m_config->m_showChatStatusText ? chatStatusString(m_chatStatus) : QString();
}

QString VisitorTableModelRowDataDataProvider::hitsDisplayData() const
{
    return QString::number(m_visitor->m_pages.m_pages.size());
}

QString VisitorTableModelRowDataDataProvider::durationDisplayData() const
{
    return formattedDuration(m_visitor->fullDurationMillis());
}

QString VisitorTableModelRowDataDataProvider::currentPageDisplayData() const
{
    return formattedWebPageLocation(m_visitor->m_pages.lastPage().m_url, m_config->m_currentPageUrlShowMode);
}

QString VisitorTableModelRowDataDataProvider::customFieldsDisplayData() const
{
    // Each name and value as far as the cell shows it: one of a million
    // characters was copied twice whole for a cell of a few words.
    QString text;
    for (const auto& [name, value] : m_visitor->m_customFields) {
        // Tested before a field is added, so the text can pass the limit by one field at most;
        // columnDisplayData does the final cut.
        if (text.size() > OutsideText::LongestText)
            break;
        if (!text.isEmpty())
            text += QStringLiteral(", ");
        // The name's own colon is trimmed first, so that a field called "Phone:" does not show
        // two.
        text += StringUtil::trimmedRight(OutsideText::bounded(name), QStringLiteral(":")) + QStringLiteral(": ")
            + OutsideText::bounded(value);
    }
    return text;
}

// The search phrase takes the referrer's place only when the switch is on and a phrase was found;
// otherwise the referrer itself is shown.
QString VisitorTableModelRowDataDataProvider::referrerDisplayData() const
{
    if (m_config->m_extractSearchPhrase && !m_visitor->m_referrerInfo.m_searchPhrase.isEmpty())
        return m_visitor->m_referrerInfo.m_searchPhrase;
    return m_visitor->m_referrer == UnknownReferrer ? QString() : m_visitor->m_referrer;
}

// An empty text here means only that the name is switched off. The visitor keeps the name, and the
// sort model falls back on it when both cells are empty.
QString VisitorTableModelRowDataDataProvider::browserDisplayData() const
{
    return m_config->m_showBrowserName ? m_visitor->m_userAgentInfo.m_browserName : QString();
}

QString VisitorTableModelRowDataDataProvider::osDisplayData() const
{
    return m_config->m_showOsName ? m_visitor->m_userAgentInfo.m_osName : QString();
}

QString VisitorTableModelRowDataDataProvider::userAgentDisplayData() const
{
    return m_visitor->m_userAgent;
}

QPixmap VisitorTableModelRowDataDataProvider::locationDecorationData() const
{
    if (!m_config->m_showCountryFlag)
        return QPixmap();
    return Resources::global()->pixmapOf(CountryInfo::findCountryInfoByCountryCode(m_visitor->m_geoLocationInfo.m_countryCode).flag());
}

QPixmap VisitorTableModelRowDataDataProvider::chatStatusDecorationData() const
{
    if (!m_config->m_showChatStatusIcon)
        return QPixmap();
    return Resources::global()->chatStatusPixmap(m_chatStatus, m_dpiInfo);
}

QPixmap VisitorTableModelRowDataDataProvider::referrerDecorationData() const
{
    return m_config->m_showReferrerIcon ? Resources::global()->pixmapOf(m_visitor->m_referrerInfo.m_icon) : QPixmap();
}

QPixmap VisitorTableModelRowDataDataProvider::browserDecorationData() const
{
    return m_config->m_showBrowserIcon ? Resources::global()->pixmapOf(m_visitor->m_userAgentInfo.m_browserIcon) : QPixmap();
}

QPixmap VisitorTableModelRowDataDataProvider::osDecorationData() const
{
    return m_config->m_showOsIcon ? Resources::global()->pixmapOf(m_visitor->m_userAgentInfo.m_osIcon) : QPixmap();
}

QString VisitorTableModelRowDataDataProvider::lastVisitedPages() const
{
    const QList<WebPage>& pages = m_visitor->m_pages.m_pages;
    // Must come before pages.last() below, which is undefined on an empty list.
    if (pages.isEmpty()) {
        qCritical().noquote() << "last page of visitor is null.";
        return QString();
    }
    const auto mode = m_config->m_currentPageUrlShowMode;
    // Both values go in through one arg call, which fills the markers in a single pass: an
    // inserted text that contains "%2" itself is not taken for a marker. Addresses are escaped
    // because a "<" or "&" in them would otherwise be read as markup.
    QString html = QStringLiteral("<b>%1</b><br/>%2<br/>")
                       .arg(Msg::current_page_colon().toHtmlEscaped(),
                           OutsideText::singleLine(formattedWebPageLocation(pages.last().m_url, mode)).toHtmlEscaped());
    const qsizetype count = pages.size();
    // With 10 pages the loop runs from place 8 down to place 3, six pages in all; with 3 pages it
    // covers places 1 and 0. A single page gets no second heading.
    if (count >= 2) {
        html += QStringLiteral("<br/><b>%1</b><br/>").arg(Msg::recent_pages_colon().toHtmlEscaped());
        // The newest pages before the current one, by their place in the list: a long visit keeps only its
        // latest pages, so the page numbers no longer match the places.
        for (qsizetype i = count - 2; i >= qMax<qsizetype>(0, count - 1 - MaxRecentPages); --i) {
            const WebPage& page = pages.at(i);
            html += QStringLiteral("<b>%1.</b> %2<br/>")
                        .arg(QString::number(page.m_index),
                            OutsideText::singleLine(formattedWebPageLocation(page.m_url, mode)).toHtmlEscaped());
        }
    }
    return html;
}

// Both parts are in minutes: an offset of -300 with 60 of daylight saving gives -240 minutes, so
// -14400 seconds.
int VisitorTableModelRowDataDataProvider::utcOffsetSecs() const
{
    const GeoLocationInfo& location = m_visitor->m_geoLocationInfo;
    return (location.m_timeZoneOffsetMins + location.m_dayLightSavingMins) * 60;
}

// Unlike locationDisplayData it ignores the config's switches, so it gives the country and the
// known parts even when the cell hides them.
QString VisitorTableModelRowDataDataProvider::fullLocationString(const Visitor* visitor)
{
    const GeoLocationInfo& location = visitor->m_geoLocationInfo;
    QString text = countryNameOrCode(location.m_countryCode);
    appendLocationPart(&text, location.m_region);
    appendLocationPart(&text, location.m_city);
    appendLocationPart(&text, location.m_zipCode);
    return text;
}

QString VisitorTableModelRowDataDataProvider::chatStatusString(VisitorChatStatus status)
{
    switch (status.m_value) {
    case VisitorChatStatus::InMyChat:
        return Msg::my_room();
    case VisitorChatStatus::InOtherChat:
        return Msg::other_operators();
    case VisitorChatStatus::NoChat:
        break;
    }
    return QString();
}

// QTime wraps at midnight, so 23:30 shifted by 3600 seconds gives 00:30, and a negative shift
// wraps the other way. The locale is kept in a static: a change of the system's format while the
// program runs is not picked up.
QString VisitorTableModelRowDataDataProvider::shiftedUtcTime(const QTime& utcTime, int seconds)
{
    // The format is looked up once: the table refreshes thousands of rows every second.
    static const QLocale locale = QLocale::system();
    static const QString format = locale.timeFormat(QLocale::ShortFormat);
    return locale.toString(utcTime.addSecs(seconds), format);
}

QString VisitorTableModelRowDataDataProvider::formattedWebPageLocation(const QString& url, VisitorTableConfig::CurrentPageUrlShowMode mode)
{
    // Group 1 is the address without its protocol, group 2 the host and group 3 what follows the
    // first slash. For a protocol followed by "host/a/b" they are "host/a/b", "host" and "a/b".
    // The protocol and the path are optional, so a bare host matches too.
    static const QRegularExpression addressParts(QStringLiteral("^(?:[A-Za-z]+://)?(([^/]*)(?:/(.*))?)"));
    QString result;
    if (mode == VisitorTableConfig::ShowFullUrl) {
        result = url;
    } else {
        // Read as far as a cell shows it: an address of a megabyte is no page.
        const QRegularExpressionMatch match = addressParts.match(OutsideText::bounded(url));
        // With an empty host, as in an address with three slashes after the protocol, group 1
        // would start with a slash; group 3 is the same path without it.
        if (mode == VisitorTableConfig::RemoveProtocol)
            result = match.captured(2).isEmpty() ? match.captured(3) : match.captured(1);
        else if (mode == VisitorTableConfig::RemoveProtocolAndHost)
            result = match.captured(3);
    }
    // Reached in each mode by an empty address, and by a bare host when the host is removed:
    // nothing is left to show, so the cell names the home page.
    return result.isEmpty() ? Msg::home_page() : result;
}

// A negative duration counts as zero, and parts of a second are dropped. 90061000 ms are 90061
// seconds: 25 hours, 1 minute and 1 second, so "25:01:01".
QString VisitorTableModelRowDataDataProvider::formattedDuration(qint64 milliseconds)
{
    const qint64 seconds = qMax<qint64>(0, milliseconds) / 1000;
    return twoDigits(seconds / 3600) + QLatin1Char(':') + twoDigits(seconds / 60 % 60) + QLatin1Char(':') + twoDigits(seconds % 60);
}

// Empty parts are skipped, so a leading comma does no harm. Only the first part left is parsed: if
// that is no address the result is null, even when a later part is one.
QHostAddress VisitorTableModelRowDataDataProvider::firstIpAddress(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(','), Qt::SkipEmptyParts);
    return QHostAddress(parts.isEmpty() ? QString() : parts.first().trimmed());
}

// The pool is asked first, so the model's status lookup runs only for an id the pool holds.
VisitorChatStatus VisitorTableModelRowDataDataProvider::chatStatusOf(Model* model, qint64 visitorId)
{
    if (!model->visitorPool->contains(visitorId))
        return VisitorChatStatus::NoChat;
    return model->visitorChatStatus(visitorId);
}

} // namespace visitor_list_view_impl
