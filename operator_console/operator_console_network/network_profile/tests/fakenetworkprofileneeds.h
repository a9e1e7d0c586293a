#pragma once

#include "network_profile/networkprofileneeds.h"

#include "qtaux_network/loggednetworkaccessmanager.h"

#include <QElapsedTimer>
#include <QList>
#include <QNetworkReply>

#include <functional>

/// The connection's side of a network profile in a test: a real logged access
/// manager, a fixed account and connection id, and a record of the notices.
/// It also notes when each request was created and when each successful
/// answer arrived, on one clock started with the object.
class FakeNetworkProfileNeeds : public NetworkProfileNeeds
{
public:
    explicit FakeNetworkProfileNeeds(const QString& accountName = QStringLiteral("acme"))
        : m_accountName(accountName)
    {
        m_clock.start();
        connect(&m_manager, &LoggedNetworkAccessManager::networkReplyCreated, this, [this] { requestTimes.append(now()); });
        connect(&m_manager, &QNetworkAccessManager::finished, this, [this](QNetworkReply* reply) {
            if (reply->error() == QNetworkReply::NoError)
                answerTimes.append(now());
        });
    }

    QNetworkAccessManager* networkAccessManager() const override { return const_cast<LoggedNetworkAccessManager*>(&m_manager); }
    QString accountName() const override { return m_accountName; }
    QString connectionId() const override { return QStringLiteral("7.2.6_ABCDEFGH_IJKLMNOP_LINUX"); }

    void onSelectedChatWebChanged() override
    {
        ++selectedChatWebChangedCount;
        if (onSelectedChanged)
            onSelectedChanged();
    }
    void onChatWebUnavailableError(const ChatWebUnavailableError& error) override { unavailableErrors.append(error); }

    void setAccountName(const QString& accountName) { m_accountName = accountName; }
    qint64 now() const { return m_clock.elapsed(); }

    int selectedChatWebChangedCount = 0;
    std::function<void()> onSelectedChanged;
    QList<ChatWebUnavailableError> unavailableErrors;
    QList<qint64> requestTimes;
    QList<qint64> answerTimes;

private:
    QString m_accountName;
    LoggedNetworkAccessManager m_manager;
    QElapsedTimer m_clock;
};
