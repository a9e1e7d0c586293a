#pragma once

#include "network_profile/chatwebconfig.h"

#include <QList>
#include <QStringList>

namespace network_profile_impl {

/// The chat webs of one dispatch document, in document order.
class ChatWebConfigList
{
public:
    ChatWebConfigList() = default;
    explicit ChatWebConfigList(const QList<ChatWebConfig>& chatWebConfigs);

    /// A copy of the first entry with exactly that id, or the null chat web.
    ChatWebConfig findFirstByChatWebId(const QString& chatWebId) const;
    /// Exact, case-sensitive ids.
    void removeAllByChatWebIds(const QStringList& chatWebIds);

    const QList<ChatWebConfig>& list() const { return m_chatWebConfigs; }
    bool isEmpty() const { return m_chatWebConfigs.isEmpty(); }
    qsizetype size() const { return m_chatWebConfigs.size(); }
    QStringList chatWebIds() const;

    /// Same length and equal entries in the same order.
    bool operator==(const ChatWebConfigList& other) const;

private:
    QList<ChatWebConfig> m_chatWebConfigs;
};

} // namespace network_profile_impl
