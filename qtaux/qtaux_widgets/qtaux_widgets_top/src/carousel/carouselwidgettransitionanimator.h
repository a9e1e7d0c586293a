#pragma once

#include <QPixmap>
#include <QPointer>
#include <QWidget>

class CarouselWidget;
class QTimer;

/// The short-lived layer over a carousel's page area that paints the slide
/// from one page to the next, then deletes itself.
class CarouselWidgetTransitionAnimator : public QWidget
{
public:
    static constexpr int FrameCount = 30;
    static constexpr int FrameIntervalMs = 10;

    /// Nothing when any of the three is null.
    static void animateTransition(QWidget* outgoing, QWidget* incoming, CarouselWidget* carousel);

    /// How far the pages have moved after `frame` frames of a slide over `width`.
    static int slideOffset(int frame, int width);

    int frame() const { return m_frame; }
    /// Stops the slide at a frame and keeps it there: for pictures of a slide.
    void freezeAt(int frame);
    bool isForward() const { return m_forward; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CarouselWidgetTransitionAnimator(QWidget* outgoing, QWidget* incoming, CarouselWidget* carousel);

    void startAndDeleteLater();
    QPixmap snapshotOf(QWidget* page) const;
    void onAnimationTimerTick();

    QPointer<QWidget> m_outgoing; // Not owned.
    QPointer<QWidget> m_incoming; // Not owned.
    QPixmap m_outgoingSnapshot;
    QPixmap m_incomingSnapshot;
    QPointer<CarouselWidget> m_carousel; // Not owned: the parent.
    QTimer* m_timer; // Owned through the parent chain.
    int m_frame = 0;
    bool m_forward;
};
