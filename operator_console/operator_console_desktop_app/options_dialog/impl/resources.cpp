#include "options_dialog/impl/resources.h"

// Q_INIT_RESOURCE declares the bundle's init function: outside any namespace.
static void initOptionsDialogResources()
{
    Q_INIT_RESOURCE(options_dialog);
}

namespace options_dialog_impl {

const Resources& Resources::global()
{
    static const Resources globalInstance;
    return globalInstance;
}

Resources::Resources()
{
    initOptionsDialogResources();
    // In the order of the Icon values.
    for (const char* file :
        { "events-icon.svg", "general-icon.svg", "view-icon.svg", "rooms-icon.svg", "login-icon.svg", "diagnostics-icon.svg",
            "network-proxy-icon.svg", "regional-icon.svg", "text-message-pane-icon.svg", "message-input-area-icon.svg" })
        m_icons.append(SvgIcon::fromFile(QStringLiteral(":/options_dialog_impl/") + QLatin1String(file)));
}

} // namespace options_dialog_impl
