#include "application_logger_gui/logviewerwindow.h"

#include "qtaux_widgets_base/mlabel.h"
#include "qtaux_widgets_base/widgetutil.h"

#include <QPointer>

LogViewerWindow::LogViewerWindow()
{
    // Stands in until the viewer is built.
    setAttribute(Qt::WA_DeleteOnClose);
    setCentralWidget(new MLabel(QStringLiteral("Log viewer"), this));
}

LogViewerWindow* LogViewerWindow::global()
{
    static QPointer<LogViewerWindow> instance;
    if (instance.isNull())
        instance = new LogViewerWindow();
    return instance;
}

void LogViewerWindow::popup()
{
    WidgetUtil::showRaiseActivate(this);
}
