// The screen snipping widget with a selection over a made-up desktop, and the
// box that tells that the screen recording permission is missing.

#include "screenshot_gallery/gallery.h"

#include "qtaux_widgets_base/mlabel.h"
#include "qtaux_widgets_top/src/screen_snipping/screensnippingdisabledmessagebox.h"
#include "qtaux_widgets_top/src/screen_snipping/screensnippingwidget.h"

#include <QCoreApplication>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace {

/// A made-up desktop: a gradient with a window and some text on it.
QPixmap fixedDesktop(const QSize& size)
{
    QPixmap pixmap(size);
    QPainter painter(&pixmap);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, QColor(0x2e, 0x5a, 0x88));
    gradient.setColorAt(1, QColor(0x7a, 0x3e, 0x6e));
    // The gradient has to cover the whole pixmap: Qt creates it with undefined contents, which
    // would otherwise show around the window.
    painter.fillRect(pixmap.rect(), gradient);
    const QRect window(60, 50, 320, 190);
    painter.fillRect(window, QColor(0xf4, 0xf4, 0xf4));
    painter.fillRect(QRect(window.topLeft(), QSize(window.width(), 24)), QColor(0xd8, 0xd8, 0xd8));
    painter.setPen(Qt::black);
    // The text area starts 36 below the window's top, so 12 under the 24 high title strip, and
    // keeps 12 free on the other sides: 296 by 142 at (72, 86).
    painter.drawText(window.adjusted(12, 36, -12, -12), Qt::TextWordWrap,
        QStringLiteral("Order 10442 shipped on Monday. The tracking number is in the confirmation e-mail."));
    return pixmap;
}

// The constant exists for its initialiser, which registers the lambda under the state's name
// during static initialisation.
[[maybe_unused]] const bool snipping = gallery::registerState(TALVORA_GALLERY, "snipping_selection", [](QWidget* host) {
    const QSize size(480, 300);
    // Picture, rectangle and widget share one size, so widget coordinates match desktop
    // coordinates.
    auto* widget = new ScreenSnippingWidget(fixedDesktop(size), QRect(QPoint(0, 0), size), host);
    widget->setFixedSize(size);
    gallery::layoutOf(host)->addWidget(widget);
    // A press at (40, 70) and a move to (300, 160) play a drag across 260 by 90. No release
    // follows, so the drag is still under way when the lambda returns.
    for (const auto& [type, position] :
        { std::pair { QEvent::MouseButtonPress, QPoint(40, 70) }, std::pair { QEvent::MouseMove, QPoint(300, 160) } }) {
        // sendEvent delivers at once and takes no ownership, so the event can live on the stack.
        QMouseEvent event(type, position, widget->mapToGlobal(QPointF(position)), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &event);
    }
    return host;
});

[[maybe_unused]] const bool permissionBox = gallery::registerState(TALVORA_GALLERY, "feature_disabled_box", [](QWidget* host) {
    host->setMinimumSize(640, 300);
    gallery::layoutOf(host)->addWidget(new MLabel(QStringLiteral("Chat with Ana Lima"), host));
    gallery::layoutOf(host)->addStretch(1);
    ScreenSnippingDisabledMessageBox::popup(ScreenSnippingDisabledMessageBox::permissionNotGrantedHtml(), host);
    return host;
});

} // namespace
