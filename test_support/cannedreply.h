#pragma once

#include <QNetworkReply>

/// A finished reply with a given outcome and no body, for code that only asks
/// a reply how it ended. Needs Qt Network.
class CannedReply : public QNetworkReply
{
public:
    explicit CannedReply(QNetworkReply::NetworkError error, QObject* parent = nullptr)
        : QNetworkReply(parent)
    {
        setError(error, error == NoError ? QString() : QStringLiteral("canned failure"));
        open(QIODevice::ReadOnly);
        setFinished(true);
    }

    void abort() override { }

protected:
    qint64 readData(char*, qint64) override { return -1; }
};
