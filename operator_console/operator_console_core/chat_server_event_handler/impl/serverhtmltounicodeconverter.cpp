#include "chat_server_event_handler/impl/serverhtmltounicodeconverter.h"

#include "emoticon.h"
#include "emoticonlist.h"
#include "qtaux_core_middle/numericcharacterreferenceencoder.h"

#include <QHash>
#include <QRegularExpression>
#include <QTextDocument>

namespace chat_server_event_handler_impl {

namespace {

// Compiled once per process and shared by every profile.
const QRegularExpression& smileyTagRegExp()
{
    static const QRegularExpression regExp(EmoticonList::instance()->htmlTagPattern());
    return regExp;
}

const QRegularExpression& htmlEntityRegExp()
{
    static const QRegularExpression regExp(QStringLiteral("&([a-zA-Z]*|#\\d*);"));
    return regExp;
}

} // namespace

QString ServerHtmlToUnicodeConverter::convert(const QString& html)
{
    return replaceHtmlEntitiesWithUnicode(replaceSmileyTags(html));
}

QString ServerHtmlToUnicodeConverter::convertMessageText(const QString& text, bool isSystemMessage)
{
    if (isSystemMessage)
        return replaceSmileyTags(text.trimmed());
    return convert(NumericCharacterReferenceEncoder::decode(text.trimmed()));
}

// Both replacements build the result in one pass over the text as it came: a
// replacement in place moves the rest of the text each time, and a search in
// a changed text checks all of it again, which made a message of many tags or
// entities take a time that grew with the square of its length.

QString ServerHtmlToUnicodeConverter::replaceSmileyTags(const QString& html)
{
    const EmoticonList* emoticons = EmoticonList::instance();
    QString result;
    qsizetype copied = 0;
    QRegularExpressionMatchIterator matches = smileyTagRegExp().globalMatch(html);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        const Emoticon* emoticon = emoticons->emoticonByHtmlTag(match.captured(0));
        // An unknown smiley keeps its tag.
        if (emoticon == nullptr)
            continue;
        result += QStringView(html).sliced(copied, match.capturedStart(0) - copied);
        result += emoticon->unicode();
        copied = match.capturedEnd(0);
    }
    if (copied == 0)
        return html;
    result += QStringView(html).sliced(copied);
    return result;
}

QString ServerHtmlToUnicodeConverter::replaceHtmlEntitiesWithUnicode(const QString& html)
{
    QString result;
    qsizetype copied = 0;
    // Each entity is read by a document of its own; a text repeats a few
    // entities many times (every "<" a visitor typed is a "&lt;").
    QHash<QString, QString> decoded;
    QRegularExpressionMatchIterator matches = htmlEntityRegExp().globalMatch(html);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        const QString entity = match.captured(0);
        auto plain = decoded.constFind(entity);
        if (plain == decoded.constEnd()) {
            QTextDocument document;
            document.setHtml(entity);
            plain = decoded.insert(entity, document.toPlainText());
        }
        result += QStringView(html).sliced(copied, match.capturedStart(0) - copied);
        result += plain.value();
        copied = match.capturedEnd(0);
    }
    if (copied == 0)
        return html;
    result += QStringView(html).sliced(copied);
    return result;
}

} // namespace chat_server_event_handler_impl
