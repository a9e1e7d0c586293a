#include "qtaux_widgets_base/mscrollbar.h"

#include "qtaux_gui/colorutil.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_widgets_base/mouseclickwatcher.h"

#include <QDebug>
#include <QEvent>
#include <QGuiApplication>
#include <QHash>
#include <QHeaderView>
#include <QStyleOptionSlider>
#include <QTableView>

namespace {

// A resting thumb is a control's outline; a hovered one is held like text.
constexpr double RestingThumbContrast = 3.0;
constexpr double HoveredThumbContrast = 4.5;

} // namespace

MScrollBar::MScrollBar(Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent)
    , m_watcher(new MouseClickWatcher(this))
{
    // The bar's own dragging keeps working on the events the watcher re-delivers.
    m_watcher->setSignalsPropagationEnabled(true);
    connect(m_watcher, &MouseClickWatcher::mouseOverTargetEnteredOrLeaved, this, &MScrollBar::adjustStyling);
    connect(m_watcher, &MouseClickWatcher::mouseLeftButtonPressedChanged, this, &MScrollBar::adjustStyling);
    init();
}

MScrollBar::MScrollBar(QWidget* parent)
    : MScrollBar(Qt::Vertical, parent)
{ }

bool MScrollBar::isHovered() const
{
    return m_watcher->isMouseOverTarget() || m_watcher->isLeftMouseButtonPressed();
}

void MScrollBar::init()
{
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setAutoFillBackground(false);
    setContextMenuPolicy(Qt::NoContextMenu);
    adjustStyling();
    if (qobject_cast<QAbstractScrollArea*>(parentWidget()) != nullptr)
        parentWidget()->installEventFilter(this);
}

void MScrollBar::adjustStyling()
{
    const int thickness = DpiInfo(this).dipToLogicalX(ThicknessInDip);
    if (orientation() == Qt::Vertical)
        setFixedWidth(thickness);
    else
        setFixedHeight(thickness);
    update();
}

void MScrollBar::initStyleOption(QStyleOptionSlider* option) const
{
    QScrollBar::initStyleOption(option);
    const bool hovered = isHovered();
    option->state.setFlag(QStyle::State_MouseOver, hovered);
    option->palette.setBrush(QPalette::All, QPalette::Button, QBrush(thumbColor(surfaceOf(this), hovered)));
}

QColor MScrollBar::thumbColor(const QColor& surface, bool hovered)
{
    const QColor ground = QColor(surface.rgb());
    // The ink that can stand out more; either reaches 4.5:1 on any surface.
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    const QColor ink = ColorUtil::contrastRatio(black, ground) >= ColorUtil::contrastRatio(white, ground) ? black : white;
    const double ratio = hovered ? HoveredThumbContrast : RestingThumbContrast;
    // Bars are painted often and over few surfaces.
    static QHash<QPair<QRgb, bool>, QColor> known;
    const auto key = qMakePair(ground.rgb(), hovered);
    if (const auto found = known.constFind(key); found != known.cend())
        return *found;
    QColor thumb = ink;
    for (int alpha = 0; alpha <= 255; ++alpha) {
        QColor candidate = ink;
        candidate.setAlpha(alpha);
        // Measured as drawn: composed and rounded to 8 bits per channel.
        if (ColorUtil::contrastRatio(QColor(ColorUtil::combineColors(ground, candidate).rgb()), ground) >= ratio) {
            thumb = candidate;
            break;
        }
    }
    known.insert(key, thumb);
    return thumb;
}

QColor MScrollBar::surfaceOf(const QWidget* bar)
{
    for (const QWidget* widget = bar; widget != nullptr; widget = widget->parentWidget()) {
        const QColor window = widget->palette().color(QPalette::Window);
        if (window.alpha() == 255)
            return window;
    }
    return QGuiApplication::palette().color(QPalette::Window);
}

// Keeps the area's viewport as large as the area itself, so the bars lie over
// the content instead of beside it.
bool MScrollBar::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Resize)
        return false;
    auto* area = qobject_cast<QAbstractScrollArea*>(watched);
    if (area == nullptr) {
        qCritical() << "QScrollArea expected";
        return false;
    }
    QSize target(area->width() - 2 * area->frameWidth(), area->height() - 2 * area->frameWidth());
    // A table's visible headers take their share of the area beside the viewport.
    if (auto* table = qobject_cast<QTableView*>(area)) {
        if (!table->horizontalHeader()->isHidden())
            target.rheight() -= table->horizontalHeader()->height();
        if (!table->verticalHeader()->isHidden())
            target.rwidth() -= table->verticalHeader()->width();
    }
    // An area squeezed below its frames, as a pane is before its first layout, gets an empty viewport.
    target = target.expandedTo(QSize(0, 0));
    if (area->viewport()->size() != target)
        area->viewport()->setFixedSize(target);
    return false;
}

MScrollArea::MScrollArea(QWidget* content, QWidget* parent)
    : QScrollArea(parent)
{
    setFrameStyle(0);
    setVerticalScrollBar(new MScrollBar(Qt::Vertical, this));
    setHorizontalScrollBar(new MScrollBar(Qt::Horizontal, this));
    setWidgetResizable(true);
    setWidget(content);
}

MScrollArea::MScrollArea(QWidget* parent)
    : MScrollArea(new QWidget, parent)
{ }

void MScrollArea::setWidget(QWidget* content)
{
    if (QWidget* current = widget()) {
        disconnect(current, &QWidget::windowTitleChanged, this, &QWidget::setWindowTitle);
        setWindowTitle(QString());
    }
    // The base class deletes the previous content.
    QScrollArea::setWidget(content);
    if (content != nullptr) {
        connect(content, &QWidget::windowTitleChanged, this, &QWidget::setWindowTitle);
        setWindowTitle(content->windowTitle());
    }
}

QWidget* MScrollArea::takeWidget()
{
    if (QWidget* current = widget()) {
        disconnect(current, &QWidget::windowTitleChanged, this, &QWidget::setWindowTitle);
        setWindowTitle(QString());
    }
    return QScrollArea::takeWidget();
}

QSize MScrollArea::sizeHint() const
{
    if (widget() == nullptr)
        return QScrollArea::sizeHint();
    // A content of fixed or bounded size asks for a size it accepts, as a layout would give it.
    return widget()->sizeHint().expandedTo(widget()->minimumSize()).boundedTo(widget()->maximumSize());
}

QSize MScrollArea::minimumSizeHint() const
{
    return widget() != nullptr ? widget()->minimumSizeHint() : QSize(-1, -1);
}

bool MScrollArea::hasHeightForWidth() const
{
    return widget() != nullptr ? widget()->hasHeightForWidth() : QWidget::hasHeightForWidth();
}

int MScrollArea::heightForWidth(int width) const
{
    return widget() != nullptr ? widget()->heightForWidth(width) : QWidget::heightForWidth(width);
}

bool MScrollArea::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::LayoutRequest)
        updateGeometry();
    return QScrollArea::viewportEvent(event);
}
