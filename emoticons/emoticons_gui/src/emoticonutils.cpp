/*
 * Forwards document work to the implementation class and adds a quick test for whether a text
 * holds a Unicode emoticon at all. Substitution and the public test ask the same dictionary, so
 * they agree on when there is nothing to do.
 */
#include "emoticonutils.h"

#include "impl/emoticonsearchdictionary.h"
#include "impl/emoticonutilsimpl.h"

#include <QTextCursor>
#include <QTextDocument>

void EmoticonUtils::prepareDocument(QTextDocument* document, QPaintDevice* device)
{
    emoticons_impl::EmoticonUtilsImpl::prepareDocument(document, device);
}

// A document holding only typed signs is left unchanged. Emoticons replaced earlier appear in the
// raw text as object characters and not as their emoticon text, so a repeated call looks just for
// new ones.
void EmoticonUtils::substituteAll(QTextDocument* document)
{
    // Most texts hold no emoticon: one look at the raw text spares them the
    // document-wide selection.
    if (!emoticons_impl::EmoticonSearchDictionary::unicodeEmoticonsDictionary().matchesIn(document->toRawText()))
        return;
    QTextCursor cursor(document);
    cursor.select(QTextCursor::Document);
    emoticons_impl::EmoticonUtilsImpl::substituteAll(cursor);
}

// Needs only the text, so a caller can ask before it creates a document.
bool EmoticonUtils::hasUnicodeEmoticons(QStringView text)
{
    return emoticons_impl::EmoticonSearchDictionary::unicodeEmoticonsDictionary().matchesIn(text);
}

QString EmoticonUtils::extractRecoveredEmoticonsPlainText(const QTextCursor& selection)
{
    return emoticons_impl::EmoticonUtilsImpl::extractRecoveredEmoticonsPlainText(selection);
}

QString EmoticonUtils::extractRecoveredSymbolicEmoticonsPlainText(const QTextCursor& selection)
{
    return emoticons_impl::EmoticonUtilsImpl::extractRecoveredSymbolicEmoticonsPlainText(selection);
}

QList<EmoticonSearchResult> EmoticonUtils::findUnicodeEmoticons(const QTextCursor& selection)
{
    return emoticons_impl::EmoticonUtilsImpl::findUnicodeEmoticons(selection);
}

QList<EmoticonSearchResult> EmoticonUtils::findSymbolicEmoticons(const QTextCursor& selection)
{
    return emoticons_impl::EmoticonUtilsImpl::findSymbolicEmoticons(selection);
}

QList<EmoticonSearchResult> EmoticonUtils::findReplacedEmoticons(const QTextCursor& selection)
{
    return emoticons_impl::EmoticonUtilsImpl::findReplacedEmoticons(selection);
}
