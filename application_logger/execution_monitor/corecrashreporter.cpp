/*
 * Logs crash texts as critical messages, unquoted so that their line breaks stay unescaped.
 */
#include "execution_monitor/corecrashreporter.h"

#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(crashCategory, "crash")

} // namespace

void CoreCrashReporter::onCrashReport(const QString& text)
{
    qCCritical(crashCategory).noquote() << text;
}
