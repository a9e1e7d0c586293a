#pragma once

#include "network_profile/chatwebconfiglist.h"

#include <QObject>
#include <QStringList>
#include <QTimer>

namespace network_profile_impl {

class NetworkProfileImpl;

/// Chooses the chat web the connection uses: among the usable ones with the
/// lowest metric, one at random weighted by its "lbf". Discarded chat webs are
/// probed every five minutes until they answer again. New lists and revivals
/// lead to a fresh choice after 10 to 30 s, so that the operators of a busy
/// account do not all move at the same moment.
class ChatWebSelector : public QObject
{
    Q_OBJECT

public:
    /// Child of the profile's implementation, through which it reaches the needs.
    explicit ChatWebSelector(NetworkProfileImpl* networkProfileImpl);

    void setChatWebConfigs(const ChatWebConfigList& chatWebConfigs);
    void discardChatWeb(const QString& chatWebId);

    const ChatWebConfigList& chatWebConfigs() const { return m_chatWebConfigs; }
    ChatWebConfigList goodChatWebConfigs() const;
    const QStringList& badChatWebIds() const { return m_badChatWebIds; }
    const ChatWebConfig& currentChatWebConfig() const { return m_currentChatWebConfig; }

    /// A dropped selector waits for its deferred deletion without choosing again.
    void stopTimers();

    int timeUntilBadChatWebsCheckInSeconds() const;
    int timeUntilSelectChatWebInSeconds() const;

    static ChatWebConfigList selectChatWebConfigsWithMinMetrics(const ChatWebConfigList& chatWebConfigList);
    static ChatWebConfig selectChatWebConfigRandomlyByLbf(const ChatWebConfigList& chatWebConfigList);

public Q_SLOTS:
    void startCheckBadChatWebs();
    void onChatWebRevived(const QString& chatWebId);
    void selectChatWebConfig();

private:
    void setSelectedChatWebConfig(const ChatWebConfig& chatWebConfig);
    void scheduleSelectChatWebConfigInRandomDelay();

    NetworkProfileImpl* m_networkProfileImpl; // Not owned (parent).
    ChatWebConfigList m_chatWebConfigs;
    QStringList m_badChatWebIds;
    ChatWebConfig m_currentChatWebConfig;
    QTimer m_badChatWebsCheckTimer;
    QTimer m_selectChatWebTimer;
};

} // namespace network_profile_impl
