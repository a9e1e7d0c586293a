/*
 * Covers a parent widget with a dimmed layer, places a hosted widget on it and keeps clicks,
 * touches and keys from reaching what lies below. The overlay follows its parent's size through an
 * event filter, and a resize, a layout request or a new policy places the hosted widget again. The
 * two end together: when the hosted widget is destroyed the overlay deletes itself later, and the
 * overlay's destructor deletes the hosted widget. The close button is a further child that follows
 * the overlay's size in the same way.
 */
#include "qtaux_widgets_base/overlaywidget.h"

#include "qtaux_gui/dpiinfo.h"
#include "qtaux_widgets_base/glyphs.h"
#include "qtaux_widgets_base/mouseclickwatcher.h"
#include "qtaux_widgets_base/widgetutil.h"

#include <QDebug>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollArea>
#include <QTimer>

#include <algorithm>

namespace {

constexpr int MarginInDip = 20;
const QColor DimmingColor(0, 0, 0, 0x80);

// Qt hands such events on to the parent widget when nobody accepts them, so the overlay has to
// take them itself. Keys are not listed; keyPressEvent() accepts those.
bool isSwallowedInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TabletMove:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TabletEnterProximity:
    case QEvent::TabletLeaveProximity:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::Gesture:
    case QEvent::GestureOverride:
        return true;
    default:
        return false;
    }
}

// Searches depth first and returns the first match, or null. The root itself is not tested. The
// class is matched by name, so its header is not needed here.
QWidget* findToolWidget(QWidget* root)
{
    const QList<QWidget*> children = root->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* child : children) {
        if (child->inherits("ToolWidget"))
            return child;
        if (QWidget* found = findToolWidget(child))
            return found;
    }
    return nullptr;
}

} // namespace

int OverlayWidget::relayoutDelayMs = 10;

OverlayWidget::OverlayWidget(QWidget* parent)
    : QWidget(parent)
    , m_margin(DpiInfo(this).dipToLogicalX(MarginInDip))
    , m_relayoutTimer(new QTimer(this))
{
    setObjectName(QStringLiteral("OverlayWidget"));
    m_relayoutTimer->setSingleShot(true);
    m_relayoutTimer->setInterval(relayoutDelayMs);
    connect(m_relayoutTimer, &QTimer::timeout, this, &OverlayWidget::updateHostedWidgetGeometry);
    // The parent must not be null: its size sets the overlay's, and its events arrive through this
    // filter.
    parent->installEventFilter(this);
    auto* watcher = new MouseClickWatcher(this);
    connect(watcher, &MouseClickWatcher::mouseLeftButtonClicked, this, &OverlayWidget::onClicked);
    adjustGeometry();
    show();
}

OverlayWidget::~OverlayWidget()
{
    if (parentWidget() != nullptr)
        parentWidget()->removeEventFilter(this);
    // Runs only the first half of the setter, which cuts the connection before it deletes the
    // content.
    setHostedWidget(nullptr);
}

void OverlayWidget::setHostedWidget(QWidget* widget, const QPoint& anchor)
{
    if (QWidget* previous = m_hostedWidget.data()) {
        // Without this, replacing the content would also delete the overlay, through the
        // connection made below.
        disconnect(previous, &QObject::destroyed, this, &QObject::deleteLater);
        delete previous;
    }
    m_hostedWidget = widget;
    m_anchor = anchor;
    if (widget == nullptr)
        return;
    // The overlay takes ownership. setParent() also hides the widget, which is why it is shown
    // again at the end, once it has its place.
    widget->setParent(this);
    // Closing the content now destroys it, and with it goes the overlay.
    widget->setAttribute(Qt::WA_DeleteOnClose);
    setFocusProxy(widget);
    // The overlay goes away with its content.
    connect(widget, &QObject::destroyed, this, &QObject::deleteLater);
    widget->setGeometry(hostedWidgetGeometry());
    widget->show();
}

void OverlayWidget::setMaximizePolicy(MaximizePolicy policy)
{
    if (policy == m_maximizePolicy)
        return;
    m_maximizePolicy = policy;
    updateHostedWidgetGeometry();
}

void OverlayWidget::setCloseOnClickOnDimmedArea(bool close)
{
    m_closeOnClickOnDimmedArea = close;
}

void OverlayWidget::setCloseOnKeyInput(bool close)
{
    m_closeOnKeyInput = close;
}

void OverlayWidget::setCloseButtonVisible(bool visible)
{
    // The button is looked up among the children, so this does nothing on an overlay that was made
    // without one.
    if (auto* button = findChild<OverlayWidgetCloseButton*>(QString(), Qt::FindDirectChildrenOnly))
        button->setVisible(visible);
}

void OverlayWidget::showNeatly(QWidget* widget, QWidget* parent)
{
    auto* overlay = new OverlayWidget(parent);
    overlay->setHostedWidget(widget, QPoint());
    // Made after the hosted widget, so it is stacked above it and stays within reach when the
    // content is maximized.
    new OverlayWidgetCloseButton(overlay);
}

QRect OverlayWidget::hostedWidgetGeometry() const
{
    QWidget* widget = m_hostedWidget.data();
    if (widget == nullptr)
        return QRect();
    const int w = width();
    const int h = height();
    const int m = m_margin;
    bool maximize = false;
    switch (m_maximizePolicy) {
    case NeverMaximize:
        break;
    case AlwaysMaximize:
        maximize = true;
        break;
    case MaximizeIfSizeHintDoesNotFit:
        // Only the width decides. With a margin of 20 and a hint of 400, an overlay 439 wide is
        // filled, one 440 wide is not. The default case does the same with the minimum hint, so it
        // maximizes later.
        maximize = widget->sizeHint().width() + 2 * m > w;
        break;
    default:
        maximize = widget->minimumSizeHint().width() + 2 * m > w;
        break;
    }
    if (maximize)
        return QRect(0, 0, w, h);

    const QSize hint = widget->sizeHint();
    // The width is settled first because the height may depend on it. The inner std::max() keeps
    // an overlay narrower than its two margins from giving a negative width.
    const int hostedWidth = std::min(hint.width(), std::max(w - 2 * m, 0));
    int hostedHeight = widget->hasHeightForWidth() ? widget->heightForWidth(hostedWidth) : hint.height();
    hostedHeight = std::min(hostedHeight, std::max(h - 2 * m, 0));
    // A null point means centred, so an anchor of exactly (0, 0) cannot ask for the top left
    // corner.
    if (m_anchor.isNull())
        return QRect((w - hostedWidth) / 2, (h - hostedHeight) / 2, hostedWidth, hostedHeight);
    int x = std::max(m_anchor.x(), m);
    int y = std::max(m_anchor.y(), m);
    // Pushes the widget back from the right edge. In an overlay 500 wide with a margin of 20, a
    // widget 200 wide anchored at 400 would end at 600, past 480, and so moves to 280.
    if (x + hostedWidth > w - m)
        x = w - m - hostedWidth;
    if (y + hostedHeight > h - m)
        y = h - m - hostedHeight;
    return QRect(x, y, hostedWidth, hostedHeight);
}

void OverlayWidget::updateHostedWidgetGeometry()
{
    if (QWidget* widget = m_hostedWidget.data())
        widget->setGeometry(hostedWidgetGeometry());
}

void OverlayWidget::adjustGeometry()
{
    QWidget* parent = parentWidget();
    if (parent == nullptr) {
        qCritical() << "parentWidget == nullptr";
        return;
    }
    // A changed size leads to resizeEvent(), which places the hosted widget again.
    setGeometry(0, 0, parent->width(), parent->height());
}

void OverlayWidget::onClicked(const MouseClickWatcherEvent& event)
{
    if (!m_closeOnClickOnDimmedArea)
        return;
    const QPoint position = event.mouseLocalPosition;
    QWidget* widget = m_hostedWidget.data();
    // A click on the hosted widget does not count as one on the dimmed area. Deletion is put off
    // because the click is still being delivered.
    if (rect().contains(position) && (widget == nullptr || !widget->geometry().contains(position)))
        deleteLater();
}

bool OverlayWidget::event(QEvent* event)
{
    if (isSwallowedInput(event->type())) {
        event->accept();
        return true;
    }
    switch (event->type()) {
    case QEvent::Show: {
        // Takes the focus from the window below, so that typing goes to the content at once.
        QWidget* target = m_hostedWidget ? m_hostedWidget.data() : this;
        target->setFocus(Qt::OtherFocusReason);
        return true;
    }
    // Qt posts this to the parent when a child's size hint changes, so the content can grow or
    // shrink while it is shown.
    case QEvent::LayoutRequest:
        updateHostedWidgetGeometry();
        return true;
    default:
        return QWidget::event(event);
    }
}

bool OverlayWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != parentWidget())
        return false;
    // Focus that comes back to the covered parent is sent on to the content, and the parent does
    // not see the event. A resize, in contrast, is only watched and goes on to the parent.
    if (event->type() == QEvent::FocusIn && m_hostedWidget) {
        m_hostedWidget->setFocus(static_cast<QFocusEvent*>(event)->reason());
        return true;
    }
    if (event->type() == QEvent::Resize)
        adjustGeometry();
    return false;
}

void OverlayWidget::keyPressEvent(QKeyEvent* event)
{
    // Nothing typed here travels on to the window below.
    event->accept();
    if (m_closeOnKeyInput && (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Back))
        deleteLater();
}

void OverlayWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), DimmingColor);
}

void OverlayWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Again a moment later: size hints may depend on the new size.
    updateHostedWidgetGeometry();
    // Each resize restarts the single-shot timer, so a run of quick resizes ends in one late pass.
    m_relayoutTimer->start(relayoutDelayMs);
}

// Tab and Backtab go round inside the hosted widget and never leave the overlay.
bool OverlayWidget::focusNextPrevChild(bool next)
{
    QWidget* root = this;
    if (QWidget* hosted = m_hostedWidget.data()) {
        // Narrows the search from the hosted widget to a tool widget inside it, and from a scroll
        // area to its content.
        QWidget* tool = findToolWidget(hosted);
        root = tool != nullptr ? tool : hosted;
        if (auto* area = qobject_cast<QScrollArea*>(root); area != nullptr && area->widget() != nullptr)
            root = area->widget();
    }
    if (QWidget* target = WidgetUtil::nextFocusWidget(root, nullptr, next, true))
        target->setFocus(Qt::TabFocusReason);
    // Returned even when no target was found; false would let Qt look for the next widget outside
    // the overlay.
    return true;
}

OverlayWidgetCloseButton::OverlayWidgetCloseButton(QWidget* overlay)
    : MButton(overlay)
{
    setStyle(OverlayWidgetFloatingButtonStyle::global());
    setIcon(Glyphs::windowClose());
    connect(this, &QAbstractButton::clicked, overlay, &QObject::deleteLater);
    // The button has no layout to hold it in the corner, so it watches the overlay's resizes and
    // moves itself.
    overlay->installEventFilter(this);
    show();
    adjustGeometry();
}

void OverlayWidgetCloseButton::adjustGeometry()
{
    QWidget* overlay = parentWidget();
    if (overlay == nullptr) {
        qCritical() << "parentWidget == nullptr";
        return;
    }
    const QSize s = minimumSizeHint();
    // Half the average side: a button of 48 by 48 gets an inset of 24 and, in an overlay 800 wide,
    // stands at x = 800 - 48 - 24 = 728.
    const int inset = (s.width() + s.height()) / 4;
    setGeometry(overlay->width() - s.width() - inset, inset, s.width(), s.height());
}

bool OverlayWidgetCloseButton::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        adjustGeometry();
    return MButton::eventFilter(watched, event);
}

OverlayWidgetFloatingButtonStyle* OverlayWidgetFloatingButtonStyle::global()
{
    // One object serves all these buttons, as each call is handed the button it is about.
    static OverlayWidgetFloatingButtonStyle style;
    return &style;
}

QColor OverlayWidgetFloatingButtonStyle::textColor(const MButton* button) const
{
    // The cross grows more solid with use: 191 at rest, 223 under the mouse, 255 when pressed
    // there as well.
    int alpha = 255;
    if (!button->testAttribute(Qt::WA_UnderMouse))
        alpha -= 32;
    if (!button->isDown())
        alpha -= 32;
    return QColor(255, 255, 255, alpha);
}

QColor OverlayWidgetFloatingButtonStyle::bgColor(const MButton* button) const
{
    // Goes from 0x60 at rest to 0x80 under the mouse and 0xA0 when pressed there as well.
    int alpha = 0x60;
    if (button->testAttribute(Qt::WA_UnderMouse))
        alpha += 0x20;
    if (button->isDown())
        alpha += 0x20;
    // Black: on the dimmed window a grey disc would melt into the veil and
    // leave the white cross without a backing in light mode.
    return QColor(0, 0, 0, alpha);
}

QSize OverlayWidgetFloatingButtonStyle::iconSizeInDip() const
{
    return QSize(32, 32);
}

double OverlayWidgetFloatingButtonStyle::borderRadiusInDip() const
{
    return 100;
}
