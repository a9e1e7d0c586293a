/*
 * Turns mouse events on the transcript column into text selections inside its separate message
 * widgets. An event filter records the press point and the pointer as two corners of one
 * rectangle, and updateSelectionsFromSelectionRect cuts that rectangle into a selection for each
 * message it touches. Releases are counted to recognise double and triple clicks, which drop the
 * rectangle and select a unit in a single message. Copying asks the messages for their selections
 * and not the rectangle, so it works the same however they were selected.
 */
#include "text_message_pane/src/impl/textmessagewidgetsselectionengine.h"

#include "text_message_pane/src/impl/textmessagepaneimpl.h"
#include "text_message_pane/src/impl/textmessagewidget.h"

#include <QApplication>
#include <QClipboard>
#include <QKeySequence>
#include <QMouseEvent>
#include <QShortcut>

namespace text_message_pane_impl {

namespace {

// The event's position in whole pixels, halves rounded away from zero.
QPoint roundedPosition(const QMouseEvent* event)
{
    return event->position().toPoint();
}

} // namespace

TextMessageWidgetsSelectionEngine::TextMessageWidgetsSelectionEngine(TextMessageWidgets* textMessageWidgets)
    : QObject(textMessageWidgets)
    , m_textMessageWidgets(textMessageWidgets)
{
    auto* copy = new QShortcut(QKeySequence::Copy, textMessageWidgets);
    // The shortcut acts while the keyboard focus is in the column or one of its children, so it
    // does not take the key from other parts of the window.
    copy->setContext(Qt::WidgetWithChildrenShortcut);
    connect(copy, &QShortcut::activated, this, &TextMessageWidgetsSelectionEngine::copySelection);
    auto* selectAll = new QShortcut(QKeySequence::SelectAll, textMessageWidgets);
    selectAll->setContext(Qt::WidgetWithChildrenShortcut);
    connect(selectAll, &QShortcut::activated, this, [this] {
        // QRect's bottom-right corner is inclusive, hence the minus one: a column of 300 by 500
        // gives (0, 0) to (299, 499).
        m_selectionRect = QRect(QPoint(0, 0), QPoint(m_textMessageWidgets->width() - 1, m_textMessageWidgets->height() - 1));
        updateSelectionsFromSelectionRect();
    });
    textMessageWidgets->setMouseTracking(true);
    textMessageWidgets->installEventFilter(this);
}

// Returns false on every path, so the column still handles its events itself; the engine merely
// watches them.
bool TextMessageWidgetsSelectionEngine::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_textMessageWidgets)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* mouseEvent = static_cast<QMouseEvent*>(event);
        if (mouseEvent->button() == Qt::LeftButton)
            m_selectionRect.setTopLeft(roundedPosition(mouseEvent));
        break;
    }
    case QEvent::MouseButtonRelease:
        handleMouseReleaseEvent(static_cast<QMouseEvent*>(event));
        break;
    case QEvent::MouseMove: {
        const auto* mouseEvent = static_cast<QMouseEvent*>(event);
        // A press point of (0, 0) is the null rectangle's: no press seen.
        if (mouseEvent->buttons() == Qt::LeftButton && m_selectionRect.topLeft() != QPoint(0, 0)) {
            // The corners are stored as dragged, so bottom-right may lie above or left of the
            // press point. Normalizing here would lose which corner is the press point.
            m_selectionRect.setBottomRight(roundedPosition(mouseEvent));
            updateSelectionsFromSelectionRect();
        }
        break;
    }
    case QEvent::Leave:
        m_textMessageWidgets->setCursor(Qt::ArrowCursor);
        break;
    default:
        break;
    }
    return false;
}

void TextMessageWidgetsSelectionEngine::handleMouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // An elapsed timer that was never started has no meaningful elapsed time, so validity is read
    // before restart makes it valid.
    const bool first = !m_clickTimer.isValid();
    const qint64 elapsed = m_clickTimer.restart();
    // Counts releases that follow one another closely. With an interval of 400 ms, releases at 0,
    // 200 and 350 ms count 1, 2 and 3; a release at 900 ms starts again at 1.
    m_clickCount = first || elapsed > QApplication::doubleClickInterval() ? 1 : m_clickCount + 1;
    const QPoint position = roundedPosition(event);
    if (m_clickCount == 3) {
        handleTripleClick(position);
        return;
    }
    if (m_clickCount == 2) {
        handleDoubleClick(position);
        return;
    }
    m_selectionRect.setBottomRight(position);
    // A click without a drag selects nothing.
    if (m_selectionRect.bottomRight() == m_selectionRect.topLeft())
        m_selectionRect = QRect();
    updateSelectionsFromSelectionRect();
}

void TextMessageWidgetsSelectionEngine::handleDoubleClick(const QPoint& point)
{
    selectUnitAt(point, QTextCursor::WordUnderCursor);
}

void TextMessageWidgetsSelectionEngine::handleTripleClick(const QPoint& point)
{
    selectUnitAt(point, QTextCursor::Document);
}

void TextMessageWidgetsSelectionEngine::selectUnitAt(const QPoint& point, int unit)
{
    // Clearing the rectangle first removes the selections in all messages, so the unit selected
    // below is the only one. A point outside all messages just leaves nothing selected.
    m_selectionRect = QRect();
    updateSelectionsFromSelectionRect();
    for (TextMessageWidget* widget : m_textMessageWidgets->widgets()) {
        const QRect geometry = m_textMessageWidgets->geometryOf(widget);
        if (geometry.contains(point)) {
            widget->select(point - geometry.topLeft(), QTextCursor::SelectionType(unit));
            return;
        }
    }
}

void TextMessageWidgetsSelectionEngine::updateSelectionsFromSelectionRect()
{
    const QList<TextMessageWidget*>& widgets = m_textMessageWidgets->widgets();
    // The null rectangle means no selection and has to be caught before the geometry tests.
    if (m_selectionRect.isNull()) {
        for (TextMessageWidget* widget : widgets)
            widget->deselect();
        return;
    }
    // Puts the corners in order, so that a drag upwards or to the left selects like one downwards.
    const QRect r = m_selectionRect.normalized();
    for (TextMessageWidget* widget : widgets) {
        const QRect g = m_textMessageWidgets->geometryOf(widget);
        if (!g.intersects(r)) {
            if (widget->hasSelection())
                widget->deselect();
            continue;
        }
        // Take two messages 300 wide at y 0 to 99 and 100 to 199, and a drag from (50, 40) to
        // (120, 150). The first is selected from (50, 40) to its corner (299, 99), the second from
        // its corner (0, 100) to (120, 150), which is (0, 0) to (120, 50) in its own coordinates.
        const QRect c = r.intersected(g);
        // The rectangle goes on above or below this message: it is selected to its edge.
        const QPoint start = r.top() < c.top() ? g.topLeft() : c.topLeft();
        const QPoint end = c.bottom() < r.bottom() ? g.bottomRight() : c.bottomRight();
        const QPoint offset = g.topLeft();
        widget->select(QRect(start - offset, end - offset));
    }
}

void TextMessageWidgetsSelectionEngine::copySelection()
{
    QList<TextMessageWidget*> selected;
    for (TextMessageWidget* widget : m_textMessageWidgets->widgets()) {
        if (widget->hasSelection())
            selected.append(widget);
    }
    // Without a selection the clipboard keeps what it had.
    if (selected.isEmpty())
        return;
    QString text;
    for (const TextMessageWidget* widget : std::as_const(selected)) {
        if (!text.isEmpty())
            text += QStringLiteral("\r\n\r\n");
        // A caption tells whose words follow, so it is added from two messages on; text from a
        // single message is copied bare.
        if (selected.size() >= 2)
            text += widget->item().caption() + QStringLiteral("\r\n");
        text += widget->selection();
    }
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
}

} // namespace text_message_pane_impl
