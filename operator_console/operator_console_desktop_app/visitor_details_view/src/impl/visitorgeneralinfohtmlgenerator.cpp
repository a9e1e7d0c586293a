/*
 * Turns one visitor into the HTML of the General Info page: location and country side by side,
 * then custom fields, then the other details. generateHtml() joins the section methods, which
 * build tables out of rows from the generatePairHtml() overloads; those leave out rows that have
 * nothing to show. Text values pass through checkHref(), which shortens them to a bounded line and
 * links only web and mail addresses. The visitor and the palette are borrowed pointers, so both
 * must outlive the generator.
 */
#include "visitor_details_view/src/impl/visitorgeneralinfohtmlgenerator.h"

#include "visitor_details_view/src/impl/msg.h"

#include "country_info/countryinfo.h"
#include "model_entities/visitor.h"
#include "qtaux_core_base/outsidetext.h"
#include "qtaux_core_base/stringutil.h"
#include "qtaux_core_middle/hreftokenizer.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_gui/imageutil.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_widgets_base/linkopener.h"
#include "room_details_view/src/impl/roomdetailshtmlgenerator.h"

#include <QLocale>
#include <QUrl>

namespace visitor_details_view_impl {

// Both class names are filled into the style sheet as well as into the rows, so renaming one here
// changes the two sides together.
const QString SectionNameClass = QStringLiteral("section-name");
const QString FieldNameClass = QStringLiteral("field-name");

namespace {

// Compared exactly, including case: a referrer with this very text is treated as having no
// address.
const QString UnknownReferrer = QStringLiteral("Unknown");

bool isWebAddress(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

} // namespace

VisitorGeneralInfoHtmlGenerator::VisitorGeneralInfoHtmlGenerator(const Visitor* visitor, const MPalette* palette)
    : m_visitor(visitor)
    , m_palette(palette)
{ }

QString VisitorGeneralInfoHtmlGenerator::generateHtml() const
{
    // Made ahead of the rest because an empty result leaves out its whole table row. The country
    // cell, by contrast, is written even when empty.
    const QString extraFields = generateExtraFieldsHtml();
    QString html = QStringLiteral("<html><head><style>") + cssStyle() + QStringLiteral("</style></head><body>");
    html += QStringLiteral("<table width=\"100%\"><tr><td>") + generateLocationHtml() + QStringLiteral("</td><td>")
        + generateCountryInfoHtml() + QStringLiteral("</td></tr></table>");
    html += QStringLiteral("<table width=\"100%\">");
    if (!extraFields.isEmpty())
        html += QStringLiteral("<tr><td>") + extraFields + QStringLiteral("</td></tr>");
    html += QStringLiteral("<tr><td>") + generateOtherDetailsHtml() + QStringLiteral("</td></tr></table>");
    html += QStringLiteral("</body></html>");
    return html;
}

// One arg() call fills all five places: %1 and %2 are the class names, %3 to %5 the colours.
// HexArgb puts the alpha first, so an opaque colour 112233 becomes #ff112233. A literal percent
// sign followed by a digit in this text would be taken for a place to fill.
QString VisitorGeneralInfoHtmlGenerator::cssStyle() const
{
    return QStringLiteral(
        "\ntd {\n\tpadding: 2px;\n\tvertical-align: middle;\n}\na{\n\tcolor: %3;\n}\n.%1 {\n\tcolor: %4;\n\tfont-size: "
        "large;\n\tfont-weight: bold;\n\twhite-space: nowrap;\n}\n.%2 {\n\tcolor: %5;\n\tfont-weight: bold;\n\twhite-space: "
        "nowrap;\n}\n")
        .arg(SectionNameClass, FieldNameClass, m_palette->link.name(QColor::HexArgb), m_palette->text(1).name(QColor::HexArgb),
            m_palette->text(1).name(QColor::HexArgb));
}

QString VisitorGeneralInfoHtmlGenerator::generateLocationHtml() const
{
    const GeoLocationInfo& location = m_visitor->m_geoLocationInfo;
    const CountryInfo& country = CountryInfo::findCountryInfoByCountryCode(location.m_countryCode);
    QString html = generateSectionHeader(Msg::location(), 2);
    // An unknown country still shows something: its code goes in as the value. If the code is
    // empty too, the row disappears.
    html += generatePairHtml(Msg::country(), country.isNull() ? location.m_countryCode : country.name());
    html += generatePairHtml(Msg::region(), location.m_region);
    html += generatePairHtml(Msg::city(), location.m_city);
    html += generatePairHtml(Msg::zip_code(), location.m_zipCode);
    html += generatePairHtml(Msg::ip_address(), m_visitor->m_ipAddress);
    html += generatePairHtml(Msg::host_name(), m_visitor->m_hostName);
    return QStringLiteral("<table>") + html + QStringLiteral("</table>");
}

// Returns a null string for a country code that is not known, so no heading is left standing
// without data.
QString VisitorGeneralInfoHtmlGenerator::generateCountryInfoHtml() const
{
    const CountryInfo& country = CountryInfo::findCountryInfoByCountryCode(m_visitor->m_geoLocationInfo.m_countryCode);
    if (country.isNull())
        return QString();
    QString html = generateSectionHeader(Msg::country_info(), 2);
    html += generatePairHtml(Msg::country_flag(), country.flag());
    html += generatePairHtml(Msg::capital(), country.capital());
    html += generatePairHtml(Msg::subcontinent(), country.subcontinent());
    html += generatePairHtml(Msg::currency(), country.currency());
    // The locale is fixed to English, so the digits do not depend on the system's settings:
    // 83000000 becomes 83,000,000.
    const QLocale english(QLocale::English, QLocale::AnyScript, QLocale::AnyTerritory);
    html += generatePairHtml(Msg::population(), english.toString(qint64(country.population())));
    return QStringLiteral("<table>") + html + QStringLiteral("</table>");
}

// The value is prepared and tested before the name, so a field without a value takes no row. Names
// are made wrappable but not passed to checkHref(), so an address in a name does not become a
// link.
QString VisitorGeneralInfoHtmlGenerator::generateExtraFieldsHtml() const
{
    if (m_visitor->m_customFields.isEmpty())
        return QString();
    QString html = generateSectionHeader(Msg::custom_fields(), 2);
    for (const auto& field : m_visitor->m_customFields) {
        const QString value = prepareHtml(field.second);
        if (value.isEmpty())
            continue;
        // Sites often end the name with a colon of their own; the row adds one.
        const QString name = StringUtil::trimmedRight(prepareHtml(field.first), QStringLiteral(":"));
        // The site names its fields: a long name wraps like a value.
        html += QStringLiteral("<tr><td class=\"%1\" style=\"white-space: normal\">%2:</td><td>%3</td></tr>")
                    .arg(FieldNameClass, OutsideText::toWrappableHtml(OutsideText::singleLine(name, OutsideText::LongestWrappedValue)),
                        checkHref(value));
    }
    return QStringLiteral("<table>") + html + QStringLiteral("</table>");
}

QString VisitorGeneralInfoHtmlGenerator::generateOtherDetailsHtml() const
{
    QString html = generateSectionHeader(Msg::other_details(), 3);
    // The last page of the list counts as the current one.
    const WebPage lastPage = m_visitor->m_pages.lastPage();
    if (!lastPage.m_isNull)
        html += generatePairHtml(Msg::current_page(), QImage(), checkHref(lastPage.m_url));

    const ReferrerInfo& referrerInfo = m_visitor->m_referrerInfo;
    const QString referrer = m_visitor->m_referrer == UnknownReferrer ? QStringLiteral("") : m_visitor->m_referrer;
    QString referrerHtml = checkHref(referrer);
    // A known search phrase takes the place of the address built above. If the referrer is
    // linkable, the phrase trail running shoes becomes a link to the results page; otherwise it is
    // shown as plain text.
    if (!referrerInfo.m_searchPhrase.isEmpty()) {
        // The search phrase links to the page it was searched on, and only a web page may be opened.
        const bool linked = LinkOpener::isLinkableWebAddress(referrer);
        // The phrase is escaped by hand because the three-part generatePairHtml() inserts its text
        // as finished HTML. Escaping the address as well turns double quotes into entities, so it
        // cannot end the href attribute early.
        const QString phrase = OutsideText::singleLine(referrerInfo.m_searchPhrase, OutsideText::LongestWrappedValue).toHtmlEscaped();
        referrerHtml = linked ? QStringLiteral("<a href=\"%1\">%2</a>").arg(referrer.toHtmlEscaped(), phrase) : phrase;
    }
    html += generatePairHtml(Msg::referrer(), referrerInfo.m_icon, referrerHtml);

    const UserAgentInfo& userAgentInfo = m_visitor->m_userAgentInfo;
    // The third argument has to be HTML already, hence checkHref() around these plain names.
    html += generatePairHtml(Msg::browser(), userAgentInfo.m_browserIcon, checkHref(userAgentInfo.m_browserName));
    html += generatePairHtml(Msg::os(), userAgentInfo.m_osIcon, checkHref(userAgentInfo.m_osName));
    html += generatePairHtml(Msg::user_agent(), QImage(), checkHref(m_visitor->m_userAgent));
    return QStringLiteral("<table>") + html + QStringLiteral("</table>");
}

// The colspan must equal the number of columns in the section's rows: 2 for label and value, 3
// where an icon may stand between them.
QString VisitorGeneralInfoHtmlGenerator::generateSectionHeader(const QString& title, int colspan) const
{
    return QStringLiteral("<tr><td class=\"%1\" colspan=\"%2\">%3</td></tr>")
        .arg(SectionNameClass, QString::number(colspan), title.toHtmlEscaped());
}

// Takes plain text and calls checkHref() itself, so passing finished HTML would escape it twice.
// The arg() call with several strings fills all places in one pass, so a %1 within a visitor's
// value stays as it is; chained calls would replace it.
QString VisitorGeneralInfoHtmlGenerator::generatePairHtml(const QString& label, const QString& value) const
{
    if (value.isEmpty())
        return QString();
    return QStringLiteral("<tr><td class=\"%1\">%2:</td><td>%3</td></tr>").arg(FieldNameClass, label.toHtmlEscaped(), checkHref(value));
}

// For a picture without text; a null image gives no row.
QString VisitorGeneralInfoHtmlGenerator::generatePairHtml(const QString& label, const QImage& image) const
{
    if (image.isNull())
        return QString();
    return QStringLiteral("<tr><td class=\"%1\">%2:</td><td>%3</td></tr>").arg(FieldNameClass, label.toHtmlEscaped(), imageBase64(image));
}

// Every form fills three columns so that the section stays aligned: without an icon the label
// spans two, without a text the last cell is empty, and with both the icon is pushed right, next
// to its text. The tests are for null, so an empty but non-null text still gets its row.
QString VisitorGeneralInfoHtmlGenerator::generatePairHtml(const QString& label, const QImage& icon, const QString& textHtml) const
{
    if (textHtml.isNull() && icon.isNull())
        return QString();
    if (icon.isNull())
        return QStringLiteral("<tr><td class=\"%1\" colspan=\"2\">%2:</td><td>%3</td></tr>")
            .arg(FieldNameClass, label.toHtmlEscaped(), textHtml);
    if (textHtml.isNull())
        return QStringLiteral("<tr><td class=\"%1\">%2:</td><td>%3</td><td></td></tr>")
            .arg(FieldNameClass, label.toHtmlEscaped(), imageBase64(icon));
    return QStringLiteral("<tr><td class=\"%1\">%2:</td><td align=\"right\">%3</td><td>%4</td></tr>")
        .arg(FieldNameClass, label.toHtmlEscaped(), imageBase64(icon), textHtml);
}

QString VisitorGeneralInfoHtmlGenerator::prepareHtml(const QString& text)
{
    // Custom fields and a room's talker details come from the same sites, decoded alike.
    return room_details_dialog::RoomDetailsHtmlGenerator::prepareHtml(text);
}

// Turns plain text into HTML piece by piece. Null text gives a null result, which the three-part
// generatePairHtml() reads as no text at all.
QString VisitorGeneralInfoHtmlGenerator::checkHref(const QString& text)
{
    if (text.isNull())
        return QString();
    // Built on the first call and shared by all later ones, which is possible because it is const.
    static const HrefTokenizer tokenizer;
    QString html = QStringLiteral("");
    // Each value is one line, bounded, its controls and overrides as codes.
    for (const HrefToken& token : tokenizer.tokenize(OutsideText::singleLine(text, OutsideText::LongestWrappedValue))) {
        // Links of other schemes (file, ftp, telnet...) stay text: the console opens only web and mail addresses.
        const QUrl url = token.toUrl();
        const bool openable = token.type() != HrefTokenType::TextNormal
            && (isWebAddress(url) || url.scheme().compare(QLatin1String("mailto"), Qt::CaseInsensitive) == 0);
        // A long word breaks inside the card's width instead of widening it past the screen.
        html += openable ? token.toHtml() : OutsideText::toWrappableHtml(token.text());
    }
    return html;
}

// The picture travels within the HTML as base64 PNG data, so the document refers to no file or web
// address for it.
QString VisitorGeneralInfoHtmlGenerator::imageBase64(const QImage& image)
{
    if (image.isNull())
        return QString();
    // The tag states the logical size, not the pixel count, so a picture made for a dense screen
    // is not drawn too large.
    const QSize size = DpiInfo::logicalSize(image);
    return QStringLiteral("<img width=\"%1\" height=\"%2\" src=\"data:image/png;base64,%3\"/>")
        .arg(QString::number(size.width()), QString::number(size.height()), ImageUtil::pngBase64(image));
}

} // namespace visitor_details_view_impl
