#pragma once

#include "live_update/liveupdateconfig.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>

class QMessageBox;
class TestService;

// The live update against the local test service's update listener.
namespace live_update_test {

// Starts (once) the shared test service, which trusts its CA for this process,
// and resets it. Null, with the reason, when it cannot be used.
TestService* service(QString* errorText);
// The application's configuration pointed at the test service.
LiveUpdateConfig serviceConfig(const QMap<QString, QString>& extraRequestParams = {});
// A configuration whose base address is `baseUrl`.
LiveUpdateConfig configWithBaseUrl(const QString& baseUrl);

// Offers a release whose setup file holds `content`; `fields` adds or replaces
// fields of the control request.
bool offer(const QByteArray& content, const QJsonObject& fields = {});
bool setUpdateFault(const QString& command, const QString& fail, int bytes = 0);
bool clearFaults();
// The update requests recorded since the last reset, in order.
QList<QJsonObject> updateRequests();
// Query items of a recorded request as "key=value" texts.
QStringList queryItems(const QJsonObject& request);

// The visible message boxes of that object name.
QList<QMessageBox*> visibleMessageBoxes(const QString& objectName);

// Deterministic bytes that are no text.
QByteArray sampleContent(int size, int seed = 1);
bool writeFile(const QString& path, const QByteArray& content);
QByteArray readFile(const QString& path);

} // namespace live_update_test
