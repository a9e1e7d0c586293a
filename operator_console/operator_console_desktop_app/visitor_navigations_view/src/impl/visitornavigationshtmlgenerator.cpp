/*
 * Builds the HTML of a visitor's page history from static functions that keep no state. toHtml
 * takes the entry time from the first page and the current address from the last, then puts
 * together labels, bold values and links made by the small helpers. Addresses are escaped in
 * toHtmlLink, while the label and bold helpers insert their text unchanged.
 */
#include "visitor_navigations_view/src/impl/visitornavigationshtmlgenerator.h"

#include "visitor_navigations_view/src/impl/msg.h"

#include "model_entities/visitor.h"
#include "qtaux_gui/mpalette.h"

#include <QDateTime>
#include <QLocale>

namespace visitor_navigations_view_impl {

namespace {

constexpr quint64 MillisPerMinute = 60 * 1000;

QString div(const QString& content)
{
    return QStringLiteral("<div>") + content + QStringLiteral("</div>");
}

} // namespace

QString VisitorNavigationsHtmlGenerator::toHtml(const Visitor* visitor, const MPalette* palette, qint64 nowUtcMillis)
{
    const QList<WebPage> pages = visitor ? visitor->m_pages.m_pages : QList<WebPage>();
    // The list is not sorted here, so it must already run from the entry page to the current one.
    // An empty list gives null pages, which select the zero texts below.
    const WebPage first = pages.isEmpty() ? WebPage() : pages.constFirst();
    const WebPage last = pages.isEmpty() ? WebPage() : pages.constLast();
    const QChar blank(QLatin1Char(' '));

    const QString entered = div(createColoredFontAttr(Msg::entered_at(), palette)
        + toBold(first.m_isNull ? QStringLiteral("00:00") : utcMillisToTime(first.m_enterUtcMillis)));
    const QString duration = first.m_isNull ? utcMillisDiffToTime(0, 0) : utcMillisDiffToTime(first.m_enterUtcMillis, nowUtcMillis);
    const QString visited = div(createColoredFontAttr(Msg::visited() + blank, palette) + toBold(QString::number(pages.size()))
        + createColoredFontAttr(blank + Msg::pages_in() + blank, palette) + toBold(duration));
    const QString current = div(createColoredFontAttr(Msg::current_page() + blank, palette) + toHtmlLink(last.m_url, palette));

    QString pageLines;
    // Walks backwards to put the newest page on top. The number comes from the page's zero-based
    // index, not its place in the list: index 4 reads 5.
    for (auto it = pages.crbegin(); it != pages.crend(); ++it)
        pageLines += div(toBold(QString::number(it->m_index + 1)) + QStringLiteral("&nbsp;&nbsp;") + toHtmlLink(it->m_url, palette));

    return div(entered + visited + current + div(createColoredFontAttr(Msg::visited_pages(), palette) + pageLines));
}

QString VisitorNavigationsHtmlGenerator::createColoredFontAttr(const QString& text, const MPalette* palette)
{
    return QStringLiteral("<font color=%1>%2</font>").arg(palette->text(1).name(QColor::HexArgb), text);
}

QString VisitorNavigationsHtmlGenerator::toBold(const QString& text)
{
    return QStringLiteral("<b>") + text + QStringLiteral("</b>");
}

QString VisitorNavigationsHtmlGenerator::utcMillisToTime(qint64 utcMillis)
{
    // fromMSecsSinceEpoch already gives local time, so no conversion is needed.
    return QLocale::system().toString(QDateTime::fromMSecsSinceEpoch(utcMillis).time(), QLocale::ShortFormat);
}

QString VisitorNavigationsHtmlGenerator::utcMillisDiffToTime(qint64 fromUtcMillis, qint64 toUtcMillis)
{
    // Whole hours, not the time of day the difference would reach from midnight: a long visit reads 25 h, not 1 h.
    // The difference is taken unsigned, so that no pair of moments overflows it.
    const quint64 minutes = toUtcMillis > fromUtcMillis ? (quint64(toUtcMillis) - quint64(fromUtcMillis)) / MillisPerMinute : 0;
    // Started minutes are dropped and the minutes are padded to two digits: 1505 minutes give 25
    // and 5, written "25 h 05 min".
    return QStringLiteral("%1 h %2 min").arg(minutes / 60).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

QString VisitorNavigationsHtmlGenerator::toHtmlLink(const QString& url, const MPalette* palette)
{
    // Escaping keeps a quote in the address from ending the href attribute; a=1&b=2 becomes
    // a=1&amp;b=2.
    const QString escaped = url.toHtmlEscaped();
    // Both values go into one arg call, which replaces in a single pass, so a percent sequence in
    // the address is not taken for a placeholder.
    return QStringLiteral("<a style=\"color:%1\" href=\"%2\">%2</a>").arg(palette->link.name(QColor::HexRgb), escaped);
}

} // namespace visitor_navigations_view_impl
