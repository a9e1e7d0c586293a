/*
 * Turns the logger settings into a versioned binary record and back, with hexadecimal text as the
 * outer form. Writing goes through toByteArray and then toHex; reading goes through fromHex and
 * then fromByteArray, which checks version and length before it trusts the fields. Both directions
 * use the same fixed offsets, so a change to a field's order or width has to be made on both sides
 * together with HeaderSize. Input that fails a check yields a default-constructed configuration.
 */
#include "application_logger_core/configutil.h"

#include <QDebug>
#include <QtEndian>

namespace application_logger_impl {

namespace {

// Accepts both letter cases although toHex writes lower case; -1 marks a character that is no hex
// digit.
int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

template <typename T> void appendLittleEndian(QByteArray* bytes, T value)
{
    char buffer[sizeof(T)];
    qToLittleEndian(value, buffer);
    bytes->append(buffer, sizeof(T));
}

// Checks no bounds: the caller makes sure that sizeof(T) bytes follow offset. The offset need not
// be aligned, as with the filter size at 17.
template <typename T> T readLittleEndian(const QByteArray& bytes, int offset)
{
    return qFromLittleEndian<T>(bytes.constData() + offset);
}

} // namespace

QString ConfigUtil::toHex(const ApplicationLoggerConfig& config)
{
    return QString::fromLatin1(toByteArray(config).toHex());
}

QByteArray ConfigUtil::toByteArray(const ApplicationLoggerConfig& config)
{
    const QByteArray filter = config.filter().toUtf8();
    QByteArray bytes;
    bytes.reserve(HeaderSize + filter.size());
    // Layout by offset: 0 version, 1 console, 2 file, 3 severity, 4 file size, 12 file count, 16
    // filter enabled, 17 filter size, 21 filter text.
    bytes.append(char(FormatVersion));
    bytes.append(char(config.isConsoleOutputEnabled() ? 1 : 0));
    bytes.append(char(config.isFileOutputEnabled() ? 1 : 0));
    bytes.append(char(config.maxSeverity().value()));
    appendLittleEndian<qint64>(&bytes, config.maxFileSize());
    appendLittleEndian<qint32>(&bytes, config.maxFileCount());
    bytes.append(char(config.isFilterEnabled() ? 1 : 0));
    // Counts UTF-8 bytes, not characters, to match what follows.
    appendLittleEndian<qint32>(&bytes, qint32(filter.size()));
    bytes.append(filter);
    return bytes;
}

ApplicationLoggerConfig ConfigUtil::fromHex(const QString& hex)
{
    QByteArray bytes;
    if (!fromHex(hex.toUtf8(), &bytes))
        return ApplicationLoggerConfig();
    return fromByteArray(bytes);
}

bool ConfigUtil::fromHex(const QByteArray& hex, QByteArray* bytes)
{
    bytes->clear();
    // Empty text passes as valid and gives no bytes; fromByteArray then turns it down as shorter
    // than the header.
    bool ok = hex.size() % 2 == 0;
    if (ok) {
        bytes->reserve(hex.size() / 2);
        for (qsizetype i = 0; i < hex.size(); i += 2) {
            const int high = hexDigit(hex.at(i));
            const int low = hexDigit(hex.at(i + 1));
            if (high < 0 || low < 0) {
                ok = false;
                break;
            }
            // For example "7f" gives 7 * 16 + 15 = 127.
            bytes->append(char(high * 16 + low));
        }
    }
    if (!ok) {
        // A failure halfway leaves no partial result with the caller.
        bytes->clear();
        qCritical() << "Wrong hexEncoded arg:" << hex;
    }
    return ok;
}

ApplicationLoggerConfig ConfigUtil::fromByteArray(const QByteArray& bytes)
{
    if (bytes.size() < HeaderSize || quint8(bytes.at(0)) != FormatVersion)
        return ApplicationLoggerConfig();

    const LogSeverity maxSeverity = LogSeverity::fromInt(quint8(bytes.at(3)));
    const qint64 maxFileSize = readLittleEndian<qint64>(bytes, 4);
    const qint32 maxFileCount = readLittleEndian<qint32>(bytes, 12);
    const qint32 filterSize = readLittleEndian<qint32>(bytes, 17);
    // The length must fit exactly: a filter of 5 bytes needs a record of 26, so both cut-off and
    // overlong records are refused.
    if (filterSize < 0 || bytes.size() - HeaderSize != filterSize)
        return ApplicationLoggerConfig();

    // The last argument has no field in the record, so a stored configuration comes back without
    // it.
    return ApplicationLoggerConfig(bytes.at(1) != 0, bytes.at(2) != 0, maxSeverity, maxFileSize, maxFileCount, bytes.at(16) != 0,
        QString::fromUtf8(bytes.constData() + HeaderSize, filterSize), QString());
}

} // namespace application_logger_impl
