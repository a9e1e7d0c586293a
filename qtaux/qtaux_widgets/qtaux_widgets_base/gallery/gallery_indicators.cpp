// The animated indicators in the screenshot gallery: the progress wheel shown
// while connecting and the typing dots of a room.

#include "screenshot_gallery/gallery.h"

#include "qtaux_gui/dpiinfo.h"
#include "qtaux_widgets_base/mlabel.h"
#include "qtaux_widgets_base/progressspinner.h"
#include "qtaux_widgets_base/typingindicator.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

[[maybe_unused]] const bool spinner = gallery::registerState(TALVORA_GALLERY, "progress_spinner", [](QWidget* host) {
    const DpiInfo dpi(host);
    auto* row = new QHBoxLayout;
    row->setSpacing(dpi.dipToLogicalX(12));
    auto* wheel = new ProgressSpinner(host);
    wheel->setFixedSize(dpi.dipToLogicalSize(48));
    auto* small = new ProgressSpinner(host);
    small->setFixedSize(dpi.dipToLogicalSize(20));
    row->addWidget(wheel);
    row->addWidget(small, 0, Qt::AlignVCenter);
    row->addWidget(new MLabel(QStringLiteral("Connecting to the chat server..."), host), 1, Qt::AlignVCenter);
    static_cast<QVBoxLayout*>(host->layout())->addLayout(row);
    return host;
});

[[maybe_unused]] const bool typing = gallery::registerState(TALVORA_GALLERY, "typing_dots", [](QWidget* host) {
    const DpiInfo dpi(host);
    auto* layout = static_cast<QVBoxLayout*>(host->layout());
    for (const QColor& color : { QColor(), QColor(0x2E, 0x9E, 0x5B) }) {
        auto* row = new QHBoxLayout;
        auto* dots = new TypingIndicator(host);
        dots->setColor(color);
        dots->setFixedSize(dpi.dipToLogicalX(30), dots->heightForWidth(dpi.dipToLogicalX(30)));
        row->addWidget(dots, 0, Qt::AlignVCenter);
        auto* label = new MLabel(color.isValid() ? QStringLiteral("Visitor is typing") : QStringLiteral("Anna is typing"), host);
        label->setTextContrastLevel(1);
        row->addWidget(label, 1, Qt::AlignVCenter);
        layout->addLayout(row);
    }
    auto* large = new TypingIndicator(host);
    large->setFixedSize(dpi.dipToLogicalX(60), large->heightForWidth(dpi.dipToLogicalX(60)));
    layout->addWidget(large);
    host->setMinimumWidth(260);
    return host;
});

} // namespace
