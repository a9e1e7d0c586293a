#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>

/// A client of the local test service's control interface (JSON over
/// loopback HTTP). Calls block without running the event loop, so nothing
/// of the code under test moves while a test scripts the service.
class TestServiceControl
{
public:
    explicit TestServiceControl(const QUrl& controlUrl = QUrl());

    /// The parsed JSON answer; undefined when the service could not be reached
    /// or did not answer JSON. `status` receives the HTTP status (0 on failure).
    QJsonValue get(const QString& pathAndQuery, int* status = nullptr) const;
    QJsonValue post(const QString& path, const QJsonValue& body = QJsonObject(), int* status = nullptr) const;
    QJsonValue del(const QString& path, int* status = nullptr) const;

    /// Each true when the service answered with a 2xx status.
    bool reset() const;
    bool createAccount(const QJsonObject& account) const;
    bool setDispatch(const QString& company, const QJsonObject& dispatch) const;
    bool setFaults(const QJsonObject& faults) const;
    bool clearFaults() const;
    bool setSettings(const QJsonObject& settings) const;
    /// POST /control/update: the release the update service offers.
    bool setUpdateRelease(const QJsonObject& release) const;

    /// GET /control/requests with the given query items, e.g. {{"kind", "dispatch"}}.
    QList<QJsonObject> requests(const QList<QPair<QString, QString>>& queryItems = {}) const;
    /// The arguments of each command of that name the company's consoles sent;
    /// a frame a console sent again counts once.
    QList<QJsonArray> receivedCommands(const QString& company, const QString& name) const;
    /// The items of a record ("sent", "messages", "requests", ...) of the
    /// company's, of one kind when given.
    QList<QJsonObject> records(const QString& record, const QString& company, const QString& kind = QString()) const;

private:
    QJsonValue call(const QByteArray& method, const QString& pathAndQuery, const QByteArray& body, int* status) const;

    QUrl m_controlUrl;
};

/// Runs the local test service (`python3 -m test_service`) on loopback for a
/// test process and tells the test where it listens. The service ends when
/// this object stops it or, should the process die, when its stdin closes.
class TestService
{
public:
    TestService();
    ~TestService();
    TestService(const TestService&) = delete;
    TestService& operator=(const TestService&) = delete;

    /// Starts the service and waits for its first line. False (with the
    /// reason) when it could not be started.
    bool start(QString* errorText = nullptr);
    void stop();
    bool isRunning() const;

    /// The service's JSON start line.
    const QJsonObject& info() const { return m_info; }
    QUrl controlUrl() const;
    /// "control", "chat_http", "chat_https", "web_api", "update", "error_report".
    int port(const QString& name) const;
    QList<int> dispatchPorts() const;
    QStringList dispatchHosts() const;
    QString webApiUrl() const;
    /// The update service's base address, "/operator-console-update" included.
    QString updateBaseUrl() const;
    /// The error-report endpoint's full address, its path included.
    QUrl errorReportSubmitUrl() const;
    QString caFile() const;
    /// TALVORA_DISPATCH_HOSTS, TALVORA_WEB_API_URL, TALVORA_EXTRA_CA_FILE, TALVORA_UPDATE_URL,
    /// TALVORA_ERROR_REPORT_URL.
    QMap<QString, QString> environment() const;

    /// Puts environment() into this process's environment.
    void exportEnvironment() const;
    /// Adds the service's CA to the default TLS configuration of this process,
    /// as the console does at start with the extra CA file.
    bool trustCaByDefault() const;

    TestServiceControl control() const { return TestServiceControl(controlUrl()); }

    /// One service for the whole test process, started (with its environment
    /// exported and its CA trusted) on first use and stopped at exit. Null,
    /// with a warning, when it cannot be started.
    static TestService* shared();

private:
    std::unique_ptr<QProcess> m_process;
    QJsonObject m_info;
};
