#include "view_commons/styledtableview.h"

#include "view_commons/styleditemdelegate.h"

#include "qtaux_gui/mpalette.h"

#include <QHeaderView>

StyledTableView::StyledTableView(QWidget* parent)
    : QTableView(parent)
{
    setItemDelegate(new StyledItemDelegate(this));
    // The palette found now stays the view's source, as the view is never moved to another window.
    QObject::connect(MPalette::instance(this), &MPalette::changed, this, [this] { updateAppearance(); });
    updateAppearance();
}

StyledTableView::~StyledTableView() = default;

void StyledTableView::updateAppearance()
{
    const QPalette& palette = MPalette::instance(this)->qpalette();
    setPalette(palette);
    horizontalHeader()->setPalette(palette);
    verticalHeader()->setPalette(palette);
}
