#pragma once

#include <QPointer>
#include <QRect>
#include <QWidget>

class MButton;
class MLabel;
class OverlayWidget;
class ToolWidget;
class ToolWidgetTitleBar;

/// The box of a docked panel inside its overlay: a title bar above the tool
/// widget, a one-pixel edge while it does not fill the overlay.
class ToolWidgetFrame : public QWidget
{
    Q_OBJECT

public:
    ToolWidgetFrame(ToolWidget* toolWidget, OverlayWidget* overlay);
    ~ToolWidgetFrame() override;

    ToolWidgetTitleBar* titleBar() const { return m_titleBar; }
    ToolWidget* toolWidget() const { return m_toolWidget.data(); }

    /// Moves the panel into a tool window of that geometry; a null rectangle
    /// keeps the place the window chose, one pixel lower. The frame and its
    /// overlay go.
    void undock(const QRect& rect);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPointer<ToolWidget> m_toolWidget;
    ToolWidgetTitleBar* m_titleBar; // Owned through the parent chain.
    QPointer<QWidget> m_undocker; // Owned by the overlay; goes with this frame.
};

/// The docked panel's title, undock button and close button.
class ToolWidgetTitleBar : public QWidget
{
    Q_OBJECT

public:
    ToolWidgetTitleBar(QWidget* toolWidget, QWidget* parent);

    MLabel* titleLabel() const { return m_titleLabel; }
    MButton* undockButton() const { return m_undockButton; }
    MButton* closeButton() const { return m_closeButton; }

Q_SIGNALS:
    void closeRequested();
    void undockRequested();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    MLabel* m_titleLabel; // Owned through the parent chain.
    MButton* m_undockButton; // Owned through the parent chain.
    MButton* m_closeButton; // Owned through the parent chain.
};

/// A transparent layer over the overlay that tears a panel off: a press on
/// the title bar starts an outline of the frame, which follows the mouse; a
/// release more than 8 dip away undocks the panel where it was dropped.
/// Its object name is "ToolWidgetUndocker".
class ToolWidgetUndocker : public QWidget
{
public:
    ToolWidgetUndocker(ToolWidgetFrame* frame, OverlayWidget* overlay);

    /// Null while no drag is under way.
    QRect outline() const { return m_outline; }

    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool isBeyondThreshold() const;

    QPointer<ToolWidgetFrame> m_frame;
    QPointer<OverlayWidget> m_overlay;
    QRect m_outline;
    QPoint m_pressPosition;
    QPoint m_lastPosition;
};
