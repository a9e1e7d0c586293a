#pragma once

#include <QObject>

#include <functional>

class QWidget;
class ViewContext;
struct NetworkEvent;

namespace main_window_impl {

/// The window's one listener of its connection: passes the chat server's
/// events to the model and keeps the model and the current view in step with
/// the connection state, and shows the errors of signing in. Removing it cuts the window off from its connection.
class NetworkEventHandler : public QObject
{
    Q_OBJECT

public:
    static inline const QString ObjectName = QStringLiteral("NetworkEventHandler");

    NetworkEventHandler(ViewContext* viewContext, QObject* parent);

private Q_SLOTS:
    void onNetworkEvent(const NetworkEvent& event);

private:
    void onNetworkStateChanged();
    void showBox(const std::function<QWidget*()>& factory);

    ViewContext* m_viewContext; // Not owned.
};

} // namespace main_window_impl
