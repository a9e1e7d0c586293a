#pragma once

#include "emoticonsearchresult.h"

#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QTextFormat>

class QPaintDevice;
class QTextCursor;
class QTextDocument;

namespace emoticons_impl {

/// An emoticon object's character format carries these properties.
enum EmoticonFormatProperty
{
    EmoticonObjectType = QTextFormat::UserObject + 1,
    EmoticonPointerProperty = QTextFormat::UserProperty + 1,
    EmoticonReplacedTextProperty = QTextFormat::UserProperty + 2,
};

class EmoticonUtilsImpl
{
public:
    static void prepareDocument(QTextDocument* document, QPaintDevice* device);
    static void substituteAll(const QTextCursor& selection);

    static QString extractRecoveredEmoticonsPlainText(const QTextCursor& selection);
    static QString extractRecoveredSymbolicEmoticonsPlainText(const QTextCursor& selection);

    static QList<EmoticonSearchResult> findUnicodeEmoticons(const QTextCursor& selection);
    static QList<EmoticonSearchResult> findSymbolicEmoticons(const QTextCursor& selection);
    static QList<EmoticonSearchResult> findReplacedEmoticons(const QTextCursor& selection);

    static void insertTextEmoticon(QTextCursor cursor, const Emoticon* emoticon, const QString& text);
    static void setEmoticonFormat(QTextCharFormat* format, const Emoticon* emoticon, QString text);
    static const Emoticon* extractEmoticon(const QTextFormat& format);
    /// Whether the selection lies in one run of one format, within a block and outside links.
    static bool isConsistentPlainText(const QTextCursor& match);
    /// The alternation of every typed sign; built on the first call (GUI thread only).
    static const QRegularExpression& symbolicEmoticonsRegExp();
    static int minSymbolicEmoticonLength() { return m_minSymbolicEmoticonLength; }

    static EmoticonSearchResult makeSearchResultFromText(const QTextCursor& match, bool bySign);
    static EmoticonSearchResult makeSearchResultFromObj(const QTextCursor& afterObject);

private:
    static QString extractRecoveredPlainText(const QTextCursor& selection, bool symbolic);

    static QRegularExpression m_symbolicEmoticonsRegExp;
    static int m_minSymbolicEmoticonLength;
};

} // namespace emoticons_impl
