/*
 * Runs the Secret Service store against a bus address where nothing listens and checks its
 * fallback. A write then reports false, yet the same store can read the password back, and no file
 * under the home folder may contain it. The warning is expected once from each store object, so
 * both tests announce it before their first write.
 */
#include "credential_store/secretservicecredentialstore.h"
#include "test_support/messagecounter.h"
#include "test_support/testrunner.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

// A headless machine: no session bus, so no Secret Service answers. The
// console must still remember a password for the session and write it nowhere.
class tst_SecretServiceCredentialStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void withoutServiceKeepsPasswordsForTheSessionOnly();
    void withoutServiceRemovesByGroup();

private:
    static bool homeHolds(const QByteArray& bytes);
};

// Points the bus at a socket path in the home folder that nobody serves, so the connection fails
// even on a machine that has a session bus.
void tst_SecretServiceCredentialStore::initTestCase()
{
    // Before anything in this process opens the session bus.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + QFile::encodeName(QDir::home().filePath(QStringLiteral("no-bus-here"))));
}

void tst_SecretServiceCredentialStore::withoutServiceKeepsPasswordsForTheSessionOnly()
{
    SecretServiceCredentialStore store;
    const QString path = QStringLiteral("profile/default/login/m_szOperatorPassword");
    // Distinctive text, so that a match in the home folder means that the store wrote it.
    const QString password = QStringLiteral("Zebra-Clarinet-4711");

    // Has to precede the write that logs the message. QtTest also fails the test if the announced
    // message does not arrive.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^No Secret Service answers .*kept for this session only")));
    // False means here that the password was not stored for good, not that it was lost: the read
    // further down still finds it.
    QVERIFY(!store.writePassword(path, password));
    QVERIFY(!store.isServiceAvailable());

    {
        // The service is not asked again, so it is not reported again either.
        MessageCounter messages;
        QVERIFY(!store.writePassword(path, password));
        QString read;
        QVERIFY(store.readPassword(path, &read));
        QCOMPARE(read, password);
        QCOMPARE(messages.count(), 0);
    }

    QVERIFY(!homeHolds(password.toUtf8()));

    QVERIFY(store.removePassword(path));
    QString read;
    QVERIFY(!store.readPassword(path, &read));
}

void tst_SecretServiceCredentialStore::withoutServiceRemovesByGroup()
{
    SecretServiceCredentialStore store;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^No Secret Service answers")));
    store.writePassword(QStringLiteral("profile/a/login/m_szOperatorPassword"), QStringLiteral("a"));
    store.writePassword(QStringLiteral("profile/b/login/m_szOperatorPassword"), QStringLiteral("b"));

    // Group removal has to reach the passwords held for the session as well, and leave those of
    // the other profile.
    store.removePasswordsUnder(QStringLiteral("profile/a"));

    QString read;
    QVERIFY(!store.readPassword(QStringLiteral("profile/a/login/m_szOperatorPassword"), &read));
    QVERIFY(store.readPassword(QStringLiteral("profile/b/login/m_szOperatorPassword"), &read));
    QCOMPARE(read, QStringLiteral("b"));
}

// Searches the files under the home folder, hidden ones included, and stops at the first hit. A
// file that cannot be opened counts as not holding the bytes. Each file is read whole into memory,
// so the search suits a small home folder.
bool tst_SecretServiceCredentialStore::homeHolds(const QByteArray& bytes)
{
    QDirIterator files(QDir::homePath(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains(bytes))
            return true;
    }
    return false;
}

TALVORA_TEST_CLASS(tst_SecretServiceCredentialStore)

#include "tst_secretservicecredentialstore.moc"
