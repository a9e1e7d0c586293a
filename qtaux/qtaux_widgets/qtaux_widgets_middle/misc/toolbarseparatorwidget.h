#pragma once

#include <QFrame>

/// A one-line separator in the palette's frame colour, for tool bars.
class ToolBarSeparatorWidget : public QFrame
{
public:
    ToolBarSeparatorWidget(Qt::Orientation orientation, QWidget* parent);

    Qt::Orientation orientation() const { return m_orientation; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Qt::Orientation m_orientation;
};
