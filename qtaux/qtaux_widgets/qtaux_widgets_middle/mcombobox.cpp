/*
 * Restyles a combo box's pop-up list. The constructor swaps in the scroll bars and the delegate;
 * from then on the view calls the delegate for each row's size and painting. Painting passes
 * through the virtual setupStyleOption(), so a subclass can change the look there without painting
 * anything itself.
 */
#include "qtaux_widgets_middle/mcombobox.h"

#include "qtaux_gui/dpiinfo.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_widgets_base/mscrollbar.h"

#include <QAbstractItemView>

namespace {

// Above and below an item's text in the open list.
constexpr int ItemVerticalPaddingInDip = 4;

} // namespace

MComboBox::MComboBox(QWidget* parent)
    : QComboBox(parent)
{
    QAbstractItemView* list = view();
    list->setVerticalScrollBar(new MScrollBar(Qt::Vertical, list));
    list->setHorizontalScrollBar(new MScrollBar(Qt::Horizontal, list));
    setItemDelegate(new MComboBoxDelegate(this));
}

MComboBoxDelegate::MComboBoxDelegate(QComboBox* comboBox)
    : QItemDelegate(comboBox)
    , m_comboBox(comboBox)
{ }

void MComboBoxDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The option comes in const, so the palette goes into a copy.
    QStyleOptionViewItem styled(option);
    setupStyleOption(&styled, index);
    QItemDelegate::paint(painter, styled, index);
}

QSize MComboBoxDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // With a padding of 4, a row grows by 8 units in height; its width stays.
    return QItemDelegate::sizeHint(option, index) + QSize(0, 2 * DpiInfo(m_comboBox).dipToLogicalY(ItemVerticalPaddingInDip));
}

void MComboBoxDelegate::setupStyleOption(QStyleOptionViewItem* option, const QModelIndex&) const
{
    // Fetched for each item painted, so an open list follows a palette change on its next repaint.
    option->palette = MPalette::instance(m_comboBox)->qpalette();
}

void MComboBoxDelegate::drawFocus(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect) const
{
    QItemDelegate::drawFocus(painter, option, rect);
}
