#pragma once

#include <QObject>
#include <QSize>

class ModelEvent;
class QScrollArea;
class QWidget;
class ViewContext;

namespace text_message_pane_impl {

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

private:
    void onRangeChanged();
    void onModelEvent(const ModelEvent& event);

    ViewContext* m_viewContext; // Not owned.
    QScrollArea* m_scrollArea; // Not owned: the parent.
    int m_lastValue = 0;
    int m_lastMaximum = 0;
};

} // namespace text_message_pane_impl
