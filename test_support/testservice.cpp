/*
 * Runs a Python test service as a child process and drives it over a small HTTP control interface.
 * A successful start() reads one JSON line from the child's standard output into m_info, and the
 * address, port and environment getters read from that object, so before a first start they give
 * empty or zero values. The control methods all end in call(), which opens a fresh blocking
 * connection per request and needs no event loop. shared() keeps one service for the whole test
 * process and ends it with the application.
 */
#include "test_support/testservice.h"

#include "test_support/testtime.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTcpSocket>
#include <QUrlQuery>

namespace {

// Milliseconds; each use passes them through test_time::scaled() first.
constexpr int StartTimeoutMillis = 60000;
constexpr int StopTimeoutMillis = 10000;
constexpr int ControlTimeoutMillis = 30000;

QString sourceDir()
{
    // A variable that is set but empty counts as unset. The folder becomes the child's working
    // directory, which is where "python -m" looks for the module.
    const QString fromEnvironment = qEnvironmentVariable("TALVORA_SOURCE_DIR");
    return fromEnvironment.isEmpty() ? QStringLiteral(TALVORA_SOURCE_DIR_FALLBACK) : fromEnvironment;
}

bool isOk(int status)
{
    // Also false for 0, which call() leaves when no answer came, so the callers need no separate
    // check for a failed connection.
    return status >= 200 && status < 300;
}

} // namespace

TestServiceControl::TestServiceControl(const QUrl& controlUrl)
    : m_controlUrl(controlUrl)
{ }

// An unreachable service also gives an empty list here, because an undefined JSON value converts
// to an empty object and then to an empty array.
QList<QJsonArray> TestServiceControl::receivedCommands(const QString& company, const QString& name) const
{
    QList<QJsonArray> commands;
    const QJsonArray items = get(QStringLiteral("/control/sent?account=%1&kind=command").arg(company))
                                 .toObject()
                                 .value(QStringLiteral("items"))
                                 .toArray();
    for (const QJsonValue& item : items) {
        const QJsonObject command = item.toObject();
        // Entries flagged as duplicates are left out, so a test that counts commands sees each
        // flagged repeat only through its unflagged entry.
        if (command.value(QStringLiteral("name")).toString() == name && !command.value(QStringLiteral("duplicate")).toBool())
            commands.append(command.value(QStringLiteral("args")).toArray());
    }
    return commands;
}

QList<QJsonObject> TestServiceControl::records(const QString& record, const QString& company, const QString& kind) const
{
    QString query = QStringLiteral("/control/%1?account=%2").arg(record, company);
    if (!kind.isEmpty())
        query += QStringLiteral("&kind=") + kind;
    QList<QJsonObject> items;
    for (const QJsonValue& item : get(query).toObject().value(QStringLiteral("items")).toArray())
        items.append(item.toObject());
    return items;
}

QJsonValue TestServiceControl::get(const QString& pathAndQuery, int* status) const
{
    return call("GET", pathAndQuery, QByteArray(), status);
}

QJsonValue TestServiceControl::post(const QString& path, const QJsonValue& body, int* status) const
{
    // Anything but an array is sent as an object, so a bare string or number would go out as "{}".
    const QByteArray json = body.isArray() ? QJsonDocument(body.toArray()).toJson(QJsonDocument::Compact)
                                           : QJsonDocument(body.toObject()).toJson(QJsonDocument::Compact);
    return call("POST", path, json, status);
}

QJsonValue TestServiceControl::del(const QString& path, int* status) const
{
    return call("DELETE", path, QByteArray(), status);
}

bool TestServiceControl::reset() const
{
    // Stays 0 unless a status line arrives, which isOk() then reports as failure; the other
    // setters below work the same way.
    int status = 0;
    post(QStringLiteral("/control/reset"), QJsonObject(), &status);
    return isOk(status);
}

bool TestServiceControl::createAccount(const QJsonObject& account) const
{
    int status = 0;
    post(QStringLiteral("/control/accounts"), account, &status);
    return isOk(status);
}

bool TestServiceControl::setDispatch(const QString& company, const QJsonObject& dispatch) const
{
    int status = 0;
    // The name is one path segment, so it is encoded: "a/b" becomes "a%2Fb". Chaining a second
    // arg() after this one would take the "%2" in that result for a place marker.
    post(QStringLiteral("/control/accounts/%1/dispatch").arg(QString::fromUtf8(QUrl::toPercentEncoding(company))), dispatch, &status);
    return isOk(status);
}

bool TestServiceControl::setFaults(const QJsonObject& faults) const
{
    int status = 0;
    post(QStringLiteral("/control/faults"), faults, &status);
    return isOk(status);
}

bool TestServiceControl::clearFaults() const
{
    int status = 0;
    del(QStringLiteral("/control/faults"), &status);
    return isOk(status);
}

bool TestServiceControl::setSettings(const QJsonObject& settings) const
{
    int status = 0;
    post(QStringLiteral("/control/settings"), settings, &status);
    return isOk(status);
}

bool TestServiceControl::setUpdateRelease(const QJsonObject& release) const
{
    int status = 0;
    post(QStringLiteral("/control/update"), release, &status);
    return isOk(status);
}

QList<QJsonObject> TestServiceControl::requests(const QList<QPair<QString, QString>>& queryItems) const
{
    QUrlQuery query;
    query.setQueryItems(queryItems);
    // The question mark is added only when there are items to follow it.
    const QString path = QStringLiteral("/control/requests") + (queryItems.isEmpty() ? QString() : QLatin1Char('?') + query.toString());
    const QJsonValue answer = get(path);
    QList<QJsonObject> result;
    for (const QJsonValue& item : answer.toObject().value(QStringLiteral("items")).toArray())
        result.append(item.toObject());
    return result;
}

// Returns Undefined when connecting fails, no complete head arrives or the body is not JSON. The
// status is set apart from the value, so an answer with an empty body still reports its status,
// for example 204 beside Undefined.
QJsonValue TestServiceControl::call(const QByteArray& method, const QString& pathAndQuery, const QByteArray& body, int* status) const
{
    if (status)
        *status = 0;
    // Applies to connecting and then afresh to reading, so one call can take up to about twice
    // this long.
    const int limit = test_time::scaled(ControlTimeoutMillis);
    QTcpSocket socket;
    socket.connectToHost(m_controlUrl.host(), quint16(m_controlUrl.port()));
    if (!socket.waitForConnected(limit)) {
        qWarning("Test service control: cannot connect to %s", qPrintable(m_controlUrl.toString()));
        return QJsonValue::Undefined;
    }
    QByteArray request = method + ' ' + pathAndQuery.toUtf8() + " HTTP/1.1\r\n";
    request += "Host: " + m_controlUrl.authority().toUtf8() + "\r\n";
    // Lets the end of the connection mark the end of a body that comes without a Content-Length.
    request += "Connection: close\r\n";
    if (!body.isEmpty())
        request += "Content-Type: application/json\r\n";
    request += "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
    // Only queues the bytes; they go out while the waits below run.
    socket.write(request);

    QByteArray response;
    QElapsedTimer elapsed;
    elapsed.start();
    qsizetype bodyStart = -1;
    qsizetype contentLength = -1;
    while (elapsed.elapsed() < limit) {
        // Bytes already buffered are taken first, since waitForReadyRead() waits for new ones. It
        // also returns false when the peer closes, which ends the loop before the limit.
        if (socket.bytesAvailable() == 0 && !socket.waitForReadyRead(int(limit - elapsed.elapsed())))
            break;
        response += socket.readAll();
        if (bodyStart < 0) {
            const qsizetype headerEnd = response.indexOf("\r\n\r\n");
            if (headerEnd >= 0) {
                // Skips the four bytes of the blank line: with the head ending at 60, the body
                // starts at 64.
                bodyStart = headerEnd + 4;
                for (const QByteArray& line : response.left(headerEnd).split('\n')) {
                    const QByteArray trimmed = line.trimmed();
                    if (trimmed.toLower().startsWith("content-length:"))
                        contentLength = trimmed.mid(15).trimmed().toLongLong();
                }
            }
        }
        // With a body start of 64 and a length of 10, reading stops at 74 bytes without waiting
        // for the close.
        if (bodyStart >= 0 && contentLength >= 0 && response.size() - bodyStart >= contentLength)
            break;
    }
    if (bodyStart < 0) {
        qWarning("Test service control: no answer to %s %s", method.constData(), qPrintable(pathAndQuery));
        return QJsonValue::Undefined;
    }
    // "HTTP/1.1 404 Not Found" splits so that item 1 is "404".
    const QList<QByteArray> statusLine = response.left(response.indexOf("\r\n")).split(' ');
    if (status && statusLine.size() >= 2)
        *status = statusLine.at(1).toInt();
    const QByteArray content = contentLength >= 0 ? response.mid(bodyStart, contentLength) : response.mid(bodyStart);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(content, &error);
    if (error.error != QJsonParseError::NoError)
        return QJsonValue::Undefined;
    return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
}

TestService::TestService() = default;

TestService::~TestService()
{
    stop();
}

// Returns true at once when already running. Every failure goes through fail(), which leaves no
// process behind.
bool TestService::start(QString* errorText)
{
    // The reason is built before stop() destroys the process, so a caller may still use
    // m_process->errorString() in it.
    auto fail = [&](const QString& reason) {
        if (errorText)
            *errorText = reason;
        stop();
        return false;
    };
    if (isRunning())
        return true;
    m_process = std::make_unique<QProcess>();
    m_process->setWorkingDirectory(sourceDir());
    // Its log goes to the test's output, where a failing test wants it.
    m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Standard output stays piped for the start line. Standard input stays open too, because
    // stop() closes it to ask the child to exit.
    m_process->start(QStringLiteral(TALVORA_PYTHON3_EXECUTABLE),
        { QStringLiteral("-m"), QStringLiteral("test_service"), QStringLiteral("--json"), QStringLiteral("--exit-with-stdin"),
            QStringLiteral("--log-level"), QStringLiteral("WARNING") });
    const int limit = test_time::scaled(StartTimeoutMillis);
    if (!m_process->waitForStarted(limit))
        return fail(QStringLiteral("Cannot start the test service: %1").arg(m_process->errorString()));
    QElapsedTimer elapsed;
    elapsed.start();
    // A read may bring only part of the line, hence the loop. The wait also fails when the child
    // exits, so an early crash does not use up the whole limit.
    while (!m_process->canReadLine()) {
        if (elapsed.elapsed() > limit || !m_process->waitForReadyRead(int(limit - elapsed.elapsed())))
            return fail(QStringLiteral("The test service wrote no start line (in %1)").arg(sourceDir()));
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(m_process->readLine(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return fail(QStringLiteral("The test service's start line is no JSON object: %1").arg(error.errorString()));
    m_info = document.object();
    return true;
}

void TestService::stop()
{
    // Makes repeated calls harmless, such as the destructor's after a failed start.
    if (!m_process)
        return;
    if (m_process->state() != QProcess::NotRunning) {
        // Closing standard input gives the child time to leave by itself; kill() follows only when
        // the limit passes, and the second wait lets it finish before the QProcess is destroyed.
        m_process->closeWriteChannel();
        if (!m_process->waitForFinished(test_time::scaled(StopTimeoutMillis))) {
            m_process->kill();
            m_process->waitForFinished(test_time::scaled(StopTimeoutMillis));
        }
    }
    m_process.reset();
}

bool TestService::isRunning() const
{
    // A live process is not enough: m_info is filled only once the start line has been parsed.
    return m_process && m_process->state() == QProcess::Running && !m_info.isEmpty();
}

QUrl TestService::controlUrl() const
{
    return QUrl(m_info.value(QStringLiteral("control_url")).toString());
}

int TestService::port(const QString& name) const
{
    // Gives 0 for an unknown name and also for "dispatch", whose value is an array that
    // dispatchPorts() reads.
    return m_info.value(QStringLiteral("ports")).toObject().value(name).toInt();
}

QList<int> TestService::dispatchPorts() const
{
    QList<int> ports;
    for (const QJsonValue& value : m_info.value(QStringLiteral("ports")).toObject().value(QStringLiteral("dispatch")).toArray())
        ports.append(value.toInt());
    return ports;
}

QStringList TestService::dispatchHosts() const
{
    QStringList hosts;
    for (const QJsonValue& value : m_info.value(QStringLiteral("dispatch_hosts")).toArray())
        hosts.append(value.toString());
    return hosts;
}

QString TestService::webApiUrl() const
{
    return m_info.value(QStringLiteral("web_api_url")).toString();
}

QString TestService::updateBaseUrl() const
{
    return m_info.value(QStringLiteral("update_base_url")).toString();
}

QUrl TestService::errorReportSubmitUrl() const
{
    return QUrl(m_info.value(QStringLiteral("error_report_submit_url")).toString());
}

QString TestService::caFile() const
{
    return m_info.value(QStringLiteral("ca_file")).toString();
}

QMap<QString, QString> TestService::environment() const
{
    QMap<QString, QString> result;
    const QJsonObject env = m_info.value(QStringLiteral("env")).toObject();
    for (auto it = env.begin(); it != env.end(); ++it)
        result.insert(it.key(), it.value().toString());
    return result;
}

void TestService::exportEnvironment() const
{
    // Changes this process's own environment, so it reaches later lookups and children started
    // afterwards, not values already read.
    const QMap<QString, QString> env = environment();
    for (auto it = env.begin(); it != env.end(); ++it)
        qputenv(it.key().toLocal8Bit().constData(), it.value().toLocal8Bit());
}

bool TestService::trustCaByDefault() const
{
    const QList<QSslCertificate> certificates = QSslCertificate::fromPath(caFile(), QSsl::Pem);
    if (certificates.isEmpty())
        return false;
    // Extends the current default rather than replacing it, so authorities already in it remain.
    // Sockets and configurations created earlier keep their own copy.
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.addCaCertificates(certificates);
    QSslConfiguration::setDefaultConfiguration(configuration);
    return true;
}

TestService* TestService::shared()
{
    static TestService* service = nullptr;
    static bool tried = false;
    // A failed start is remembered as well: later calls return null at once instead of waiting
    // through the start limit again.
    if (tried)
        return service;
    tried = true;
    auto candidate = std::make_unique<TestService>();
    QString error;
    if (!candidate->start(&error)) {
        qWarning("%s", qPrintable(error));
        return nullptr;
    }
    candidate->exportEnvironment();
    candidate->trustCaByDefault();
    service = candidate.release();
    // Runs when the application object is destroyed, and the deletion stops the child. The routine
    // must be a plain function pointer, so the lambda captures nothing and reaches the service
    // through its static variable.
    qAddPostRoutine([] {
        delete service;
        service = nullptr;
    });
    return service;
}
