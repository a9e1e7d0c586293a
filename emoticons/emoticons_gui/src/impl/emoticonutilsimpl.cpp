/*
 * Exchanges emoticon texts in a QTextDocument for inline objects and turns such objects back into
 * text. An emoticon object is a single object replacement character whose format carries the
 * emoticon's pointer and the text it replaced; setEmoticonFormat() writes these properties, and
 * extractEmoticon() and the recovery methods read them. The find methods only report positions,
 * and substituteAll() acts on the Unicode results. prepareDocument() registers the handler that
 * the layout needs to size and draw the objects.
 */
#include "impl/emoticonutilsimpl.h"

#include "emoticon.h"
#include "emoticonlist.h"
#include "impl/emoticonsearchdictionary.h"
#include "impl/emoticontextobject.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <climits>

namespace emoticons_impl {

// Built on demand by symbolicEmoticonsRegExp(); an empty pattern means that it has not been built
// yet.
QRegularExpression EmoticonUtilsImpl::m_symbolicEmoticonsRegExp;
// Set together with the expression, so it is meaningful only after symbolicEmoticonsRegExp() has
// run.
int EmoticonUtilsImpl::m_minSymbolicEmoticonLength = 1;

void EmoticonUtilsImpl::prepareDocument(QTextDocument* document, QPaintDevice* device)
{
    QAbstractTextDocumentLayout* layout = document->documentLayout();
    layout->setPaintDevice(device);
    layout->registerHandler(EmoticonObjectType, EmoticonTextObject::instance());
}

void EmoticonUtilsImpl::substituteAll(const QTextCursor& selection)
{
    const QList<EmoticonSearchResult> results = findUnicodeEmoticons(selection);
    if (results.isEmpty())
        return;
    QTextCursor cursor(selection.document());
    // Groups the replacements into one undo step.
    cursor.beginEditBlock();
    // Last to first: a surrogate pair shrinks to one object character, which
    // would move every later position.
    for (auto it = results.crbegin(); it != results.crend(); ++it) {
        cursor.setPosition(it->position);
        cursor.setPosition(it->position + int(it->text.size()), QTextCursor::KeepAnchor);
        insertTextEmoticon(cursor, it->emoticon, it->text);
    }
    cursor.endEditBlock();
}

QList<EmoticonSearchResult> EmoticonUtilsImpl::findUnicodeEmoticons(const QTextCursor& selection)
{
    QList<EmoticonSearchResult> results;
    if (!selection.hasSelection())
        return results;
    // Block breaks come out as one U+2029 each, so text index and document
    // position stay in step.
    const QString text = selection.selectedText();
    const int start = selection.selectionStart();
    const EmoticonSearchDictionary& dictionary = EmoticonSearchDictionary::unicodeEmoticonsDictionary();
    QTextCursor cursor(selection.document());
    for (int i = 0; i < text.size();) {
        const EmoticonSearchDictionary::Match hit = dictionary.match(text, i);
        if (!hit.emoticon) {
            ++i;
            continue;
        }
        EmoticonSearchResult result;
        result.emoticon = hit.emoticon;
        result.position = start + i;
        // The dictionary's keys are these same texts, so text.size() equals hit.length and
        // substituteAll() can select the range by it.
        result.text = hit.emoticon->unicode();
        cursor.setPosition(result.position);
        // charFormat() describes the character before the cursor's position, so the position has
        // to stand behind the match.
        cursor.setPosition(result.position + hit.length, QTextCursor::KeepAnchor);
        result.format = cursor.charFormat();
        setEmoticonFormat(&result.format, result.emoticon, result.text);
        results.append(result);
        // Skips the whole match, so results never overlap. In "a😀b" selected from position 10, the
        // hit at index 1 is reported at 11, and the search goes on at index 3.
        i += hit.length;
    }
    return results;
}

QList<EmoticonSearchResult> EmoticonUtilsImpl::findSymbolicEmoticons(const QTextCursor& selection)
{
    QList<EmoticonSearchResult> results;
    // Must come before the length check, because the first call also computes
    // m_minSymbolicEmoticonLength.
    const QRegularExpression& regExp = symbolicEmoticonsRegExp();
    if (qAbs(selection.position() - selection.anchor()) < m_minSymbolicEmoticonLength)
        return results;
    const int selectionStart = selection.selectionStart();
    const int selectionEnd = selection.selectionEnd();
    QTextCursor match(selection.document());
    // Block by block, each block's text taken once, as the document's own
    // search reads it (no-break spaces as spaces) but without copying the
    // whole block again for every sign of a long paragraph. A sign lies
    // within one block; the search ends at the first one that goes past the
    // selection.
    for (QTextBlock block = selection.document()->findBlock(selectionStart); block.isValid() && block.position() < selectionEnd;
         block = block.next()) {
        QString text = block.text();
        text.replace(QChar::Nbsp, QLatin1Char(' '));
        QRegularExpressionMatch found;
        // The selection may begin inside the first block: a start of 25 in a block at 20 gives
        // offset 5. For a following block at 40 the difference is -15, and the search starts at 0.
        for (qsizetype offset = qMax(0, selectionStart - block.position());;) {
            const qsizetype at = text.indexOf(regExp, offset, &found);
            if (at < 0)
                break;
            const int start = block.position() + int(at);
            const int end = start + int(found.capturedLength());
            if (end > selectionEnd)
                return results;
            // Advances by at least one character, so that even an empty match could not keep the
            // loop in place.
            offset = at + qMax<qsizetype>(found.capturedLength(), 1);
            match.setPosition(start);
            match.setPosition(end, QTextCursor::KeepAnchor);
            // Signs inside links, or with formatting that changes in the middle, stay as they are.
            if (isConsistentPlainText(match))
                results.append(makeSearchResultFromText(match, true));
        }
    }
    return results;
}

QList<EmoticonSearchResult> EmoticonUtilsImpl::findReplacedEmoticons(const QTextCursor& selection)
{
    QList<EmoticonSearchResult> results;
    if (!selection.hasSelection())
        return results;
    const QString text = selection.selectedText();
    const int start = selection.selectionStart();
    QTextCursor afterObject(selection.document());
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) != QChar::ObjectReplacementCharacter)
            continue;
        // One past the object, since charFormat() reads the character before the cursor.
        afterObject.setPosition(start + i + 1);
        if (afterObject.charFormat().objectType() == EmoticonObjectType)
            results.append(makeSearchResultFromObj(afterObject));
    }
    return results;
}

QString EmoticonUtilsImpl::extractRecoveredEmoticonsPlainText(const QTextCursor& selection)
{
    return extractRecoveredPlainText(selection, false);
}

QString EmoticonUtilsImpl::extractRecoveredSymbolicEmoticonsPlainText(const QTextCursor& selection)
{
    return extractRecoveredPlainText(selection, true);
}

// With symbolic set, an object becomes the text it replaced; otherwise it becomes the emoticon's
// Unicode text. Plain text is copied unchanged in both cases.
QString EmoticonUtilsImpl::extractRecoveredPlainText(const QTextCursor& selection, bool symbolic)
{
    if (!selection.hasSelection())
        return QString();
    const int start = selection.selectionStart();
    const int end = selection.selectionEnd();
    QString result;
    result.reserve(end - start);
    // Fragment by fragment, as the document keeps its text: plain text is
    // taken in pieces and only the object characters are looked at one by
    // one, so that a long message with many emoticons exports in one pass.
    for (QTextBlock block = selection.document()->findBlock(start); block.isValid() && block.position() < end; block = block.next()) {
        // A fragment's own position is a walk through the document's tree:
        // the fragments of a block follow one another from its start.
        int position = block.position();
        for (QTextBlock::iterator it = block.begin(); !it.atEnd() && position < end; ++it) {
            const QTextFragment fragment = it.fragment();
            const int fragmentStart = position;
            position += fragment.length();
            // Clips the fragment to the selection: for a fragment over 10 to 15 and a selection
            // from 12 to 20, from is 12 and to is 15, so the piece is three characters from index
            // 2.
            const int from = std::max(fragmentStart, start);
            const int to = std::min(position, end);
            if (from >= to)
                continue;
            const QString text = fragment.text();
            const QStringView piece = QStringView(text).mid(from - fragmentStart, to - from);
            // Images and other objects have no text.
            const QTextCharFormat format = fragment.charFormat();
            QString objectText;
            // A fragment has one format but may hold several object characters, for example the
            // same emoticon typed twice; each is then replaced by this same text.
            if (format.objectType() == EmoticonObjectType) {
                if (symbolic)
                    objectText = format.stringProperty(EmoticonReplacedTextProperty);
                else if (const Emoticon* emoticon = extractEmoticon(format))
                    objectText = emoticon->unicode();
            }
            qsizetype taken = 0;
            for (qsizetype at = piece.indexOf(QChar::ObjectReplacementCharacter); at >= 0;
                 at = piece.indexOf(QChar::ObjectReplacementCharacter, taken)) {
                result += piece.mid(taken, at - taken);
                result += objectText;
                taken = at + 1;
            }
            // The rest after the last object, or the whole piece if there was none.
            result += piece.mid(taken);
        }
        // The paragraph break after the block, where the selection holds it.
        const int separator = block.position() + block.length() - 1;
        if (separator >= start && separator < end)
            result += QLatin1Char('\n');
    }
    return result;
}

void EmoticonUtilsImpl::insertTextEmoticon(QTextCursor cursor, const Emoticon* emoticon, const QString& text)
{
    QTextCharFormat format = cursor.charFormat();
    setEmoticonFormat(&format, emoticon, text);
    // insertText() replaces whatever the cursor has selected, which is how the original text
    // disappears. Starting from the cursor's format keeps the font, which later determines the
    // object's size.
    cursor.insertText(QString(QChar::ObjectReplacementCharacter), format);
}

void EmoticonUtilsImpl::setEmoticonFormat(QTextCharFormat* format, const Emoticon* emoticon, QString text)
{
    // Without a given text the first sign is remembered, so that the symbolic export has something
    // to write. An emoticon without signs leaves the text empty.
    if (text.isEmpty() && emoticon && !emoticon->signInfo().signs().isEmpty())
        text = emoticon->signInfo().signs().first();
    format->setObjectType(EmoticonObjectType);
    // The format holds a bare address and keeps nothing alive: the emoticon must outlive every
    // document that contains the format, and the value means nothing in another process.
    format->setProperty(EmoticonPointerProperty, qlonglong(reinterpret_cast<quintptr>(emoticon)));
    format->setProperty(EmoticonReplacedTextProperty, text);
    format->setVerticalAlignment(QTextCharFormat::AlignBottom);
}

const Emoticon* EmoticonUtilsImpl::extractEmoticon(const QTextFormat& format)
{
    // A format without the property converts to 0 and so gives null, which callers use to detect
    // foreign objects.
    return reinterpret_cast<const Emoticon*>(quintptr(format.property(EmoticonPointerProperty).toLongLong()));
}

bool EmoticonUtilsImpl::isConsistentPlainText(const QTextCursor& match)
{
    const QTextBlock block = match.document()->findBlock(match.selectionStart());
    // A match reaching beyond its block cannot be covered by that block's format ranges.
    if (block.position() + block.length() < match.selectionEnd())
        return false;
    // Format ranges count from the block's start.
    const int start = match.selectionStart() - block.position();
    const int end = match.selectionEnd() - block.position();
    for (const QTextLayout::FormatRange& range : block.textFormats()) {
        // A single range has to cover the whole match: for a match over 4 to 6, a range from 0 to
        // 5 is not enough.
        if (range.start <= start && range.start + range.length >= end && !range.format.isAnchor())
            return true;
    }
    return false;
}

const QRegularExpression& EmoticonUtilsImpl::symbolicEmoticonsRegExp()
{
    if (!m_symbolicEmoticonsRegExp.pattern().isEmpty())
        return m_symbolicEmoticonsRegExp;
    // Starts at the maximum so that the first sign lowers it. If there are no signs it stays
    // there, and findSymbolicEmoticons() returns before using an empty expression.
    m_minSymbolicEmoticonLength = INT_MAX;
    QString pattern;
    for (const Emoticon* emoticon : EmoticonList::instance()->emoticonsWithSigns()) {
        // Alternatives are tried from left to right, so the sign order decides between signs that
        // begin alike: if ":)" stood before ":))", the longer one would never match.
        for (const QString& sign : emoticon->signInfo().signs()) {
            m_minSymbolicEmoticonLength = qMin(m_minSymbolicEmoticonLength, int(sign.size()));
            // Signs are full of characters with a meaning in expressions, such as parentheses, and
            // must be matched literally.
            pattern += QRegularExpression::escape(sign) + QLatin1Char('|');
        }
    }
    // Removes the last bar; left in place, it would add an empty alternative that matches
    // anywhere.
    pattern.chop(1);
    m_symbolicEmoticonsRegExp.setPattern(pattern);
    return m_symbolicEmoticonsRegExp;
}

EmoticonSearchResult EmoticonUtilsImpl::makeSearchResultFromText(const QTextCursor& match, bool bySign)
{
    EmoticonSearchResult result;
    result.position = match.selectionStart();
    result.text = match.selectedText();
    result.format = match.charFormat();
    result.emoticon = bySign ? EmoticonList::instance()->emoticonBySign(result.text)
                             : EmoticonList::instance()->emoticonByUnicodeCharacter(result.text);
    // The matched text is passed along so that the object remembers the sign as written, not
    // merely the emoticon's first sign.
    setEmoticonFormat(&result.format, result.emoticon, result.text);
    return result;
}

// The cursor must stand directly behind the object character, as findReplacedEmoticons() places
// it.
EmoticonSearchResult EmoticonUtilsImpl::makeSearchResultFromObj(const QTextCursor& afterObject)
{
    EmoticonSearchResult result;
    result.position = afterObject.position() - 1;
    result.format = afterObject.charFormat();
    result.emoticon = extractEmoticon(result.format);
    // This is the text before the replacement, so it may be longer than the one character the
    // object occupies in the document.
    result.text = result.format.stringProperty(EmoticonReplacedTextProperty);
    return result;
}

} // namespace emoticons_impl
