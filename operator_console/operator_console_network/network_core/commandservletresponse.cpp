/*
 * Reads the reply of the command path as the start of a GIF: a signature, then two 16-bit sizes;
 * no image is decoded. The size check in isGif() covers the bytes that width() and height() read,
 * so both are called only behind it.
 */
#include "network_core/commandservletresponse.h"

#include "qtaux_core_base/stringutil.h"

namespace network_core_impl {

namespace {

constexpr qsizetype GifHeaderSize = 10;
constexpr quint16 ReconnectWidth = 2;

quint16 littleEndian16(const QByteArray& data, qsizetype at)
{
    // The casts to quint8 keep a byte from 0x80 up from spreading its sign; bytes 02 00 give 2.
    return quint16(quint8(data.at(at)) | (quint16(quint8(data.at(at + 1))) << 8));
}

} // namespace

CommandServletResponse::CommandServletResponse(const QByteArray& data)
    : m_responseData(data)
{ }

bool CommandServletResponse::isGif() const
{
    return m_responseData.size() >= GifHeaderSize && m_responseData.startsWith("GIF89a");
}

quint16 CommandServletResponse::width() const
{
    return littleEndian16(m_responseData, 6);
}

quint16 CommandServletResponse::height() const
{
    return littleEndian16(m_responseData, 8);
}

bool CommandServletResponse::isJsStreamReconnectRequired() const
{
    return isGif() && width() == ReconnectWidth;
}

QString CommandServletResponse::toString() const
{
    QString text = QStringLiteral("CommandServletResponse[");
    if (isGif()) {
        text += QStringLiteral("GIF image %1x%2").arg(width()).arg(height());
        text += isJsStreamReconnectRequired() ? QStringLiteral(" - JsStream reconnect required") : QStringLiteral(" - Ok");
    } else {
        QString shown = QString::fromUtf8(m_responseData);
        // A reply that is no GIF may hold NULs, which become "?" in the log.
        shown.replace(QChar(u'\0'), u'?');
        text += QStringLiteral(", m_responseData=") + StringUtil::cutForLog(shown);
    }
    return text + u']';
}

} // namespace network_core_impl
