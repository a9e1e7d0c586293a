/*
 * Plays a network reply without a network: the test pushes body bytes into one buffer, and
 * QIODevice's read path drains it from the front.
 */
#pragma once

#include <QNetworkReply>

// A reply whose request, error and completion the test sets by hand.
class FakeNetworkReply : public QNetworkReply
{
    Q_OBJECT

public:
    explicit FakeNetworkReply(const QNetworkRequest& request, QObject* parent = nullptr)
        : QNetworkReply(parent)
    {
        setRequest(request);
        setUrl(request.url());
        open(QIODevice::ReadOnly);
    }

    void setFailure(NetworkError error, const QString& text) { setError(error, text); }

    void finishWith(const QByteArray& data)
    {
        // Replaces whatever arrive() left unread instead of adding to it.
        m_data = data;
        setFinished(true);
        Q_EMIT finished();
    }

    /// Part of the body, as a reply that goes on.
    void arrive(const QByteArray& data)
    {
        m_data += data;
        Q_EMIT readyRead();
    }

    // Leaves a mark and nothing more: no error is set and finished() is not emitted.
    void abort() override { m_aborted = true; }
    bool isAborted() const { return m_aborted; }

protected:
    qint64 readData(char* out, qint64 maxSize) override
    {
        const qint64 n = qMin<qint64>(maxSize, m_data.size());
        memcpy(out, m_data.constData(), size_t(n));
        m_data.remove(0, n);
        return n;
    }
    // The base class counts bytes QIODevice has already moved from m_data into its own buffer.
    qint64 bytesAvailable() const override { return m_data.size() + QNetworkReply::bytesAvailable(); }

private:
    QByteArray m_data;
    bool m_aborted = false;
};
