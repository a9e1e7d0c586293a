/*
 * Decides whether a selection is worth a picture and, if so, paints each screen's share of it into
 * one image.
 */
#include "qtaux_widgets_top/src/screen_snipping/screensnippingcomposition.h"

#include <QPainter>

#include <cmath>

namespace screen_snipping_impl {

bool isEmptySelection(const QRect& selection)
{
    // QRect's bottom right corner is inclusive, so a press and release on the same point give a 1
    // by 1 rectangle that isEmpty() does not catch.
    return selection.isEmpty() || selection.topLeft() == selection.bottomRight();
}

QImage composeScreenshot(const QRect& selection, const QList<ScreenPicture>& screens)
{
    QImage image(selection.size(), QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const ScreenPicture& screen : screens) {
        const QRect part = selection & screen.geometry;
        if (part.isEmpty())
            continue;
        const double ratio = screen.devicePixelRatio;
        // The source is in the pixmap's own pixels: with ratio 2, a screen at x 1920 and a part at
        // x 2000 that is 100 wide, it starts at 160 and is 200 wide, scaled down to 100 when
        // drawn.
        const QRect source(int(std::lround((part.x() - screen.geometry.x()) * ratio)),
            int(std::lround((part.y() - screen.geometry.y()) * ratio)), int(std::lround(part.width() * ratio)),
            int(std::lround(part.height() * ratio)));
        painter.drawPixmap(QRect(part.topLeft() - selection.topLeft(), part.size()), screen.pixmap, source);
    }
    painter.end();
    return image;
}

} // namespace screen_snipping_impl
