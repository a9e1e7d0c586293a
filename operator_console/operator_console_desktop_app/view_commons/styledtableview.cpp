#include "view_commons/styledtableview.h"

#include "view_commons/styleditemdelegate.h"

#include "qtaux_gui/mpalette.h"
#include "qtaux_widgets_base/mscrollbar.h"
#include "qtaux_widgets_base/tooltiptext.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QToolTip>

namespace {

constexpr int MaxToolTipLength = 1000;

} // namespace

StyledTableView::StyledTableView(QWidget* parent)
    : QTableView(parent)
{
    setItemDelegate(new StyledItemDelegate(this));
    // The toolkit's thin bars over the rows, not the platform's.
    setVerticalScrollBar(new MScrollBar(Qt::Vertical, this));
    setHorizontalScrollBar(new MScrollBar(Qt::Horizontal, this));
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

void StyledTableView::useThinScrollBars(int singleStep)
{
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    verticalScrollBar()->setSingleStep(singleStep);
    horizontalScrollBar()->setSingleStep(singleStep);
}

QString StyledTableView::plainTextToolTip(const QString& text)
{
    return ToolTipText::plain(text, MaxToolTipLength);
}

// Cell texts come from the service and colleagues: QToolTip would take those
// that look like markup for rich text.
bool StyledTableView::viewportEvent(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QTableView::viewportEvent(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const QModelIndex index = indexAt(help->pos());
    const QString text = plainTextToolTip(index.isValid() ? index.data(Qt::ToolTipRole).toString() : QString());
    if (text.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(help->globalPos(), text, viewport(), visualRect(index));
    return true;
}

// A presence or a page that changes between press and release re-sorts the
// rows: the row under a pointer that hardly moved may be another one by then.
// The move goes on as one without a button, which neither selects nor makes
// current the row under it.
void StyledTableView::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton) || selectionMode() != QAbstractItemView::SingleSelection) {
        QTableView::mouseMoveEvent(event);
        return;
    }
    QMouseEvent hover(event->type(), event->position(), event->scenePosition(), event->globalPosition(), Qt::NoButton, Qt::NoButton,
        event->modifiers(), event->pointingDevice());
    QTableView::mouseMoveEvent(&hover);
    event->setAccepted(hover.isAccepted());
}
