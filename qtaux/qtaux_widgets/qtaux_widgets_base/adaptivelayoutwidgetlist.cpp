#include "qtaux_widgets_base/adaptivelayoutwidgetlist.h"

#include "qtaux_gui/dpiinfo.h"

#include <QGridLayout>
#include <QHBoxLayout>

#include <algorithm>

namespace {

constexpr int ColumnSpacingInDip = 8;
/// The grid's own spacing between columns, in pixels.
constexpr int GridColumnSpacing = 8;

} // namespace

AdaptiveLayoutWidgetList::AdaptiveLayoutWidgetList(int maximumColumnCount, QWidget* parent)
    : QWidget(parent)
    , m_maximumColumnCount(std::max(maximumColumnCount, 1))
{ }

void AdaptiveLayoutWidgetList::addWidgets(const QList<QWidget*>& widgets)
{
    for (QWidget* widget : widgets) {
        if (!m_widgets.contains(widget))
            m_widgets.append(widget);
    }
    relayout();
    updateGeometry();
}

QSize AdaptiveLayoutWidgetList::sizeHint() const
{
    const QSize base = QWidget::sizeHint();
    if (m_widgets.isEmpty())
        return base;
    int widest = 0;
    for (const QWidget* widget : m_widgets)
        widest = std::max(widest, widget->sizeHint().width());
    const int columns = m_maximumColumnCount;
    return QSize(widest * columns + (columns - 1) * DpiInfo(this).dipToLogicalX(ColumnSpacingInDip), base.height());
}

void AdaptiveLayoutWidgetList::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    relayout();
}

void AdaptiveLayoutWidgetList::relayout()
{
    delete layout();
    if (m_widgets.isEmpty())
        return;

    // How many stand side by side in the current width.
    auto* trial = new QHBoxLayout(this);
    trial->setContentsMargins(0, 0, 0, 0);
    trial->setSpacing(DpiInfo(this).dipToLogicalX(ColumnSpacingInDip));
    int fitting = 0;
    for (QWidget* widget : std::as_const(m_widgets)) {
        trial->addWidget(widget);
        widget->show();
        if (trial->sizeHint().width() > width())
            break;
        ++fitting;
    }
    delete trial;

    const int columns = std::clamp(fitting, 1, m_maximumColumnCount);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(GridColumnSpacing);
    for (int i = 0; i < m_widgets.size(); ++i)
        grid->addWidget(m_widgets.at(i), i / columns, i % columns);
    // Room left below the rows stays below them, rather than spreading them
    // over the height as if there were more.
    grid->setRowStretch(int((m_widgets.size() + columns - 1) / columns), 1);
}
