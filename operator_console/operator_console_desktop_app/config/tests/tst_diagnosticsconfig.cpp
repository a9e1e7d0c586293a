/*
 * Checks that DiagnosticsConfig starts with everything off, and which command lines switch full
 * diagnostics on. The switch is tested by passing argument lists to the static
 * isFullDiagnosticsEnabled(), so the outcome does not depend on how the suite was started.
 */
#include "config/diagnosticsconfig.h"

#include "test_support/testrunner.h"

#include <QTest>

class tst_DiagnosticsConfig : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults();
    void fullDiagnostics_data();
    void fullDiagnostics();
};

void tst_DiagnosticsConfig::defaults()
{
    const DiagnosticsConfig config;
    QVERIFY(!config.m_isDiagnosticToolsEnabled);
    QVERIFY(config.m_applicationLoggerConfig.isEmpty());
    // Keys come back in the order they were written, not sorted, so swapping the two writes in
    // toOpts() would fail here.
    QCOMPARE(config.toOpts().values().keys(),
        (QList<QString> { QStringLiteral("m_isDiagnosticToolsEnabled"), QStringLiteral("m_applicationLoggerConfig") }));
    // The suite itself runs without the option.
    QVERIFY(!DiagnosticsConfig::isFullDiagnosticsEnabled());
}

void tst_DiagnosticsConfig::fullDiagnostics_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("expected");

    // Each list begins with the program path, as a real argument list does.
    const QString program = QStringLiteral("/opt/talvora/bin/TalvoraConsole");
    QTest::newRow("none") << QStringList { program } << false;
    QTest::newRow("exact") << QStringList { program, QStringLiteral("--diagnostics") } << true;
    QTest::newRow("after others") << QStringList { program, QStringLiteral("--autostart"), QStringLiteral("--diagnostics") } << true;
    // The option must match a whole argument, case included: "--Diagnostics", "--diagnostics=1"
    // and "-diagnostics" all leave it off.
    QTest::newRow("capital D") << QStringList { program, QStringLiteral("--Diagnostics") } << false;
    QTest::newRow("with a value") << QStringList { program, QStringLiteral("--diagnostics=1") } << false;
    QTest::newRow("single dash") << QStringList { program, QStringLiteral("-diagnostics") } << false;
}

void tst_DiagnosticsConfig::fullDiagnostics()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, expected);

    QCOMPARE(DiagnosticsConfig::isFullDiagnosticsEnabled(arguments), expected);
}

TALVORA_TEST_CLASS(tst_DiagnosticsConfig)
#include "tst_diagnosticsconfig.moc"
