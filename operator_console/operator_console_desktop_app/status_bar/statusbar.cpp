/*
 * Frames the row of status items: it fixes the bar's height from the font, paints the background
 * and top edge, and positions the row on each resize.
 */
#include "status_bar/statusbar.h"

#include "qtaux_gui/dpiinfo.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_gui/painterutil.h"
#include "status_bar/src/impl/statusbarwidget.h"

#include <QPainter>

StatusBar::StatusBar(ViewContext* viewContext, QWidget* parent)
    : QStatusBar(parent)
    , m_statusBarWidget(new status_bar_impl::StatusBarWidget(viewContext, this))
{
    setSizeGripEnabled(false);
    setFixedHeight(static_cast<int>(fontMetrics().height() * 1.3));
}

void StatusBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const MPalette* palette = MPalette::instance(this);
    painter.fillRect(rect(), palette->bg(2));
    PainterUtil::drawOnePhysicalPixelEdges(palette->hairline, Qt::TopEdge, &painter);
}

void StatusBar::resizeEvent(QResizeEvent* event)
{
    QStatusBar::resizeEvent(event);
    const DpiInfo dpiInfo(this);
    const int left = dpiInfo.dipToLogicalX(6);
    const int right = width() - dpiInfo.dipToLogicalX(16);
    // The row was never added through addWidget(), so it is placed by hand; a bar narrower than
    // its margins gives width 0, not a negative one.
    m_statusBarWidget->setGeometry(left, 0, qMax(0, right - left), height());
}
