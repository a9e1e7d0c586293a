/*
 * Loads the operator list's icons once and hands them out through a single shared object. The
 * first call of global() registers the resource bundle and then reads the files; later calls
 * return the same object.
 */
#include "operator_list_view/src/impl/resources.h"

// Outside any namespace: Q_INIT_RESOURCE must not be called from one.
static void initOperatorListViewResources()
{
    Q_INIT_RESOURCE(operator_list_view);
}

namespace operator_list_view_impl {

const Resources& Resources::global()
{
    static const Resources resources;
    return resources;
}

Resources::Resources()
{
    // Has to precede the loads: the ":/" paths are found only once the bundle is registered.
    initOperatorListViewResources();
    auto load = [](const char* name) { return SvgIcon::fromFile(QStringLiteral(":/operator_list_view/") + QLatin1String(name)); };
    presenceOnline = load("presence-icon-online.svg");
    presenceAway = load("presence-icon-away.svg");
    presenceOffline = load("presence-icon-offline.svg");
    call = load("call-icon.svg");
    invite = load("invite-icon.svg");
    mailTo = load("mail-to-icon.svg");
    options = load("options-icon.svg");
    switchToRoom = load("switch-to-room-icon.svg");
    optionsPage = load("options-page-icon.svg");
}

const SvgIcon& Resources::presenceIcon(const OperatorPresenceStatus& status) const
{
    // Static because a reference to it is returned, which must outlive the call.
    static const SvgIcon none;
    switch (status.m_value) {
    case OperatorPresenceStatus::Online:
        return presenceOnline;
    case OperatorPresenceStatus::Away:
        return presenceAway;
    case OperatorPresenceStatus::Offline:
        return presenceOffline;
    }
    return none;
}

} // namespace operator_list_view_impl
