#pragma once

#include "view_commons/styleditemdelegate.h"

#include <QStyleOptionViewItem>

// The text a table's delegates draw for a cell: the model's text as the
// console's items show it.
class ShownItemText : public StyledItemDelegate
{
public:
    ShownItemText()
        : StyledItemDelegate(nullptr)
    { }

    QString of(const QModelIndex& index) const
    {
        QStyleOptionViewItem option;
        initStyleOption(&option, index);
        return option.text;
    }
};
