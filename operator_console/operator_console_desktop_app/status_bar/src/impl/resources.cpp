#include "status_bar/src/impl/resources.h"

// Q_INIT_RESOURCE must be used outside any namespace.
static void initStatusBarResources()
{
    Q_INIT_RESOURCE(status_bar);
}

namespace status_bar_impl {

const Resources& Resources::global()
{
    static const Resources instance;
    return instance;
}

Resources::Resources()
{
    initStatusBarResources();
    lockIcon.load(QStringLiteral(":/status_bar/lock-icon.svg"));
}

} // namespace status_bar_impl
