#pragma once

#include "application_logger_core/applicationloggerconfig.h"

#include <QByteArray>
#include <QString>

namespace application_logger_impl {

/// The stored form of the logger settings: a little-endian binary record
/// written as lower-case hexadecimal text.
class ConfigUtil
{
public:
    static constexpr quint8 FormatVersion = 1;
    static constexpr int HeaderSize = 21;

    static QString toHex(const ApplicationLoggerConfig& config);
    static QByteArray toByteArray(const ApplicationLoggerConfig& config);
    static ApplicationLoggerConfig fromHex(const QString& hex);
    static bool fromHex(const QByteArray& hex, QByteArray* bytes);
    static ApplicationLoggerConfig fromByteArray(const QByteArray& bytes);
};

} // namespace application_logger_impl
