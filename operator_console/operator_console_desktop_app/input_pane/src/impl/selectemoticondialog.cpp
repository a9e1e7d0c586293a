/*
 * Shows a popup grid of emoticons and reports the one the mouse is released over. The constructor
 * fixes the size, draws all emoticons once into a background image and shows the popup; painting
 * then only lays that image over a plain colour and tints the hovered cell. Mouse moves set the
 * hovered row and column, which painting, the tooltip and the choice all read through the same
 * cell geometry. Drawing and lookup must keep the same row-by-row order, or a click would report
 * another emoticon than the one seen.
 */
#include "input_pane/src/impl/selectemoticondialog.h"

#include "emoticon.h"
#include "emoticonlist.h"
#include "emoticonrenderer.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_gui/mpalette.h"

#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace input_pane_impl {

namespace {

const QSize SizeInDip(305, 205);

// The order of this list decides which cell an emoticon gets, both when drawn and when looked up.
const QList<const Emoticon*>& emoticons()
{
    return EmoticonList::instance()->emoticonsWithSigns();
}

} // namespace

SelectEmoticonDialog::SelectEmoticonDialog(const QPoint& position, QWidget* parent)
    : QWidget(parent, Qt::Popup)
{
    setObjectName(QStringLiteral("selectEmoticonDialog"));
    // Closed without a choice (a click outside), the popup is gone for good.
    setAttribute(Qt::WA_DeleteOnClose);
    // Without tracking Qt sends move events only while a button is held, so hovering would neither
    // tint a cell nor show a tooltip.
    setMouseTracking(true);
    // Comes before the background is rendered, since that takes its dimensions from size().
    setFixedSize(DpiInfo(this).dipToLogical(SizeInDip));
    m_background = renderBackground(QSizeF(size()));
    move(position);
    show();
}

QSizeF SelectEmoticonDialog::cellSize() const
{
    // Dividing as double keeps the fraction: a width of 305 gives cells of 30.5, where whole
    // numbers would leave 5 pixels unused at the right edge.
    return QSizeF(width() / double(ColumnCount), height() / double(RowCount));
}

// Places the emoticons row by row, each centred in its cell. At 305 by 205 a cell is 30.5 by about
// 34.2, so an emoticon is rendered at 26, three quarters of the cell's height rounded.
QImage SelectEmoticonDialog::renderBackground(const QSizeF& size) const
{
    QImage image(qRound(size.width()), qRound(size.height()), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels; clearing it to transparent also lets the palette colour
    // painted beneath show through.
    image.fill(Qt::transparent);
    const QSizeF cell(size.width() / ColumnCount, size.height() / RowCount);
    const int emoticonSize = qRound(cell.height() * 0.75);
    QPainter painter(&image);
    int row = 0;
    int column = 0;
    for (const Emoticon* emoticon : emoticons()) {
        const QImage rendered = EmoticonRenderer::instance()->render(emoticon, emoticonSize);
        const QPointF origin(column * cell.width(), row * cell.height());
        // Half of the leftover space goes on each side: a 26 by 26 image in that cell is shifted
        // by 2.25 and about 4.1.
        const QSizeF free = cell - QSizeF(rendered.size());
        painter.drawImage(origin + QPointF(free.width() / 2, free.height() / 2), rendered);
        if (++column == ColumnCount) {
            column = 0;
            ++row;
        }
    }
    return image;
}

const Emoticon* SelectEmoticonDialog::currentEmoticon() const
{
    if (m_hoveredRow < 0 || m_hoveredColumn < 0)
        return nullptr;
    // The inverse of the drawing order: row 2, column 3 gives index 23.
    const int index = m_hoveredRow * ColumnCount + m_hoveredColumn;
    if (index >= emoticons().size()) {
        qCritical().noquote() << "Emoticon index is invalid.";
        return nullptr;
    }
    return emoticons().at(index);
}

void SelectEmoticonDialog::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const MPalette* palette = MPalette::instance(this);
    const bool dark = palette->isDark();
    // Dark emoticons (a bat, a telephone, a camera) need a mid grey to show on
    // in the dark palette, not its near-black surface.
    painter.fillRect(rect(), dark ? palette->bg(9) : palette->bg(3));
    painter.drawImage(QPoint(0, 0), m_background);
    if (m_hoveredRow < 0 || m_hoveredColumn < 0)
        return;
    const QSizeF cell = cellSize();
    // Translucent white goes over the emoticon too: alpha 0x20 is about 13 percent in the dark
    // palette, 0x40 about 25 percent in the light one.
    painter.fillRect(
        QRectF(QPointF(m_hoveredColumn * cell.width(), m_hoveredRow * cell.height()), cell), QColor(255, 255, 255, dark ? 0x20 : 0x40));
}

void SelectEmoticonDialog::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF position = event->position();
    // Positions outside leave the last hovered cell unchanged; clearing it is up to leaveEvent.
    if (position.x() < 0 || position.y() < 0 || position.x() > width() || position.y() > height())
        return;
    const QSizeF cell = cellSize();
    // The far edge counts as inside, so it has to be clamped: y equal to the height gives 6, which
    // becomes row 5, the last one.
    m_hoveredRow = int(std::floor(std::min(position.y() / cell.height(), double(RowCount - 1))));
    m_hoveredColumn = int(std::floor(std::min(position.x() / cell.width(), double(ColumnCount - 1))));
    if (const Emoticon* emoticon = currentEmoticon())
        QToolTip::showText(event->globalPosition().toPoint(), emoticon->name(), this);
    update();
}

void SelectEmoticonDialog::mouseReleaseEvent(QMouseEvent*)
{
    const Emoticon* emoticon = currentEmoticon();
    // A release over no emoticon, or before any move has set a cell, leaves the popup open.
    if (emoticon == nullptr)
        return;
    Q_EMIT emoticonSelected(emoticon);
    // Deferred deletion lets this handler and the signal's receivers finish before the object goes
    // away.
    deleteLater();
}

void SelectEmoticonDialog::leaveEvent(QEvent* event)
{
    // With no hovered cell a release picks nothing until the mouse moves over the grid again.
    m_hoveredRow = -1;
    m_hoveredColumn = -1;
    update();
    QWidget::leaveEvent(event);
}

} // namespace input_pane_impl
