#pragma once

#include "application_logger_core/logevent.h"

#include <QColor>
#include <QHash>
#include <QWidget>

class QTextBlock;
class QTextBrowser;

namespace application_logger_gui_impl {

class LogViewerToolBar;

/// The live application log in a read-only view, with the tool bar that
/// stops and starts it, lists the log files and shows the newest crash report.
/// Every line appended since the last clearing is kept.
class LogViewerWidget : public QWidget
{
    Q_OBJECT

public:
    explicit LogViewerWidget(QWidget* parent);

    bool isRunning() const { return m_running; }
    /// Starting connects to the application log once however often it is
    /// called; it does not clear what is shown.
    void setRunning(bool running);
    void clear();
    void showLogFiles();
    void showCrashReports();
    /// The shown text without markup, to the clipboard.
    void copy();

    QTextBrowser* browser() const { return m_browser; }
    LogViewerToolBar* toolBar() const { return m_toolBar; }

    QSize sizeHint() const override;

    /// How long the copy notice stays.
    static constexpr int CopiedToastMs = 2000;

public Q_SLOTS:
    void onLogEvent(const LogEvent& event);

Q_SIGNALS:
    void isRunningChanged();

private:
    /// Gives the event's paragraph from this block on a hanging indent.
    void indentContinuationLines(QTextBlock block);
    /// The line with each colour of its text made readable on the page of
    /// the current mode; badges with a background of their own keep theirs.
    QString readableOnPage(const QString& html);

    bool m_running = false;
    // The readable form of each colour name met, for the page colour it was made for.
    QColor m_page;
    QHash<QString, QString> m_readableColours;
    LogViewerToolBar* m_toolBar; // Owned through the parent chain.
    QTextBrowser* m_browser; // Owned through the parent chain.
};

} // namespace application_logger_gui_impl
