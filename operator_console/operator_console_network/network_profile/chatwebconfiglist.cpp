/*
 * Looks up, filters and compares the chat webs of a list by plain linear passes, keeping their
 * order throughout.
 */
#include "network_profile/chatwebconfiglist.h"

namespace network_profile_impl {

ChatWebConfigList::ChatWebConfigList(const QList<ChatWebConfig>& chatWebConfigs)
    : m_chatWebConfigs(chatWebConfigs)
{ }

ChatWebConfig ChatWebConfigList::findFirstByChatWebId(const QString& chatWebId) const
{
    for (const ChatWebConfig& config : m_chatWebConfigs) {
        if (config.m_chatWebId == chatWebId)
            return config;
    }
    // Callers tell a miss by isNull(), not by an empty id.
    return ChatWebConfig();
}

void ChatWebConfigList::removeAllByChatWebIds(const QStringList& chatWebIds)
{
    // Entries that share a listed id all go; an id that matches no entry has no effect.
    m_chatWebConfigs.removeIf([&](const ChatWebConfig& config) { return chatWebIds.contains(config.m_chatWebId, Qt::CaseSensitive); });
}

QStringList ChatWebConfigList::chatWebIds() const
{
    QStringList ids;
    // One id for each entry, so duplicates are kept.
    for (const ChatWebConfig& config : m_chatWebConfigs)
        ids << config.m_chatWebId;
    return ids;
}

bool ChatWebConfigList::operator==(const ChatWebConfigList& other) const
{
    // Shared data is equal without a look at the entries.
    return m_chatWebConfigs.constData() == other.m_chatWebConfigs.constData() || m_chatWebConfigs == other.m_chatWebConfigs;
}

} // namespace network_profile_impl
