/*
 * Two independent helpers for a scrolled transcript. The first relays resizes: an event filter on
 * the viewport emits a signal, which a watcher attached to a widget inside the scroll area passes
 * on. The second keeps the scroll bar at its end: each watcher compares the last position with the
 * last maximum when the range changes, and a shared object per view context, subscribed once to
 * new messages, sends its registered watchers to the bottom when the operator has written one.
 */
#include "text_message_pane/src/impl/scrollareaviewportsizewatcher.h"

#include "model_core/model.h"
#include "model_core/modeleventdispatcher.h"
#include "model_core/room.h"
#include "model_core/roompool.h"
#include "model_core/textmessagepool.h"
#include "model_events/textmessagecreatedmodelevent.h"
#include "view_context/viewcontext.h"

#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>

namespace text_message_pane_impl {

WidgetSizeWatcher::WidgetSizeWatcher(QWidget* widget, QObject* parent)
    : QObject(parent)
    , m_widget(widget)
{
    // The caller still gets a valid object, which reports -1 × -1 until the event loop deletes it.
    if (widget == nullptr) {
        deleteLater();
        return;
    }
    widget->installEventFilter(this);
}

QSize WidgetSizeWatcher::widgetSize() const
{
    return m_widget != nullptr ? m_widget->size() : QSize(-1, -1);
}

bool WidgetSizeWatcher::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_widget) {
        if (event->type() == QEvent::Resize) {
            Q_EMIT changed();
        } else if (event->type() == QEvent::DeferredDelete) {
            // The filter sees the event before the widget does, so the pointer is dropped while
            // the widget still exists.
            m_widget = nullptr;
            deleteLater();
        }
    }
    // Nothing is swallowed: the widget must still handle its own resize and deletion.
    return false;
}

ScrollAreaViewportSizeWatcher::ScrollAreaViewportSizeWatcher(QWidget* widget, QObject* parent)
    : QObject(parent)
    , m_widget(widget)
{
    QScrollArea* scrollArea = nullptr;
    // Starts at the widget itself and stops at the nearest scroll area, so with nested ones the
    // innermost counts.
    for (QWidget* w = widget; w != nullptr && scrollArea == nullptr; w = w->parentWidget())
        scrollArea = qobject_cast<QScrollArea*>(w);
    if (scrollArea == nullptr || scrollArea->viewport() == nullptr) {
        deleteLater();
        return;
    }
    m_widgetSizeWatcher = new WidgetSizeWatcher(scrollArea->viewport(), this);
    connect(m_widgetSizeWatcher, &QObject::destroyed, this, [this] {
        m_widgetSizeWatcher = nullptr;
        deleteLater();
    });
    connect(m_widgetSizeWatcher, &WidgetSizeWatcher::changed, this, &ScrollAreaViewportSizeWatcher::changed);
}

ScrollAreaViewportSizeWatcher* ScrollAreaViewportSizeWatcher::findInstance(QWidget* widget)
{
    if (widget == nullptr)
        return nullptr;
    // Direct children only, or the watcher of some widget deeper inside would be taken for this
    // widget's own.
    return widget->findChild<ScrollAreaViewportSizeWatcher*>(QString(), Qt::FindDirectChildrenOnly);
}

ScrollAreaViewportSizeWatcher* ScrollAreaViewportSizeWatcher::findOrCreateInstance(QWidget* widget)
{
    if (widget == nullptr)
        return nullptr;
    if (ScrollAreaViewportSizeWatcher* watcher = findInstance(widget))
        return watcher;
    // The widget must be the parent, as findInstance() looks among its children. Outside a scroll
    // area the new watcher deletes itself later, and a call after that tries again.
    return new ScrollAreaViewportSizeWatcher(widget, widget);
}

QSize ScrollAreaViewportSizeWatcher::scrollAreaViewportSize() const
{
    return m_widgetSizeWatcher != nullptr ? m_widgetSizeWatcher->widgetSize() : QSize(-1, -1);
}

ScrollAreaStickToBottomWatcher::ScrollAreaStickToBottomWatcher(ViewContext* viewContext, QScrollArea* scrollArea)
    : QObject(scrollArea)
    , m_followers(OwnTextMessageFollowers::of(viewContext))
    , m_scrollArea(scrollArea)
{
    QScrollBar* bar = scrollArea->verticalScrollBar();
    m_lastValue = bar->value();
    m_lastMaximum = bar->maximum();
    m_followers->follow(this);
    connect(bar, &QScrollBar::valueChanged, this, [this](int value) { m_lastValue = value; });
    connect(bar, &QScrollBar::rangeChanged, this, &ScrollAreaStickToBottomWatcher::onRangeChanged);
    // Comes after the connections, so that a move to the end also updates m_lastValue and the next
    // growth is followed.
    bar->setValue(m_lastMaximum);
}

ScrollAreaStickToBottomWatcher::~ScrollAreaStickToBottomWatcher()
{
    // The view context may have gone first and taken the followers with it; the pointer is then
    // null.
    if (m_followers != nullptr)
        m_followers->unfollow(this);
}

void ScrollAreaStickToBottomWatcher::scrollToLastMaximum()
{
    // The new message may not have been laid out yet. Going to the old maximum is enough: at 200
    // of 500 the bar moves to 500, and when the range grows to 560, onRangeChanged() finds it at
    // the end and moves on to 560.
    m_scrollArea->verticalScrollBar()->setValue(m_lastMaximum);
}

void ScrollAreaStickToBottomWatcher::onRangeChanged()
{
    QScrollBar* bar = m_scrollArea->verticalScrollBar();
    const int previousMaximum = m_lastMaximum;
    // Recorded even when the bar is left alone below, so that the next change is compared with the
    // current range.
    m_lastMaximum = bar->maximum();
    // Follows only from the very end: at 500 of 500 a growth to 560 moves the bar to 560, at 300
    // it stays. A slider held by the mouse is not pulled away.
    if (bar->isSliderDown() || previousMaximum != m_lastValue)
        return;
    bar->setValue(m_lastMaximum);
}

OwnTextMessageFollowers* OwnTextMessageFollowers::of(ViewContext* viewContext)
{
    if (auto* made = viewContext->findChild<OwnTextMessageFollowers*>(QString(), Qt::FindDirectChildrenOnly))
        return made;
    return new OwnTextMessageFollowers(viewContext);
}

OwnTextMessageFollowers::OwnTextMessageFollowers(ViewContext* viewContext)
    : QObject(viewContext)
    , m_viewContext(viewContext)
{
    viewContext->model->modelEventDispatcher->subscribe(
        this, { ModelEventType::TextMessageCreatedModelEvent }, &OwnTextMessageFollowers::onTextMessageCreated);
}

void OwnTextMessageFollowers::onTextMessageCreated(const ModelEvent& event)
{
    // With no transcript to move, the room and message lookups are spared.
    if (m_watchers.isEmpty())
        return;
    const auto& created = static_cast<const TextMessageCreatedModelEvent&>(event);
    const Room* room = m_viewContext->model->roomPool->findRoomByRoomId(created.m_roomId);
    if (room == nullptr)
        return;
    const TextMessage message = room->textMessagePool->findTextMessageByTextMessageId(created.m_textMessageId);
    // Any line the operator wrote counts, the line of a file they sent (a
    // system message) too. A visitor's id may equal the operator's number:
    // a visitor's message is never the operator's.
    if (message.m_isNull || message.m_textMessageType == TextMessageType::VisitorMessage
        || message.m_authorId != m_viewContext->model->m_myOperatorNumber)
        return;
    for (ScrollAreaStickToBottomWatcher* watcher : std::as_const(m_watchers))
        watcher->scrollToLastMaximum();
}

} // namespace text_message_pane_impl
