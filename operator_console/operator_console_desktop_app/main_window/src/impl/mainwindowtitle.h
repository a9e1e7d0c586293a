#pragma once

#include <QObject>

class ViewContext;

namespace main_window_impl {

/// Keeps the window title: the operator, the account and the displayed status.
class MainWindowTitle : public QObject
{
public:
    MainWindowTitle(ViewContext* viewContext, QObject* parent);

    void refresh();

private:
    ViewContext* m_viewContext; // Not owned.
};

} // namespace main_window_impl
