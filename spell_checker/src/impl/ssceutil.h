#pragma once

#include <QList>
#include <QString>

namespace spell_checker_impl {

/// Conversions between QString and the SSCE engine's zero-terminated UTF-16
/// buffers, and the log names of its error codes.
class SsceUtil
{
public:
    /// The units of the suggestion buffer that SsceDictionary hands the engine.
    static constexpr qsizetype SuggestionBufferSize = 1620;

    /// A new buffer of the string's units and a zero unit; free with delete[].
    static unsigned short* to_SSCE_CHAR_Buffer(const QString& string);
    /// The units up to the first zero unit, reading at most `maxLength` units.
    static QString from_SSCE_CHAR_Buffer(const unsigned short* buffer, qsizetype maxLength);
    /// The strings of a suggestion buffer of `bufferSize` units, up to the
    /// empty string that ends the list. A string that runs to the end of the
    /// buffer without its zero unit is not taken (logged).
    static QList<QString> parseSuggestionBuffer(const unsigned short* buffer, qsizetype bufferSize = SuggestionBufferSize);
    /// "(<code>) <name>".
    static QString ssceErrorCodeToString(short code);
};

} // namespace spell_checker_impl
