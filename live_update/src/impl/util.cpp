/*
 * Gives the live update its HTTP requests and its file checksums. A request starts from a pattern
 * that holds the address and the platform, may get further query items, and is then sent with
 * limits on the reply's header and body and, if wanted, a watch that aborts it when it stalls.
 * Both checksums read the file through one chunked reader, which feeds a running state, so a large
 * setup file is never held in memory as a whole. The inactivity limit is the one piece of state
 * shared by the whole process.
 */
#include "live_update/src/impl/util.h"

#include "live_update/liveupdateconfig.h"
#include "qtaux_network/loggednetworkaccessmanager.h"
#include "qtaux_network/networkreplytimeout.h"
#include "qtaux_network/networktostringhelper.h"
#include "qtaux_network/networkutil.h"

#include <QDebug>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrl>
#include <QUrlQuery>

#include <openssl/evp.h>

#include <functional>
#include <memory>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace live_update_impl {

namespace {

// Read once for each watched request, when it starts: a new value applies to later requests and
// leaves running ones alone.
qint64 g_requestInactivityTimeoutMillis = Util::DefaultRequestInactivityTimeoutMillis;

// Reads the whole file in chunks of HashBufferSize into one buffer and hands
// each chunk to `consume`. Logs and gives false when the file cannot be read.
bool readInChunks(const QString& filePath, const std::function<void(const char*, qint64)>& consume)
{
    QFile file(filePath);
    if (!file.exists()) {
        qCritical().noquote() << "File does not exist:" << filePath + QLatin1Char('.');
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        qCritical().noquote() << "Cannot open file:" << filePath + QLatin1Char(';') << file.errorString();
        return false;
    }
    const std::unique_ptr<char[]> buffer(new char[Util::HashBufferSize]);
    // An empty file skips the loop and still counts as read, so the consumer may never be called.
    while (!file.atEnd()) {
        const qint64 read = file.read(buffer.get(), Util::HashBufferSize);
        if (read < 0) {
            qCritical().noquote() << "Cannot read file:" << filePath + QLatin1Char(';') << file.errorString();
            return false;
        }
        // The next read overwrites the buffer, so a consumer has to use or copy the bytes before
        // it returns.
        consume(buffer.get(), read);
    }
    return true;
}

} // namespace

QNetworkRequest Util::requestPattern(const LiveUpdateConfig& config, const QString& command)
{
    QString address = config.m_baseUrl;
    // Without the slash the command would fuse with the last part of the base address: "live" and
    // "check" must give "live/check", not "livecheck".
    if (!address.endsWith(QLatin1Char('/')))
        address += QLatin1Char('/');
    QUrl url(address + command, QUrl::TolerantMode);
    addQueryItem(QStringLiteral("target-platform"), config.m_targetPlatform, &url);
    QNetworkRequest request(url);
    request.setRawHeader("Connection", "close");
    request.setRawHeader("Pragma", "no-cache");
    return request;
}

void Util::addQueryItem(const QString& key, const QString& value, QUrl* url)
{
    // Starts from the query already in the address, so earlier items stay. A key added twice
    // appears twice, since addQueryItem() does not replace.
    QUrlQuery query(*url);
    query.addQueryItem(key, value);
    url->setQuery(query);
}

QString Util::boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

qint64 Util::requestInactivityTimeoutMillis()
{
    return g_requestInactivityTimeoutMillis;
}

void Util::setRequestInactivityTimeoutMillis(qint64 millis)
{
    g_requestInactivityTimeoutMillis = millis;
}

QNetworkReply* Util::get(QNetworkAccessManager* networkAccessManager, QNetworkRequest request, bool abortWhenInactive, qint64 maxBodyBytes)
{
    // The id and the header limit belong to the request and must be set before get() takes it; the
    // body limit needs the reply. The request came by value, so the caller's own stays unchanged.
    NetworkUtil::setNetworkRequestId(&request);
    NetworkUtil::limitReplyHeader(&request);
    QNetworkReply* reply = networkAccessManager->get(request);
    NetworkUtil::limitReplyBody(reply, maxBodyBytes);
    if (abortWhenInactive) {
        const qint64 timeoutMillis = g_requestInactivityTimeoutMillis;
        // The reply is the parent, so the watch goes away together with it.
        auto* timeout = new NetworkReplyTimeout(reply, timeoutMillis, reply);
        QObject::connect(timeout, &NetworkReplyTimeout::timeout, reply, [reply, timeoutMillis] {
            // Its manager tells of the time-out, once, when the aborted reply ends.
            LoggedNetworkAccessManager::logFailure(reply,
                QStringLiteral("No progress of the live update request for %1 ms, aborted: ").arg(timeoutMillis)
                    + NetworkToStringHelper::toString(reply));
            // Marked before abort(), which ends the reply and can run its finished handlers at
            // once: they must already find the mark.
            NetworkUtil::setTimedOut(reply);
            reply->abort();
        });
    }
    return reply;
}

bool Util::int64HashCode(const QString& filePath, qint64* hashCode)
{
    // The output is written only after a complete read; on failure the caller's value stays as it
    // was. An empty file gives 0.
    qint64 hash = 0;
    if (!readInChunks(filePath, [&hash](const char* data, qint64 size) { hash = int64HashCode(hash, data, size); }))
        return false;
    *hashCode = hash;
    return true;
}

// Each byte, taken as signed, makes the hash h * 31 + byte, starting from the value passed in.
// Chunks can therefore be chained at any split: "ab" gives 97 * 31 + 98 = 3105, and going on with
// "c" gives 3105 * 31 + 99 = 96354, the same as "abc" in one call.
qint64 Util::int64HashCode(qint64 hashCode, const char* data, qint64 size)
{
    // Unsigned arithmetic wraps like the two's complement sum it stands for.
    // Sixteen bytes at a time: h * 31^16 + (c0 * 31^12 + c1 * 31^8 + c2 * 31^4 + c3),
    // where each c is the exact (32-bit) hash of four bytes. The chain of steps
    // that wait for one another is sixteen times shorter than byte by byte.
    constexpr quint64 P1 = 31;
    constexpr quint64 P4 = P1 * P1 * P1 * P1;
    constexpr quint64 P8 = P4 * P4;
    constexpr quint64 P12 = P8 * P4;
    constexpr quint64 P16 = P8 * P8;
    auto wide = [](qint32 value) { return quint64(qint64(value)); };
    quint64 h = quint64(hashCode);
    qint64 i = 0;
#ifdef __SSE2__
    // The weights are 31^3, 31^2, 31 and 1. Four bytes sum to at most 128 * 30784 = 3940352 in
    // size, far inside 32 bits.
    const __m128i weights = _mm_setr_epi16(29791, 961, 31, 1, 29791, 961, 31, 1);
    for (; i + 16 <= size; i += 16) {
        // The unaligned load is needed because data may start at any address.
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
        // Each byte sign-extended to 16 bits, then b0 * 31^3 + b1 * 31^2 and b2 * 31 + b3 per four bytes.
        const __m128i low = _mm_madd_epi16(_mm_srai_epi16(_mm_unpacklo_epi8(bytes, bytes), 8), weights);
        const __m128i high = _mm_madd_epi16(_mm_srai_epi16(_mm_unpackhi_epi8(bytes, bytes), 8), weights);
        // Each group of four bytes is still two partial sums in neighbouring lanes. This gathers
        // the first halves of all four groups, the next line the second halves; adding them gives
        // c[0] to c[3] in file order. The float casts only relabel the bits, to reach a shuffle
        // that takes two sources.
        const __m128 even = _mm_shuffle_ps(_mm_castsi128_ps(low), _mm_castsi128_ps(high), _MM_SHUFFLE(2, 0, 2, 0));
        const __m128 odd = _mm_shuffle_ps(_mm_castsi128_ps(low), _mm_castsi128_ps(high), _MM_SHUFFLE(3, 1, 3, 1));
        alignas(16) qint32 c[4];
        _mm_store_si128(reinterpret_cast<__m128i*>(c), _mm_add_epi32(_mm_castps_si128(even), _mm_castps_si128(odd)));
        h = h * P16 + (wide(c[0]) * P12 + wide(c[1]) * P8 + wide(c[2]) * P4 + wide(c[3]));
    }
#else
    // The same four-byte sum without SSE2; both branches must give equal hashes.
    auto group = [data](qint64 at) {
        auto b = [data](qint64 k) { return qint32(static_cast<signed char>(data[k])); };
        return b(at) * 29791 + b(at + 1) * 961 + b(at + 2) * 31 + b(at + 3);
    };
    for (; i + 16 <= size; i += 16)
        h = h * P16 + (wide(group(i)) * P12 + wide(group(i + 4)) * P8 + wide(group(i + 8)) * P4 + wide(group(i + 12)));
#endif
    // Takes the last 0 to 15 bytes, or the whole of a shorter input.
    for (; i < size; ++i)
        h = h * P1 + wide(static_cast<signed char>(data[i]));
    return qint64(h);
}

bool Util::sha256Hex(const QString& filePath, QString* digest)
{
    // OpenSSL's digest uses the processor's SHA instructions where there are
    // any: many times faster than a portable one on a large setup file.
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    bool ok = context && EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) == 1;
    if (!ok) {
        qCritical() << "Cannot create a SHA-256 digest";
        return false;
    }
    // The reader cannot be stopped from here, so after a failed update the remaining chunks are
    // read but skipped, and ok stays false until the check below.
    if (!readInChunks(
            filePath, [&](const char* data, qint64 size) { ok = ok && EVP_DigestUpdate(context.get(), data, size_t(size)) == 1; }))
        return false;
    // Sized for the largest digest OpenSSL has; SHA-256 fills 32 bytes, which become 64 lower-case
    // hex digits.
    unsigned char result[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!ok || EVP_DigestFinal_ex(context.get(), result, &length) != 1) {
        qCritical() << "Cannot compute the SHA-256 digest of" << filePath;
        return false;
    }
    *digest = QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(result), int(length)).toHex());
    return true;
}

} // namespace live_update_impl
