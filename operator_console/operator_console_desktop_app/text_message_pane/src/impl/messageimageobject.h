#pragma once

#include <QObject>
#include <QTextObjectInterface>

class QTextDocument;

namespace text_message_pane_impl {

/// Draws a message document's images from its image resources only. The
/// toolkit's own drawing reads an image that has no picture from the local
/// file its name points at; a message names its images, so that would let
/// it show the operator's files. An image without a picture takes no room.
class MessageImageObject : public QObject, public QTextObjectInterface
{
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    /// Draws the document's images from now on, in every layout it gets,
    /// from the layout's first pass.
    static void prepareDocument(QTextDocument* document);

    QSizeF intrinsicSize(QTextDocument* document, int position, const QTextFormat& format) override;
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document, int position, const QTextFormat& format) override;

private:
    MessageImageObject() = default;
};

} // namespace text_message_pane_impl
