#pragma once

#include "qtaux_widgets_base/mbutton.h"
#include "qtaux_widgets_base/mbuttonstyle.h"

#include <QPointer>
#include <QWidget>

class MouseClickWatcherEvent;
class QTimer;

/// The toolkit's in-window modal layer: covers its parent, dims it, swallows
/// the input meant for what lies below and hosts one widget, centred or at an
/// anchor within a margin, or maximized by a policy. It deletes itself on Esc,
/// optionally on a click on the dimmed area, and when the hosted widget goes.
class OverlayWidget : public QWidget
{
    Q_OBJECT

public:
    enum MaximizePolicy : int
    {
        NeverMaximize = 0,
        MaximizeIfSizeHintDoesNotFit = 1,
        MaximizeIfMinimumSizeHintDoesNotFit = 2,
        AlwaysMaximize = 3,
    };

    /// The parent is required.
    explicit OverlayWidget(QWidget* parent);
    ~OverlayWidget() override;

    /// Deletes the widget hosted before; (0, 0) centres the new one.
    void setHostedWidget(QWidget* widget, const QPoint& anchor = QPoint());
    QWidget* hostedWidget() const { return m_hostedWidget.data(); }
    void setMaximizePolicy(MaximizePolicy policy);
    void setCloseOnClickOnDimmedArea(bool close);
    void setCloseOnKeyInput(bool close);
    void setCloseButtonVisible(bool visible);
    int margin() const { return m_margin; }

    /// A new overlay over `parent` hosting `widget` centred, with a close button.
    static void showNeatly(QWidget* widget, QWidget* parent);

    QRect hostedWidgetGeometry() const;

    /// How long after the last resize the hosted widget is placed again.
    static int relayoutDelayMs;

public Q_SLOTS:
    void onClicked(const MouseClickWatcherEvent& event);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void adjustGeometry();
    void updateHostedWidgetGeometry();

    QPointer<QWidget> m_hostedWidget;
    QPoint m_anchor;
    MaximizePolicy m_maximizePolicy = MaximizeIfSizeHintDoesNotFit;
    bool m_closeOnClickOnDimmedArea = false;
    bool m_closeOnKeyInput = true;
    int m_margin;
    QTimer* m_relayoutTimer; // Owned through the parent chain.
};

/// The overlay's floating close button in its top-right corner.
class OverlayWidgetCloseButton : public MButton
{
    Q_OBJECT

public:
    explicit OverlayWidgetCloseButton(QWidget* overlay);

    void adjustGeometry();
    bool eventFilter(QObject* watched, QEvent* event) override;
};

/// White glyph on a translucent grey disc.
class OverlayWidgetFloatingButtonStyle : public MButtonStyleLight
{
    Q_OBJECT

public:
    static OverlayWidgetFloatingButtonStyle* global();

    QColor textColor(const MButton* button) const override;
    QColor bgColor(const MButton* button) const override;
    QSize iconSizeInDip() const override;
    double borderRadiusInDip() const override;
};
