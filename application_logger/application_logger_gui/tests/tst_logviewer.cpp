/*
 * Feeds events, log files and crash reports to the log viewer and reads back what its browser
 * shows. Events travel through the logEvent signal of the process-wide ApplicationLogger. Log
 * files lie in a temporary folder made anew by init(), while crash reports go to the logger's own
 * folder, which is emptied before and after a test. Most checks use the bare widget; the last two
 * go through LogViewerWindow, where closing takes effect in full once the deferred deletes are
 * delivered.
 */
#include "application_logger_core/applicationlogger.h"
#include "application_logger_gui/impl/logviewertoolbar.h"
#include "application_logger_gui/impl/logviewerwidget.h"
#include "application_logger_gui/logviewerwindow.h"
#include "qtaux_core_base/trcommon.h"
#include "qtaux_gui/colorutil.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_widgets_base/glyphs.h"
#include "qtaux_widgets_base/mbutton.h"
#include "qtaux_widgets_base/mpalettewatcher.h"
#include "qtaux_widgets_base/toast.h"
#include "test_support/htmlpayloads.h"
#include "test_support/testrunner.h"
#include "test_support/widgetinput.h"

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QFile>
#include <QFontInfo>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextLayout>
#include <QThread>

using application_logger_gui_impl::LogViewerWidget;

namespace {

LogEvent makeEvent(const QString& message, LogSeverity severity = LogSeverity::Info)
{
    return LogEvent(severity, QStringLiteral("test"), QStringLiteral("tst_logviewer.cpp"), QStringLiteral("void f()"), 7, message,
        QDateTime::currentMSecsSinceEpoch());
}

void emitEvent(const LogEvent& e)
{
    // Emits the logger's signal directly, so connected viewers get the event without a log call
    // being made.
    Q_EMIT ApplicationLogger::global()->logEvent(e);
}

/// Log files go to a folder of the test's own.
void useLogsFolder(const QString& folder)
{
    // Console and file output are both off, so the logger is not set to write into the folder
    // whose listing the tests compare.
    ApplicationLogger::global()->setConfig(
        ApplicationLoggerConfig(false, false, LogSeverity::Debug, 1 << 20, 10, false, QString(), folder));
}

void writeFile(const QString& path, const QByteArray& content, const QDateTime& modified)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    // The first close() flushes the content, as a write after setting the time would move it to
    // now again. ReadWrite keeps the content on reopening, where WriteOnly would truncate it.
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
}

void removeCrashReports()
{
    const QDir dir = ApplicationLogger::global()->crashReportsDir();
    // QDir::System adds entries such as broken links, which QDir::Files alone leaves out. Removing
    // a link removes the link itself, not its target.
    for (const QFileInfo& file : dir.entryInfoList(QDir::Files | QDir::System))
        QFile::remove(file.absoluteFilePath());
}

} // namespace

class tst_LogViewer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void startsRunningAndShowsEachEventOnce();
    void stoppedViewIgnoresEvents();
    void eventsFromOtherThreadsArriveQueued();
    void newEventsFollowOnlyAtTheBottom();
    void wrappedLinesGoOnRightOfTheTime();
    void linesReadOnThePageOfEachMode_data();
    void linesReadOnThePageOfEachMode();
    void logFilesStopTheViewAndListTheFiles();
    void noLogFilesNamesTheFolderAsPlainText();
    void crashReportShowsOnlyTheNewest();
    void noCrashReports();
    void unreadableCrashReportNamesItsPath();
    void outsideTextStaysLiteral_data();
    void outsideTextStaysLiteral();
    void copyPutsPlainTextOnTheClipboard();
    void windowKeepsItsGeometry();
    void windowIsSingle();

private:
    // Owned by the fixture: made in init(), deleted in cleanup(), so no two tests share a log
    // folder.
    QTemporaryDir* m_logs = nullptr;
};

void tst_LogViewer::init()
{
    m_logs = new QTemporaryDir();
    useLogsFolder(m_logs->path());
    removeCrashReports();
    // Drops a window geometry stored by an earlier test; windowKeepsItsGeometry() counts on
    // starting from the default.
    QSettings().clear();
}

void tst_LogViewer::cleanup()
{
    removeCrashReports();
    // Deleting the QTemporaryDir also removes the folder and the files the test wrote there.
    delete m_logs;
    m_logs = nullptr;
}

void tst_LogViewer::startsRunningAndShowsEachEventOnce()
{
    LogViewerWidget viewer(nullptr);
    QVERIFY(viewer.isRunning());
    QCOMPARE(viewer.browser()->toPlainText(), QStringLiteral("Waiting for new log events..."));
    // The viewer already runs, so this must change nothing. A repeated start line would fail the
    // next comparison, and a second connection would make the count below 2.
    viewer.setRunning(true);
    QCOMPARE(viewer.browser()->toPlainText(), QStringLiteral("Waiting for new log events..."));
    emitEvent(makeEvent(QStringLiteral("once only")));
    QCOMPARE(viewer.browser()->toPlainText().count(QStringLiteral("once only")), 1);
}

void tst_LogViewer::stoppedViewIgnoresEvents()
{
    LogViewerWidget viewer(nullptr);
    auto* startStop = viewer.toolBar()->startStopButton();
    // The tooltip names what a click will do, not the present state: a running view offers to
    // stop.
    QCOMPARE(startStop->toolTip(), TrCommon::stop());
    widget_input::click(startStop);
    QVERIFY(!viewer.isRunning());
    QCOMPARE(startStop->toolTip(), TrCommon::start());
    QVERIFY(startStop->displayedIcon() == Glyphs::circleStart());
    emitEvent(makeEvent(QStringLiteral("while stopped")));
    QVERIFY(!viewer.browser()->toPlainText().contains(QStringLiteral("while stopped")));
    QVERIFY(viewer.browser()->toPlainText().endsWith(QStringLiteral("Stopped")));

    // Starting again keeps what is shown and follows new events.
    widget_input::click(startStop);
    QVERIFY(startStop->displayedIcon() == Glyphs::circlePause());
    emitEvent(makeEvent(QStringLiteral("after restart")));
    const QString text = viewer.browser()->toPlainText();
    // The "Stopped" line still stands before the new event, which shows that restarting did not
    // clear the text.
    QVERIFY(text.indexOf(QStringLiteral("Stopped")) < text.indexOf(QStringLiteral("after restart")));
}

void tst_LogViewer::eventsFromOtherThreadsArriveQueued()
{
    LogViewerWidget viewer(nullptr);
    QScopedPointer<QThread> thread(QThread::create([] { emitEvent(makeEvent(QStringLiteral("from a worker"))); }));
    thread->start();
    // wait() blocks the GUI thread without running its event loop, so the emission is over while
    // its delivery is still pending.
    QVERIFY(thread->wait(10000));
    // Not touched from the worker: the event waits for the GUI thread's loop.
    QVERIFY(!viewer.browser()->toPlainText().contains(QStringLiteral("from a worker")));
    // QTRY_COMPARE runs the event loop while it waits, which lets the queued event in.
    QTRY_COMPARE(viewer.browser()->toPlainText().count(QStringLiteral("from a worker")), 1);
}

void tst_LogViewer::linesReadOnThePageOfEachMode_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

// The page takes the surface of the mode; every coloured piece of a line
// reads on it, and a badge with a background of its own keeps its colours.
void tst_LogViewer::linesReadOnThePageOfEachMode()
{
    QFETCH(bool, dark);
    // Declared before the window, so it is destroyed after the window and the watcher that was
    // given its address.
    MPalette palette;
    if (dark)
        palette.setDarkColors(QColor(0x80, 0x80, 0x80));
    QWidget window;
    new MPaletteWatcher(&palette, &window);
    // Created as a child of the window with the watcher, whose palette it is expected to take; the
    // page check below confirms that.
    auto* viewer = new LogViewerWidget(&window);
    const QColor page = palette.qpalette().color(QPalette::Base);
    QCOMPARE(viewer->browser()->viewport()->palette().color(QPalette::Base), page);
    emitEvent(makeEvent(QStringLiteral("NETWORK_ERROR: [pre]trace[/pre] done"), LogSeverity::Info));
    emitEvent(makeEvent(QStringLiteral("a warning"), LogSeverity::Warning));
    int badges = 0;
    for (QTextBlock block = viewer->browser()->document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            // A fragment without a foreground of its own is drawn in the palette's text colour and
            // is not examined here.
            if (!format.hasProperty(QTextFormat::ForegroundBrush))
                continue;
            // A fragment with its own background is read against that background, not the page, so
            // it is checked for yellow and left out of the contrast check.
            if (format.hasProperty(QTextFormat::BackgroundBrush)) {
                ++badges;
                QCOMPARE(format.background().color(), QColor(Qt::yellow));
                continue;
            }
            const QColor text = format.foreground().color();
            QVERIFY2(ColorUtil::contrastRatio(text, page) >= 4.5,
                qPrintable(QStringLiteral("%1 on %2: %3").arg(text.name(), page.name(), it.fragment().text())));
        }
    }
    // Without this count, the test would also pass if no badge were drawn at all.
    QCOMPARE(badges, 1);
}

void tst_LogViewer::newEventsFollowOnlyAtTheBottom()
{
    LogViewerWidget viewer(nullptr);
    // Kept small so that 100 lines cannot fit and the scroll bar gets a range.
    viewer.resize(300, 200);
    viewer.show();
    for (int i = 0; i < 100; ++i)
        emitEvent(makeEvent(QStringLiteral("line %1").arg(i)));
    QScrollBar* bar = viewer.browser()->verticalScrollBar();
    // With a maximum of 0, top and bottom would be the same position and the checks below would
    // prove nothing.
    QVERIFY(bar->maximum() > 0);
    QCOMPARE(bar->value(), bar->maximum());

    bar->setValue(0);
    // Someone reading further up must not be pulled away: the value stays 0 although the text
    // grows.
    emitEvent(makeEvent(QStringLiteral("while scrolled up")));
    QCOMPARE(bar->value(), 0);

    // Returning to the bottom is enough to make the view follow again.
    bar->setValue(bar->maximum());
    emitEvent(makeEvent(QStringLiteral("at the bottom")));
    QCOMPARE(bar->value(), bar->maximum());
}

// In a narrow viewer a long event wraps: its further lines start right of
// where its time stands, so the times form a column of their own.
void tst_LogViewer::wrappedLinesGoOnRightOfTheTime()
{
    LogViewerWidget viewer(nullptr);
    viewer.resize(260, 300);
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    emitEvent(makeEvent(QStringLiteral("a message long enough to wrap more than once in a narrow viewer")));
    QTextDocument* document = viewer.browser()->document();
    // New events are appended, so the last block is the one just emitted and the block before it
    // is the viewer's own line.
    const QTextBlock event = document->lastBlock();
    QVERIFY(event.text().contains(QStringLiteral("long enough")));
    // Drawing the browser makes the layout complete; without it the block's lines might not have
    // been laid out yet.
    viewer.browser()->grab();
    const QTextLayout* layout = event.layout();
    QVERIFY(layout->lineCount() > 1);
    // The first 12 characters are taken as the time. Their width is the least distance by which a
    // continuation line must start right of the first line.
    const qreal time = QFontMetricsF(document->defaultFont()).horizontalAdvance(event.text().left(12));
    for (int i = 1; i < layout->lineCount(); ++i)
        QVERIFY2(layout->lineAt(i).x() - layout->lineAt(0).x() >= time, qPrintable(QString::number(i)));
    // The line before it, the viewer's own, starts at the edge as before.
    QCOMPARE(event.previous().layout()->lineAt(0).x(), layout->lineAt(0).x());
}

void tst_LogViewer::logFilesStopTheViewAndListTheFiles()
{
    const QDateTime now = QDateTime::currentDateTime();
    // The name holds a tag and an entity. Read as HTML, "<i>" would vanish and "&amp;" would
    // shrink to "&", so the plain text compared below would differ.
    writeFile(m_logs->filePath(QStringLiteral("b <i>new&amp;.log")), "x", now);
    writeFile(m_logs->filePath(QStringLiteral("a old.log")), "x", now.addSecs(-60));
    LogViewerWidget viewer(nullptr);
    widget_input::click(viewer.toolBar()->logFilesButton());
    QVERIFY(!viewer.isRunning());
    QCOMPARE(viewer.toolBar()->startStopButton()->toolTip(), TrCommon::start());
    QVERIFY(viewer.toolBar()->startStopButton()->displayedIcon() == Glyphs::circleStart());
    // Oldest first, a line each; the "Stopped" line went with the rest.
    QCOMPARE(viewer.browser()->toPlainText(), QStringLiteral("a old.log\nb <i>new&amp;.log\n"));
}

void tst_LogViewer::noLogFilesNamesTheFolderAsPlainText()
{
    QTemporaryDir parent;
    // The slash of the closing tag is a path separator: this is a folder "b>" inside a folder
    // "<b>logs<", and mkpath() makes both.
    const QString folder = parent.filePath(QStringLiteral("<b>logs</b>"));
    QVERIFY(QDir().mkpath(folder));
    // Replaces the folder that init() had set; the viewer is built afterwards.
    useLogsFolder(folder);
    LogViewerWidget viewer(nullptr);
    viewer.showLogFiles();
    QCOMPARE(viewer.browser()->toPlainText(), QStringLiteral("No log files reports found in ") + QDir(folder).absolutePath());
}

void tst_LogViewer::crashReportShowsOnlyTheNewest()
{
    const QDir dir = ApplicationLogger::global()->crashReportsDir();
    const QDateTime now = QDateTime::currentDateTime();
    writeFile(dir.filePath(QStringLiteral("c1.log")), "first", now.addSecs(-300));
    writeFile(dir.filePath(QStringLiteral("c3.log")), "second", now.addSecs(-200));
    // The newest report has the middle name, so choosing by name in either direction would show
    // "first" or "second" instead. The tag, line break and tab in it must come through unchanged.
    writeFile(dir.filePath(QStringLiteral("c2.log")), "newest <b>bold</b>\n\tindented", now.addSecs(-100));
    LogViewerWidget viewer(nullptr);
    widget_input::click(viewer.toolBar()->crashReportsButton());
    QVERIFY(!viewer.isRunning());
    QCOMPARE(viewer.browser()->toPlainText(), QStringLiteral("newest <b>bold</b>\n\tindented"));
    QVERIFY(viewer.browser()->toHtml().contains(QStringLiteral("<pre")));
    // The call stacks line up: the text is in a family the font system draws fixed pitch.
    const QTextBlock block = viewer.browser()->document()->firstBlock();
    QVERIFY(block.isValid() && !block.textFormats().isEmpty());
    const QFont shown = block.textFormats().first().format.font();
    // QFontInfo describes the font really used after matching, while QFont only tells what was
    // asked for.
    QVERIFY2(QFontInfo(shown).fixedPitch(), qPrintable(QFontInfo(shown).family()));
}

void tst_LogViewer::noCrashReports()
{
    LogViewerWidget viewer(nullptr);
    viewer.showCrashReports();
    // init() has emptied the folder, so the viewer has nothing to show but its notice with the
    // path.
    QCOMPARE(viewer.browser()->toPlainText(),
        QStringLiteral("No crash reports found in ") + ApplicationLogger::global()->crashReportsDir().absolutePath());
}

void tst_LogViewer::unreadableCrashReportNamesItsPath()
{
    // Opens, then fails on the first read, even for root.
    const QString path = ApplicationLogger::global()->crashReportsDir().filePath(QStringLiteral("unreadable.log"));
    QVERIFY(QFile::link(QStringLiteral("/proc/self/mem"), path));
    QFile probeFile(path);
    char probe = 0;
    // read() gives -1 on failure. A result of 0 or more means the file can be read here, so the
    // case cannot be produced and the test is skipped.
    if (!probeFile.open(QIODevice::ReadOnly) || probeFile.read(&probe, 1) >= 0)
        QSKIP("this system does not give a file that opens and cannot be read");
    LogViewerWidget viewer(nullptr);
    viewer.showCrashReports();
    // absoluteFilePath() does not follow links, so the path expected is that of the link in the
    // reports folder, not of its target.
    QCOMPARE(viewer.browser()->toPlainText(), QStringLiteral("Cannot read file: ") + QFileInfo(path).absoluteFilePath());
}

void tst_LogViewer::outsideTextStaysLiteral_data()
{
    QTest::addColumn<QString>("payload");
    for (const auto& [name, payload] : html_payloads::all())
        QTest::newRow(name) << payload;
}

void tst_LogViewer::outsideTextStaysLiteral()
{
    QFETCH(QString, payload);
    LogViewerWidget viewer(nullptr);
    emitEvent(makeEvent(payload));
    // An event's line carries more than the message, so the payload only has to be contained in
    // it, but character for character.
    QVERIFY(viewer.browser()->toPlainText().contains(payload));

    writeFile(ApplicationLogger::global()->crashReportsDir().filePath(QStringLiteral("payload.log")), payload.toUtf8(),
        QDateTime::currentDateTime());
    viewer.showCrashReports();
    // A crash report stands alone in the browser, replacing the event above, so here the whole
    // text must equal the payload.
    QCOMPARE(viewer.browser()->toPlainText(), payload);
}

void tst_LogViewer::copyPutsPlainTextOnTheClipboard()
{
    QWidget window;
    // The viewer sits in a plain parent window because the toast is looked for among the window's
    // children.
    auto* viewer = new LogViewerWidget(&window);
    window.resize(400, 300);
    window.show();
    emitEvent(makeEvent(QStringLiteral("<b>copied</b>")));
    widget_input::click(viewer->toolBar()->copyButton());
    QCOMPARE(QApplication::clipboard()->text(), viewer->browser()->toPlainText());
    // The tags must arrive as typed characters; a copy of rendered text would hold just "copied".
    QVERIFY(QApplication::clipboard()->text().contains(QStringLiteral("<b>copied</b>")));
    QCOMPARE(window.findChildren<Toast*>().size(), 1);
}

void tst_LogViewer::windowKeepsItsGeometry()
{
    LogViewerWindow* window = LogViewerWindow::global();
    QCOMPARE(window->geometry(), LogViewerWindow::defaultGeometry());
    QCOMPARE(LogViewerWindow::defaultGeometry(), QRect(256, 256, 320, 200));
    window->popup();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QRect moved(300, 310, 420, 330);
    window->setGeometry(moved);
    // Read back instead of reusing "moved", as the window system may adjust the geometry that was
    // asked for.
    const QRect closedAt = window->geometry();
    window->close();
    // Closing merely schedules the deletion. Until it is delivered, global() would still return
    // the closed window.
    widget_input::deliverDeferredDeletes();
    QCOMPARE(QSettings().value(QStringLiteral("Logger/LogViewer/Geometry")).toRect(), closedAt);

    LogViewerWindow* reopened = LogViewerWindow::global();
    // Just the size is compared, which leaves room for a window system that decides the position
    // itself.
    QCOMPARE(reopened->geometry().size(), moved.size());
    QCOMPARE(reopened->viewerWidget()->browser()->toPlainText(), QStringLiteral("Waiting for new log events..."));
    reopened->close();
    widget_input::deliverDeferredDeletes();
}

void tst_LogViewer::windowIsSingle()
{
    LogViewerWindow* window = LogViewerWindow::global();
    QCOMPARE(LogViewerWindow::global(), window);
    QCOMPARE(window->windowTitle(), QStringLiteral("Log Viewer"));
    // popup() must undo the minimized state as well as raise the window.
    window->showMinimized();
    window->popup();
    QVERIFY(!window->isMinimized());
    window->close();
    widget_input::deliverDeferredDeletes();
    // Checked for null and not against the old pointer, since a new window may get the address of
    // the deleted one.
    QVERIFY(LogViewerWindow::global() != nullptr);
    // Leaves no window behind for a test that runs later.
    LogViewerWindow::global()->close();
    widget_input::deliverDeferredDeletes();
}

TALVORA_TEST_CLASS(tst_LogViewer)

#include "tst_logviewer.moc"
