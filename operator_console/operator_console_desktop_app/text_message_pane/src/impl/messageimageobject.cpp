/*
 * Replaces the way a text document measures and draws its images. prepareDocument() registers one
 * shared handler with the document's layout; the layout then calls intrinsicSize() to reserve room
 * and drawObject() to paint. Both look the picture up through shownImage(), so they agree on
 * whether there is one.
 */
#include "text_message_pane/src/impl/messageimageobject.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTextDocument>
#include <QTextFormat>
#include <QUrl>

namespace text_message_pane_impl {

namespace {

// A resource that is neither a QImage nor a QPixmap counts as no picture and gives a null image.
QImage shownImage(const QTextDocument* document, const QTextFormat& format)
{
    const QVariant resource = document->resource(QTextDocument::ImageResource, QUrl(format.toImageFormat().name()));
    if (resource.typeId() == QMetaType::QImage)
        return resource.value<QImage>();
    if (resource.typeId() == QMetaType::QPixmap)
        return resource.value<QPixmap>().toImage();
    return QImage();
}

} // namespace

void MessageImageObject::prepareDocument(QTextDocument* document)
{
    // Holds no data of its own, so one object can serve all documents, and as a static it outlives
    // their layouts.
    static MessageImageObject instance;
    // A new layout is announced before it lays anything out. Asking the
    // document for its layout would make one, so the layout is found among
    // its children; there is none while the document is being filled.
    const auto registerWithLayout = [document] {
        if (auto* layout = document->findChild<QAbstractTextDocumentLayout*>(QString(), Qt::FindDirectChildrenOnly))
            layout->registerHandler(QTextFormat::ImageObject, &instance);
    };
    QObject::connect(document, &QTextDocument::documentLayoutChanged, document, registerWithLayout);
    // Covers a layout that already exists, for which no signal will come.
    registerWithLayout();
}

QSizeF MessageImageObject::intrinsicSize(QTextDocument* document, int, const QTextFormat& format)
{
    const QImage image = shownImage(document, format);
    if (image.isNull())
        return QSizeF(0, 0);
    const QTextImageFormat imageFormat = format.toImageFormat();
    // Both sides must be given; with only one of them the picture's own size is used.
    if (imageFormat.hasProperty(QTextFormat::ImageWidth) && imageFormat.hasProperty(QTextFormat::ImageHeight))
        return QSizeF(imageFormat.width(), imageFormat.height());
    // A picture 200 pixels wide with a ratio of 2 takes 100 units.
    return image.deviceIndependentSize();
}

void MessageImageObject::drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document, int, const QTextFormat& format)
{
    const QImage image = shownImage(document, format);
    if (image.isNull())
        return;
    // The painter is shared with the rest of the document, so the changed hint must not leak into
    // what is drawn next.
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(rect, image);
    painter->restore();
}

} // namespace text_message_pane_impl
