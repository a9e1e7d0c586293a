/*
 * Shows an icon beside a text and remembers the source of both. The icon is either a ready image
 * or a drawing that is rendered again in the new colour when the palette changes. The text is kept
 * as it was given, next to the shortened form on display, so that unchanged updates can be skipped
 * and copying yields the whole value.
 */
#include "side_bar/src/impl/roomdetailsinfowidget.h"

#include "side_bar/src/impl/roomdetailstextlabel.h"

#include "qtaux_core_base/outsidetext.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_gui/hslfilter.h"
#include "qtaux_gui/mpalette.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>

namespace side_bar_impl {

RoomDetailsInfoWidget::RoomDetailsInfoWidget(QWidget* parent)
    : QWidget(parent)
    , m_iconLabel(new QLabel(this))
    , m_textLabel(new RoomDetailsTextLabel(this))
{
    m_iconLabel->setObjectName(QStringLiteral("icon"));
    m_textLabel->setObjectName(QStringLiteral("text"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // A fixed box keeps the texts of all rows aligned although their icons differ in width.
    m_iconLabel->setFixedSize(DpiInfo(this).dipToLogical(QSize(16, 16)));
    m_iconLabel->setAlignment(Qt::AlignCenter);
    // Beside the first line of a text that wraps (a user agent), not beside its middle.
    layout->addWidget(m_iconLabel, 0, Qt::AlignTop);
    layout->addWidget(m_textLabel);
    connect(MPalette::instance(this), &MPalette::changed, this, &RoomDetailsInfoWidget::renderSvgIcon);
    clear();
}

void RoomDetailsInfoWidget::setIcon(const QImage& image, int widthInDip)
{
    // Forgets any earlier drawing; otherwise the next palette change would paint it over this
    // image.
    m_svgIcon = SvgIcon();
    if (image.isNull()) {
        m_iconLabel->clear();
        return;
    }
    const DpiInfo dpiInfo(this);
    // Scaled to device pixels: 16 logical pixels at a ratio of 2 give an image 32 wide. Setting
    // the ratio on the result makes it take up 16 again, but sharp.
    QImage scaled = image.scaledToWidth(qRound(dpiInfo.dipToLogicalX(widthInDip) * dpiInfo.devicePixelRatio), Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(dpiInfo.devicePixelRatio);
    m_iconLabel->setPixmap(QPixmap::fromImage(scaled));
}

void RoomDetailsInfoWidget::setIcon(const SvgIcon& icon, const QSize& sizeInDip)
{
    m_svgIcon = icon;
    m_svgIconSizeInDip = sizeInDip;
    renderSvgIcon();
}

void RoomDetailsInfoWidget::renderSvgIcon()
{
    // Null when the row has an image or no icon yet; a palette change must leave those alone.
    if (m_svgIcon.isNull())
        return;
    // The drawings are black line art: tinted, they stay readable on a dark pane.
    const QImage image = m_svgIcon.toImage(QSizeF(m_svgIconSizeInDip), DpiInfo(this), Qt::IgnoreAspectRatio);
    m_iconLabel->setPixmap(QPixmap::fromImage(HslFilter(0, 0, 0, MPalette::instance(this)->text(2)).apply(image)));
}

void RoomDetailsInfoWidget::setIconTooltip(const QString& text)
{
    m_iconLabel->setToolTip(text);
}

void RoomDetailsInfoWidget::setText(const QString& text)
{
    setContent(text, false);
}

void RoomDetailsInfoWidget::setHtml(const QString& html)
{
    setContent(html, true);
}

void RoomDetailsInfoWidget::setContent(const QString& content, bool isHtml)
{
    // The kind is compared too, since the same string reads differently as text and as markup.
    if (content == m_content && isHtml == m_isHtml)
        return;
    m_content = content;
    m_isHtml = isHtml;
    if (isHtml)
        m_textLabel->setHtml(content);
    else
        m_textLabel->setPlainText(OutsideText::singleLine(content, OutsideText::LongestWrappedValue));
}

bool RoomDetailsInfoWidget::isEmpty() const
{
    // Markup that renders to no text counts as empty, so its row is hidden.
    return plainText().isEmpty();
}

QString RoomDetailsInfoWidget::plainText() const
{
    // A value as it came, for copying; a row of markup as it reads.
    return m_isHtml ? m_textLabel->toPlainText() : m_content;
}

void RoomDetailsInfoWidget::clear()
{
    setText(QString());
}

} // namespace side_bar_impl
