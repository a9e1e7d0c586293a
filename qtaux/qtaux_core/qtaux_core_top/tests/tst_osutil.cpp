/*
 * Checks OsUtil::isProcessRunning against the one process sure to be running, the test itself,
 * using the name the kernel reports for it. The other rows vary that name slightly to show that
 * only an exact match counts.
 */
#include "qtaux_core_top/osutil.h"

#include "test_support/testrunner.h"

#include <QFile>
#include <QTest>

class tst_OsUtil : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void isProcessRunning_data();
    void isProcessRunning();
};

namespace {

QString ownCommandName()
{
    QFile comm(QStringLiteral("/proc/self/comm"));
    if (!comm.open(QIODevice::ReadOnly))
        return QString();
    // The kernel ends the name with a newline, which would spoil the comparison.
    return QString::fromUtf8(comm.readAll()).trimmed();
}

} // namespace

void tst_OsUtil::isProcessRunning_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("expected");

    const QString own = ownCommandName();
    // The suite's executable name is longer than the kernel keeps.
    const QString fullName = QStringLiteral("tst_qtaux_core_top");
    // Linux keeps 15 characters, so the 18 of the full name are cut to "tst_qtaux_core_".
    QVERIFY(fullName.startsWith(own));

    QTest::newRow("own command name") << own << true;
    QTest::newRow("full name, longer than the kernel keeps") << fullName << false;
    QTest::newRow("other letter case") << own.toUpper() << false;
    // One character less must fail, which rules out a prefix match.
    QTest::newRow("shorter") << own.left(own.size() - 1) << false;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("unknown") << QStringLiteral("no-such-process") << false;
}

void tst_OsUtil::isProcessRunning()
{
    QFETCH(QString, name);
    QFETCH(bool, expected);

    QCOMPARE(OsUtil::isProcessRunning(name), expected);
}

TALVORA_TEST_CLASS(tst_OsUtil)
#include "tst_osutil.moc"
