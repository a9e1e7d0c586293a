#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <utility>

/// Markup from outside the console (the service's messages and notices, a
/// site's custom fields), read the way it is shown: leniently, entities
/// decoded exactly once, and whatever is not a tag kept as text.
class HtmlText
{
public:
    struct Part
    {
        enum Type
        {
            Text,
            StartTag,
            EndTag,
        };

        Type type = Text;
        /// Text: the characters, entities decoded. A tag: its name in lower case.
        QString text;
        /// A start tag's attributes in order: names in lower case, values decoded.
        QList<std::pair<QString, QString>> attributes;

        /// Null when the tag has no such attribute.
        QString attribute(QStringView name) const;
    };

    /// The markup cut into text and tags. Only a "<" followed by a letter, or
    /// by "/" and a letter, and closed by a ">" outside quotes starts a tag;
    /// every other character is text: a stray "<", comments, and what stands
    /// inside script or style elements. Adjacent text is one part.
    static QList<Part> parts(const QString& html);

    /// Character references (decimal, hexadecimal) and the named entities of
    /// HTML 4 replaced in one pass: what a replacement produces is not
    /// decoded again. A name it does not know stays as written; a reference
    /// to no character becomes U+FFFD.
    static QString decodeEntities(QStringView text);

    /// What a reader sees of the markup, as plain text: tags removed, a line
    /// break for "br" and around block elements, `imageText` for every
    /// image, white space folded as a browser folds it (a no-break space
    /// becomes a blank), lines trimmed.
    static QString toPlainText(const QString& html, const QString& imageText = QString());
};
