/*
 * Turns strings into the zero-terminated buffers that the engine reads, and takes its suggestion
 * buffer apart again. The suggestions lie end to end there, each closed by a zero unit, and an
 * empty one closes the list. Error codes become log text through a table.
 */
#include "spell_checker/src/impl/ssceutil.h"

#include <QDebug>

#include <algorithm>

namespace spell_checker_impl {

namespace {

struct ErrorName
{
    short code;
    const char* name;
};

// The codes have gaps (there is no -5 or -10), so a row is found by its code and not by its place.
constexpr ErrorName ErrorNames[] = {
    { -2, "SSCE_BAD_SESSION_ID_ERR" },
    { -3, "SSCE_WORD_NOT_FOUND_ERR" },
    { -4, "SSCE_FILE_NOT_FOUND_ERR" },
    { -6, "SSCE_UNKNOWN_ACTION_ERR" },
    { -7, "SSCE_BAD_LEXICON_ID_ERR" },
    { -8, "SSCE_BUFFER_TOO_SMALL_ERR" },
    { -9, "SSCE_READ_ONLY_LEXICON_ERR" },
    { -12, "SSCE_OUT_OF_MEMORY_ERR" },
    { -13, "SSCE_UNSUPPORTED_ACTION_ERR" },
    { -14, "SSCE_LEXICON_EXISTS_ERR" },
    { -16, "SSCE_BAD_BLOCK_ID_ERR" },
    { -17, "SSCE_CANCEL_ERR" },
    { -19, "SSCE_INVALID_WORD_ERR" },
    { -20, "SSCE_WORD_OUT_OF_SEQUENCE_ERR" },
    { -22, "SSCE_FILE_READ_ERR" },
    { -23, "SSCE_FILE_WRITE_ERR" },
    { -24, "SSCE_FILE_OPEN_ERR" },
    { -25, "SSCE_BUSY_ERR" },
    { -26, "SSCE_UNKNOWN_LEX_FORMAT_ERR" },
};

} // namespace

unsigned short* SsceUtil::to_SSCE_CHAR_Buffer(const QString& string)
{
    // One unit more for the closing zero; an empty string gives a buffer of just that zero.
    auto* buffer = new unsigned short[string.size() + 1];
    std::copy(string.utf16(), string.utf16() + string.size(), buffer);
    buffer[string.size()] = 0;
    return buffer;
}

QString SsceUtil::from_SSCE_CHAR_Buffer(const unsigned short* buffer, qsizetype maxLength)
{
    // Without a zero unit this is the end of the range, so the string is `maxLength` units long.
    const unsigned short* end = std::find(buffer, buffer + maxLength, 0);
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(buffer), end - buffer);
}

QList<QString> SsceUtil::parseSuggestionBuffer(const unsigned short* buffer, qsizetype bufferSize)
{
    QList<QString> result;
    qsizetype position = 0;
    while (position < bufferSize && buffer[position] != 0) {
        const QString suggestion = from_SSCE_CHAR_Buffer(buffer + position, bufferSize - position);
        // Steps over the string and its zero unit: in "cat", 0, "dog", 0, 0 the position goes 0,
        // 4, 8 and the loop ends there.
        position += suggestion.size() + 1;
        // Happens only without a closing zero: "cat", 0, "do" in 6 units gives 4 + 2 + 1 = 7. A
        // string whose zero is the very last unit reaches exactly `bufferSize` and is kept.
        if (position > bufferSize) {
            qCritical().noquote() << "Suggestion buffer has no end inside its" << bufferSize << "units";
            break;
        }
        result.append(suggestion);
    }
    return result;
}

QString SsceUtil::ssceErrorCodeToString(short code)
{
    const auto* row
        = std::find_if(std::begin(ErrorNames), std::end(ErrorNames), [code](const ErrorName& entry) { return entry.code == code; });
    const QString name = row != std::end(ErrorNames) ? QString::fromLatin1(row->name) : QStringLiteral("Unknown SSCE Error");
    // For example "(-4) SSCE_FILE_NOT_FOUND_ERR", or "(-5) Unknown SSCE Error" for a code without
    // a row.
    return QStringLiteral("(%1) %2").arg(code).arg(name);
}

} // namespace spell_checker_impl
