#pragma once

#include <QImage>
#include <QString>

class MPalette;
class Visitor;

namespace visitor_details_view_impl {

extern const QString SectionNameClass;
extern const QString FieldNameClass;

/// One visitor's general information as a rich-text document: location,
/// country facts, custom fields and the other details. Everything that comes
/// from the visitor or the site is shown as text; only web and mail addresses
/// in it become links.
class VisitorGeneralInfoHtmlGenerator
{
public:
    VisitorGeneralInfoHtmlGenerator(const Visitor* visitor, const MPalette* palette);

    QString generateHtml() const;

    QString cssStyle() const;
    QString generateLocationHtml() const;
    QString generateCountryInfoHtml() const;
    QString generateExtraFieldsHtml() const;
    QString generateOtherDetailsHtml() const;
    QString generateSectionHeader(const QString& title, int colspan) const;
    /// The label is the console's own text; the value is outside text.
    QString generatePairHtml(const QString& label, const QString& value) const;
    QString generatePairHtml(const QString& label, const QImage& image) const;
    /// A null text and a null icon leave the row out; `textHtml` is markup already made safe.
    QString generatePairHtml(const QString& label, const QImage& icon, const QString& textHtml) const;
    /// A custom field text as the site meant it: entity references decoded and
    /// image elements shown as "[image]"; the result is still plain text.
    static QString prepareHtml(const QString& text);
    /// Plain text made safe for the document, its http, https and mail
    /// addresses made into links.
    static QString checkHref(const QString& text);
    static QString imageBase64(const QImage& image);

private:
    const Visitor* m_visitor; // Not owned, never null.
    const MPalette* m_palette; // Not owned.
};

} // namespace visitor_details_view_impl
