/*
 * Runs a capture from the permission check to the finished image. The constructor puts a widget on
 * each screen and filters its events: presses and moves are mirrored to all widgets, and the
 * release of the left button composes the image. A release, a closed widget or the destructor
 * leads to finalize(), which does its work once and clears the pointer to the running tool.
 * Receivers get screenRectGrabbed before finished, and a cancelled capture emits only finished.
 */
#include "qtaux_widgets_top/src/screen_snipping/screensnippingtool.h"

#include "qtaux_core_top/applicationpermissions.h"
#include "qtaux_widgets_top/src/screen_snipping/apppresentationoptionshandler.h"
#include "qtaux_widgets_top/src/screen_snipping/screensnippingcomposition.h"
#include "qtaux_widgets_top/src/screen_snipping/screensnippingdisabledmessagebox.h"
#include "qtaux_widgets_top/src/screen_snipping/screensnippingwidget.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QScreen>

using namespace screen_snipping_impl;

ScreenSnippingTool* ScreenSnippingTool::s_runningTool = nullptr;

ScreenSnippingTool* ScreenSnippingTool::start()
{
    if (!(permissionStatus() == ApplicationPermissionStatus::Granted))
        return nullptr;
    if (s_runningTool != nullptr) {
        // A second caller shares the running capture, so it gets the same signals as the first.
        s_runningTool->activate();
        return s_runningTool;
    }
    s_runningTool = new ScreenSnippingTool;
    return s_runningTool;
}

bool ScreenSnippingTool::isFeatureAvailable()
{
    return true;
}

ApplicationPermissionStatus ScreenSnippingTool::permissionStatus()
{
    return ApplicationPermissions::permissionStatusOf(ApplicationPermissionTarget::ScreenRecording);
}

void ScreenSnippingTool::requestPermission(QObject* context, std::function<void()> onDone)
{
    // In this case onDone runs before this method returns.
    if (permissionStatus() == ApplicationPermissionStatus::Granted) {
        onDone();
        return;
    }
    ApplicationPermissions::requestPermissionFor(
        ApplicationPermissionTarget::ScreenRecording, context, [onDone = std::move(onDone)](ApplicationPermissionStatus status) {
            if (status == ApplicationPermissionStatus::Granted) {
                onDone();
                return;
            }
            QWidget* window = QApplication::activeWindow();
            if (window == nullptr)
                return;
            ScreenSnippingDisabledMessageBox::popup(ScreenSnippingDisabledMessageBox::permissionNotGrantedHtml(), window);
            // Also reached after a refusal, so onDone has to check permissionStatus() itself.
            onDone();
        });
}

ScreenSnippingTool::ScreenSnippingTool()
{
    for (QScreen* screen : QGuiApplication::screens()) {
        auto* widget = new ScreenSnippingWidget(screen);
        widget->installEventFilter(this);
        widget->show();
        m_widgets.append(widget);
    }
    AppPresentationOptionsHandler::disableMenuAndDock();
    // Queued, so the widgets are raised from the event loop and not in the middle of the state
    // change.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, &ScreenSnippingTool::onApplicationStateChanged, Qt::QueuedConnection);
}

ScreenSnippingTool::~ScreenSnippingTool()
{
    finalize();
}

void ScreenSnippingTool::activate()
{
    for (ScreenSnippingWidget* widget : std::as_const(m_widgets)) {
        widget->raise();
        widget->setFocus(Qt::OtherFocusReason);
        // Passing through the normal state makes the following full-screen call a real change of
        // state, even for a widget that is already full screen.
        widget->showNormal();
        widget->showFullScreen();
    }
}

void ScreenSnippingTool::onApplicationStateChanged(Qt::ApplicationState state)
{
    if (state == Qt::ApplicationActive)
        activate();
}

void ScreenSnippingTool::finalize()
{
    // The list doubles as the running flag: empty means already ended, which makes repeated calls
    // from the close event and the destructor harmless.
    if (m_widgets.isEmpty())
        return;
    // Taken first: closing a widget must not bring us back here.
    const QList<ScreenSnippingWidget*> widgets = std::exchange(m_widgets, {});
    for (ScreenSnippingWidget* widget : widgets) {
        // With the filter gone, the close event sent below no longer reaches eventFilter().
        widget->removeEventFilter(this);
        widget->disconnect();
        widget->close();
    }
    AppPresentationOptionsHandler::restoreDefault();
    deleteLater();
    // Cleared before finished() is emitted, so a directly connected slot that calls start() gets a
    // new tool and not this one.
    if (s_runningTool == this)
        s_runningTool = nullptr;
    emit finished();
}

bool ScreenSnippingTool::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<ScreenSnippingWidget*>(watched);
    if (widget == nullptr || !m_widgets.contains(widget))
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
        mirrorMouseEvent(widget, static_cast<QMouseEvent*>(event));
        // The widget has already handled the event in mirrorMouseEvent(); passing it on would
        // handle it twice.
        return true;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
            return false;
        grabSelection(widget, static_cast<QMouseEvent*>(event));
        return true;
    case QEvent::Close:
        finalize();
        // The close goes on as usual, so the widget that started it is deleted too.
        return false;
    default:
        return false;
    }
}

void ScreenSnippingTool::mirrorMouseEvent(ScreenSnippingWidget* receiver, QMouseEvent* event)
{
    // Delivered straight to event(): sending would come through this filter again.
    static_cast<QObject*>(receiver)->event(event);
    const QPoint global = event->globalPosition().toPoint();
    for (ScreenSnippingWidget* other : std::as_const(m_widgets)) {
        if (other == receiver)
            continue;
        // The position may lie outside the other widget: with a screen starting at x 1920, a press
        // at global x 1900 becomes -20 there. Every widget thus holds the same global selection in
        // its own coordinates.
        QMouseEvent mirrored(event->type(), other->mapFromGlobal(QPointF(global)), event->globalPosition(), event->button(),
            event->buttons(), event->modifiers(), QPointingDevice::primaryPointingDevice());
        // QWidget makes event() protected while QObject has it public, hence the cast; the virtual
        // call still reaches the widget's own handlers.
        static_cast<QObject*>(other)->event(&mirrored);
    }
}

void ScreenSnippingTool::grabSelection(ScreenSnippingWidget* receiver, QMouseEvent* release)
{
    // Normalised because a drag may run up or to the left. Both corners are global, so the release
    // may be on another screen than the press.
    const QRect selection = QRect(receiver->mapToGlobal(receiver->selectionStart()), release->globalPosition().toPoint()).normalized();
    if (isEmptySelection(selection)) {
        finalize();
        return;
    }
    QList<ScreenPicture> screens;
    for (const ScreenSnippingWidget* widget : std::as_const(m_widgets))
        screens.append(ScreenPicture { widget->screenGeometry(), widget->picture(), widget->picture().devicePixelRatio() });
    // The pictures belong to the widgets, so the image must be composed before finalize() closes
    // them.
    emit screenRectGrabbed(composeScreenshot(selection, screens));
    finalize();
}
