/*
 * Composes connection ids from the application version, an instance id, a fresh random part and
 * the platform. The random letters are taken from MD5 digests of new UUIDs.
 */
#include "network_core/connectionidgenerator.h"

#include "network_core/networkneeds.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QUuid>

namespace network_core_impl {

namespace {

constexpr int RandomPartLength = 8;

} // namespace

QString ConnectionIdGenerator::generateNetworkInstanceId()
{
    return generateCryptographicRandomString(RandomPartLength);
}

QString ConnectionIdGenerator::generateCryptographicRandomString(int length)
{
    if (length <= 0)
        return QString();
    QByteArray bytes;
    // Each digest adds 16 bytes, so 8 letters need one round and 20 need two.
    while (bytes.size() < length)
        bytes += QCryptographicHash::hash(QUuid::createUuid().toString(QUuid::WithBraces).toUtf8(), QCryptographicHash::Md5);
    QString result;
    result.reserve(length);
    for (int i = 0; i < length; ++i) {
        // Unsigned, so that the remainder stays within 0 to 25: byte 0xFF gives 21, "V", where a
        // signed -1 would give a character before "A".
        const quint32 widened = quint32(qint32(qint8(bytes.at(i))));
        result.append(QChar(u'A' + widened % 26));
    }
    return result;
}

QString ConnectionIdGenerator::generateConnectionId(NetworkNeeds* needs, const QString& networkInstanceId)
{
    QString instanceId = networkInstanceId;
    if (instanceId.isEmpty()) {
        qCritical() << "BUG: Empty networkInstanceId";
        instanceId = generateCryptographicRandomString(RandomPartLength);
    }
    return needs->applicationVersion().toMajorMinorPatchString() + u'_' + instanceId + u'_'
        + generateCryptographicRandomString(RandomPartLength) + u'_' + generateTargetPlatformSuffix(needs);
}

QString ConnectionIdGenerator::generateTargetPlatformSuffix(NetworkNeeds* needs)
{
    // The suffix may itself hold "_": "a-b" becomes "A_B".
    return needs->applicationTargetPlatformId().toUpper().replace(u'-', u'_');
}

} // namespace network_core_impl
