/*
 * Checks a credential store that keeps its passwords in memory: writing, overwriting, reading and
 * removing one path, removing a group of paths, and swapping the process-wide store. The group
 * test runs from a table whose rows name a group and the paths expected to survive it; the same
 * four paths are written afresh for each row. Each test builds its own store, so no entry carries
 * over.
 */
#include "credential_store/memorycredentialstore.h"
#include "test_support/testrunner.h"

#include <QTest>

class tst_MemoryCredentialStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void writeReadRemove();
    void removePasswordsUnderTakesOnlyThatGroup_data();
    void removePasswordsUnderTakesOnlyThatGroup();
    void globalStoreCanBeReplacedAndRestored();
};

void tst_MemoryCredentialStore::writeReadRemove()
{
    MemoryCredentialStore store;
    const QString path = QStringLiteral("profile/default/login/m_szOperatorPassword");
    QString password = QStringLiteral("untouched");
    // A failed read reports false and leaves the output string as it was.
    QVERIFY(!store.readPassword(path, &password));
    QCOMPARE(password, QStringLiteral("untouched"));

    QVERIFY(store.writePassword(path, QStringLiteral("first")));
    QVERIFY(store.writePassword(path, QStringLiteral("second")));
    QVERIFY(store.readPassword(path, &password));
    QCOMPARE(password, QStringLiteral("second"));
    QCOMPARE(store.paths(), QStringList { path });

    QVERIFY(store.removePassword(path));
    QVERIFY(!store.readPassword(path, &password));
    // Removing a path that is already gone still succeeds: the result says that nothing is stored
    // there now, not that something was deleted.
    QVERIFY(store.removePassword(path));
}

void tst_MemoryCredentialStore::removePasswordsUnderTakesOnlyThatGroup_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QStringList>("left");

    const QString a = QStringLiteral("profile/a/login/m_szOperatorPassword");
    const QString ab = QStringLiteral("profile/ab/login/m_szOperatorPassword");
    const QString upperA = QStringLiteral("profile/A/login/m_szOperatorPassword");
    const QString proxy = QStringLiteral("common_configs/connection/m_proxyUserPasswd");

    // The expected lists are in ascending character order, not in the order of writing: "A" (65)
    // comes before "a" (97), and "profile/a/" before "profile/ab" because the slash (47) is below
    // "b" (98).
    QTest::newRow("one profile") << QStringLiteral("profile/a") << QStringList { proxy, upperA, ab };
    QTest::newRow("letter case counts") << QStringLiteral("profile/A") << QStringList { proxy, a, ab };
    QTest::newRow("all profiles") << QStringLiteral("profile") << QStringList { proxy };
    // A group has to end at a slash in the path. "profile/a/log" is the start of "profile/a/login"
    // but cuts a segment in two, so it matches nothing.
    QTest::newRow("a prefix that is no group") << QStringLiteral("profile/a/log") << QStringList { proxy, upperA, a, ab };
    QTest::newRow("an entry itself is no group") << a << QStringList { proxy, upperA, a, ab };
    QTest::newRow("empty group takes nothing") << QString() << QStringList { proxy, upperA, a, ab };
}

void tst_MemoryCredentialStore::removePasswordsUnderTakesOnlyThatGroup()
{
    QFETCH(QString, group);
    QFETCH(QStringList, left);

    MemoryCredentialStore store;
    for (const QString& path :
        { QStringLiteral("profile/a/login/m_szOperatorPassword"), QStringLiteral("profile/ab/login/m_szOperatorPassword"),
            QStringLiteral("profile/A/login/m_szOperatorPassword"), QStringLiteral("common_configs/connection/m_proxyUserPasswd") })
        store.writePassword(path, QStringLiteral("secret"));

    store.removePasswordsUnder(group);
    QCOMPARE(store.paths(), left);
}

void tst_MemoryCredentialStore::globalStoreCanBeReplacedAndRestored()
{
    CredentialStore* platformStore = CredentialStore::global();
    QVERIFY(platformStore);
    MemoryCredentialStore store;
    CredentialStore::setGlobal(&store);
    QCOMPARE(CredentialStore::global(), &store);
    // Null brings back the store that was global at first. This has to happen while the local
    // store still exists, or the global pointer would dangle.
    CredentialStore::setGlobal(nullptr);
    QCOMPARE(CredentialStore::global(), platformStore);
}

TALVORA_TEST_CLASS(tst_MemoryCredentialStore)

#include "tst_memorycredentialstore.moc"
