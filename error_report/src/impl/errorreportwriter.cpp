/*
 * Keeps no record of an open section, so the order of the calls alone makes the layout.
 */
#include "error_report/src/impl/errorreportwriter.h"

namespace error_report_impl {

void ErrorReportWriter::beginSection(const QString& name)
{
    m_text += QStringLiteral("-------------------- ");
    m_text += name;
    m_text += QLatin1Char('\n');
}

void ErrorReportWriter::endSection()
{
    m_text += QStringLiteral("\n\n");
}

void ErrorReportWriter::append(const QString& key, const QString& value)
{
    // The break comes before the item: the first one thus leaves a blank line under the heading,
    // and endSection() ends the last one's line.
    m_text += QLatin1Char('\n');
    if (!key.isEmpty()) {
        m_text += key;
        m_text += QStringLiteral(": ");
    }
    m_text += value;
}

void ErrorReportWriter::append(const QString& text)
{
    m_text += text;
}

} // namespace error_report_impl
