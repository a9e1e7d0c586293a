/*
 * Provides the shared application icon, created on the first call of Resources::global().
 */
#include "operator_console_app/src/impl/resources.h"

// Q_INIT_RESOURCE must be used outside any namespace.
static void initOperatorConsoleAppResources()
{
    Q_INIT_RESOURCE(operator_console_app);
}

namespace operator_console_app_impl {

const Resources& Resources::global()
{
    static const Resources instance;
    return instance;
}

Resources::Resources()
{
    // The compiled-in resources must be registered before a ":/" path is opened.
    initOperatorConsoleAppResources();
    applicationIcon = QIcon(QStringLiteral(":/operator_console_app/operator_console_app.ico"));
}

} // namespace operator_console_app_impl
