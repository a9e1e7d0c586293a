#pragma once

#include "qtaux_core_top/applicationpermissionstatus.h"

#include <QImage>
#include <QList>
#include <QObject>

#include <functional>

class QMouseEvent;
class ScreenSnippingWidget;

/// The one running capture: a ScreenSnippingWidget on every screen, the
/// mouse mirrored between them so a selection may cross screens, and the
/// selected part of all screens handed out as one image.
class ScreenSnippingTool : public QObject
{
    Q_OBJECT

public:
    /// Null without the screen recording permission; else the running tool,
    /// brought forward, or a new one.
    static ScreenSnippingTool* start();
    static ScreenSnippingTool* runningTool() { return s_runningTool; }
    static bool isFeatureAvailable();
    static ApplicationPermissionStatus permissionStatus();
    /// Calls onDone on the context's thread once the permission is granted,
    /// or after telling the user in the active window that it is not. With
    /// the permission refused and no active window, onDone is never called.
    static void requestPermission(QObject* context, std::function<void()> onDone);

    ~ScreenSnippingTool() override;

    const QList<ScreenSnippingWidget*>& widgets() const { return m_widgets; }

    void activate();
    /// Ends the capture: closes the widgets, emits finished() and deletes
    /// the tool later. Nothing once ended.
    void finalize();

    bool eventFilter(QObject* watched, QEvent* event) override;

Q_SIGNALS:
    void screenRectGrabbed(QImage screenShot);
    void finished();

public Q_SLOTS:
    void onApplicationStateChanged(Qt::ApplicationState state);

private:
    ScreenSnippingTool();

    void mirrorMouseEvent(ScreenSnippingWidget* receiver, QMouseEvent* event);
    void grabSelection(ScreenSnippingWidget* receiver, QMouseEvent* release);

    static ScreenSnippingTool* s_runningTool;

    QList<ScreenSnippingWidget*> m_widgets; // Each deletes itself on close.
};
