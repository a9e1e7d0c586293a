#pragma once

#include <QString>

/// Hands a crash text to the application log, which keeps it as a crash
/// report file whatever the logger settings say.
class CoreCrashReporter
{
public:
    static void onCrashReport(const QString& text);
};
