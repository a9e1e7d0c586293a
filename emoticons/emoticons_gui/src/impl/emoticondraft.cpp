/*
 * Turns a compiled-in row into a heap-allocated emoticon; hasSignInfo alone decides whether the
 * sign columns are read.
 */
#include "impl/emoticondraft.h"

#include "emoticon.h"

namespace emoticons_impl {

namespace {

QString fromUtf8OrEmpty(const char* text)
{
    // QString::fromUtf8 copies the text, so the emoticon does not point into the row.
    return text ? QString::fromUtf8(text) : QString();
}

} // namespace

Emoticon* EmoticonDraft::createEmoticon() const
{
    if (hasSignInfo)
        return createEmoticonWithSignInfo();
    return new Emoticon(
        QString::fromUcs4(unicode), fromUtf8OrEmpty(category), fromUtf8OrEmpty(name), fromUtf8OrEmpty(file), EmoticonSignInfo());
}

Emoticon* EmoticonDraft::createEmoticonWithSignInfo() const
{
    QList<QString> signList;
    for (const char* sign : signs) {
        // The first null slot ends the list; a row that fills all eight slots needs no terminator.
        if (!sign)
            break;
        signList.append(QString::fromUtf8(sign));
    }
    return new Emoticon(QString::fromUcs4(unicode), fromUtf8OrEmpty(category), fromUtf8OrEmpty(name), fromUtf8OrEmpty(file),
        EmoticonSignInfo(signList, fromUtf8OrEmpty(title), fromUtf8OrEmpty(htmlName), signOrder));
}

} // namespace emoticons_impl
