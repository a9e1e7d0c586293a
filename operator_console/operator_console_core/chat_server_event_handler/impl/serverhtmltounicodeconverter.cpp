#include "chat_server_event_handler/impl/serverhtmltounicodeconverter.h"

#include "emoticon.h"
#include "emoticonlist.h"
#include "qtaux_core_middle/numericcharacterreferenceencoder.h"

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

QString ServerHtmlToUnicodeConverter::replaceSmileyTags(const QString& html)
{
    QString result = html;
    const EmoticonList* emoticons = EmoticonList::instance();
    qsizetype i = 0;
    while (i < result.size()) {
        const QRegularExpressionMatch match = smileyTagRegExp().match(result, i);
        if (!match.hasMatch())
            break;
        const Emoticon* emoticon = emoticons->emoticonByHtmlTag(match.captured(0));
        if (emoticon != nullptr) {
            result.replace(match.capturedStart(0), match.capturedLength(0), emoticon->unicode());
            i = match.capturedStart(0) + emoticon->unicode().size();
        } else {
            // An unknown smiley keeps its tag; the search goes on behind it.
            i = match.capturedEnd(0);
        }
    }
    return result;
}

QString ServerHtmlToUnicodeConverter::replaceHtmlEntitiesWithUnicode(const QString& html)
{
    QString result = html;
    qsizetype from = 0;
    while (true) {
        const QRegularExpressionMatch match = htmlEntityRegExp().match(result, from);
        if (!match.hasMatch())
            break;
        QTextDocument document;
        document.setHtml(match.captured(0));
        const QString plain = document.toPlainText();
        result.replace(match.capturedStart(0), match.capturedLength(0), plain);
        from = match.capturedStart(0) + plain.size();
    }
    return result;
}

} // namespace chat_server_event_handler_impl
