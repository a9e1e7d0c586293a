/*
 * Draws a tool bar separator as a plain frame line, letting the style paint it in the frame colour
 * of MPalette.
 */
#include "qtaux_widgets_middle/misc/toolbarseparatorwidget.h"

#include "qtaux_gui/mpalette.h"

#include <QPainter>
#include <QStyleOptionFrame>

ToolBarSeparatorWidget::ToolBarSeparatorWidget(Qt::Orientation orientation, QWidget* parent)
    : QFrame(parent)
    , m_orientation(orientation)
{
    setFrameShape(orientation == Qt::Horizontal ? QFrame::HLine : QFrame::VLine);
    setFrameShadow(QFrame::Plain);
}

void ToolBarSeparatorWidget::paintEvent(QPaintEvent*)
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    option.frameShape = frameShape();
    // A plain line is drawn in the foreground role's colour; only the option's copy of the palette
    // is changed.
    option.palette.setBrush(QPalette::All, foregroundRole(), MPalette::instance(this)->frame());
    QPainter painter(this);
    style()->drawControl(QStyle::CE_ShapedFrame, &option, &painter, this);
}
