/*
 * Arranges a dialog around an icon that is painted, not held in a widget. install() keeps a left
 * margin free for it, and paintIcon() draws into that margin, so both need the same icon and
 * offset.
 */
#include "live_update/src/impl/icondialoglayout.h"

#include "qtaux_gui/dpiinfo.h"
#include "qtaux_gui/imageresource.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace live_update_impl {

QVBoxLayout* IconDialogLayout::createTextColumn()
{
    auto* column = new QVBoxLayout();
    column->setContentsMargins(10, 6, 10, 6);
    column->setSpacing(2);
    return column;
}

QHBoxLayout* IconDialogLayout::createButtonRow(int topMargin)
{
    auto* row = new QHBoxLayout();
    row->setContentsMargins(12, topMargin, 12, 12);
    row->setSpacing(12);
    return row;
}

// The dialog takes over both layouts through the outer one and deletes them with itself; the
// caller must not.
void IconDialogLayout::install(
    QDialog* dialog, const ImageResource& icon, int iconOffsetDip, QVBoxLayout* textColumn, QHBoxLayout* buttonRow)
{
    const DpiInfo dpiInfo(dialog);
    const QSize iconSize = DpiInfo::logicalSize(icon.image(dpiInfo));
    auto* outer = new QVBoxLayout(dialog);
    outer->setContentsMargins(iconSize.width() + dpiInfo.dipToLogicalX(16), 8, 8, 0);
    outer->setSpacing(0);
    outer->addLayout(textColumn);
    outer->addStretch(1);
    outer->addLayout(buttonRow);
    // The icon beside the text is never cut off at the bottom.
    dialog->setMinimumHeight(iconSize.height() + dpiInfo.dipToLogicalY(2 * iconOffsetDip));
}

// To be called from the widget's own paint event, as Qt lets a painter work on a widget there
// alone.
void IconDialogLayout::paintIcon(QWidget* widget, const ImageResource& icon, int iconOffsetDip)
{
    const DpiInfo dpiInfo(widget);
    QPainter painter(widget);
    painter.drawImage(dpiInfo.dipToLogical(QPoint(iconOffsetDip, iconOffsetDip)), icon.image(dpiInfo));
}

} // namespace live_update_impl
