#pragma once

#include <QString>

/// What the dispatch service says when it cannot serve the account.
class ChatWebUnavailableError
{
public:
    ChatWebUnavailableError() = default;
    ChatWebUnavailableError(const QString& accountName, const QString& explanation, const QString& moreInfoUrl)
        : m_accountName(accountName)
        , m_explanation(explanation)
        , m_moreInfoUrl(moreInfoUrl)
    { }

    bool operator==(const ChatWebUnavailableError& other) const = default;

    QString m_accountName;
    QString m_explanation;
    /// Empty when the service gave none.
    QString m_moreInfoUrl;
};
