/*
 * Builds a row of buttons that drive a log viewer and hold no state of their own. Clicks go
 * straight to the viewer's methods, and the viewer's isRunningChanged signal comes back to refresh
 * the start/stop button. The button therefore also follows stops it did not cause, such as the one
 * made by opening the log file list.
 */
#include "application_logger_gui/impl/logviewertoolbar.h"

#include "application_logger_gui/impl/logviewerwidget.h"
#include "qtaux_core_base/trcommon.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_widgets_base/glyphs.h"
#include "qtaux_widgets_base/mbutton.h"
#include "qtaux_widgets_base/mbuttonstyle.h"

#include <QHBoxLayout>

namespace application_logger_gui_impl {

// Runs inside the viewer's constructor, so it may use only what the viewer has set by then, such
// as its running flag.
LogViewerToolBar::LogViewerToolBar(LogViewerWidget* viewer)
    : QWidget(viewer)
    , m_viewer(viewer)
    , m_startStop(new MButton(this))
    , m_clear(new MButton(Glyphs::broom(), this))
    , m_logFiles(new MButton(Glyphs::log(), this))
    , m_crashReports(new MButton(Glyphs::crashReport(), this))
    , m_copy(new MButton(Glyphs::copyText(), this))
{
    m_clear->setToolTip(TrCommon::clear());
    m_logFiles->setToolTip(QStringLiteral("Log Files"));
    m_crashReports->setToolTip(QStringLiteral("Crash Reports"));
    m_copy->setToolTip(QStringLiteral("Copy as text"));

    // Reads the state at the time of the click, so one button serves both directions. With the
    // viewer as context, the connection ends when the viewer is destroyed.
    connect(m_startStop, &QAbstractButton::clicked, viewer, [viewer] { viewer->setRunning(!viewer->isRunning()); });
    connect(m_clear, &QAbstractButton::clicked, viewer, &LogViewerWidget::clear);
    connect(m_logFiles, &QAbstractButton::clicked, viewer, &LogViewerWidget::showLogFiles);
    connect(m_crashReports, &QAbstractButton::clicked, viewer, &LogViewerWidget::showCrashReports);
    connect(m_copy, &QAbstractButton::clicked, viewer, &LogViewerWidget::copy);
    connect(viewer, &LogViewerWidget::isRunningChanged, this, &LogViewerToolBar::adjustControls);

    const DpiInfo dpi(this);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(dpi.dipToLogicalMargins(2));
    layout->setSpacing(dpi.dipToLogicalX(4));
    for (MButton* button : { m_startStop, m_clear, m_logFiles, m_crashReports, m_copy }) {
        button->setStyle(MButtonStyleLight::global());
        layout->addWidget(button);
    }
    layout->addStretch();

    // The start/stop button was created without an icon and gets its first one here. The viewer is
    // not yet running, so it is the start icon until the viewer's constructor switches running on.
    adjustControls();
}

void LogViewerToolBar::adjustControls()
{
    const bool running = m_viewer->isRunning();
    m_startStop->setIcon(running ? Glyphs::circlePause() : Glyphs::circleStart());
    m_startStop->setToolTip(running ? TrCommon::stop() : TrCommon::start());
}

} // namespace application_logger_gui_impl
