#pragma once

#include <QString>

namespace network_core_impl {

/// Walks an args string one item at a time, so that a caller can stop after the
/// first few items and still know where they end in the text.
class ArgsStringReader
{
public:
    enum Result
    {
        Item,
        End,
        Error, // logged at the critical level unless the reader is quiet
    };

    enum ErrorLogging
    {
        LogErrors,
        // For text that may hold a secret: the error lines quote the whole text.
        Quiet,
    };

    explicit ArgsStringReader(const QString& argsString, ErrorLogging errorLogging = LogErrors);

    /// After an Error every further call gives Error again.
    Result next(QString* item);

    /// Just behind the last item read.
    qsizetype position() const { return m_position; }

private:
    Result readLengthPrefixedItem(QString* item);

    const QString m_text;
    const ErrorLogging m_errorLogging;
    qsizetype m_position = 0;
    bool m_failed = false;
};

} // namespace network_core_impl
