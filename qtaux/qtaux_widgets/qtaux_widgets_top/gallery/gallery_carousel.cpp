// The carousel in the screenshot gallery: a page under its title bar, and a
// frame half way through a slide to the next page.

#include "screenshot_gallery/gallery.h"

#include "qtaux_widgets_base/mbutton.h"
#include "qtaux_widgets_base/mcheckbox.h"
#include "qtaux_widgets_base/mlabel.h"
#include "qtaux_widgets_top/src/carousel/carouselwidget.h"
#include "qtaux_widgets_top/src/carousel/carouselwidgettitlebar.h"
#include "qtaux_widgets_top/src/carousel/carouselwidgettransitionanimator.h"

#include <QVBoxLayout>

namespace {

// Builds one page without a parent: a heading, a check box for each option, and a stretch that
// keeps them at the top. It fills its own background.
QWidget* page(const QString& heading, const QStringList& options)
{
    auto* page = new QWidget;
    page->setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(16, 12, 16, 12);
    auto* title = new MLabel(heading, page);
    layout->addWidget(title);
    for (const QString& option : options)
        layout->addWidget(new MCheckBox(option, page));
    layout->addStretch(1);
    return page;
}

// Fills a carousel with three pages, at index 0 to 2, and puts it into the host's layout. The host
// must already have a layout, since it is used here without a check.
CarouselWidget* carouselIn(QWidget* host)
{
    host->setMinimumSize(560, 320);
    auto* carousel = new CarouselWidget(host);
    carousel->setTitleBar(new CarouselWidgetTitleBar(carousel));
    carousel->setWindowTitle(QStringLiteral("Options"));
    carousel->addWidget(page(QStringLiteral("Notifications"),
        { QStringLiteral("Play a sound when a visitor calls"), QStringLiteral("Show a notification for new messages"),
            QStringLiteral("Flash the window while a chat waits") }));
    carousel->addWidget(page(QStringLiteral("Chat window"),
        { QStringLiteral("Send with Return"), QStringLiteral("Show typing notices"), QStringLiteral("Show the visitor's page") }));
    carousel->addWidget(page(QStringLiteral("Spelling"), { QStringLiteral("Check spelling as you type") }));
    host->layout()->addWidget(carousel);
    return carousel;
}

// The initialiser of this constant does the registration, during static initialisation; the value
// itself is not read. The same holds for the state below.
[[maybe_unused]] const bool titleBar = gallery::registerState(TALVORA_GALLERY, "carousel_title_bar", [](QWidget* host) {
    CarouselWidget* carousel = carouselIn(host);
    // Index 1 is "Chat window", the middle page, which has a neighbour on both sides.
    carousel->setCurrentWidget(carousel->widget(1));
    return host;
});

[[maybe_unused]] const bool midSlide = gallery::registerState(TALVORA_GALLERY, "carousel_mid_slide", [](QWidget* host) {
    CarouselWidget* carousel = carouselIn(host);
    // The host gets its size and is shown before the slide starts, so that the carousel is laid
    // out when the animator begins.
    host->adjustSize();
    host->show();
    carousel->slideForward();
    // Holds the slide at two fifths of its frames, so the picture does not depend on timing. The
    // multiplication comes first: in integers, 2 / 5 alone would be 0. With 30 frames, for
    // example, it would give frame 12.
    for (QObject* child : carousel->children()) {
        if (auto* animator = dynamic_cast<CarouselWidgetTransitionAnimator*>(child))
            animator->freezeAt(CarouselWidgetTransitionAnimator::FrameCount * 2 / 5);
    }
    return host;
});

} // namespace
