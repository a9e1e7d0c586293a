// The date dialog, and the zoom and font widget with the font family dialog,
// in the screenshot gallery.

#include "screenshot_gallery/gallery.h"

#include "qtaux_widgets_base/mlabel.h"
#include "qtaux_widgets_top/src/date_input/dateinputdialog.h"
#include "qtaux_widgets_top/src/date_input/mdateedit.h"
#include "qtaux_widgets_top/src/font_selection/fontpickerwidget.h"
#include "qtaux_widgets_top/src/font_selection/selectfontfamilydialog.h"
#include "qtaux_widgets_top/src/font_selection/zoomandfontwidget.h"

#include <QThreadPool>
#include <QVBoxLayout>

namespace {

// Registers the state while static objects are initialised, as the other two constants do; the
// lambda fills the host it is given and returns it.
[[maybe_unused]] const bool dateDialog = gallery::registerState(TALVORA_GALLERY, "date_dialog", [](QWidget* host) {
    host->setMinimumSize(560, 360);
    auto* edit = new MDateEdit(host);
    // A fixed date keeps the picture the same on every run; today's date would change it daily.
    // 2019 is no leap year, so this is the last day of its February.
    edit->setDate(QDate(2019, 2, 28));
    gallery::layoutOf(host)->addWidget(new MLabel(QStringLiteral("Contract start"), host));
    gallery::layoutOf(host)->addWidget(edit);
    gallery::layoutOf(host)->addStretch(1);
    // Opened last, when the edit already has its date and its place in the layout.
    edit->popupDateInputDialog();
    return host;
});

[[maybe_unused]] const bool zoomAndFont = gallery::registerState(TALVORA_GALLERY, "zoom_and_font", [](QWidget* host) {
    host->setMinimumWidth(420);
    gallery::layoutOf(host)->addWidget(new MLabel(QStringLiteral("Message text size and font"), host));
    auto* widget = new ZoomAndFontWidget(host);
    // A fixed zoom, so that the picture does not hang on the widget's initial value.
    widget->setZoomPercent(125);
    gallery::layoutOf(host)->addWidget(widget);
    return host;
});

[[maybe_unused]] const bool fontDialog = gallery::registerState(TALVORA_GALLERY, "font_family_dialog", [](QWidget* host) {
    host->setMinimumSize(960, 560);
    auto* picker = new FontPickerWidget(host);
    gallery::layoutOf(host)->addWidget(picker);
    gallery::layoutOf(host)->addStretch(1);
    // Calls the click handler directly, so no mouse event is needed to open the font family
    // dialog.
    picker->onClicked();
    // The previews are drawn on the pool: let them all arrive before the picture.
    QThreadPool::globalInstance()->waitForDone();
    return host;
});

} // namespace
