#pragma once

#include <QImage>
#include <QList>
#include <QPixmap>
#include <QRect>

namespace screen_snipping_impl {

/// The frozen picture of one screen: its geometry in global logical
/// coordinates and its pixels at the screen's device pixel ratio.
struct ScreenPicture
{
    QRect geometry;
    QPixmap pixmap;
    double devicePixelRatio = 1.0;
};

/// True when a normalised selection gives no picture: nothing between its
/// ends, or a single pixel.
bool isEmptySelection(const QRect& selection);

/// The selection's pixels at logical resolution out of the screens that it
/// covers, in their order; black where no screen lies.
QImage composeScreenshot(const QRect& selection, const QList<ScreenPicture>& screens);

} // namespace screen_snipping_impl
