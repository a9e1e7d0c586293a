#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>

class TestService;

// Fixtures of the error report suite.
namespace error_report_test {

// The application log in charge of Qt's messages, quiet on the console and
// keeping everything down to debug in its tail; its logs folder `logsFolder`
// (the default one when empty), written to only when `writeFiles`.
void configureLogger(const QString& logsFolder = QString(), bool writeFiles = false);

// A log file of that content, last modified `ageSeconds` ago. With `sparseSize`
// it is that long instead, made without writing its bytes.
bool writeLogFile(const QString& path, const QByteArray& content, qint64 ageSeconds, qint64 sparseSize = -1);

// Starts (once) the shared test service, which this process trusts, and resets
// it. Null, with the reason, when it cannot be used.
TestService* service(QString* errorText);
// The reports the endpoint recorded since the last reset, in order.
QList<QJsonObject> errorReports();
QJsonArray violations();
// The recorded fields of a report as (name, value) pairs.
QList<QPair<QString, QString>> fields(const QJsonObject& report);

// The pairs of a form body, decoded as a web server decodes them.
QList<QPair<QString, QString>> decodeForm(const QByteArray& body);

} // namespace error_report_test
