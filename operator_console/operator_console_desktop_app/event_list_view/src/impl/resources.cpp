/*
 * Loads the severity icons once, on first use, and hands them out by severity. The resource bundle
 * is registered before the icons are read from it.
 */
#include "event_list_view/src/impl/resources.h"

// Outside any namespace: Q_INIT_RESOURCE must not be called from one.
static void initInfoPaneResources()
{
    Q_INIT_RESOURCE(info_pane);
}

namespace event_list_view_impl {

const Resources& Resources::global()
{
    static const Resources resources;
    return resources;
}

Resources::Resources()
{
    initInfoPaneResources();
    info = SvgIcon::fromFile(QStringLiteral(":/info_pane/display-events-table/info.svg"));
    warn = SvgIcon::fromFile(QStringLiteral(":/info_pane/display-events-table/warn.svg"));
}

const SvgIcon& Resources::severityIcon(const DisplayEventSeverity& severity) const
{
    // Static because the function returns a reference, which must stay valid after the call.
    static const SvgIcon none;
    switch (severity.m_value) {
    case DisplayEventSeverity::Info:
        return info;
    case DisplayEventSeverity::Warn:
        return warn;
    }
    return none;
}

} // namespace event_list_view_impl
