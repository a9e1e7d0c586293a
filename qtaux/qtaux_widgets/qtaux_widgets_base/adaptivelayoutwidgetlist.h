#pragma once

#include <QList>
#include <QWidget>

/// Shows its widgets in a grid of as many columns as fit side by side in its
/// current width, at least one and at most a maximum; re-arranged on every
/// resize.
class AdaptiveLayoutWidgetList : public QWidget
{
public:
    /// A maximum below 1 becomes 1.
    AdaptiveLayoutWidgetList(int maximumColumnCount, QWidget* parent);

    /// Appends the widgets not in the list yet; they become its children.
    void addWidgets(const QList<QWidget*>& widgets);
    const QList<QWidget*>& widgets() const { return m_widgets; }
    int maximumColumnCount() const { return m_maximumColumnCount; }

    /// As wide as the maximum number of the widest widgets side by side.
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void relayout();

    int m_maximumColumnCount;
    QList<QWidget*> m_widgets; // Owned through the parent chain once laid out.
};
