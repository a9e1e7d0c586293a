#pragma once

#include "qtaux_widgets_base/mouseclickwatcher.h"

#include <QWidget>

class SplitterWidget;

/// The splitter's draggable boundary: invisible, with a split cursor, shaded
/// while the left button is held; each mouse move asks the splitter to shift
/// the boundary by the distance from the previous move.
class SplitterBoundaryBaseWidget : public QWidget
{
    Q_OBJECT

public:
    explicit SplitterBoundaryBaseWidget(SplitterWidget* splitter);

    MouseClickWatcher* mouseClickWatcher() const { return m_watcher; }

Q_SIGNALS:
    void boundaryShiftRequested(const QPoint& delta);

public Q_SLOTS:
    void onMouseLeftButtonPressedChanged(const MouseClickWatcherEvent& event);
    void onMousePositionChanged(const MouseClickWatcherEvent& event);

protected:
    void paintEvent(QPaintEvent* event) override;

    SplitterWidget* m_splitter; // Not owned: the boundary is its child.
    MouseClickWatcher* m_watcher; // Owned through the parent chain.
    /// Null when no drag is under way.
    MouseClickWatcherEvent m_lastEvent;
};
