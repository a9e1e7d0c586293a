#pragma once

#include <QWidget>

class CarouselWidget;
class MButton;
class MLabel;

/// The usual title bar of a carousel: back, the carousel's window title,
/// forward and close. Its height is its size hint's.
class CarouselWidgetTitleBar : public QWidget
{
public:
    explicit CarouselWidgetTitleBar(CarouselWidget* carousel);

    void setSlideForwardButtonVisible(bool visible);
    void adjustControls();

    MButton* backButton() const { return m_backButton; }
    MButton* forwardButton() const { return m_forwardButton; }
    MButton* closeButton() const { return m_closeButton; }
    MLabel* titleLabel() const { return m_titleLabel; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CarouselWidget* m_carousel; // Not owned: the parent.
    MButton* m_backButton; // Owned through the parent chain, as the others.
    MLabel* m_titleLabel;
    MButton* m_forwardButton;
    MButton* m_closeButton;
    bool m_slideForwardButtonVisible = true;
};
