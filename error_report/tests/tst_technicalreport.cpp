/*
 * Checks the technical part of the error report, from exact layout to the omission of passwords.
 * Most tests hand made-up system facts to TechnicalReport::compose, so the text can be predicted;
 * the last two call ErrorReport::text(), which collects the facts of the running process. Those
 * two depend on global state: the settings, the credential store, the application configuration
 * and the logger. The profile test therefore takes down what it set up, as the test after it
 * expects no active profile.
 */
#include "error_report/errorreport.h"
#include "error_report/src/impl/technicalreport.h"

#include "application_config_core/applicationconfig.h"
#include "application_config_core/configsectiontemplate.h"
#include "application_config_core/opts.h"
#include "application_logger_core/applicationlogger.h"
#include "credential_store/memorycredentialstore.h"
#include "system_info_kit/cpuinfo.h"
#include "system_info_kit/osinfo.h"
#include "system_info_kit/raminfo.h"

#include "reportsupport.h"

#include "test_support/testrunner.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>

#include <memory>

using error_report_impl::TechnicalReport;

namespace {

// A section with a visible value and two keys that name a password in other letter cases.
class ReportTestSection : public ConfigSectionTemplate<ReportTestSection>
{
public:
    static inline const QString ClassName = QStringLiteral("ReportTestSection");

    ReportTestSection()
        : ConfigSectionTemplate(QStringLiteral("report_test"))
    { }

    // The keys must match those in fromOpts. The company login is the value that has to stay
    // visible in the report, while the two password entries have to vanish from it.
    Opts toOpts() const override
    {
        Opts opts;
        opts.putString(QStringLiteral("m_szCompanyLogin"), m_companyLogin);
        opts.putString(QStringLiteral("m_szOperatorPassword"), m_operatorPassword);
        opts.putString(QStringLiteral("proxyPASSWORD"), m_proxyPassword);
        return opts;
    }
    void fromOpts(const Opts& opts) override
    {
        m_companyLogin = opts.getString(QStringLiteral("m_szCompanyLogin"), QString());
        m_operatorPassword = opts.getString(QStringLiteral("m_szOperatorPassword"), QString());
        m_proxyPassword = opts.getString(QStringLiteral("proxyPASSWORD"), QString());
    }
    // The cast is unchecked, so the other section must be of this same class.
    bool onSubclassEquals(const ConfigSection& other) const override
    {
        const auto& o = static_cast<const ReportTestSection&>(other);
        return m_companyLogin == o.m_companyLogin && m_operatorPassword == o.m_operatorPassword && m_proxyPassword == o.m_proxyPassword;
    }

    QString m_companyLogin;
    QString m_operatorPassword;
    QString m_proxyPassword;
};

const QString Megabyte = QString::number(1048576);

// Fixes the system name and the processor, so that a test passes only what it is about. By default
// there are no profiles and the log is empty.
QString compose(const RamInfo& ram, const QString& logTail = QString(), const QList<Profile*>& profiles = {})
{
    return TechnicalReport::compose(OsInfo(QStringLiteral("Linux"), {}), CpuInfo(QStringLiteral("cpu"), false), ram, profiles, logTail);
}

// The value of the first item with that key.
QString itemValue(const QString& report, const QString& key)
{
    // Escaping is needed because keys such as "System Free RAM (MB)" contain parentheses, which
    // would otherwise form a group. The capture stops at the line end, so a value over several
    // lines yields its first line only.
    const QRegularExpressionMatch match
        = QRegularExpression(QStringLiteral("\n") + QRegularExpression::escape(key) + QStringLiteral(": ([^\n]*)")).match(report);
    // The marker keeps an absent item apart from an item whose value is empty.
    return match.hasMatch() ? match.captured(1) : QStringLiteral("<missing>");
}

} // namespace

class tst_TechnicalReport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the first test, so the logger is set up by the time the last test looks for
    // its own line in the log tail.
    void initTestCase() { error_report_test::configureLogger(); }
    void everyFactInItsPlace();
    void megabytesDropTheFraction_data();
    void megabytesDropTheFraction();
    void failedProbesWriteTheirEmptyValues();
    void emptySectionsKeepTheirLines();
    void activeProfilesWithoutPasswords();
    void reportOfTheRunningProcess();
};

void tst_TechnicalReport::everyFactInItsPlace()
{
    // The version is a property of the whole process and stays set for the tests that follow.
    QCoreApplication::setApplicationVersion(QStringLiteral("7.2.6.41"));
    // The memory figures are total, free and used by the process, in bytes. The odd 5 and 7 bytes
    // must disappear: 3 GB plus 5 bytes gives 3072, and 200 MB plus 7 bytes gives 200.
    const QString report = TechnicalReport::compose(
        OsInfo(QStringLiteral("Debian GNU/Linux 12 (bookworm)"), { QStringLiteral("/usr/bin/a"), QString(), QStringLiteral("/opt/b c") }),
        CpuInfo(QStringLiteral("Model X @ 3.00GHz"), true), RamInfo(16LL * 1073741824, 3LL * 1073741824 + 5, 200LL * 1048576 + 7), {},
        QStringLiteral("line 1\r\nline <2>\r\n"));
    // Comparing the whole text pins the order of sections and items and each blank line. The
    // process with an empty path keeps its place, which gives two line breaks in a row between its
    // neighbours, and the log text appears with its angle brackets and line ends unchanged.
    QCOMPARE(report,
        QStringLiteral("-------------------- Application Info\n"
                       "\nApplication Name: TalvoraConsole"
                       "\nApplication Version: 7.2.6.41"
                       "\nDistribution Channel: Web"
                       "\n\n"
                       "-------------------- Process Info\n"
                       "\nProcess Use RAM (MB): 200"
                       "\nProcess Binary Translated: true"
                       "\n\n"
                       "-------------------- Hardware Info\n"
                       "\nCPU Name: Model X @ 3.00GHz"
                       "\nSystem Total RAM (MB): 16384"
                       "\nSystem Free RAM (MB): 3072"
                       "\n\n"
                       "-------------------- OS Info\n"
                       "\nOS Name: Debian GNU/Linux 12 (bookworm)"
                       "\nOS Processes: /usr/bin/a\r\n\r\n/opt/b c"
                       "\n\n"
                       "-------------------- Active Profiles\n"
                       "\n\n"
                       "-------------------- Logs\n"
                       "\nline 1\r\nline <2>\r\n"
                       "\n\n"));
}

void tst_TechnicalReport::megabytesDropTheFraction_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("megabytes");
    QTest::newRow("none") << qint64(0) << QStringLiteral("0");
    // 1048575 divided by 1048576 is just below 1; rounding would give 1, dropping the fraction
    // gives 0.
    QTest::newRow("one byte short of a megabyte") << qint64(1048575) << QStringLiteral("0");
    QTest::newRow("a megabyte and a half") << qint64(1572864) << QStringLiteral("1");
    // 5368709121 bytes are 5120 whole megabytes. Cut to 32 bits, the number would be 1073741825
    // and the result 1024.
    QTest::newRow("beyond 32 bits") << qint64(5LL * 1073741824 + 1) << QStringLiteral("5120");
}

void tst_TechnicalReport::megabytesDropTheFraction()
{
    QFETCH(qint64, bytes);
    QFETCH(QString, megabytes);
    // The same size goes into all three figures, so one expected value checks each of the three
    // items.
    const QString report = compose(RamInfo(bytes, bytes, bytes));
    QCOMPARE(itemValue(report, QStringLiteral("Process Use RAM (MB)")), megabytes);
    QCOMPARE(itemValue(report, QStringLiteral("System Total RAM (MB)")), megabytes);
    QCOMPARE(itemValue(report, QStringLiteral("System Free RAM (MB)")), megabytes);
}

// Default-made facts stand for probes that found nothing. The items are still written, with an
// empty text, 0 or false, so the layout does not depend on what could be found out.
void tst_TechnicalReport::failedProbesWriteTheirEmptyValues()
{
    const QString report = TechnicalReport::compose(OsInfo(QString(), {}), CpuInfo(), RamInfo(), {}, QString());
    QVERIFY(report.contains(QStringLiteral("\nProcess Use RAM (MB): 0\nProcess Binary Translated: false\n\n")));
    QVERIFY(report.contains(QStringLiteral("\nCPU Name: \nSystem Total RAM (MB): 0\nSystem Free RAM (MB): 0\n\n")));
    QVERIFY(report.contains(QStringLiteral("\nOS Name: \nOS Processes: \n\n")));
}

void tst_TechnicalReport::emptySectionsKeepTheirLines()
{
    const QString report = compose(RamInfo(Megabyte.toLongLong(), 0, 0));
    // No active profile: the header and three line breaks; an empty log: the header, four, and the end.
    QVERIFY(report.contains(QStringLiteral("-------------------- Active Profiles\n\n\n-------------------- Logs")));
    // The four breaks at the end are one from the header, one that opens the empty log item and
    // two that close the section.
    QVERIFY(report.endsWith(QStringLiteral("\n\n-------------------- Logs\n\n\n\n")));
}

void tst_TechnicalReport::activeProfilesWithoutPasswords()
{
    // Starts from empty settings, so that no stored profile can add itself to the expected text.
    QSettings().clear();
    MemoryCredentialStore credentials;
    // The global pointer refers to a local object, so it has to be reset before this function
    // returns.
    CredentialStore::setGlobal(&credentials);
    {
        // The inner block ends the configuration's life while the credential store is still set.
        ApplicationConfig config(nullptr);
        config.registerProfileConfigSection(ReportTestSection());
        // One name has a blank and angle brackets, which must reach the report unescaped, and
        // "idle" is the profile switched off below.
        const QStringList names = { QStringLiteral("Second <desk>"), QStringLiteral("idle"), QStringLiteral("first") };
        for (const QString& name : names) {
            Profile* profile = config.getOrCreateProfile(name);
            QVERIFY(profile);
            ReportTestSection section;
            section.m_companyLogin = QStringLiteral("acme-") + name;
            section.m_operatorPassword = QStringLiteral("Operator-Secret-1");
            section.m_proxyPassword = QStringLiteral("Proxy-Secret-2");
            section.saveTo(profile);
        }
        config.findProfile(QStringLiteral("idle"))->setActive(false);
        // Lets queued events run before the report is taken.
        QCoreApplication::processEvents();

        const QString report = ErrorReport::text();
        const qsizetype start = report.indexOf(QStringLiteral("-------------------- Active Profiles\n"));
        const qsizetype end = report.indexOf(QStringLiteral("-------------------- Logs\n"));
        // Both headers must exist in this order, or the cut below would take the wrong stretch of
        // text.
        QVERIFY(start >= 0 && end > start);
        // Only this section is searched, because the log tail may mention the same names.
        const QString profiles = report.mid(start, end - start);
        // Both password values contain this word, so one search covers them.
        QVERIFY2(!profiles.contains(QStringLiteral("Secret")), qPrintable(profiles));
        // The keys must be gone too, not just their values.
        QVERIFY(!profiles.contains(QStringLiteral("m_szOperatorPassword")));
        QVERIFY(!profiles.contains(QStringLiteral("proxyPASSWORD")));
        QVERIFY(!profiles.contains(QStringLiteral("idle")));

        // Each active profile, in list order: its name, then its indented JSON.
        const QList<Profile*> active = config.profiles().activeProfiles();
        // The order of the active profiles is taken from the configuration and not assumed here;
        // this line makes sure that both expected ones are in it.
        QVERIFY(active.contains(config.findProfile(names.at(0))) && active.contains(config.findProfile(names.at(2))));
        QString expected = QStringLiteral("-------------------- Active Profiles\n");
        // The expected JSON comes from the profile itself, so the comparison below proves layout
        // and order only. That passwords are left out is proved by the searches above, which do
        // not rely on toJson().
        for (const Profile* profile : active) {
            expected += QStringLiteral("\n----------Profile Name: ") + profile->profileName() + QLatin1Char('\n')
                + QString::fromUtf8(QJsonDocument(profile->toJson()).toJson(QJsonDocument::Indented));
        }
        expected += QStringLiteral("\n\n");
        // Shows that the section's visible value is in the JSON, so the comparison does not pass
        // on profiles without data.
        QVERIFY(expected.contains(QStringLiteral("\"m_szCompanyLogin\": \"acme-first\"")));
        QCOMPARE(profiles, expected);
    }
    // Comes before the local store is destroyed at the end of the function, which would leave the
    // global pointer dangling.
    CredentialStore::setGlobal(nullptr);
    QSettings().clear();
}

void tst_TechnicalReport::reportOfTheRunningProcess()
{
    qInfo("a line for the log tail of the report");
    const QString report = ErrorReport::text();
    const QStringList sections = { QStringLiteral("Application Info"), QStringLiteral("Process Info"), QStringLiteral("Hardware Info"),
        QStringLiteral("OS Info"), QStringLiteral("Active Profiles"), QStringLiteral("Logs") };
    // Starting at -1 lets the first header sit at position 0, while a header that is not found
    // also gives -1 and fails. Each later header must lie beyond the one before, and after the
    // loop this is the start of the log section.
    qsizetype at = -1;
    for (const QString& section : sections) {
        const qsizetype next = report.indexOf(QStringLiteral("-------------------- ") + section + QLatin1Char('\n'));
        QVERIFY2(next > at, qPrintable(section));
        at = next;
    }
    // The log tail may hold anything, earlier reports too; before it, only the five sections.
    QCOMPARE(report.left(at).count(QStringLiteral("-------------------- ")), sections.size() - 1);
    QCOMPARE(itemValue(report, QStringLiteral("Application Name")), QStringLiteral("TalvoraConsole"));
    // A missing item fails here as well, since the marker text converts to 0.
    QVERIFY(itemValue(report, QStringLiteral("Process Use RAM (MB)")).toInt() > 0);
    // Without settings (a crash early at start) no profile is named.
    QVERIFY(report.contains(QStringLiteral("-------------------- Active Profiles\n\n\n")));
    // The search begins at the log header, so the line counts only if it arrived through the log
    // tail.
    QVERIFY(report.mid(report.indexOf(QStringLiteral("-------------------- Logs\n"))).contains(QStringLiteral("a line for the log tail")));
    QVERIFY(report.endsWith(QStringLiteral("\n\n")));
}

TALVORA_TEST_CLASS(tst_TechnicalReport)
#include "tst_technicalreport.moc"
