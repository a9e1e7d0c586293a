#include "side_bar/src/impl/headerswitch.h"

#include "qtaux_gui/dpiinfo.h"
#include "qtaux_gui/fontutil.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_gui/painterutil.h"

#include <QPainter>

namespace side_bar_impl {

HeaderSwitch::HeaderSwitch(const QString& text, QWidget* parent)
    : MCheckBox(MCheckBox::UpDownSwitch, text, parent)
{
    setObjectName(QStringLiteral("HeaderSwitch"));
    setFixedHeight(DpiInfo(this).dipToLogicalY(40));
    FontUtil::stepFontSize(1, this);
    setBuddyAlignment(Qt::AlignCenter);
    setCursor(Qt::PointingHandCursor);
    connect(this, &MCheckBox::toggled, this, &HeaderSwitch::adjust);
}

void HeaderSwitch::setTargetWidget(QWidget* target)
{
    if (m_targetWidget)
        disconnect(m_targetWidget, &QObject::destroyed, this, &HeaderSwitch::onTargetWidgetDestroyed);
    m_targetWidget = target;
    if (m_targetWidget)
        connect(m_targetWidget, &QObject::destroyed, this, &HeaderSwitch::onTargetWidgetDestroyed);
    adjust();
}

void HeaderSwitch::adjust()
{
    if (m_targetWidget)
        m_targetWidget->setVisible(isChecked());
}

void HeaderSwitch::onTargetWidgetDestroyed()
{
    m_targetWidget = nullptr;
}

void HeaderSwitch::paintEvent(QPaintEvent* event)
{
    {
        const MPalette* palette = MPalette::instance(this);
        QPainter painter(this);
        painter.fillRect(rect(), palette->bg(3));
        // A collapsed section ends at its header: the line closes it.
        if (!isChecked())
            PainterUtil::drawOnePhysicalPixelEdges(palette->bg(2), Qt::BottomEdge, &painter);
    }
    MCheckBox::paintEvent(event);
}

} // namespace side_bar_impl
