/*
 * Connects the live update tests to the local test service and supplies their configurations and
 * file contents. service() comes first: it resets the service or explains why it cannot be used.
 * The functions that offer releases, set faults and read back requests then use the shared
 * instance without checking it, so a test may call them only after service() has returned
 * non-null.
 */
#include "updateservicesupport.h"

#include "test_support/testservice.h"

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QMessageBox>
#include <QRandomGenerator>

namespace live_update_test {

// Resets the service at each call, so that a test does not inherit what an earlier one set up. The
// error text is written only on failure and must not be null.
TestService* service(QString* errorText)
{
    TestService* shared = TestService::shared();
    if (!shared) {
        *errorText = QStringLiteral("The local test service cannot be started");
        return nullptr;
    }
    if (!shared->control().reset()) {
        *errorText = QStringLiteral("The local test service does not answer its control interface");
        return nullptr;
    }
    return shared;
}

LiveUpdateConfig serviceConfig(const QMap<QString, QString>& extraRequestParams)
{
    // Falls back to an empty base address when there is no service, so a configuration can still
    // be built.
    const QString baseUrl = TestService::shared() ? TestService::shared()->updateBaseUrl() : QString();
    return LiveUpdateConfig(
        QStringLiteral("Operator Console"), Version(7, 2, 6, 41), QStringLiteral("linux"), baseUrl, extraRequestParams, 3600, 86400);
}

LiveUpdateConfig configWithBaseUrl(const QString& baseUrl)
{
    return LiveUpdateConfig(QStringLiteral("Operator Console"), Version(7, 2, 6, 41), QStringLiteral("linux"), baseUrl, {}, 3600, 86400);
}

bool offer(const QByteArray& content, const QJsonObject& fields)
{
    QJsonObject release { { QStringLiteral("version"), QStringLiteral("7.3.1") },
        { QStringLiteral("filename"), QStringLiteral("TalvoraConsole-7.3.1.tar.gz") },
        { QStringLiteral("download_link"), QStringLiteral("https://www.talvora.com/downloads/TalvoraConsole-7.3.1.tar.gz") },
        { QStringLiteral("is_notify"), true }, { QStringLiteral("content_base64"), QString::fromLatin1(content.toBase64()) } };
    // Inserting under an existing key replaces its value: passing only a "version" changes that
    // and keeps the default file name.
    for (auto it = fields.begin(); it != fields.end(); ++it)
        release.insert(it.key(), it.value());
    return TestService::shared()->control().setUpdateRelease(release);
}

bool setUpdateFault(const QString& command, const QString& fail, int bytes)
{
    // The request nests by listener and command: "update", then the command, then "fail" and
    // "bytes".
    const QJsonObject fault { { QStringLiteral("fail"), fail }, { QStringLiteral("bytes"), bytes } };
    return TestService::shared()->control().setFaults({ { QStringLiteral("update"), QJsonObject { { command, fault } } } });
}

bool clearFaults()
{
    return TestService::shared()->control().clearFaults();
}

QList<QJsonObject> updateRequests()
{
    return TestService::shared()->control().requests({ { QStringLiteral("kind"), QStringLiteral("update") } });
}

// The query arrives as an array of pairs, which keeps order and repeated keys:
// [["a","1"],["a","2"]] becomes "a=1", "a=2".
QStringList queryItems(const QJsonObject& request)
{
    QStringList items;
    for (const QJsonValue& pair : request.value(QStringLiteral("query")).toArray())
        items.append(pair.toArray().at(0).toString() + QLatin1Char('=') + pair.toArray().at(1).toString());
    return items;
}

QList<QMessageBox*> visibleMessageBoxes(const QString& objectName)
{
    QList<QMessageBox*> found;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        if (box && box->objectName() == objectName && box->isVisible())
            found.append(box);
    }
    return found;
}

// The same size and seed give the same bytes in each run. The array may start uninitialised
// because the loop sets each byte, to a value from 0 to 255.
QByteArray sampleContent(int size, int seed)
{
    QRandomGenerator generator { quint32(seed) };
    QByteArray data(size, Qt::Uninitialized);
    for (char& c : data)
        c = char(generator.bounded(256));
    return data;
}

bool writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    // A short write counts as failure; empty content succeeds, as 0 bytes are written and
    // expected.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    // An unreadable file and an empty one both give an empty array, so callers cannot tell them
    // apart.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace live_update_test
