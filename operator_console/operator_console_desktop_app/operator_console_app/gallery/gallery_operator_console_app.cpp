// The application in the screenshot gallery: the box a second start shows
// and the box that applies a new display language.

#include "screenshot_gallery/gallery.h"

#include "operator_console_app/src/impl/displaylanguagemanager.h"
#include "operator_console_app/src/impl/showprofilemanagermessagebox.h"

#include <QLayout>

namespace {

[[maybe_unused]] const bool alreadyRunningState = gallery::registerState("operator_console_app", "already-running-box", [](QWidget* host) {
    auto* box = new operator_console_app_impl::ShowProfileManagerMessageBox();
    box->setParent(host, Qt::Widget);
    host->layout()->addWidget(box);
    return host;
});

[[maybe_unused]] const bool restartBoxState = gallery::registerState("operator_console_app", "restart-box", [](QWidget* host) {
    auto* box = new operator_console_app_impl::RestartForNewDisplayLanguageDialog(host);
    box->setWindowFlags(Qt::Widget);
    host->layout()->addWidget(box);
    return host;
});

} // namespace
