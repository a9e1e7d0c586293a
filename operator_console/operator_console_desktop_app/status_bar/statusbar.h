#pragma once

#include <QStatusBar>

class ViewContext;

namespace status_bar_impl {
class StatusBarWidget;
}

/// The bar at the bottom of a main window: the account notice at the left
/// and, at the right, the profile, the chat, visitor and operator counts, the
/// displayed status and the secured-connection lock. Each item keeps itself
/// current; the bar only places and paints them.
class StatusBar : public QStatusBar
{
    Q_OBJECT

public:
    StatusBar(ViewContext* viewContext, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    status_bar_impl::StatusBarWidget* m_statusBarWidget; // Owned (child).
};
