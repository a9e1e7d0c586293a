/*
 * Renders an SVG into pixmaps on demand and recolours it by icon mode when the drawing holds
 * nothing but greys. paint() and pixmap() both end in scaledPixmap(), which picks the mode's
 * colour, looks for a finished rendering and otherwise draws, tints and stores one. The parsed
 * document, the grey decision and the stored pixmaps sit in one IconData shared between clones.
 * Invalid SVG data gives an engine that reports itself null and yields empty pixmaps.
 */
#include "qtaux_gui/svgiconengine.h"

#include "qtaux_gui/hslfilter.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_gui/recentvalues.h"
#include "qtaux_gui/rounding.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDebug>
#include <QPainter>
#include <QSvgRenderer>

namespace {

// Sizes times the modes' colours times the palettes of a light and a dark window.
constexpr int MaxPixmapsPerIcon = 16;

} // namespace

struct SvgIconEngine::IconData
{
    enum class Grey
    {
        Unknown,
        No,
        Yes,
    };

    // The pixels depend on nothing else: the colour is that of a grey icon's
    // mode in its palette, and none for coloured artwork.
    struct Request
    {
        // In logical pixels. 16x16 at scale 2.0 and 32x32 at 1.0 have equal pixel counts but are
        // separate entries, as their pixmaps carry different device pixel ratios.
        QSize size;
        qreal scale;
        QRgb colour;
        bool operator==(const Request&) const = default;
    };

    std::unique_ptr<QSvgRenderer> renderer;
    // Becomes null by itself when the palette is destroyed; scaledPixmap() then falls back to the
    // application-wide one.
    QPointer<MPalette> palette;
    QString key;
    Grey grey = Grey::Unknown;
    RecentValues<Request, QPixmap, MaxPixmapsPerIcon> pixmaps;
};

SvgIconEngine::SvgIconEngine(const QByteArray& data, MPalette* palette)
    : m_data(std::make_shared<IconData>())
{
    m_data->renderer = std::make_unique<QSvgRenderer>(data);
    m_data->palette = palette;
    if (m_data->renderer->isValid()) {
        m_data->renderer->setAspectRatioMode(Qt::KeepAspectRatio);
        // One Latin-1 character per digest byte: short, and equal bytes give equal keys.
        m_data->key = QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Md5));
    } else {
        m_data->key = QStringLiteral("NULL");
    }
}

SvgIconEngine::SvgIconEngine(std::shared_ptr<IconData> data)
    : m_data(std::move(data))
{ }

SvgIconEngine::~SvgIconEngine() = default;

void SvgIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state)
{
    const qreal ratio = painter->device() != nullptr ? painter->device()->devicePixelRatioF() : 1.0;
    painter->drawPixmap(rect, scaledPixmap(rect.size(), mode, state, ratio));
}

QSize SvgIconEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State)
{
    if (!m_data->renderer->isValid())
        return size;
    // A 48x24 drawing asked for at 32x32 reports 32x16.
    return m_data->renderer->defaultSize().scaled(size, Qt::KeepAspectRatio);
}

QPixmap SvgIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    return scaledPixmap(size, mode, state, 1.0);
}

void SvgIconEngine::addPixmap(const QPixmap&, QIcon::Mode, QIcon::State)
{
    qCritical() << "SvgIconEngine::addPixmap is not supported";
}

void SvgIconEngine::addFile(const QString&, const QSize&, QIcon::Mode, QIcon::State)
{
    qCritical() << "SvgIconEngine::addFile is not supported";
}

QString SvgIconEngine::key() const
{
    return m_data->key;
}

QIconEngine* SvgIconEngine::clone() const
{
    // The clone takes the same IconData, so a pixmap rendered through one engine is found by the
    // other.
    return new SvgIconEngine(m_data);
}

bool SvgIconEngine::read(QDataStream&)
{
    qCritical() << "SvgIconEngine::read is not supported";
    return false;
}

bool SvgIconEngine::write(QDataStream&) const
{
    qCritical() << "SvgIconEngine::write is not supported";
    return false;
}

QList<QSize> SvgIconEngine::availableSizes(QIcon::Mode, QIcon::State)
{
    return {};
}

QString SvgIconEngine::iconName()
{
    return QString();
}

bool SvgIconEngine::isNull()
{
    return !m_data->renderer->isValid();
}

QPixmap SvgIconEngine::scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal scale)
{
    if (!m_data->renderer->isValid())
        return QPixmap();
    const MPalette* palette = m_data->palette ? m_data->palette.data() : MPalette::instance(QCoreApplication::instance());
    QColor color;
    switch (mode) {
    case QIcon::Disabled:
        color = palette->text(2);
        break;
    case QIcon::Selected:
        color = palette->qpalette().color(QPalette::HighlightedText);
        break;
    case QIcon::Normal:
    case QIcon::Active:
        color = palette->text(0);
        break;
    }

    // Until a first rendering settles the grey question, the colour part of the key is unknown and
    // no lookup is possible. Coloured artwork uses 0 there, so one pixmap serves the different
    // modes and palettes.
    if (m_data->grey != IconData::Grey::Unknown) {
        const IconData::Request request { size, scale, m_data->grey == IconData::Grey::Yes ? color.rgba() : 0 };
        if (const QPixmap* rendered = m_data->pixmaps.find(request))
            return *rendered;
    }

    // Device pixels: a size of 15 at scale 1.5 is 22.5 and becomes 23.
    QImage image(qtaux_gui_impl::roundHalfAwayFromZero(size.width() * scale), qtaux_gui_impl::roundHalfAwayFromZero(size.height() * scale),
        QImage::Format_ARGB32_Premultiplied);
    // A new QImage has uninitialised pixels, and the drawing need not cover the whole area.
    image.fill(0);
    // Set before painting, so that the painter works in logical coordinates and the target below
    // is `size` itself.
    image.setDevicePixelRatio(scale);
    {
        QPainter painter(&image);
        m_data->renderer->render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    }

    // Judged on the untinted pixels, so this has to stay ahead of the filter.
    if (m_data->grey == IconData::Grey::Unknown)
        m_data->grey = image.isGrayscale() ? IconData::Grey::Yes : IconData::Grey::No;
    const bool grey = m_data->grey == IconData::Grey::Yes;
    if (grey)
        image = HslFilter(0, 0, 0, color).apply(image);
    const QPixmap pixmap = QPixmap::fromImage(image);
    // The key must be built as in the lookup above, or the pixmap would not be found again.
    m_data->pixmaps.insert({ size, scale, grey ? color.rgba() : 0 }, pixmap);
    return pixmap;
}

void SvgIconEngine::virtual_hook(int id, void* data)
{
    QIconEngine::virtual_hook(id, data);
}
