/*
 * Renders the check mark in a given size and colour and keeps the result for later paints. The
 * single instance registers the bundle and loads the drawing once; tintedCheckMark renders and
 * tints only when its key is not found.
 */
#include "qtaux_mstyle/resources.h"

#include "qtaux_gui/hslfilter.h"

#include <QPainter>

// Outside any namespace: Q_INIT_RESOURCE must not be called from one.
static void initStyleResources()
{
    Q_INIT_RESOURCE(mstyle_impl);
}

namespace mstyle_impl {

namespace {

// Colours and sizes seen in one session are few; the bound only guards
// against a pathological caller.
constexpr int MaxTintedCheckMarks = 256;

} // namespace

Resources::Resources()
{
    // Registers the bundle; before that its path cannot be opened.
    initStyleResources();
    m_checkMark = SvgIcon::fromFile(QStringLiteral(":/mstyle_impl/check-mark.svg"));
}

Resources* Resources::global()
{
    static Resources resources;
    return &resources;
}

QImage Resources::tintedCheckMark(const QSize& deviceSize, double devicePixelRatio, const QColor& color, Tint tint)
{
    const TintKey key { deviceSize, devicePixelRatio, color.rgba(), tint };
    auto found = m_tintedCheckMarks.constFind(key);
    if (found != m_tintedCheckMarks.constEnd())
        return found.value();
    QImage image = m_checkMark.toImage(deviceSize, Qt::IgnoreAspectRatio);
    if (tint == Tint::Recolour) {
        image = HslFilter(0, 0, 0, color).apply(image);
    } else {
        QPainter painter(&image);
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(image.rect(), color);
    }
    image.setDevicePixelRatio(devicePixelRatio);
    // The whole cache is dropped before the new entry goes in, so it never holds more than 256.
    if (m_tintedCheckMarks.size() >= MaxTintedCheckMarks)
        m_tintedCheckMarks.clear();
    m_tintedCheckMarks.insert(key, image);
    return image;
}

size_t qHash(const Resources::TintKey& key, size_t seed)
{
    // Covers the fields that TintKey's == compares; a field added there belongs here too.
    return qHashMulti(seed, key.size.width(), key.size.height(), key.devicePixelRatio, key.color, int(key.tint));
}

} // namespace mstyle_impl
