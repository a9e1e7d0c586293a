#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSize>

class ModelEvent;
class QScrollArea;
class QWidget;
class ViewContext;

namespace text_message_pane_impl {

class OwnTextMessageFollowers;

/// Reports every resize of one widget; goes away with it.
class WidgetSizeWatcher : public QObject
{
    Q_OBJECT

public:
    WidgetSizeWatcher(QWidget* widget, QObject* parent);

    /// -1 × -1 without a widget.
    QSize widgetSize() const;

Q_SIGNALS:
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_widget; // Not owned.
};

/// Reports size changes of the viewport of the scroll area a widget sits in,
/// so that images can be fitted to the visible transcript.
class ScrollAreaViewportSizeWatcher : public QObject
{
    Q_OBJECT

public:
    ScrollAreaViewportSizeWatcher(QWidget* widget, QObject* parent);

    /// The widget's direct child of this class, or null.
    static ScrollAreaViewportSizeWatcher* findInstance(QWidget* widget);
    static ScrollAreaViewportSizeWatcher* findOrCreateInstance(QWidget* widget);

    /// -1 × -1 while no viewport was found.
    QSize scrollAreaViewportSize() const;

Q_SIGNALS:
    void changed();

private:
    QWidget* m_widget; // Not owned.
    WidgetSizeWatcher* m_widgetSizeWatcher = nullptr; // Owned (child).
};

/// Keeps the transcript at the bottom while the operator reads the newest
/// messages, and brings it there when the operator's own message arrives.
class ScrollAreaStickToBottomWatcher : public QObject
{
    Q_OBJECT

public:
    ScrollAreaStickToBottomWatcher(ViewContext* viewContext, QScrollArea* scrollArea);
    ~ScrollAreaStickToBottomWatcher() override;

    void scrollToLastMaximum();

private:
    void onRangeChanged();

    QPointer<OwnTextMessageFollowers> m_followers; // Not owned.
    QScrollArea* m_scrollArea; // Not owned: the parent.
    int m_lastValue = 0;
    int m_lastMaximum = 0;
};

/// The stick-to-bottom watchers of one view context's transcripts. The
/// operator's own new message, in whatever room, brings every transcript to
/// the bottom; one look at the message serves them all. A child of the view
/// context.
class OwnTextMessageFollowers : public QObject
{
    Q_OBJECT

public:
    static OwnTextMessageFollowers* of(ViewContext* viewContext);

    void follow(ScrollAreaStickToBottomWatcher* watcher) { m_watchers.append(watcher); }
    void unfollow(ScrollAreaStickToBottomWatcher* watcher) { m_watchers.removeOne(watcher); }

private:
    explicit OwnTextMessageFollowers(ViewContext* viewContext);

    void onTextMessageCreated(const ModelEvent& event);

    ViewContext* m_viewContext; // Not owned: the parent.
    QList<ScrollAreaStickToBottomWatcher*> m_watchers; // Not owned: each takes itself out when it goes.
};

} // namespace text_message_pane_impl
