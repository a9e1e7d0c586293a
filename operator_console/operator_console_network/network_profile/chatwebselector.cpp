/*
 * Keeps one chat web selected out of the configured ones and tells NetworkProfileNeeds when the
 * selection changes. A selection takes the chat webs not marked bad, narrows them to the lowest
 * metric and draws one at random by weight. discardChatWeb marks a chat web bad and selects again
 * at once; a repeating timer then probes the bad ones with ChatWebChecker, and a revived one
 * becomes a candidate again. New configurations and revivals lead to a selection after a random
 * delay, unless nothing is selected when a configuration arrives.
 */
#include "network_profile/chatwebselector.h"

#include "network_profile/chatwebchecker.h"
#include "network_profile/lbfmath.h"
#include "network_profile/networkprofileimpl.h"
#include "network_profile/networkprofileintervals.h"
#include "network_profile/networkprofileneeds.h"

#include <QDebug>
#include <QRandomGenerator>

#include <algorithm>

namespace network_profile_impl {

ChatWebSelector::ChatWebSelector(NetworkProfileImpl* networkProfileImpl)
    : QObject(networkProfileImpl)
    , m_networkProfileImpl(networkProfileImpl)
{
    m_badChatWebsCheckTimer.setSingleShot(false);
    m_badChatWebsCheckTimer.setInterval(NetworkProfileIntervals::toTimerMillis(NetworkProfileIntervals::BadChatWebsCheckMillis));
    connect(&m_badChatWebsCheckTimer, &QTimer::timeout, this, &ChatWebSelector::startCheckBadChatWebs);
    m_selectChatWebTimer.setSingleShot(true);
    connect(&m_selectChatWebTimer, &QTimer::timeout, this, &ChatWebSelector::selectChatWebConfig);
}

void ChatWebSelector::setChatWebConfigs(const ChatWebConfigList& chatWebConfigs)
{
    // An unchanged list must not cause a new draw, which could move the operator to another chat
    // web for no reason.
    if (chatWebConfigs == m_chatWebConfigs) {
        qDebug() << "ChatWebConfig(s) not modified. Do nothing.";
        return;
    }
    m_chatWebConfigs = chatWebConfigs;
    qDebug() << "ChatWebConfig(s) updated.";
    // With a chat web in use there is no hurry: it stays selected until the delay is over, even if
    // the new list no longer has it.
    if (m_currentChatWebConfig.isNull())
        selectChatWebConfig();
    else
        scheduleSelectChatWebConfigInRandomDelay();
    // An empty list does not wait for the delay: the selection is cleared here. If the list is
    // still empty when the scheduled selection fires, that one ends at the null chat web again and
    // notifies nobody.
    if (m_chatWebConfigs.isEmpty()) {
        setSelectedChatWebConfig(ChatWebConfig());
        m_badChatWebIds.clear();
    }
}

void ChatWebSelector::discardChatWeb(const QString& chatWebId)
{
    if (chatWebId.isEmpty()) {
        qCritical() << "chatWebId.isEmpty()";
        return;
    }
    if (m_chatWebConfigs.findFirstByChatWebId(chatWebId).isNull()) {
        qCritical().noquote() << "ChatWebConfig not found by chatWebId=" + chatWebId;
        return;
    }
    m_badChatWebIds.append(chatWebId);
    // A running timer is left alone, since a restart at each discard would push the next round of
    // probes back.
    if (!m_badChatWebsCheckTimer.isActive())
        m_badChatWebsCheckTimer.start();
    // The discarded chat web is already excluded here; if no good one is left, the selection
    // becomes null.
    selectChatWebConfig();
}

ChatWebConfigList ChatWebSelector::goodChatWebConfigs() const
{
    // Works on a copy, so that m_chatWebConfigs stays complete and a revived chat web needs only
    // its id taken off the bad list.
    ChatWebConfigList good = m_chatWebConfigs;
    good.removeAllByChatWebIds(m_badChatWebIds);
    return good;
}

void ChatWebSelector::stopTimers()
{
    m_badChatWebsCheckTimer.stop();
    m_selectChatWebTimer.stop();
}

int ChatWebSelector::timeUntilBadChatWebsCheckInSeconds() const
{
    return NetworkProfileIntervals::remainingSeconds(m_badChatWebsCheckTimer);
}

int ChatWebSelector::timeUntilSelectChatWebInSeconds() const
{
    return NetworkProfileIntervals::remainingSeconds(m_selectChatWebTimer);
}

void ChatWebSelector::startCheckBadChatWebs()
{
    // The loop removes ids from m_badChatWebIds, so it runs over a copy.
    const QStringList badChatWebIds = m_badChatWebIds;
    for (const QString& chatWebId : badChatWebIds) {
        const ChatWebConfig config = m_chatWebConfigs.findFirstByChatWebId(chatWebId);
        // The id was marked bad under an earlier list and is no longer configured, so there is no
        // address to probe.
        if (config.isNull()) {
            m_badChatWebIds.removeOne(chatWebId);
            continue;
        }
        auto* checker = new ChatWebChecker(config, m_networkProfileImpl->needs());
        connect(checker, &ChatWebChecker::chatWebRevived, this, &ChatWebSelector::onChatWebRevived);
        checker->sendHttpRequestAndDeleteLater();
    }
}

void ChatWebSelector::onChatWebRevived(const QString& chatWebId)
{
    // discardChatWeb appends without looking for duplicates; a single id left behind would keep
    // the chat web excluded.
    m_badChatWebIds.removeAll(chatWebId);
    scheduleSelectChatWebConfigInRandomDelay();
    if (m_badChatWebIds.isEmpty())
        m_badChatWebsCheckTimer.stop();
}

void ChatWebSelector::selectChatWebConfig()
{
    const ChatWebConfigList candidates = selectChatWebConfigsWithMinMetrics(goodChatWebConfigs());
    setSelectedChatWebConfig(selectChatWebConfigRandomlyByLbf(candidates));
}

ChatWebConfigList ChatWebSelector::selectChatWebConfigsWithMinMetrics(const ChatWebConfigList& chatWebConfigList)
{
    if (chatWebConfigList.isEmpty()) {
        qDebug() << "chatWebConfigList.isEmpty()";
        return ChatWebConfigList();
    }
    const QList<ChatWebConfig>& list = chatWebConfigList.list();
    // The iterator is dereferenced at once, which needs the check for an empty list above. Metrics
    // 20, 10, 10 give 10, and the last two entries go on to the draw.
    const int minMetric = std::min_element(list.cbegin(), list.cend(), [](const ChatWebConfig& a, const ChatWebConfig& b) {
        return a.m_metric < b.m_metric;
    })->m_metric;
    QList<ChatWebConfig> result;
    for (const ChatWebConfig& config : list) {
        if (config.m_metric == minMetric)
            result.append(config);
    }
    return ChatWebConfigList(result);
}

ChatWebConfig ChatWebSelector::selectChatWebConfigRandomlyByLbf(const ChatWebConfigList& chatWebConfigList)
{
    if (chatWebConfigList.isEmpty()) {
        qDebug() << "chatWebConfigList.isEmpty()";
        return ChatWebConfig();
    }
    // The weights go in in list order, so that the index drawn below fits the same list.
    LbfMath lbfMath;
    for (const ChatWebConfig& config : chatWebConfigList.list())
        lbfMath.appendLbf(config.m_lbf);
    // Without a positive weight there is nothing to draw by: chat webs whose weights are all 0 are
    // not picked evenly, but leave the selection null.
    if (lbfMath.lbfSum() == 0) {
        qCritical() << "lbfMath.lbfSum() == 0; (i.e. sum of values of \"lbf\" attributes equals to 0); No ChatWebConfig selected.";
        return ChatWebConfig();
    }
    return chatWebConfigList.list().at(lbfMath.selectChatWebIndexByRandomAndLbf());
}

void ChatWebSelector::setSelectedChatWebConfig(const ChatWebConfig& chatWebConfig)
{
    // Compares the whole configuration, so a changed address under the same id still counts as a
    // change and is reported.
    if (chatWebConfig == m_currentChatWebConfig)
        return;
    m_currentChatWebConfig = chatWebConfig;
    qDebug().noquote() << "m_currentChatWebConfig updated:" << m_currentChatWebConfig.toString();
    // Comes after the assignment, so that a receiver asking for the current chat web finds the new
    // one.
    m_networkProfileImpl->needs()->onSelectedChatWebChanged();
}

void ChatWebSelector::scheduleSelectChatWebConfigInRandomDelay()
{
    const quint32 random = QRandomGenerator::global()->generate();
    // The delay runs from the minimum up to minimum plus spread minus 1. With a spread of 1000 and
    // a minimum of 500, a random 2345 would give 345 + 500 = 845.
    const int delayMillis
        = int(random % NetworkProfileIntervals::SelectChatWebDelaySpreadMillis) + NetworkProfileIntervals::SelectChatWebMinDelayMillis;
    qDebug() << "New ChatWeb will be selected in:" << delayMillis << "millis.";
    // Starting a timer that is already running restarts it, so several changes in a row end in one
    // selection.
    m_selectChatWebTimer.start(NetworkProfileIntervals::toTimerMillis(delayMillis));
}

} // namespace network_profile_impl
