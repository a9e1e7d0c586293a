#pragma once

#include "qtaux_mstyle/mstyle.h"

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QStyleFactory>

// The console's style over Fusion, installed once for the whole suite, as the
// application installs it over the platform style.
inline QStyle* installedStyle()
{
    static QStyle* style = [] {
        QStyle* s = MStyle::createInstance(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setStyle(s);
        return s;
    }();
    return style;
}

inline QImage transparentImage(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

inline bool sameRgb(const QColor& a, const QColor& b, int tolerance = 2)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
        && std::abs(a.blue() - b.blue()) <= tolerance;
}
