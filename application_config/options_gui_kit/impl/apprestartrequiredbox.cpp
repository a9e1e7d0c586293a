/*
 * Fills a menu with the restart text and a single action, and ties the restart-required flag to
 * the menu's lifetime.
 */
#include "options_gui_kit/impl/apprestartrequiredbox.h"

#include "application_config_core/applicationconfig.h"
#include "options_gui_kit/impl/msg.h"
#include "qtaux_core_base/trcommon.h"
#include "qtaux_widgets_base/maction.h"

using options_gui_kit_impl::Msg;

namespace options_widget_impl {

AppRestartRequiredBox::AppRestartRequiredBox(QWidget* parent)
    : MMenu(parent)
    , m_gotItAction(new MAction(TrCommon::gotIt(), this))
{
    setObjectName(QStringLiteral("appRestartRequiredBox"));
    setCenterAligned(true);
    addText(Msg::appRestartIsRequired());
    // The menu goes once its action has triggered.
    addActions({ m_gotItAction }, Qt::Horizontal);
}

AppRestartRequiredBox::~AppRestartRequiredBox()
{
    // Runs however the box ends, also when its parent deletes it, so the global configuration must
    // still exist then.
    ApplicationConfig::global()->setAppRestartRequired(false);
}

} // namespace options_widget_impl
