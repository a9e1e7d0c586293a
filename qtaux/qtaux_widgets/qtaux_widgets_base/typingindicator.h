#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QWidget>

class QTimer;

/// Three dots that swell and shrink one after the other while someone is
/// typing, a third of a period apart; repainted every 20 ms while visible.
/// Its height is a third of its width.
class TypingIndicator : public QWidget
{
public:
    static constexpr int FrameIntervalMillis = 20;

    explicit TypingIndicator(QWidget* parent = nullptr);

    struct Dot
    {
        QPointF centre;
        double radius;
    };

    /// An invalid colour means the palette's highlight.
    void setColor(const QColor& color);
    int frame() const { return m_frame; }
    /// The dots of the current frame, left to right.
    QList<Dot> dots() const;

    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void onTimeout();

    QColor m_color;
    int m_frame = 0;
    QTimer* m_timer; // Owned through the parent chain.
};
