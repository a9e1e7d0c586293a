/*
 * A checkbox that serves as a section's title and ties its checked state to the visibility of
 * another widget. Both a toggle and a new target lead to adjust(), so the two agree from the
 * start.
 */
#include "view_commons/sectionheaderswitch.h"

#include "qtaux_gui/dpiinfo.h"
#include "qtaux_gui/fontutil.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_gui/painterutil.h"

#include <QPainter>

SectionHeaderSwitch::SectionHeaderSwitch(const QString& text, QWidget* parent)
    : MCheckBox(MCheckBox::UpDownSwitch, text, parent)
{
    setFixedHeight(DpiInfo(this).dipToLogicalY(HeightInDip));
    FontUtil::stepFontSize(1, this);
    setBuddyAlignment(Qt::AlignCenter);
    // The chevron level with the title, also when a narrow pane wraps it.
    setFigureAlignment(Qt::AlignVCenter);
    setCursor(Qt::PointingHandCursor);
    connect(this, &MCheckBox::toggled, this, &SectionHeaderSwitch::adjust);
}

void SectionHeaderSwitch::setTargetWidget(QWidget* target)
{
    m_targetWidget = target;
    adjust();
}

void SectionHeaderSwitch::adjust()
{
    // The pointer turns null when the target is destroyed, so later toggles do nothing.
    if (m_targetWidget)
        m_targetWidget->setVisible(isChecked());
}

void SectionHeaderSwitch::paintEvent(QPaintEvent* event)
{
    {
        const MPalette* palette = MPalette::instance(this);
        // This painter has to end with the block, before the base class paints: a widget allows
        // only one active painter at a time.
        QPainter painter(this);
        painter.fillRect(rect(), palette->bg(3));
        // A collapsed section ends at its header: the line closes it.
        if (!isChecked())
            PainterUtil::drawOnePhysicalPixelEdges(palette->bg(2), Qt::BottomEdge, &painter);
    }
    MCheckBox::paintEvent(event);
}
