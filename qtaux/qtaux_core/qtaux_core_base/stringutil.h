#pragma once

#include <QString>

/// Small text helpers. Every character test, length and hash works on UTF-16
/// code units, as the chat server does.
class StringUtil
{
public:
    /// False for an empty set.
    static bool containsAnyOfChars(const QString& text, const QString& chars);
    /// Null when every unit is trimmed away; an empty set leaves the text as it is.
    static QString trimmed(const QString& text, const QString& chars);
    static QString trimmedRight(const QString& text, const QString& chars);
    static QString reversed(const QString& text);
    /// The value of an ASCII hexadecimal digit, -1 for any other character.
    static constexpr int hexDigitValue(char c)
    {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    }

    /// h = 31 * h + unit, wrapping; the chat server checksums units with it.
    static qint32 hashCode(const QString& text) { return hashCode(QStringView(text)); }
    static qint32 hashCode(QStringView text);
    static qint64 int64HashCode(const QString& text);

    /// The text itself (shared) when it is at most `maxLength` units long;
    /// otherwise its first `maxLength` units, one fewer where the last of them
    /// begins a surrogate pair, which a reader bounded this way would see broken.
    static QString leftWhole(const QString& text, qsizetype maxLength);

    /// Longest piece of outside text (from the server, a visitor, a file) that a
    /// log line quotes.
    static constexpr qsizetype LogTextMaxLength = 4096;
    /// The text itself when it is at most `maxLength` units long; otherwise its
    /// first units (a surrogate pair is not split) and the count of those left
    /// out, so that a huge text cannot flood the log.
    static QString cutForLog(const QString& text, qsizetype maxLength = LogTextMaxLength);

    /// Decodes &lt; &gt; &amp; &quot; &nbsp; (in that order) and nothing else.
    static QString fromHtmlEscaped(const QString& text);

    /// The text of a button or a menu's action as it is shown: an `&` marks
    /// the next character as the mnemonic and is not shown, "&&" shows as one
    /// `&`, and an `&` at the end is dropped.
    static QString withoutMnemonics(const QString& text);

    /// From a Q_FUNC_INFO text: the second-to-last "::" piece, e.g. "TypingManager"
    /// or, outside any namespace, "QString RoomTalker". The results name stored
    /// preference groups, so the return type staying in is part of the format.
    static QString shortClassNameFromFullMethodName(const QString& fullMethodName);
    /// From a Q_FUNC_INFO text: everything before the last "::" piece.
    static QString fullClassNameFromFullMethodName(const QString& fullMethodName);

    /// Optimal string alignment distance (no unit edited twice). Meant for short
    /// words: texts longer than 65535 units are not supported.
    static int damerauLevenshteinDistance(const QString& a, const QString& b);
};
