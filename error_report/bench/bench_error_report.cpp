// The two moments the error report holds the GUI thread: opening the Error
// Report dialog with a full 1 MiB log tail, and building the form body of a
// report with 10 MiB of log files when "Submit information" is clicked. Prints
// the wall time of each block and the peak memory it added. Not run by CI.
//
//   bench_error_report [rounds]

#include "test_support/procstatus.h"
#include "error_report/errorreport.h"
#include "error_report/src/impl/errorreportdialogimpl.h"

#include "application_logger_core/applicationlogger.h"
#include "application_logger_core/applicationloggerconfig.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

using error_report_impl::ErrorReportDialogImpl;

namespace {

constexpr int TailBytes = 1048576;
constexpr int LogFileCount = 10;
constexpr int LogFileBytes = 1024 * 1024 - 4096;




// A line as the console logs them, with some text beyond ASCII.
QByteArray logLine(int i)
{
    return "12:00:00:000 DEBUG void network_core_impl::HttpChannel::onReadyRead:123 - frame " + QByteArray::number(i)
        + " from visitor \xc3\x9c\x62\x65r <b>&amp; caf\xc3\xa9\r\n";
}

struct Figures
{
    std::vector<double> millis;
    long peakAddedKib = 0;

    void print(const char* what) const
    {
        std::vector<double> sorted = millis;
        std::sort(sorted.begin(), sorted.end());
        std::printf("%-48s median %7.1f ms   worst %7.1f ms   peak memory added %6.1f MiB\n", what, sorted[sorted.size() / 2],
            sorted.back(), double(peakAddedKib) / 1024.0);
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("TalvoraBench"));
    QCoreApplication::setApplicationName(QStringLiteral("TalvoraConsole"));
    const int rounds = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 5;
    QTemporaryDir logs;
    ApplicationLogger* logger = ApplicationLogger::global();
    logger->setConfig(ApplicationLoggerConfig(false, false, LogSeverity::Debug, ApplicationLoggerConfig::MinMaxFileSize,
        ApplicationLoggerConfig::MaxMaxFileCount, false, QString(), logs.path()));
    // Log half as much again as the tail keeps (whole lines, at most 1 MiB), so that it is full.
    for (qint64 i = 0, logged = 0; logged < TailBytes * 3 / 2; ++i) {
        const QString line = QString::fromUtf8(logLine(i)).trimmed();
        qDebug().noquote() << line;
        logged += line.size();
    }
    std::printf("log tail: %lld bytes\n", static_cast<long long>(logger->logTail(TailBytes).toUtf8().size()));

    Figures open;
    long before = processStatusKib("VmRSS");
    resetPeakMemory();
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        auto* dialog = static_cast<ErrorReportDialogImpl*>(ErrorReportDialog::createInstance(
            QUrl(QStringLiteral("https://127.0.0.1:1/cgi-bin/windows-operator-console.cgi")), QUrl(QStringLiteral("https://127.0.0.1:1/chat")),
            QStringLiteral("Account Name: demo\r\nOperator Login: operator\r\n\r\n"), nullptr));
        dialog->QWidget::show();
        // Until the first frame is painted.
        QCoreApplication::processEvents();
        open.millis.push_back(double(timer.nsecsElapsed()) / 1e6);
        delete dialog;
    }
    open.peakAddedKib = processStatusKib("VmHWM") - before;
    open.print("open the dialog with a 1 MiB log tail");

    // Ten files of a little under 1 MiB each, all of the last hours: every one fits the 10 MiB budget.
    QByteArray content;
    for (int i = 0; content.size() < LogFileBytes; ++i)
        content += logLine(i);
    content.truncate(LogFileBytes);
    for (int i = 0; i < LogFileCount; ++i) {
        QFile file(logs.filePath(QStringLiteral("log-%1.log").arg(i)));
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.flush()
            || !file.setFileTime(QDateTime::currentDateTime().addSecs(-60 * (LogFileCount - i)), QFileDevice::FileModificationTime))
            return 1;
    }
    auto* dialog = static_cast<ErrorReportDialogImpl*>(ErrorReportDialog::createInstance(
        QUrl(QStringLiteral("https://127.0.0.1:1/x")), QUrl(QStringLiteral("https://127.0.0.1:1/chat")), QString(), nullptr));
    Figures body;
    qsizetype bodyBytes = 0;
    qsizetype logFiles = 0;
    before = processStatusKib("VmRSS");
    resetPeakMemory();
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        const QString report = dialog->errorReportText();
        const QByteArray formBody = ErrorReportDialogImpl::formBody(QStringLiteral("It froze."), report);
        body.millis.push_back(double(timer.nsecsElapsed()) / 1e6);
        bodyBytes = formBody.size();
        logFiles = report.count(QStringLiteral("\n----------Log file: "));
    }
    body.peakAddedKib = processStatusKib("VmHWM") - before;
    body.print("build the body from 10 MiB of log files");
    std::printf("body: %lld bytes with %lld log files\n", static_cast<long long>(bodyBytes), static_cast<long long>(logFiles));
    delete dialog;
    return 0;
}
