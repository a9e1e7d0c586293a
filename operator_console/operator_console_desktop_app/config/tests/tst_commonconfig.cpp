/*
 * Checks how CommonConfig turns a stored language code into a language and back, what it holds
 * when nothing is stored, and which languages RegionalConfig offers. Values go in as an Opts tree
 * through fromOpts() and come out through toOpts(), so no settings store takes part. A LogCapture
 * counts critical lines, because an unrecognised code is reported there as well as being replaced
 * by English.
 */
#include "config/commonconfig.h"
#include "config/regionalconfig.h"
#include "qtaux_core_middle/distributionchannel.h"

#include "test_support/logcapture.h"
#include "test_support/testrunner.h"

#include <QTest>

// Lets the enum travel inside a QVariant, which is how addColumn() and QFETCH carry a column's
// value.
Q_DECLARE_METATYPE(Tr::LanguageId)

class tst_CommonConfig : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaultsOfAWebBuild();
    void displayLanguage_data();
    void displayLanguage();
    void savedLanguageIsItsCode();
    void regionalDefaultsAndLanguages();
};

void tst_CommonConfig::defaultsOfAWebBuild()
{
    // This build's Info.plist stand-in names the web channel.
    QVERIFY(DistributionChannel::isWeb());
    // The capture has to exist before the section is built: the critical line counted below is
    // logged while the constructor runs.
    LogCapture log;
    const CommonConfig config;
    QCOMPARE(config.m_displayLanguage, Tr::English);
    QVERIFY(config.m_isLaunchWhenOsStartsEnabled);
    // No code stored reads as English by way of the unknown-code rule.
    QCOMPARE(log.texts(QtCriticalMsg).size(), 1);
    QVERIFY(log.texts(QtCriticalMsg).first().startsWith(QStringLiteral("LanguageId not found by languageCode:")));

    const Opts opts = config.toOpts();
    QCOMPARE(
        opts.values().keys(), (QList<QString> { QStringLiteral("m_displayLanguage"), QStringLiteral("m_isLaunchWhenOsStartsEnabled") }));
    QCOMPARE(opts.getString(QStringLiteral("m_displayLanguage"), QString()), QStringLiteral("en"));
    QCOMPARE(opts.getString(QStringLiteral("m_isLaunchWhenOsStartsEnabled"), QString()), QStringLiteral("TRUE"));
}

void tst_CommonConfig::displayLanguage_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<Tr::LanguageId>("expected");
    QTest::addColumn<int>("criticalLines");

    QTest::newRow("ru") << "ru" << Tr::Russian << 0;
    QTest::newRow("zh") << "zh" << Tr::Chinese << 0;
    QTest::newRow("vi") << "vi" << Tr::Vietnamese << 0;
    // Codes are matched with their case, so "RU" is as unknown as "xx" and falls back to English
    // with one critical line.
    QTest::newRow("upper case") << "RU" << Tr::English << 1;
    QTest::newRow("unknown") << "xx" << Tr::English << 1;
    QTest::newRow("empty") << "" << Tr::English << 1;
}

void tst_CommonConfig::displayLanguage()
{
    QFETCH(QString, stored);
    QFETCH(Tr::LanguageId, expected);
    QFETCH(int, criticalLines);

    CommonConfig config;
    Opts opts;
    opts.putString(QStringLiteral("m_displayLanguage"), stored);
    // Started only after the section is built, since default construction logs a critical line of
    // its own. With the capture any earlier, the "ru" row would count 1 instead of 0.
    LogCapture log;
    config.fromOpts(opts);
    QCOMPARE(config.m_displayLanguage, expected);
    QCOMPARE(log.texts(QtCriticalMsg).size(), criticalLines);
}

void tst_CommonConfig::savedLanguageIsItsCode()
{
    CommonConfig config;
    config.m_displayLanguage = Tr::Russian;
    QCOMPARE(config.toOpts().getString(QStringLiteral("m_displayLanguage"), QString()), QStringLiteral("ru"));
    // Russian differs from the default English, so the comparison must notice a change in the
    // language alone.
    QVERIFY(!config.onSubclassEquals(CommonConfig::getDefault()));
}

void tst_CommonConfig::regionalDefaultsAndLanguages()
{
    QVERIFY(!RegionalConfig().m_bUseRTL);
    QCOMPARE(RegionalConfig::supportedLanguages(),
        (QList<Tr::LanguageId> { Tr::German, Tr::English, Tr::French, Tr::Russian, Tr::Chinese, Tr::Vietnamese }));
}

TALVORA_TEST_CLASS(tst_CommonConfig)
#include "tst_commonconfig.moc"
