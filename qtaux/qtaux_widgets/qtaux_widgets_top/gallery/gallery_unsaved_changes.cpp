// The unsaved-changes box in the screenshot gallery, over an edited window.

#include "screenshot_gallery/gallery.h"

#include "qtaux_widgets_base/mcheckbox.h"
#include "qtaux_widgets_base/mlabel.h"
#include "qtaux_widgets_top/src/unsaved_changes/unsavedchangesbox.h"

#include <QVBoxLayout>

namespace {

[[maybe_unused]] const bool box = gallery::registerState("qtaux_widgets_top", "unsaved_changes_box", [](QWidget* host) {
    host->setMinimumSize(560, 360);
    // The cast is unchecked: the host must come with a QVBoxLayout, or the calls below are
    // undefined behaviour.
    auto* layout = static_cast<QVBoxLayout*>(host->layout());
    layout->addWidget(new MLabel(QStringLiteral("Profile"), host));
    auto* name = new MLineEdit(host);
    name->setText(QStringLiteral("Support team (evening shift)"));
    layout->addWidget(name);
    auto* check = new MCheckBox(QStringLiteral("Sign in when the console starts"), host);
    check->setChecked(true);
    layout->addWidget(check);
    // The stretch takes the spare height, so the title, name and check box stay packed at the top.
    layout->addStretch(1);
    auto* box = new UnsavedChangesBox(host);
    // The box pops up last, once the window's contents are in the layout.
    box->popupIn(host);
    return host;
});

} // namespace
