#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>

#include <functional>

class QNetworkReply;

/// Reads a reply's body as it arrives, up to a limit. A reply that announces
/// or brings more is refused: the reader stops reading, logs it at the
/// critical level, says so once and aborts the reply, so a server that never
/// stops sending costs no more than the limit.
class NetworkReplyReader : public QObject
{
    Q_OBJECT

public:
    using Consumer = std::function<void(const QByteArray& piece)>;

    NetworkReplyReader(QNetworkReply* reply, qint64 maxBytes, QObject* parent);

    /// Each piece goes to `consumer` as it arrives instead of being kept; an
    /// empty consumer throws the body away, still counting it.
    void setConsumer(Consumer consumer);

    bool isRefused() const { return m_refused; }
    /// What arrived so far, after reading what the reply still holds; empty once refused.
    QByteArray takeData();

Q_SIGNALS:
    /// Emitted once, before the reply is aborted.
    void refused();

private:
    void onMetaDataChanged();
    void onReadyRead();
    void refuse(qint64 size);

    QPointer<QNetworkReply> m_reply; // Not owned.
    qint64 m_maxBytes;
    bool m_keeps = true;
    Consumer m_consumer;
    qint64 m_receivedBytes = 0;
    QByteArray m_data;
    bool m_refused = false;
};
