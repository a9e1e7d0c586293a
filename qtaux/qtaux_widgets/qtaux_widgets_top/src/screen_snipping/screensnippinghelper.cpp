/*
 * Runs one capture as a chain of steps: permission, hiding the window, a pause, the tool, then
 * showing the window again. Each way out ends in deleteLater(), so the object needs an event loop
 * and must not be used after it is done.
 */
#include "qtaux_widgets_top/src/screen_snipping/screensnippinghelper.h"

#include "qtaux_widgets_top/src/screen_snipping/screensnippingtool.h"

#include <QTimer>
#include <QWidget>

ScreenSnippingHelper::ScreenSnippingHelper(QWidget* window, QObject* parent)
    : QObject(parent)
    , m_window(window)
{
    // With the permission already granted, the next step runs inside this constructor; its pause
    // still leaves the caller time to connect to screenshotReady.
    if (ScreenSnippingTool::isFeatureAvailable())
        ScreenSnippingTool::requestPermission(this, [this] { prepareScreenSnipping(); });
    else
        deleteLater();
}

void ScreenSnippingHelper::prepareScreenSnipping()
{
    // Asked again because the request also calls back after a refusal.
    if (!(ScreenSnippingTool::permissionStatus() == ApplicationPermissionStatus::Granted)) {
        deleteLater();
        return;
    }
    if (m_window != nullptr)
        m_window->window()->hide();
    QTimer::singleShot(CaptureDelayMs, this, &ScreenSnippingHelper::startScreenSnipping);
}

void ScreenSnippingHelper::startScreenSnipping()
{
    ScreenSnippingTool* tool = ScreenSnippingTool::start();
    if (tool == nullptr) {
        // The permission went away during the pause: nothing will capture,
        // so the hidden window comes back as after a capture.
        finishScreenSnipping();
        return;
    }
    // Queued calls arrive in the order they were emitted, so the image is handed on before
    // finishScreenSnipping() schedules the deletion.
    connect(tool, &ScreenSnippingTool::screenRectGrabbed, this, &ScreenSnippingHelper::screenshotReady,
        Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
    connect(tool, &ScreenSnippingTool::finished, this, &ScreenSnippingHelper::finishScreenSnipping,
        Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
}

void ScreenSnippingHelper::finishScreenSnipping()
{
    if (m_window != nullptr) {
        QWidget* window = m_window->window();
        // The window is the timer's context, so nothing is called if it is destroyed during the
        // delay.
        QTimer::singleShot(ShowWindowDelayMs, window, &QWidget::show);
    }
    deleteLater();
}
