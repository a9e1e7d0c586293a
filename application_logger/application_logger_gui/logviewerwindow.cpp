/*
 * Keeps one log viewer window per process. The constructor restores the stored geometry,
 * closeEvent() writes it back, and Qt then deletes the closed window, so the next call of global()
 * builds a new one.
 */
#include "application_logger_gui/logviewerwindow.h"

#include "application_logger_gui/impl/logviewerwidget.h"
#include "application_logger_gui/impl/msg.h"
#include "qtaux_widgets_base/widgetutil.h"

#include <QCloseEvent>
#include <QPointer>
#include <QSettings>

using application_logger_gui_impl::LogViewerWidget;
using application_logger_gui_impl::Msg;

LogViewerWindow::LogViewerWindow()
    : m_widget(new LogViewerWidget(this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    WidgetUtil::closeOnEscape(this);
    loadUserPrefs();
    setWindowTitle(Msg::log_viewer());
    setCentralWidget(m_widget);
}

LogViewerWindow* LogViewerWindow::global()
{
    // The window deletes itself after closing; the QPointer turns null at that moment, which is
    // what makes a new window necessary and possible.
    static QPointer<LogViewerWindow> instance;
    if (instance.isNull())
        instance = new LogViewerWindow();
    return instance;
}

void LogViewerWindow::popup()
{
    setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
    WidgetUtil::showRaiseActivate(this);
}

const QString& LogViewerWindow::geometryKey()
{
    static const QString key = QStringLiteral("Logger/LogViewer/Geometry");
    return key;
}

QRect LogViewerWindow::defaultGeometry()
{
    return QRect(256, 256, 320, 200);
}

void LogViewerWindow::closeEvent(QCloseEvent* event)
{
    saveUserPrefs();
    QMainWindow::closeEvent(event);
}

void LogViewerWindow::loadUserPrefs()
{
    const QRect stored = QSettings().value(geometryKey()).toRect();
    // With nothing stored, toRect() gives a null rectangle, which is not valid, so the first start
    // uses the default.
    setGeometry(stored.isValid() ? stored : defaultGeometry());
}

void LogViewerWindow::saveUserPrefs() const
{
    QSettings().setValue(geometryKey(), geometry());
}
