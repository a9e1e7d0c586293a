/*
 * Answers each diagnostics query by asking the profile's implementation for its current selector
 * or poller and passing the call on. The pointer is fetched anew on every call and never kept,
 * because restart() replaces both objects and stop() clears them.
 */
#include "network_profile/networkprofilediagnosticsimpl.h"

#include "network_profile/chatwebselector.h"
#include "network_profile/dispatchpoller.h"
#include "network_profile/networkprofileimpl.h"

namespace network_profile_impl {

NetworkProfileDiagnosticsImpl::NetworkProfileDiagnosticsImpl(NetworkProfileImpl* networkProfileImpl)
    : NetworkProfileDiagnostics(networkProfileImpl)
    , m_networkProfileImpl(networkProfileImpl)
{ }

QStringList NetworkProfileDiagnosticsImpl::goodChatWebIds() const
{
    // Null before the first restart() and after stop(); the empty list then stands for a stopped
    // profile.
    const ChatWebSelector* selector = m_networkProfileImpl->chatWebSelector();
    return selector ? selector->goodChatWebConfigs().chatWebIds() : QStringList();
}

QStringList NetworkProfileDiagnosticsImpl::badChatWebIds() const
{
    const ChatWebSelector* selector = m_networkProfileImpl->chatWebSelector();
    return selector ? selector->badChatWebIds() : QStringList();
}

int NetworkProfileDiagnosticsImpl::timeUntilDispatchPollInSeconds() const
{
    // This wait comes from the poller, the other two from the selector. The -1 is also what
    // NetworkProfileIntervals::remainingSeconds() gives for a stopped timer.
    const DispatchPoller* poller = m_networkProfileImpl->dispatchPoller();
    return poller ? poller->timeUntilNextDispatchPollInSeconds() : -1;
}

int NetworkProfileDiagnosticsImpl::timeUntilBadChatWebsCheckInSeconds() const
{
    const ChatWebSelector* selector = m_networkProfileImpl->chatWebSelector();
    return selector ? selector->timeUntilBadChatWebsCheckInSeconds() : -1;
}

int NetworkProfileDiagnosticsImpl::timeUntilSelectChatWebInSeconds() const
{
    const ChatWebSelector* selector = m_networkProfileImpl->chatWebSelector();
    return selector ? selector->timeUntilSelectChatWebInSeconds() : -1;
}

} // namespace network_profile_impl
