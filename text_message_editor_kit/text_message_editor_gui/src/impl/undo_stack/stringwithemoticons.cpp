/*
 * Keeps a text and the formats of its object characters in step through every edit. The formats
 * form a list sorted by position, and each editing method finds the affected entries by binary
 * search, shifts the later ones by the change in length and then edits the text. Selections are
 * read from a document into this form and written back from it, which lets undo commands restore
 * emoticons and not just their placeholder characters.
 */
#include "text_message_editor_gui/src/impl/undo_stack/stringwithemoticons.h"

#include <QTextCursor>

#include <algorithm>

namespace text_message_editor_gui_impl {

StringWithEmoticons::StringWithEmoticons(const QString& text)
    : m_text(text)
{ }

StringWithEmoticons StringWithEmoticons::fromEmoticon(const QTextCharFormat& format)
{
    StringWithEmoticons result { QString(QChar::ObjectReplacementCharacter) };
    result.m_formats.append(EmoticonFmt { 0, format });
    return result;
}

StringWithEmoticons StringWithEmoticons::fromSelection(const QTextCursor& cursor)
{
    StringWithEmoticons result(cursor.selectedText());
    const int start = cursor.selectionStart();
    QTextCursor afterObject(cursor.document());
    for (qsizetype i = result.m_text.indexOf(QChar::ObjectReplacementCharacter); i >= 0;
         i = result.m_text.indexOf(QChar::ObjectReplacementCharacter, i + 1)) {
        // A cursor's format is the format of the character before it.
        afterObject.setPosition(start + int(i) + 1);
        result.m_formats.append(EmoticonFmt { i, afterObject.charFormat() });
    }
    return result;
}

void StringWithEmoticons::insertStringInDocument(const QTextCursor& cursor, const StringWithEmoticons& string)
{
    QTextCursor editor(cursor);
    // The start is taken first because insertText moves the cursor to the end of what it inserted.
    const int start = editor.selectionStart();
    editor.beginEditBlock();
    editor.insertText(string.m_text);
    for (const EmoticonFmt& entry : string.m_formats) {
        editor.setPosition(start + int(entry.position));
        editor.setPosition(start + int(entry.position) + 1, QTextCursor::KeepAnchor);
        // The text went in with a single format, so every object character is selected alone and
        // given its own.
        editor.setCharFormat(entry.format);
    }
    editor.endEditBlock();
}

void StringWithEmoticons::clear()
{
    m_text.clear();
    m_formats.clear();
}

qsizetype StringWithEmoticons::firstFormatAtOrAfter(qint64 position) const
{
    // Relies on ascending positions. With entries at 2 and 5, position 2 gives index 0, position 3
    // gives 1 and position 6 gives 2, the end of the list.
    return std::lower_bound(m_formats.cbegin(), m_formats.cend(), position, [](const EmoticonFmt& entry, qint64 value) {
        return entry.position < value;
    }) - m_formats.cbegin();
}

void StringWithEmoticons::shiftFormatsFrom(qsizetype index, qint64 shift)
{
    for (qsizetype i = index; i < m_formats.size(); ++i)
        m_formats[i].position += shift;
}

void StringWithEmoticons::insertFormats(qsizetype index, const QList<EmoticonFmt>& formats, qint64 shift)
{
    // Room for all entries is made at once, so the later ones move a single time.
    m_formats.insert(index, formats.size(), EmoticonFmt());
    for (qsizetype i = 0; i < formats.size(); ++i)
        m_formats[index + i] = EmoticonFmt { formats.at(i).position + shift, formats.at(i).format };
}

StringWithEmoticons StringWithEmoticons::mid(qint64 position, qint64 n) const
{
    StringWithEmoticons result(m_text.mid(position, n));
    // A negative n means everything to the end, as in QString::mid.
    const qint64 end = n < 0 ? m_text.size() : position + n;
    for (qsizetype i = firstFormatAtOrAfter(position); i < m_formats.size() && m_formats.at(i).position < end; ++i)
        result.m_formats.append(EmoticonFmt { m_formats.at(i).position - position, m_formats.at(i).format });
    return result;
}

void StringWithEmoticons::insert(qint64 position, const StringWithEmoticons& string)
{
    if (string.m_text.isEmpty())
        return;
    // QString::insert pads with spaces when the position is past the end; clamping avoids that and
    // keeps the formats aligned.
    position = qBound(qint64(0), position, qint64(m_text.size()));
    const qsizetype first = firstFormatAtOrAfter(position);
    // Existing entries are shifted before the new ones go in, otherwise the new ones would be
    // shifted too. An entry exactly at the position moves behind the inserted text.
    shiftFormatsFrom(first, string.m_text.size());
    insertFormats(first, string.m_formats, position);
    m_text.insert(position, string.m_text);
}

void StringWithEmoticons::append(const StringWithEmoticons& string)
{
    insert(m_text.size(), string);
}

void StringWithEmoticons::prepend(const StringWithEmoticons& string)
{
    insert(0, string);
}

void StringWithEmoticons::remove(qint64 position, qint64 n)
{
    // The count is cut to what is really there, because the later entries are shifted by exactly
    // this number.
    n = qMin(n, qint64(m_text.size()) - position);
    if (n <= 0)
        return;
    const qsizetype first = firstFormatAtOrAfter(position);
    // Once the entries inside the range are gone, the same index points to the first one behind
    // it, where the shift has to begin.
    m_formats.remove(first, firstFormatAtOrAfter(position + n) - first);
    shiftFormatsFrom(first, -n);
    m_text.remove(position, n);
}

void StringWithEmoticons::replace(qint64 position, qint64 n, const StringWithEmoticons& string)
{
    n = qMin(n, qint64(m_text.size()) - position);
    if (n <= 0)
        return;
    if (string.m_text.isEmpty()) {
        remove(position, n);
        return;
    }
    const qsizetype first = firstFormatAtOrAfter(position);
    m_formats.remove(first, firstFormatAtOrAfter(position + n) - first);
    // Replacing a two-character sign with one object shifts by 1 - 2 = -1, so a later entry at 9
    // moves to 8.
    shiftFormatsFrom(first, string.m_text.size() - n);
    insertFormats(first, string.m_formats, position);
    m_text.replace(position, n, string.m_text);
}

} // namespace text_message_editor_gui_impl
