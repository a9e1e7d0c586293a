#pragma once

#include <QList>
#include <QString>
#include <QTextCharFormat>

class QTextCursor;

namespace text_message_editor_gui_impl {

/// A text as a document selection gives it (paragraph breaks as U+2029, every
/// inline object as U+FFFC) together with the character format of each U+FFFC,
/// so that emoticons survive being taken out of a document and put back.
class StringWithEmoticons
{
public:
    struct EmoticonFmt
    {
        /// Index of the U+FFFC in the text.
        qint64 position = 0;
        QTextCharFormat format;
    };

    StringWithEmoticons() = default;
    /// The text without formats.
    explicit StringWithEmoticons(const QString& text);

    /// One U+FFFC carrying the format.
    static StringWithEmoticons fromEmoticon(const QTextCharFormat& format);
    /// The cursor's selected text with the format of each U+FFFC in it.
    static StringWithEmoticons fromSelection(const QTextCursor& cursor);
    /// Puts the string in place of the cursor's selection, each U+FFFC with its
    /// format. The given cursor is not moved.
    static void insertStringInDocument(const QTextCursor& cursor, const StringWithEmoticons& string);

    const QString& text() const { return m_text; }
    const QList<EmoticonFmt>& formats() const { return m_formats; }
    qint64 length() const { return m_text.size(); }
    bool isEmpty() const { return m_text.isEmpty(); }

    void clear();
    StringWithEmoticons mid(qint64 position, qint64 n) const;
    void insert(qint64 position, const StringWithEmoticons& string);
    void append(const StringWithEmoticons& string);
    void prepend(const StringWithEmoticons& string);
    void remove(qint64 position, qint64 n);
    /// Nothing at all when n is 0: an empty range takes `insert`.
    void replace(qint64 position, qint64 n, const StringWithEmoticons& string);

private:
    /// The first entry at or after the position.
    qsizetype firstFormatAtOrAfter(qint64 position) const;
    void shiftFormatsFrom(qsizetype index, qint64 shift);
    /// Puts the entries, moved by `shift`, at the index of the list.
    void insertFormats(qsizetype index, const QList<EmoticonFmt>& formats, qint64 shift);

    QString m_text;
    QList<EmoticonFmt> m_formats;
};

} // namespace text_message_editor_gui_impl
