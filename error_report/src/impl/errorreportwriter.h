#pragma once

#include <QString>

namespace error_report_impl {

/// The text layout of every report: sections of items, each piece appended at
/// the end and nothing escaped, indented or inserted.
///
///     -------------------- Name
///
///     key: value
///     value of an item without key
///
class ErrorReportWriter
{
public:
    ErrorReportWriter() = default;

    void beginSection(const QString& name);
    void endSection();
    /// An empty key gives an item without key and without ": ".
    void append(const QString& key, const QString& value);
    void append(const QString& text);

    const QString& text() const { return m_text; }

private:
    QString m_text;
};

} // namespace error_report_impl
