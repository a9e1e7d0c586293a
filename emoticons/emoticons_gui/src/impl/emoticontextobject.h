#pragma once

#include <QObject>
#include <QTextObjectInterface>

namespace emoticons_impl {

/// Lays out and draws the emoticon objects of a document inline, one line high.
class EmoticonTextObject : public QObject, public QTextObjectInterface
{
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    /// A new handler, owned by the application object so that it outlives every document.
    static EmoticonTextObject* instance();

    QSizeF intrinsicSize(QTextDocument* document, int posInDocument, const QTextFormat& format) override;
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document, int posInDocument, const QTextFormat& format) override;

private:
    explicit EmoticonTextObject(QObject* parent);
};

} // namespace emoticons_impl
