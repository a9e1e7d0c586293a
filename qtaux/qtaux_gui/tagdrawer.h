#pragma once

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>

/// Draws a rounded tag (a counter or label badge, optionally with a picture)
/// into an image; sizes are in device pixels.
class TagDrawer
{
public:
    TagDrawer();

    void setHeight(int height);
    void setMaxWidth(int maxWidth);
    void setMarginSize(int marginSize);
    void setStrokeSize(int strokeSize);
    void setShadowSize(int shadowSize);
    void setText(const QString& text);
    void setTextColor(const QColor& textColor);

    const QImage& textImage() const;
    QImage toImage() const;

    QColor backgroundColor = QColor(0x41, 0x9F, 0xD9);
    QImage image;
    QByteArray svg;
    QColor strokeColor = Qt::white;
    QColor shadowColor = Qt::black;
    QFont font;

private:
    int inset() const;

    int m_height = 64;
    int m_maxWidth = -1;
    int m_marginSize = 0;
    int m_strokeSize = 2;
    int m_shadowSize = 3;
    QString m_text;
    QColor m_textColor = Qt::white;
    mutable QImage m_textImage;
};
