#pragma once

#include "application_logger_core/logseverity.h"

#include <QString>

/// The logger settings. The logs folder overrides the default folder and is
/// not part of the stored form.
class ApplicationLoggerConfig
{
public:
    static constexpr qint64 MinMaxFileSize = 1024 * 1024;
    static constexpr qint64 MaxMaxFileSize = 1024 * 1024 * 1024;
    static constexpr int MinMaxFileCount = 1;
    static constexpr int MaxMaxFileCount = 1024;

    /// The null configuration.
    ApplicationLoggerConfig() = default;
    /// Clamps the file size and count to their allowed ranges.
    ApplicationLoggerConfig(bool consoleOutputEnabled, bool fileOutputEnabled, const LogSeverity& maxSeverity, qint64 maxFileSize,
        int maxFileCount, bool filterEnabled, const QString& filter, const QString& logsFolder);

    static ApplicationLoggerConfig defaultConfiguration();

    bool isNull() const { return m_isNull; }
    bool isConsoleOutputEnabled() const { return m_consoleOutputEnabled; }
    bool isFileOutputEnabled() const { return m_fileOutputEnabled; }
    LogSeverity maxSeverity() const { return m_maxSeverity; }
    qint64 maxFileSize() const { return m_maxFileSize; }
    int maxFileCount() const { return m_maxFileCount; }
    bool isFilterEnabled() const { return m_filterEnabled; }
    QString filter() const { return m_filter; }
    QString logsFolder() const { return m_logsFolder; }

    QString toHex() const;
    static ApplicationLoggerConfig fromHex(const QString& hex);

    /// Compares every field but the null flag.
    bool operator==(const ApplicationLoggerConfig& other) const;
    bool operator!=(const ApplicationLoggerConfig& other) const { return !(*this == other); }

private:
    bool m_isNull = true;
    bool m_consoleOutputEnabled = false;
    bool m_fileOutputEnabled = false;
    LogSeverity m_maxSeverity = LogSeverity::Critical;
    qint64 m_maxFileSize = 0;
    int m_maxFileCount = 0;
    bool m_filterEnabled = false;
    QString m_filter;
    QString m_logsFolder;
};

Q_DECLARE_METATYPE(ApplicationLoggerConfig)
