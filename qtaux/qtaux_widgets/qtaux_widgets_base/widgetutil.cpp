/*
 * Collects static helpers that keep no state between calls. The geometry helpers build on each
 * other: alignToCenter() moves a widget, fits its outer frame to the screen with
 * adjustedGeometry() and takes the frame off again with frameMargins(). The focus search walks
 * Qt's focus chain within one root widget, and the list helpers share the font stored in each
 * item.
 */
#include "qtaux_widgets_base/widgetutil.h"

#include "appearance/appearanceplatform.h"
#include "qtaux_gui/rounding.h"

#include <QApplication>
#include <QDebug>
#include <QKeyEvent>
#include <QListWidget>
#include <QMainWindow>
#include <QScreen>
#include <QScrollBar>
#include <QWidget>
#include <QWindow>

bool WidgetUtil::isForegroundWindow(QWidget* widget)
{
    return widget->isActiveWindow();
}

void WidgetUtil::showRaiseActivate(QWidget* window)
{
    window->show();
    window->raise();
    window->activateWindow();
    // Clears just the minimised bit, so a window that was maximised before it was minimised comes
    // back maximised.
    window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
}

namespace {

/// Closes its window on an Escape that no widget inside it took.
class EscapeCloser : public QObject
{
public:
    explicit EscapeCloser(QWidget* window)
        : QObject(window)
        , m_window(window)
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Qt hands a key press that a child ignores on to its parents, so the window sees Escape
        // after the widgets inside it. Events of other objects and other keys pass through.
        if (watched != m_window || event->type() != QEvent::KeyPress || !static_cast<QKeyEvent*>(event)->matches(QKeySequence::Cancel))
            return false;
        event->accept();
        m_window->close();
        // Keeps the window's own key handler from acting on the same press.
        return true;
    }

private:
    QWidget* m_window; // Not owned: the parent.
};

} // namespace

void WidgetUtil::closeOnEscape(QWidget* window)
{
    // The closer is a child of the window and is deleted with it. Calling this twice for one
    // window installs two filters.
    new EscapeCloser(window);
}

QWidget* WidgetUtil::findWindow(QObject* object)
{
    // Starts with the object itself and climbs through non-widget parents, so a layout or model
    // owned by a widget leads to that widget's window.
    for (; object != nullptr; object = object->parent()) {
        if (object->isWidgetType())
            return static_cast<QWidget*>(object)->window();
    }
    return nullptr;
}

QWidget* WidgetUtil::currentMainWindow()
{
    QWidget* active = QApplication::activeWindow();
    if (qobject_cast<QMainWindow*>(active))
        return active;
    QWidget* result = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->isWindow() && qobject_cast<QMainWindow*>(widget))
            result = widget;
    }
    return result ? result : active;
}

void WidgetUtil::purgeModalWidgetStack(QWidget* widget)
{
    const QList<QWidget*> children = widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // Direct children plus recursion reach each descendant once. The widget passed in is not
    // closed itself, and children that are not modal are still searched.
    for (QWidget* child : children) {
        if (child->windowModality() != Qt::NonModal)
            child->close();
        purgeModalWidgetStack(child);
    }
}

Qt::WindowFlags WidgetUtil::defaultDialogWindowFlags()
{
    // CustomizeWindowHint switches off the default decorations, so the hints listed here decide
    // the title bar; minimise and maximise buttons are left out.
    return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
}

QMargins WidgetUtil::frameMargins(QWidget* widget)
{
    if (!widget->isWindow())
        return QMargins();
    const QRect frame = widget->frameGeometry();
    const QRect geometry = widget->geometry();
    // A frame starting at x 100 around contents starting at x 108 gives a left margin of 8. The
    // right and bottom differences are reversed so that they come out positive too.
    return QMargins(
        geometry.left() - frame.left(), geometry.top() - frame.top(), frame.right() - geometry.right(), frame.bottom() - geometry.bottom());
}

void WidgetUtil::translateGeometry(QWidget* widget, int dx, int dy)
{
    widget->setGeometry(widget->geometry().translated(dx, dy));
}

QRect WidgetUtil::adjustedGeometry(const QRect& rect, const QSize& minimumSize, const QRect& bounds)
{
    // The bounds are applied after the minimum and win over it: a minimum width of 500 in bounds
    // 400 wide gives 400. Since the size then fits, the moves below cannot push an opposite edge
    // out.
    QRect r = rect;
    if (r.width() < minimumSize.width())
        r.setWidth(minimumSize.width());
    if (r.height() < minimumSize.height())
        r.setHeight(minimumSize.height());
    if (r.width() > bounds.width())
        r.setWidth(bounds.width());
    if (r.height() > bounds.height())
        r.setHeight(bounds.height());
    if (r.left() < bounds.left())
        r.moveLeft(bounds.left());
    if (r.top() < bounds.top())
        r.moveTop(bounds.top());
    if (r.right() > bounds.right())
        r.moveRight(bounds.right());
    if (r.bottom() > bounds.bottom())
        r.moveBottom(bounds.bottom());
    return r;
}

void WidgetUtil::alignToCenter(QWidget* widget, const QRect& rect)
{
    widget->setGeometry(widget->geometry().translated(rect.center() - widget->geometry().center()));
    const QRect frame = widget->frameGeometry();
    const QScreen* screen = widget->screen();
    if (screen == nullptr)
        return;
    // The frame's own size serves as the minimum, so nothing grows here; the frame is only cut and
    // moved.
    const QRect fitted = adjustedGeometry(frame, frame.size(), screen->availableGeometry());
    if (!widget->isWindow()) {
        widget->setGeometry(fitted);
        return;
    }
    const QMargins margins = frameMargins(widget);
    // setGeometry() expects the rectangle without the frame, so the margins come off the fitted
    // one.
    widget->setGeometry(fitted.marginsRemoved(margins));
}

void WidgetUtil::alignToCenter(QWidget* widget, const QWidget* other)
{
    // geometry() is relative to the parent, so both widgets must be windows or share a parent for
    // the centres to match.
    alignToCenter(widget, other->geometry());
}

namespace {

bool takesFocus(const QWidget* widget)
{
    // The disabled attribute is also set on children of a disabled parent, so these are skipped
    // too.
    return widget->focusPolicy() != Qt::NoFocus && widget->testAttribute(Qt::WA_WState_Visible) && !widget->testAttribute(Qt::WA_Disabled);
}

QWidget* step(QWidget* widget, bool forward)
{
    return forward ? widget->nextInFocusChain() : widget->previousInFocusChain();
}

} // namespace

QWidget* WidgetUtil::nextFocusWidget(QWidget* root, QWidget* current, bool forward, bool wrap)
{
    if (root == nullptr)
        return nullptr;
    if (current == nullptr)
        current = root->focusWidget() != nullptr ? root->focusWidget() : root;

    // The focus chain is a ring through the whole window. The walk ends when it is back at the
    // start or leaves the root's descendants; the root itself counts as outside.
    for (QWidget* w = step(current, forward); w != nullptr && w != current && root->isAncestorOf(w); w = step(w, forward)) {
        if (takesFocus(w))
            return w;
    }
    if (!wrap)
        return nullptr;
    QWidget* farthest = nullptr;
    // Walks the other way and remembers the last match. With A, B and C in order and C current, a
    // forward search finds nothing after C, then passes B and ends with A. The result is null if
    // no other widget qualifies.
    for (QWidget* w = step(current, !forward); w != nullptr && w != current && root->isAncestorOf(w); w = step(w, !forward)) {
        if (takesFocus(w))
            farthest = w;
    }
    return farthest;
}

QPixmap WidgetUtil::render(QWidget* widget)
{
    if (widget == nullptr)
        return QPixmap();
    const qreal ratio = widget->devicePixelRatioF();
    // The pixmap is sized in device pixels: a widget 100 wide at ratio 1.5 needs 150. Setting the
    // ratio before rendering lets the widget paint in its logical coordinates.
    QPixmap pixmap(
        qtaux_gui_impl::roundHalfAwayFromZero(widget->width() * ratio), qtaux_gui_impl::roundHalfAwayFromZero(widget->height() * ratio));
    pixmap.setDevicePixelRatio(ratio);
    // A new pixmap has undefined contents, which would show through wherever the widget paints
    // nothing.
    pixmap.fill(Qt::transparent);
    widget->render(&pixmap, QPoint(0, 0), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    return pixmap;
}

QSize WidgetUtil::fitToContentSizeHint(const QListWidget* list)
{
    int width = 0;
    int height = 0;
    for (int row = 0; row < list->count(); ++row) {
        const QListWidgetItem* item = list->item(row);
        const QIcon icon = item->data(Qt::DecorationRole).value<QIcon>();
        const QList<QSize> sizes = icon.isNull() ? QList<QSize>() : icon.availableSizes(QIcon::Normal, QIcon::Off);
        const int iconWidth = sizes.isEmpty() ? 0 : sizes.first().width();
        const QVariant fontData = item->data(Qt::FontRole);
        const QFontMetrics metrics(fontData.isValid() ? fontData.value<QFont>() : QFont());
        // Room for the vertical scroll bar is included whether or not it is showing, and four
        // average characters serve as padding. The widest row sets the width, while the heights
        // add up.
        const int itemWidth = metrics.horizontalAdvance(item->text()) + iconWidth + 4 * metrics.averageCharWidth()
            + list->verticalScrollBar()->sizeHint().width();
        width = std::max(width, itemWidth);
        height += list->sizeHintForRow(row);
    }
    height += list->horizontalScrollBar()->sizeHint().height();
    if (width == 0)
        width = list->width();
    if (height == 0)
        height = list->height();
    return QSize(width, height);
}

void WidgetUtil::setFontForAllItems(QListWidget* list, const QFont& font)
{
    // fitToContentSizeHint() reads this role, so set the font before measuring. Items added later
    // do not get it.
    for (int row = 0; row < list->count(); ++row)
        list->item(row)->setData(Qt::FontRole, font);
}

void WidgetUtil::setWindowFrameDarkMode(QWindow* window, bool dark)
{
    if (window == nullptr) {
        qCritical() << "window argument in NULL";
        return;
    }
    AppearancePlatform::instance()->setWindowFrameDark(window, dark);
}
