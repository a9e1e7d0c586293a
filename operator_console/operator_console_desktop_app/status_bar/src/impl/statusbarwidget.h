#pragma once

#include <QList>
#include <QWidget>

class ViewContext;

namespace status_bar_impl {

/// The row of status items with a separator before each visible one but the
/// first. Where the row is too narrow for every item whole, the items give
/// way in turn: the diagnostics, then the profile's name, then the counts and
/// the status together, and the account notice last, which keeps its words
/// (and its links) longest.
class StatusBarWidget : public QWidget
{
    Q_OBJECT

public:
    StatusBarWidget(ViewContext* viewContext, QWidget* parent);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    /// Gives each visible item its width as a least width, which the layout
    /// then keeps.
    void shareWidth();

    ViewContext* m_viewContext; // Not owned.
    QWidget* m_notice; // Owned (child).
    /// The items in the order they give way, a group sharing the cut alike.
    QList<QList<QWidget*>> m_givingWay; // Children.
};

} // namespace status_bar_impl
