/*
 * Helpers for the report tests: they point the global logger at a test folder, make log files of a
 * chosen age and size, and read back what the local test service recorded. A test calls service()
 * first, which resets the recordings, then sends, then asks for reports or violations. The readers
 * use the shared service without checking it, so they need that first call to have succeeded.
 */
#include "reportsupport.h"

#include "application_logger_core/applicationlogger.h"
#include "application_logger_core/applicationloggerconfig.h"
#include "application_logger_core/globalmessagehandler.h"
#include "application_logger_core/globalmutex.h"
#include "application_logger_core/singlelogfile.h"

#include "test_support/testservice.h"

#include <QDateTime>
#include <QFile>
#include <QMutexLocker>

namespace error_report_test {

void configureLogger(const QString& logsFolder, bool writeFiles)
{
    ApplicationLogger* logger = ApplicationLogger::global();
    // The test runner takes Qt's messages over at the start of each test class.
    application_logger_impl::GlobalMessageHandler::install();
    logger->setConfig(ApplicationLoggerConfig(false, writeFiles, LogSeverity::Debug, ApplicationLoggerConfig::MinMaxFileSize,
        ApplicationLoggerConfig::MaxMaxFileCount, false, QString(), logsFolder));
    // The log keeps its open file when the folder changes; the next line starts one in the new folder.
    const QMutexLocker locker(application_logger_impl::GlobalMutex::instance());
    // The locker lives to the end of the function, so the file is closed under the global mutex.
    if (application_logger_impl::SingleLogFile* file = application_logger_impl::SingleLogFile::instance())
        file->close();
}

// A sparseSize of zero or more sets the file's length and ignores the content; a negative one
// writes the content. An ageSeconds of 3600 dates the file one hour back.
bool writeLogFile(const QString& path, const QByteArray& content, qint64 ageSeconds, qint64 sparseSize)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const bool written = sparseSize >= 0 ? file.resize(sparseSize) : file.write(content) == content.size();
    // Written out first: a later flush would make the file new again.
    return written && file.flush()
        && file.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds), QFileDevice::FileModificationTime);
}

// Fills errorText only on failure, when it returns null; the pointer itself must be valid.
TestService* service(QString* errorText)
{
    TestService* shared = TestService::shared();
    if (shared == nullptr) {
        *errorText = QStringLiteral("the local test service could not be started");
        return nullptr;
    }
    if (!shared->control().reset()) {
        *errorText = QStringLiteral("the local test service could not be reset");
        return nullptr;
    }
    return shared;
}

namespace {

// A reply without an items array gives an empty array, so here it looks the same as nothing
// recorded.
QJsonArray items(const QString& path)
{
    return TestService::shared()->control().get(path).toObject().value(QStringLiteral("items")).toArray();
}

} // namespace

QList<QJsonObject> errorReports()
{
    QList<QJsonObject> reports;
    for (const QJsonValue& item : items(QStringLiteral("/control/error_reports")))
        reports.append(item.toObject());
    return reports;
}

QJsonArray violations()
{
    return items(QStringLiteral("/control/violations"));
}

// A list of pairs instead of a map keeps the order and repeated names, so a test can check both.
QList<QPair<QString, QString>> fields(const QJsonObject& report)
{
    QList<QPair<QString, QString>> pairs;
    for (const QJsonValue& field : report.value(QStringLiteral("fields")).toArray())
        pairs.append({ field.toArray().at(0).toString(), field.toArray().at(1).toString() });
    return pairs;
}

QList<QPair<QString, QString>> decodeForm(const QByteArray& body)
{
    // The plus signs must become spaces before the percent escapes are decoded; otherwise an
    // encoded plus, %2B, would turn into a space too.
    const auto decode = [](QByteArray part) { return QString::fromUtf8(QByteArray::fromPercentEncoding(part.replace('+', ' '))); };
    QList<QPair<QString, QString>> pairs;
    // Split before decoding, so that an encoded & or = stays part of its value: a=1+2%26 gives the
    // name a and the value "1 2&".
    for (const QByteArray& item : body.split('&')) {
        const qsizetype equals = item.indexOf('=');
        // Only the first equals sign separates: a=b=c gives a and "b=c".
        pairs.append({ decode(item.left(equals)), decode(item.mid(equals + 1)) });
    }
    return pairs;
}

} // namespace error_report_test
