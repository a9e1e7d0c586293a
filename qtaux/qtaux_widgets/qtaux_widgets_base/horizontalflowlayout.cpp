/*
 * Lays out items in wrapping rows. Measuring and placing are separate: ensureCacheValid() measures
 * the items once, and sizeHint(), heightForWidth() and setGeometry() then work from those stored
 * sizes. Whatever changes the items or the spacing must go through invalidate(), which drops the
 * sizes and the stored heights together. Empty items, such as hidden widgets, take no room and no
 * spacing.
 */
#include "qtaux_widgets_base/horizontalflowlayout.h"

#include "qtaux_gui/dpiinfo.h"

#include <QWidget>

#include <algorithm>

HorizontalFlowLayout::HorizontalFlowLayout(QWidget* parent)
    : QLayout(parent)
{
    // Replaces the margins and spacing that the style would otherwise supply; the gap between
    // items comes from m_spacingInDip alone.
    QLayout::setContentsMargins(0, 0, 0, 0);
    QLayout::setSpacing(0);
}

HorizontalFlowLayout::~HorizontalFlowLayout()
{
    // The layout owns its items, and QLayout does not delete them. The widgets belong to their
    // parent widget and survive this.
    qDeleteAll(m_items);
}

void HorizontalFlowLayout::setHorizontalSpacingInDip(int spacing)
{
    spacing = std::max(spacing, 0);
    if (spacing == m_spacingInDip)
        return;
    m_spacingInDip = spacing;
    invalidate();
}

void HorizontalFlowLayout::addWidget(QWidget* widget, Qt::Alignment alignment)
{
    // The base class wraps the widget in an item and hands it to addItem(), which appends it. The
    // check below makes sure that the last item really is this widget before its alignment is set.
    QLayout::addWidget(widget);
    if (!m_items.isEmpty() && m_items.last()->widget() == widget)
        m_items.last()->setAlignment(alignment);
}

void HorizontalFlowLayout::addItem(QLayoutItem* item)
{
    m_items.append(item);
    invalidate();
}

// Ownership of the item passes to the caller. An index out of range gives null, which Qt's usual
// loops of takeAt(0) rely on to end.
QLayoutItem* HorizontalFlowLayout::takeAt(int index)
{
    if (index < 0 || index >= m_items.size())
        return nullptr;
    QLayoutItem* item = m_items.takeAt(index);
    invalidate();
    return item;
}

QLayoutItem* HorizontalFlowLayout::itemAt(int index) const
{
    return index >= 0 && index < m_items.size() ? m_items.at(index) : nullptr;
}

int HorizontalFlowLayout::count() const
{
    return int(m_items.size());
}

void HorizontalFlowLayout::invalidate()
{
    m_sizeHint = QSize(0, 0);
    m_internalMinimumSize = QSize(0, 0);
    m_itemSizes.clear();
    // Resetting the count is enough to forget the stored heights; the array's old contents are
    // never read beyond it.
    m_heightsForWidthsCount = 0;
    m_cacheDirty = true;
    QLayout::invalidate();
}

int HorizontalFlowLayout::logicalSpacing() const
{
    const QWidget* parent = parentWidget();
    return parent != nullptr ? DpiInfo(parent).dipToLogicalX(m_spacingInDip) : DpiInfo().dipToLogicalX(m_spacingInDip);
}

// Measures every item and derives the two extreme layouts: all items in one row, and one item per
// row. It is const and fills mutable members, as the size queries that call it are const.
void HorizontalFlowLayout::ensureCacheValid() const
{
    if (!m_cacheDirty)
        return;
    m_spacing = logicalSpacing();
    m_itemSizes.clear();
    m_itemSizes.reserve(m_items.size());
    int shown = 0;
    int sumWidth = 0;
    int sumHeight = 0;
    int widest = 0;
    int tallest = 0;
    for (const QLayoutItem* item : std::as_const(m_items)) {
        if (item->isEmpty()) {
            // Keeps a slot for the empty item, so that m_itemSizes and m_items share the same
            // indexes.
            m_itemSizes.append(QSize(0, 0));
            continue;
        }
        const QSize hint = item->sizeHint();
        const QSize minimum = item->minimumSize();
        const QSize maximum = item->maximumSize();
        // The minimum is applied last and so wins over a smaller maximum: a hint of 80 with
        // maximum 60 and minimum 70 gives 70.
        const int width = std::max(std::min(hint.width(), maximum.width()), minimum.width());
        int height = item->hasHeightForWidth() ? item->heightForWidth(hint.width()) : hint.height();
        height = std::max(std::min(height, maximum.height()), minimum.height());
        m_itemSizes.append(QSize(width, height));
        ++shown;
        sumWidth += width;
        sumHeight += height;
        widest = std::max(widest, width);
        tallest = std::max(tallest, height);
    }
    if (shown == 0) {
        m_sizeHint = QSize(0, 0);
        m_internalMinimumSize = QSize(0, 0);
    } else {
        // Gaps stand only between shown items: widths 50, 60 and 70 with a spacing of 5 give 180 +
        // 2 * 5 = 190.
        m_sizeHint = QSize(sumWidth + (shown - 1) * m_spacing, tallest);
        m_internalMinimumSize = QSize(widest, sumHeight);
    }
    m_cacheDirty = false;
}

QSize HorizontalFlowLayout::sizeHint() const
{
    ensureCacheValid();
    return m_sizeHint;
}

QSize HorizontalFlowLayout::minimumSize() const
{
    ensureCacheValid();
    return QSize(0, 0);
}

bool HorizontalFlowLayout::hasHeightForWidth() const
{
    return true;
}

// Finds the height by simulating the row breaks without moving anything. For width 100, spacing 5
// and items of 40x20, 50x30 and 30x10, the first two fill 95, the third would reach 130 and wraps,
// so the result is 30 + 10 = 40.
int HorizontalFlowLayout::heightForWidth(int width) const
{
    ensureCacheValid();
    if (width >= m_sizeHint.width())
        return m_sizeHint.height();
    if (width <= m_internalMinimumSize.width())
        return m_internalMinimumSize.height();
    for (int i = 0; i < m_heightsForWidthsCount; ++i) {
        if (m_heightsForWidths[i].first == width)
            return m_heightsForWidths[i].second;
    }

    int total = 0;
    int rowWidth = 0;
    int rowHeight = 0;
    bool rowStarted = false;
    for (qsizetype i = 0; i < m_items.size(); ++i) {
        if (m_items.at(i)->isEmpty())
            continue;
        const QSize size = m_itemSizes.at(i);
        if (!rowStarted) {
            rowStarted = true;
            rowWidth = size.width();
            rowHeight = size.height();
            continue;
        }
        rowWidth += m_spacing + size.width();
        if (rowWidth > width) {
            total += rowHeight;
            // The item that did not fit opens the next row, without a gap before it.
            rowWidth = size.width();
            rowHeight = size.height();
        } else {
            rowHeight = std::max(rowHeight, size.height());
        }
    }
    // The loop adds a row's height only when the next row begins, so the last row is added here.
    total += rowHeight;

    // Shifts the stored answers back by one and drops the oldest. The ranges overlap, so the move
    // has to run from the end.
    std::move_backward(m_heightsForWidths.begin(), m_heightsForWidths.end() - 1, m_heightsForWidths.end());
    m_heightsForWidths[0] = { width, total };
    m_heightsForWidthsCount = std::min(m_heightsForWidthsCount + 1, int(m_heightsForWidths.size()));
    return total;
}

int HorizontalFlowLayout::minimumHeightForWidth(int width) const
{
    return heightForWidth(width);
}

QRect HorizontalFlowLayout::geometry() const
{
    return QLayout::geometry();
}

QList<QPair<int, int>> HorizontalFlowLayout::storedHeightsForWidths() const
{
    return QList<QPair<int, int>>(m_heightsForWidths.begin(), m_heightsForWidths.begin() + m_heightsForWidthsCount);
}

void HorizontalFlowLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    ensureCacheValid();
    if (m_items.isEmpty())
        return;
    const int available = std::max(rect.width(), 0);
    // One past the last pixel, unlike QRect::right(), so an item that ends exactly at the edge
    // still fits.
    const int right = rect.left() + available;
    int y = rect.top();
    qsizetype next = 0;
    QList<QRect> rects(m_items.size());
    // Each pass fills one row. The first non-empty item is accepted whatever its width, so every
    // pass advances and the loop ends.
    while (next < m_items.size()) {
        const qsizetype rowStart = next;
        int x = rect.left();
        int rowHeight = 0;
        bool rowHasItem = false;
        for (; next < m_items.size(); ++next) {
            QLayoutItem* item = m_items.at(next);
            if (item->isEmpty()) {
                rects[next] = QRect(x, y, 0, 0);
                continue;
            }
            QSize size = m_itemSizes.at(next);
            if (!rowHasItem) {
                // The first item of a row always goes in, shrunk to the row if it must.
                const int cached = size.width();
                int width = std::min(std::min(cached, item->maximumSize().width()), available);
                // The minimum width wins over the available room, so such an item may stick out on
                // the right.
                width = std::max(width, item->minimumSize().width());
                // A changed width can change the height, for instance of wrapped text, so the
                // stored height no longer holds.
                if (width != cached && item->hasHeightForWidth()) {
                    const int height = std::min(item->heightForWidth(width), item->maximumSize().height());
                    size.setHeight(std::max(height, item->minimumSize().height()));
                }
                size.setWidth(width);
                rowHasItem = true;
            } else if (x + size.width() > right) {
                break;
            }
            rects[next] = QRect(QPoint(x, y), size);
            x += size.width() + m_spacing;
            rowHeight = std::max(rowHeight, size.height());
        }
        // A second pass, because the row's height is known only once all its items are chosen.
        // Without a vertical alignment an item is stretched to the row; with one it keeps its
        // height, so a 20-high centred item in a 30-high row moves down by 5.
        for (qsizetype i = rowStart; i < next; ++i) {
            QLayoutItem* item = m_items.at(i);
            QRect& placed = rects[i];
            if (!item->isEmpty()) {
                const Qt::Alignment alignment = item->alignment();
                if (alignment.testFlag(Qt::AlignBottom))
                    placed.moveTop(y + rowHeight - placed.height());
                else if (alignment.testFlag(Qt::AlignVCenter))
                    placed.moveTop(y + (rowHeight - placed.height()) / 2);
                else if (!alignment.testFlag(Qt::AlignTop) && !alignment.testFlag(Qt::AlignBaseline))
                    placed.setHeight(rowHeight);
            }
            item->setGeometry(placed);
        }
        y += rowHeight;
    }
}
