// The in-window layers in the screenshot gallery: the dimming overlay with its
// close button, a pop-up box of two sections and the info button's bubble.

#include "screenshot_gallery/gallery.h"

#include "qtaux_widgets_base/infobutton.h"
#include "qtaux_widgets_base/mbutton.h"
#include "qtaux_widgets_base/mlabel.h"
#include "qtaux_widgets_base/mmessagebox.h"
#include "qtaux_widgets_base/overlaywidget.h"
#include "qtaux_widgets_base/popupbox.h"

#include <QHBoxLayout>
#include <QTimer>
#include <QVBoxLayout>

namespace {

/// Something for the layers to lie over: a few lines of a window.
void fillWindow(QWidget* host)
{
    host->setMinimumSize(560, 360);
    for (const char* line : { "Visitors on the site: 12", "Chats waiting: 2", "Operators online: 4" }) {
        auto* label = new MLabel(QString::fromUtf8(line), host);
        host->layout()->addWidget(label);
    }
    static_cast<QVBoxLayout*>(host->layout())->addStretch(1);
}

[[maybe_unused]] const bool overlay = gallery::registerState(TALVORA_GALLERY, "overlay_close_button", [](QWidget* host) {
    fillWindow(host);
    // A confirmation as the views host them: the action that ends the chat
    // in red, staying the default.
    auto* box = new MMessageBox;
    box->setHtml(QStringLiteral("<b>Leave the chat?</b><br>The visitor will see that you have left."));
    auto* leave = new MButton(QStringLiteral("Leave"), nullptr);
    leave->setDestructive(true);
    box->setButtons({ leave, new MButton(QStringLiteral("Cancel"), nullptr) });
    OverlayWidget::showNeatly(box, host);
    return host;
});

[[maybe_unused]] const bool popupBox = gallery::registerState(TALVORA_GALLERY, "popup_box_two_sections", [](QWidget* host) {
    fillWindow(host);
    auto* box = new PopupBox(host);
    auto* layout = new QVBoxLayout(box);
    layout->setSpacing(8);
    for (const QStringList& lines : { QStringList { QStringLiteral("Accept the chat"), QStringLiteral("Invite a colleague") },
             QStringList { QStringLiteral("Block the address"), QStringLiteral("Close") } }) {
        auto* section = new PopupBoxSection(box);
        auto* column = new QVBoxLayout(section);
        column->setContentsMargins(12, 8, 12, 8);
        for (const QString& line : lines)
            column->addWidget(new MLabel(line, section));
        layout->addWidget(section);
    }
    box->setCenterAligned(true);
    box->popupIn(host);
    return host;
});

[[maybe_unused]] const bool bubble = gallery::registerState(TALVORA_GALLERY, "info_bubble", [](QWidget* host) {
    host->setMinimumSize(560, 300);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(new MLabel(QStringLiteral("Idle time before Away"), host));
    auto* button = new InfoButton(QStringLiteral("After this many minutes without a key press or a mouse move the console sets "
                                                 "your status to <b>Away</b>. See <a href=\"https://example.com/help\">the help "
                                                 "page</a> for more."),
        host);
    row->addWidget(button);
    static_cast<QVBoxLayout*>(host->layout())->addStretch(1);
    static_cast<QVBoxLayout*>(host->layout())->addLayout(row);
    QTimer::singleShot(0, button, &InfoButton::onClicked);
    return host;
});

} // namespace
