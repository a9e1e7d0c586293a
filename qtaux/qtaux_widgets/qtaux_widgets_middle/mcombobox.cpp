#include "qtaux_widgets_middle/mcombobox.h"

#include "qtaux_gui/mpalette.h"
#include "qtaux_widgets_base/mscrollbar.h"

#include <QAbstractItemView>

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
    QStyleOptionViewItem styled(option);
    setupStyleOption(&styled, index);
    QItemDelegate::paint(painter, styled, index);
}

void MComboBoxDelegate::setupStyleOption(QStyleOptionViewItem* option, const QModelIndex&) const
{
    option->palette = MPalette::instance(m_comboBox)->qpalette();
}

void MComboBoxDelegate::drawFocus(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect) const
{
    QItemDelegate::drawFocus(painter, option, rect);
}
