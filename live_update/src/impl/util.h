#pragma once

#include <QByteArray>
#include <QNetworkRequest>
#include <QString>

class LiveUpdateConfig;
class QNetworkAccessManager;
class QNetworkReply;
class QObject;
class QUrl;

namespace live_update_impl {

/// The requests to the update service and the hashes of the setup file.
class Util
{
public:
    static constexpr qint64 HashBufferSize = 1048576;

    /// The base address, one "/", the command and the first query item
    /// "target-platform", with the headers every request carries.
    static QNetworkRequest requestPattern(const LiveUpdateConfig& config, const QString& command);
    /// Appends one query item; items keep the order in which they are added.
    static void addQueryItem(const QString& key, const QString& value, QUrl* url);
    /// "true" or "false", as query items and descriptions write a flag.
    static QString boolText(bool value);

    /// An update information or checksum request that shows no progress for
    /// this long is aborted, so that it ends through its failure path instead
    /// of waiting for ever (tests shorten it).
    static constexpr qint64 DefaultRequestInactivityTimeoutMillis = 60000;
    static qint64 requestInactivityTimeoutMillis();
    static void setRequestInactivityTimeoutMillis(qint64 millis);
    /// The longest answer to an update information or checksum request.
    static constexpr qint64 MaxAnswerBytes = 64 * 1024;
    /// Gives the request an id and sends it as a GET on the console's HTTP
    /// exchange, whose reply's header is limited and whose body is refused
    /// beyond `maxBodyBytes`. With `abortWhenInactive` the reply is aborted
    /// after requestInactivityTimeoutMillis() without progress.
    static QNetworkReply* get(
        QNetworkAccessManager* networkAccessManager, QNetworkRequest request, bool abortWhenInactive, qint64 maxBodyBytes);

    /// h = 31 * h + b over every byte b of the file taken as a signed 8-bit
    /// value, wrapping at 64 bits; 0 for an empty file. False, after a critical
    /// log line, when the file cannot be read; `*hashCode` is then unchanged.
    static bool int64HashCode(const QString& filePath, qint64* hashCode);
    /// The same over bytes in memory, continuing from `hashCode`.
    static qint64 int64HashCode(qint64 hashCode, const char* data, qint64 size);

    /// The file's SHA-256 digest in lower-case hexadecimal. False, after a
    /// critical log line, when the file cannot be read.
    static bool sha256Hex(const QString& filePath, QString* digest);
};

} // namespace live_update_impl
