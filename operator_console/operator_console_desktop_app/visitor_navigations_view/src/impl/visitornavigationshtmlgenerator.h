#pragma once

#include <QString>

class MPalette;
class Visitor;

namespace visitor_navigations_view_impl {

/// Writes the side bar's compact list of a visitor's pages: when the visitor
/// entered, how many pages in how long, the current page and every page,
/// newest first, as a link.
class VisitorNavigationsHtmlGenerator
{
public:
    /// The visitor may be null: the list then reads 00:00, 0 pages and no links.
    /// The visit's duration runs to nowUtcMillis.
    static QString toHtml(const Visitor* visitor, const MPalette* palette, qint64 nowUtcMillis);
    /// A label; the text joins the markup as it is, so only the console's own texts go here.
    static QString createColoredFontAttr(const QString& text, const MPalette* palette);
    static QString toBold(const QString& text);
    /// The local time of day in the system locale's short format.
    static QString utcMillisToTime(qint64 utcMillis);
    /// Whole hours and minutes from one moment to another, "25 h 05 min";
    /// a moment before the start gives "0 h 00 min".
    static QString utcMillisDiffToTime(qint64 fromUtcMillis, qint64 toUtcMillis);
    /// A link to an address, escaped as target and caption.
    static QString toHtmlLink(const QString& url, const MPalette* palette);
};

} // namespace visitor_navigations_view_impl
