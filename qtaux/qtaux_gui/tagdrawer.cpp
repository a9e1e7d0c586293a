/*
 * Composes a tag from the outside in: a soft shadow, a stroke, the background, an optional picture
 * or SVG, and the text centred on top. toImage() lays these out from the margin, shadow and stroke
 * sizes, and takes the text from textImage(), which renders it when first needed and keeps it in
 * m_textImage. The setters drop that cached text; the public fields do not, so `font` has to be
 * set before textImage() is called. toImage() drops the cache once it is done.
 */
#include "qtaux_gui/tagdrawer.h"

#include "qtaux_gui/imageutil.h"
#include "qtaux_gui/rounding.h"

#include <QDebug>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>

namespace {

constexpr int TagFontWeight = 600;
constexpr int ShadowMaxAlpha = 15;

QImage roundedToHalfHeight(const QImage& picture)
{
    return ImageUtil::roundedImage(picture, qtaux_gui_impl::roundHalfAwayFromZero(picture.height() / 2.0));
}

} // namespace

TagDrawer::TagDrawer()
{
    // Assigning a whole new QFont to `font` replaces this weight too.
    font.setWeight(QFont::Weight(TagFontWeight));
}

void TagDrawer::setHeight(int height)
{
    // A negative height leaves the previous one in place. Zero is accepted, and toImage() then
    // returns a null image.
    if (height < 0) {
        qWarning() << "Wrong height:" << height;
        return;
    }
    m_height = height;
    m_textImage = QImage();
}

void TagDrawer::setMaxWidth(int maxWidth)
{
    m_maxWidth = maxWidth;
    m_textImage = QImage();
}

void TagDrawer::setMarginSize(int marginSize)
{
    m_marginSize = marginSize;
    m_textImage = QImage();
}

void TagDrawer::setStrokeSize(int strokeSize)
{
    m_strokeSize = strokeSize;
    m_textImage = QImage();
}

void TagDrawer::setShadowSize(int shadowSize)
{
    m_shadowSize = shadowSize;
    m_textImage = QImage();
}

void TagDrawer::setText(const QString& text)
{
    m_text = text;
    m_textImage = QImage();
}

void TagDrawer::setTextColor(const QColor& textColor)
{
    m_textColor = textColor;
    m_textImage = QImage();
}

// The text keeps clear of the round ends by a share of the radius.
int TagDrawer::inset() const
{
    const int s = m_shadowSize + m_marginSize + m_strokeSize;
    // With the defaults s is 3 + 0 + 2 = 5, and (32 - 5) / 2.5 = 10.8 is cut to 10: the inset is
    // 15, leaving 64 - 30 = 34 pixels for the text's height.
    return s + static_cast<int>((m_height / 2 - s) / 2.5);
}

const QImage& TagDrawer::textImage() const
{
    if (m_textImage.isNull() && !m_text.isEmpty()) {
        const int textInset = inset();
        m_textImage = ImageUtil::textLineToImage(m_text, font, m_textColor, m_height - 2 * textInset);
        // -1 means no limit. Text that is too wide is shrunk as a picture, so its height shrinks
        // with it.
        if (m_maxWidth != -1) {
            const int width = m_maxWidth - 2 * textInset;
            if (width != -1 && width < m_textImage.width())
                m_textImage = m_textImage.scaledToWidth(width, Qt::SmoothTransformation);
        }
    }
    return m_textImage;
}

QImage TagDrawer::toImage() const
{
    const int s = m_shadowSize + m_marginSize + m_strokeSize;
    // A reference to the cached member, which therefore may be cleared only after the text has
    // been drawn.
    const QImage& text = textImage();
    // A short text still gets a tag as wide as it is high: with the defaults, text 10 wide needs
    // 40 and gets 64.
    const int width = std::max(text.width() + 2 * inset(), m_height);
    QImage result(width, m_height, QImage::Format_ARGB32_Premultiplied);
    if (result.isNull()) {
        m_textImage = QImage();
        return result;
    }
    result.fill(Qt::transparent);
    {
        QPainter painter(&result);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        const QRect whole = result.rect();

        if (shadowColor.isValid() && m_shadowSize > 0) {
            // Each shape is one pixel smaller per side and is painted over the earlier ones, so
            // the shadow deepens inwards. A size of 3 gives the alphas 0, 5 and 10.
            for (int i = 0; i < m_shadowSize; ++i) {
                const int m = m_marginSize + i;
                const QRect rect = whole.adjusted(m, m, -m, -m);
                QColor color = shadowColor;
                color.setAlpha(ShadowMaxAlpha * i / m_shadowSize);
                painter.setPen(color);
                painter.setBrush(color);
                painter.drawRoundedRect(rect, rect.height() / 2, rect.height() / 2);
            }
        }
        // Painted as a full shape; the background drawn over it leaves a ring m_strokeSize wide.
        if (strokeColor.isValid() && m_strokeSize > 0) {
            const int m = m_shadowSize + m_marginSize;
            const QRect rect = whole.adjusted(m, m, -m, -m);
            painter.setPen(Qt::NoPen);
            painter.setBrush(strokeColor);
            painter.drawRoundedRect(rect, rect.height() / 2, rect.height() / 2);
        }
        const QRect inner = whole.adjusted(s, s, -s, -s);
        if (backgroundColor.isValid()) {
            // A transparent background punches a hole in the stroke: the tag becomes a ring.
            if (backgroundColor == QColor(Qt::transparent))
                painter.setCompositionMode(QPainter::CompositionMode_Clear);
            painter.setPen(Qt::NoPen);
            painter.setBrush(backgroundColor);
            painter.drawRoundedRect(inner, inner.height() / 2, inner.height() / 2);
            // Back to normal blending, or the picture and text below would erase as well.
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        }
        // The inner area is empty once the borders use up the height, at s = 32 for a height of
        // 64.
        if (!image.isNull() && !inner.isEmpty()) {
            const QImage picture = image.scaled(inner.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            painter.drawImage(s, s, roundedToHalfHeight(picture));
        }
        if (!svg.isEmpty() && !inner.isEmpty()) {
            QSvgRenderer renderer(svg);
            if (renderer.isValid()) {
                QImage picture(inner.size(), QImage::Format_ARGB32_Premultiplied);
                picture.fill(Qt::transparent);
                {
                    // The scope ends this painter before the picture is read for rounding.
                    QPainter svgPainter(&picture);
                    renderer.render(&svgPainter);
                }
                painter.drawImage(s, s, roundedToHalfHeight(picture));
            }
        }
        if (!text.isNull())
            painter.drawImage((width - text.width()) / 2, (m_height - text.height()) / 2, text);
    }
    m_textImage = QImage();
    return result;
}
