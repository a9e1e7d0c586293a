#pragma once

#include <QWidget>

class ViewContext;

namespace status_bar_impl {

/// The row of status items with a separator before each visible one but the
/// first.
class StatusBarWidget : public QWidget
{
    Q_OBJECT

public:
    StatusBarWidget(ViewContext* viewContext, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ViewContext* m_viewContext; // Not owned.
};

} // namespace status_bar_impl
