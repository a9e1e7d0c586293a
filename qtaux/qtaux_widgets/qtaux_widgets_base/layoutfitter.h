#pragma once

#include <QList>
#include <QObject>
#include <QSize>

#include <functional>

class QWidget;

/// Picks, on every resize of a widget, the first of several arrangements
/// (widest first) whose layout's minimum width fits the widget's width; the
/// widget never gets narrower than the last arrangement's minimum width.
/// Each arrangement must leave a layout installed on the widget.
class LayoutFitter : public QObject
{
    Q_OBJECT

public:
    /// Arranges once at once; the fitter is a child of the widget.
    LayoutFitter(const QList<std::function<void()>>& arrangements, QWidget* widget);

    bool eventFilter(QObject* watched, QEvent* event) override;
    /// The first (widest) arrangement's minimum size; invalid before any.
    QSize sizeHint() const { return m_sizeHint; }

private:
    void relayout();

    QList<std::function<void()>> m_arrangements;
    QWidget* m_widget; // Not owned: the fitter is its child.
    QSize m_sizeHint;
    bool m_arranging = false;
};
