#pragma once

#include <QLineF>
#include <QList>
#include <QWidget>

class QTimer;

/// The rotating wheel of twelve spokes shown while something is under way:
/// the brightest spoke moves one place clockwise every 80 ms with a slow
/// drift, the others fade behind it. Runs for the widget's whole life;
/// while hidden it only counts frames.
class ProgressSpinner : public QWidget
{
public:
    static constexpr int FrameIntervalMillis = 80;

    explicit ProgressSpinner(QWidget* parent = nullptr);

    struct Spoke
    {
        QLineF line;
        double opacity;
    };

    int frame() const { return m_frame; }
    /// The pen width in whole pixels.
    int penWidth() const;
    /// The spokes of the current frame, brightest first.
    QList<Spoke> spokes() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void onTimeout();

    int m_frame = 0;
    QTimer* m_timer; // Owned through the parent chain.
};
