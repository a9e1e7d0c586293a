#pragma once

#include <QWidget>

#include <climits>

class SplitterBoundaryBaseWidget;

/// Two panes side by side (or one above the other) with a thin boundary over
/// the seam that the user drags. The main pane keeps its preferred extent as
/// the splitter is resized, the other takes the rest; both keep a minimum
/// extent, the first pane's winning when both cannot be met. The splitter
/// stores nothing: subclasses that keep the extent read
/// m_preferredMainWidgetExtent and restore it with setPreferredMainWidgetExtent.
class SplitterWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int UnsetExtent = INT_MIN;

    explicit SplitterWidget(QWidget* parent = nullptr);
    ~SplitterWidget() override;

    QWidget* firstWidget() const { return m_firstWidget; }
    QWidget* secondWidget() const { return m_secondWidget; }
    SplitterBoundaryBaseWidget* boundaryWidget() const { return m_boundaryWidget; }
    Qt::Orientation orientation() const { return m_orientation; }
    bool isFirstWidgetTheMain() const { return m_firstWidgetIsTheMain; }
    int preferredMainWidgetExtent() const { return m_preferredMainWidgetExtent; }

    /// The pane's previous widget is left to the caller.
    void setFirstWidget(QWidget* widget);
    void setSecondWidget(QWidget* widget);
    void setOrientation(Qt::Orientation orientation);
    void setFirstWidgetTheMain(bool firstIsTheMain);
    void setMinFirstWidgetExtent(int extent);
    void setMinSecondWidgetExtent(int extent);
    void setBoundaryFirstWidgetOverlap(int overlap);
    void setBoundarySecondWidgetOverlap(int overlap);
    void setBoundaryFirstWidgetOverlapInDip(double overlap);
    void setBoundarySecondWidgetOverlapInDip(double overlap);
    void setPreferredMainWidgetExtent(int extent);
    /// Replaces the boundary (the old one is deleted later); nothing while a pane is missing.
    void setBoundaryWidget(SplitterBoundaryBaseWidget* boundary);

Q_SIGNALS:
    void boundaryDraggingStarted();
    void boundaryDraggingFinished();
    void boundaryMoved();

public Q_SLOTS:
    void adjustWidgetsGeometry();
    /// The first pane's extent along the orientation.
    int boundaryPosition() const;
    void updateBaseBoundaryWidgetIfRequired();
    void onBoundaryShiftRequested(const QPoint& delta);
    void onWidgetSet(QWidget* widget);
    void onWidgetDestroyed(QObject* object);

protected:
    void resizeEvent(QResizeEvent* event) override;

    Qt::Orientation m_orientation = Qt::Horizontal;
    int m_preferredMainWidgetExtent = UnsetExtent;
    int m_boundaryFirstWidgetOverlap;
    int m_boundarySecondWidgetOverlap;
    int m_minFirstWidgetExtent;
    int m_minSecondWidgetExtent;
    bool m_firstWidgetIsTheMain = true;
    QWidget* m_firstWidget = nullptr; // Owned through the parent chain.
    QWidget* m_secondWidget = nullptr; // Owned through the parent chain.
    SplitterBoundaryBaseWidget* m_boundaryWidget = nullptr; // Owned through the parent chain.

private:
    /// The splitter's length along the orientation.
    int totalExtent() const;
};
