/*
 * Gives the text layout the size of an emoticon object and paints it. Both steps read the emoticon
 * from the object's format, so they work only for formats filled by
 * EmoticonUtilsImpl::setEmoticonFormat(). The image itself comes from the shared renderer.
 */
#include "impl/emoticontextobject.h"

#include "emoticon.h"
#include "emoticonconfig.h"
#include "emoticonrenderer.h"
#include "impl/emoticonutilsimpl.h"

#include "qtaux_gui/typography.h"

#include <QAbstractTextDocumentLayout>
#include <QDebug>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QTextDocument>

#include <cmath>

namespace emoticons_impl {

EmoticonTextObject* EmoticonTextObject::instance()
{
    // Despite the name, each call creates another object.
    return new EmoticonTextObject(QCoreApplication::instance());
}

EmoticonTextObject::EmoticonTextObject(QObject* parent)
    : QObject(parent)
{ }

QSizeF EmoticonTextObject::intrinsicSize(QTextDocument*, int, const QTextFormat& format)
{
    const Emoticon* emoticon = EmoticonUtilsImpl::extractEmoticon(format);
    if (!emoticon) {
        qCritical().nospace().noquote() << "Can't extract Emoticon from QTextFormat: " << format;
        return QSizeF(0, 0);
    }
    const QFont font = format.toCharFormat().font();
    if (EmoticonConfig::instance()->emoticonsSource() == 1) {
        // Glyphs of the emoji font need not be square, so the character is measured instead of
        // assuming the line height.
        const QRectF bounds = QFontMetricsF(Typography::emojiFont(font)).boundingRect(emoticon->unicode());
        return QSizeF(bounds.width(), bounds.height() + 2);
    }
    // One line high, and two pixels of air on each side of square artwork.
    const qreal h = QFontMetricsF(font).height();
    return QSizeF(h + 4, h);
}

void EmoticonTextObject::drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document, int, const QTextFormat& format)
{
    const Emoticon* emoticon = EmoticonUtilsImpl::extractEmoticon(format);
    if (!emoticon) {
        qCritical().nospace().noquote() << "Can't extract Emoticon from QTextFormat: " << format;
        return;
    }
    // The layout's paint device knows the pixel ratio of the screen it is shown on; the
    // application's ratio is the fallback.
    const QPaintDevice* device = document && document->documentLayout() ? document->documentLayout()->paintDevice() : nullptr;
    const qreal ratio = device ? device->devicePixelRatio() : qGuiApp->devicePixelRatio();

    // Rounded down so that the image is not taller than the rectangle: 18.5 high at ratio 1.5 is
    // 27.75, giving 27 pixels.
    const int pixelSize = int(std::floor(rect.height() * ratio));
    QImage image = EmoticonRenderer::instance()->render(emoticon, pixelSize);
    image.setDevicePixelRatio(ratio);

    // Back to logical units for centring: 27 / 1.5 = 18, so in a 22.5 wide rectangle the image
    // starts 2.25 from the left.
    const QSizeF logical(std::lround(image.width() / ratio), std::lround(image.height() / ratio));
    const QPointF topLeft = rect.topLeft() + QPointF((rect.width() - logical.width()) / 2, (rect.height() - logical.height()) / 2);
    painter->drawImage(topLeft, image);
}

} // namespace emoticons_impl
