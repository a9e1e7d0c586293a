/*
 * Drains a reply at each readyRead and either keeps the bytes, hands them on or skips them, while
 * a running count holds them to the limit. An announced length and that count lead to the same
 * refusal, which latches and ends all reading. setConsumer() belongs before the first bytes, as
 * pieces kept earlier stay behind for takeData().
 */
#include "qtaux_network/networkreplyreader.h"

#include "qtaux_network/networkutil.h"

#include <QNetworkReply>

#include <utility>

NetworkReplyReader::NetworkReplyReader(QNetworkReply* reply, qint64 maxBytes, QObject* parent)
    : QObject(parent)
    , m_reply(reply)
    , m_maxBytes(maxBytes)
{
    if (!reply)
        return;
    connect(reply, &QNetworkReply::metaDataChanged, this, &NetworkReplyReader::onMetaDataChanged);
    connect(reply, &QNetworkReply::readyRead, this, &NetworkReplyReader::onReadyRead);
}

void NetworkReplyReader::setConsumer(Consumer consumer)
{
    m_keeps = false;
    m_consumer = std::move(consumer);
}

QByteArray NetworkReplyReader::takeData()
{
    onReadyRead();
    return std::exchange(m_data, QByteArray());
}

void NetworkReplyReader::onMetaDataChanged()
{
    // A length announced beyond the limit is refused before its body comes.
    bool known = false;
    const qint64 announced = m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
    if (known && announced > m_maxBytes)
        refuse(announced);
}

void NetworkReplyReader::onReadyRead()
{
    if (m_refused || !m_reply)
        return;
    const qint64 available = m_reply->bytesAvailable();
    if (available <= 0)
        return;
    // Checked before reading, so the piece that crosses the limit is not read: with a limit of 100
    // and 90 received, 10 more pass and 11 are refused.
    if (m_receivedBytes + available > m_maxBytes) {
        refuse(m_receivedBytes + available);
        return;
    }
    m_receivedBytes += available;
    if (m_keeps) {
        m_data += m_reply->read(available);
    } else if (m_consumer) {
        m_consumer(m_reply->read(available));
    } else {
        m_reply->skip(available);
    }
}

void NetworkReplyReader::refuse(qint64 size)
{
    if (m_refused)
        return;
    m_refused = true;
    m_data = QByteArray();
    NetworkUtil::setRefused(m_reply.data(), size, m_maxBytes);
    // A slot of refused() may delete this reader or the reply, so both are checked again before
    // the abort.
    QPointer<NetworkReplyReader> self(this);
    Q_EMIT refused();
    if (self && m_reply)
        m_reply->abort();
}
