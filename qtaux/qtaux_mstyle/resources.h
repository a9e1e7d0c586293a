#pragma once

#include "qtaux_gui/svgicon.h"

#include <QColor>
#include <QHash>
#include <QImage>

namespace mstyle_impl {

/// The style's own artwork, from the bundle "mstyle_impl", loaded on first use.
class Resources
{
public:
    static Resources* global();

    const SvgIcon& checkMark() const { return m_checkMark; }
    enum class Tint
    {
        /// HslFilter(0, 0, 0, colour) over the rendering.
        Recolour,
        /// The colour painted over the rendering in CompositionMode_SourceIn.
        SourceIn,
    };

    /// The check mark at `deviceSize` pixels in one colour, with the device
    /// pixel ratio set. Every checked cell of a list asks on every paint, so
    /// each size, ratio, colour and tint is rendered once.
    QImage tintedCheckMark(const QSize& deviceSize, double devicePixelRatio, const QColor& color, Tint tint);

    struct TintKey
    {
        QSize size;
        double devicePixelRatio;
        QRgb color;
        Tint tint;
        bool operator==(const TintKey&) const = default;
    };

private:
    Resources();

    SvgIcon m_checkMark;
    QHash<TintKey, QImage> m_tintedCheckMarks;
};

size_t qHash(const Resources::TintKey& key, size_t seed = 0);

} // namespace mstyle_impl
