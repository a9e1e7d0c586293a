/*
 * Paints one transfer per row from the model's roles and reports clicks on its buttons. Drawing,
 * click handling and tooltips all ask actionsRects() where the buttons are, so a button answers
 * where it is drawn; rowGeometry() places the other parts. No row's data is kept here: the icon
 * size is fixed at construction, and the pointer position, set by the view, decides only which
 * button gets the hover circle. Row, pointer and button rectangles are all in viewport
 * coordinates.
 */
#include "files_transfer_dialog/src/impl/filestransferlistviewitemdelegate.h"

#include "files_transfer_dialog/src/impl/filestransferlistviewmodel.h"
#include "files_transfer_dialog/src/impl/msg.h"
#include "qtaux_gui/dpiinfo.h"
#include "view_commons/styledtableview.h"

#include <QAbstractItemView>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <cmath>

namespace files_transfer_dialog_impl {

namespace {

const QString& buttonText(FilesTransferListViewItemDelegate::ActionButton button)
{
    switch (button) {
    case FilesTransferListViewItemDelegate::Remove:
        return Msg::remove();
    case FilesTransferListViewItemDelegate::Terminate:
        return Msg::terminate();
    case FilesTransferListViewItemDelegate::Repeat:
        break;
    }
    return Msg::repeat();
}

QImage buttonImage(const QModelIndex& index, FilesTransferListViewItemDelegate::ActionButton button)
{
    // Adding the button to the first image role works because both enums list Remove, Terminate,
    // Repeat in that order: Repeat is 2, two roles past RemoveActionImageRole. Reordering one enum
    // needs the same change in the other.
    return index.data(int(FilesTransferListViewModel::RemoveActionImageRole) + int(button)).value<QImage>();
}

// The image's shape in one colour.
QImage tinted(const QImage& image, const QColor& color)
{
    QImage result = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&result);
    // SourceIn keeps the image's alpha and replaces its colour. Painting detaches the copy, so the
    // image in the model's cache stays as it was.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(result.rect(), color);
    return result;
}

} // namespace

const QColor FilesTransferListViewItemDelegate::hoveredColor = QColor(0xdc, 0xdc, 0xdc);
const QColor FilesTransferListViewItemDelegate::progressColor = QColor(0x7e, 0xa4, 0xb3);
const QColor FilesTransferListViewItemDelegate::completedColor = QColor(0x21, 0x83, 0x21);

FilesTransferListViewItemDelegate::FilesTransferListViewItemDelegate(const DpiInfo& dpiInfo, QObject* parent)
    : QAbstractItemDelegate(parent)
    , m_iconSize(dpiInfo.dipToLogical(QSize(IconSizeInDip, IconSizeInDip)))
{ }

FilesTransferListViewItemDelegate::RowGeometry FilesTransferListViewItemDelegate::rowGeometry(const QRect& rowRect) const
{
    RowGeometry g;
    g.frame = rowRect.adjusted(0, 1, 0, -1);
    const int x = g.frame.left();
    const int y = g.frame.top();
    const int w = g.frame.width();
    const int h = g.frame.height();
    // The parts follow from the frame height h and the icon size i; d is the spare height and m
    // half of it. A 40-high row with 32-high icons gives h = 38, d = 6, m = 3: the circle starts
    // at x + 6, the icon at x + 43, the text at x + 80. The name takes 19 from y + 1, the status
    // 16 from y + 19.
    const int i = m_iconSize.height();
    const int d = h - i;
    const int m = d / 2;
    g.circle = QPoint(x + 2 * m, y + m);
    g.icon = QRect(x + 4 * m + i - 1, y + m, i, i);
    // The name and the status share the left half of the text column; the
    // room the rest, up to the buttons.
    const int textLeft = x + 6 * m + 2 * i - 2;
    // Half of the whole row's width, rounded up: 300 of 600. The room then runs from x + 379 to x
    // + 535, short of the two button columns.
    const int textWidth = w - w / 2;
    g.name = QRect(textLeft, y + d / 4, textWidth, h / 2);
    g.status = QRect(textLeft, y + d / 4 + h / 2 - 1, textWidth, h / 2 - m);
    g.room = QRect(QPoint(textLeft + textWidth - 1, y), QPoint(g.frame.right() - 2 * i, y + h - 1));
    return g;
}

void FilesTransferListViewItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The view hands the same painter to row after row, so pen, brush, font and hints must be put
    // back at the end.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const RowGeometry g = rowGeometry(option.rect);

    // The frame, filled while the row is selected; a selected row's text,
    // ring and buttons take the selection's text colour, as in every list.
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    const QColor background = index.data(Qt::BackgroundRole).value<QColor>();
    QColor outline = background;
    outline.setAlpha(128);
    painter->setPen(outline);
    painter->setBrush(selected ? QBrush(background) : QBrush(Qt::NoBrush));
    painter->drawRect(g.frame);

    const QColor text = option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
    const qint64 percent = index.data(FilesTransferListViewModel::ProgressRole).toLongLong();
    painter->drawImage(g.circle, progressCircleImage(m_iconSize, percent, text, selected ? text : QColor()));
    const QIcon icon = index.data(Qt::DecorationRole).value<QIcon>();
    if (!icon.isNull())
        icon.paint(painter, g.icon);

    // Outside text (file names, room names, error texts): drawn as plain text.
    QFont bold = painter->font();
    bold.setWeight(QFont::Bold);
    const QFont normal = painter->font();
    painter->setFont(bold);
    painter->setPen(text);
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
    painter->drawText(
        g.name, flags, painter->fontMetrics().elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideMiddle, g.name.width()));
    painter->setFont(normal);
    painter->setPen(selected ? text : index.data(FilesTransferListViewModel::StatusColorRole).value<QColor>());
    painter->drawText(g.status, flags,
        painter->fontMetrics().elidedText(
            index.data(FilesTransferListViewModel::StatusTextRole).toString(), Qt::ElideMiddle, g.status.width()));
    // Only the status speaks of a failure: the room keeps the text colour.
    painter->setPen(text);
    painter->drawText(g.room, Qt::AlignCenter | Qt::TextSingleLine, index.data(FilesTransferListViewModel::RoomTextRole).toString());

    // The buttons, a grey circle behind the one under the pointer.
    painter->setPen(Qt::NoPen);
    painter->setBrush(hoveredColor);
    const QMap<ActionButton, QRect> rects = actionsRects(index, option);
    for (auto it = rects.cbegin(); it != rects.cend(); ++it) {
        if (it->isEmpty())
            continue;
        const bool hovered = it->contains(m_pointer);
        if (hovered) {
            // A 16-high image gives radius 16, a circle as wide as a 32-wide button column.
            const int radius = it->height() / 2 + 8;
            const QPoint centre((it->left() + it->right()) / 2, (it->top() + it->bottom()) / 2);
            painter->drawEllipse(centre, radius, radius);
        }
        const QImage image = buttonImage(index, it.key());
        // The image comes in the palette's ordinary text colour, which is kept on the grey circle;
        // on the selection's fill it is recoloured.
        painter->drawImage(it->topLeft(), selected && !hovered ? tinted(image, text) : image);
    }
    painter->restore();
}

QSize FilesTransferListViewItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    // A quarter more than the icon: 40 for 32, of which the frame leaves 38.
    return QSize(option.rect.width(), int(m_iconSize.height() * 1.25));
}

bool FilesTransferListViewItemDelegate::editorEvent(
    QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option, const QModelIndex& index)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            // The rectangles are worked out anew from the model's current images, so a click
            // counts only for a button the row offers now.
            const QMap<ActionButton, QRect> rects = actionsRects(index, option);
            for (auto it = rects.cbegin(); it != rects.cend(); ++it) {
                if (!it->contains(mouse->position().toPoint()))
                    continue;
                if (it.key() == Remove)
                    Q_EMIT clickOnRemoveAction(index);
                else if (it.key() == Terminate)
                    Q_EMIT clickOnTerminateAction(index);
                else
                    Q_EMIT clickOnRepeatAction(index);
                break;
            }
        }
    }
    // The base returns false, so the view goes on with its own handling of the release, after a
    // button click too.
    return QAbstractItemDelegate::editorEvent(event, model, option, index);
}

bool FilesTransferListViewItemDelegate::helpEvent(
    QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option, const QModelIndex& index)
{
    if (event == nullptr || view == nullptr || event->type() != QEvent::ToolTip)
        return QAbstractItemDelegate::helpEvent(event, view, option, index);
    const QMap<ActionButton, QRect> rects = actionsRects(index, option);
    for (auto it = rects.cbegin(); it != rects.cend(); ++it) {
        if (it->contains(event->pos())) {
            // With the button's rectangle given, the tip goes once the pointer leaves the button,
            // and the row's own tip can follow.
            QToolTip::showText(event->globalPos(), buttonText(it.key()), view->viewport(), *it);
            return true;
        }
    }
    // Paths, room names and the service's error texts: a tooltip would take
    // markup in them for rich text.
    const QString text = StyledTableView::plainTextToolTip(index.data(Qt::ToolTipRole).toString());
    // An empty text hides a tip left from another place instead of letting it stand.
    if (text.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(event->globalPos(), text, view->viewport(), option.rect);
    return true;
}

QImage FilesTransferListViewItemDelegate::progressCircleImage(
    const QSize& size, qint64 percent, const QColor& numberColor, const QColor& ringColor) const
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (percent < 0 || percent > 100)
        return image;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // For a size of 32 the pen is 2, the ring's rectangle 28 wide, and the radius left inside for
    // the number 14 - 2 = 12.
    const int penWidth = size.height() / 16;
    const QColor color = ringColor.isValid() ? ringColor : percent == 100 ? completedColor : progressColor;
    painter.setPen(QPen(color, penWidth));
    const QRect circle = image.rect().adjusted(penWidth, penWidth, -penWidth, -penWidth);
    // Angles are in sixteenths of a degree, counter-clockwise from three o'clock, so -90 * 16 is
    // the bottom. At 25 % the span is 5760 * 25 / 100 = 1440, a quarter turn that ends at the
    // right.
    painter.drawArc(circle, -90 * 16, int(360 * 16 * percent / 100));
    // The number keeps inside the ring: its corners too, at "100%".
    const QString number = QString::number(percent) + QLatin1Char('%');
    const double inner = circle.width() / 2.0 - penWidth;
    QFont font;
    int pixelSize = std::max(1, int(size.height() / 3.5));
    // Shrinks the font until half the text's diagonal, with a pixel to spare each way, fits the
    // inner radius. With radius 12, a text 22 by 7 gives hypot(12, 4.5) = 12.8 and is tried
    // smaller; one 20 by 7 gives 11.9 and stays. If nothing fits the size ends at 1, since a pixel
    // size must be above zero.
    for (; pixelSize > 1; --pixelSize) {
        font.setPixelSize(pixelSize);
        const QRectF text = QFontMetricsF(font).tightBoundingRect(number);
        if (std::hypot(text.width() / 2 + 1, text.height() / 2 + 1) <= inner)
            break;
    }
    font.setPixelSize(pixelSize);
    painter.setFont(font);
    painter.setPen(numberColor);
    painter.drawText(circle, Qt::AlignCenter, number);
    return image;
}

QMap<FilesTransferListViewItemDelegate::ActionButton, QRect> FilesTransferListViewItemDelegate::actionsRects(
    const QModelIndex& index, const QStyleOptionViewItem& option) const
{
    QMap<ActionButton, QRect> rects;
    if (index.data(FilesTransferListViewModel::ProgressRole).toInt() == 100)
        return rects;
    const QRect& row = option.rect;
    const int i = m_iconSize.width();
    // The left end of the two columns, each one icon wide. A row from 0 to 599 with 32-wide icons
    // gives 535, so the columns start at 535 and 567, and a 16-wide button is centred to 543 or
    // 575.
    const int area = row.right() - 2 * i;
    const auto place = [&row](const QImage& image, int left) {
        // A null rectangle contains no point, so a missing button can be neither hovered nor
        // clicked.
        if (image.isNull())
            return QRect();
        // Device-independent, because on a high-density screen an image can have more pixels than
        // the units it takes in the row.
        const QSize size = image.deviceIndependentSize().toSize();
        return QRect(QPoint(left, row.top() + (row.height() - size.height()) / 2), size);
    };
    const QImage remove = buttonImage(index, Remove);
    const QImage terminate = buttonImage(index, Terminate);
    const QImage repeat = buttonImage(index, Repeat);
    const auto centredIn
        = [](int left, int width, const QImage& image) { return left + (width - int(image.deviceIndependentSize().width()) + 1) / 2; };
    // Two fixed columns, so a button stays where it is from row to row: Repeat
    // on the left, and on the right what ends the row's transfer, Terminate
    // while it runs, Remove once it stopped.
    if (!terminate.isNull() && remove.isNull() && repeat.isNull()) {
        rects.insert(Terminate, place(terminate, centredIn(area + i, i, terminate)));
    } else if (remove.isNull() || repeat.isNull()) {
        // A stopped transfer whose file is gone or too large has Remove alone. With no image at
        // all, this entry holds an empty rectangle.
        rects.insert(Remove, place(remove, centredIn(area + i, i, remove)));
    } else {
        rects.insert(Repeat, place(repeat, centredIn(area, i, repeat)));
        rects.insert(Remove, place(remove, centredIn(area + i, i, remove)));
    }
    return rects;
}

} // namespace files_transfer_dialog_impl
