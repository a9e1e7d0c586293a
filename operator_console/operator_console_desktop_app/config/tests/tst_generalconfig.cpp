/*
 * Pins what GeneralConfig writes when nothing is stored, and that a store holding a single key
 * leaves the other fields at their defaults. Both tests work on Opts in memory, through toOpts and
 * fromOpts.
 */
#include "sectiontesthelpers.h"

#include "config/generalconfig.h"

#include "test_support/testrunner.h"

#include <QTest>

using section_tests::leaves;

using Leaves = QList<QPair<QString, QString>>;

class tst_GeneralConfig : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaultsInStoreOrder();
    void oneStoredValueLeavesTheOthersAtTheirDefaults();
};

void tst_GeneralConfig::defaultsInStoreOrder()
{
    // The comparison is between ordered lists, so a key that moves fails it just as a changed
    // default does.
    const Leaves expected {
        { "m_bAutostart", "TRUE" },
        { "m_bAutologin", "TRUE" },
        { "m_bHideInSysTray", "FALSE" },
        { "m_bShowAwayWhenInactive", "TRUE" },
        { "m_iShowAwayWhenInactiveMin", "15" },
        { "m_bShowAwayWhenLogin", "FALSE" },
        { "m_showAwayWhenScreenSaverIsActive", "FALSE" },
        { "m_showAwayWhenSystemIsLocked", "FALSE" },
        { "m_showNumberOfVisitorsInSystemTrayIcon", "TRUE" },
        { "m_bHideWhenMinimized", "FALSE" },
        { "m_bHideWhenClose", "FALSE" },
        { "m_sendFileDirPath", "" },
    };
    QCOMPARE(leaves(GeneralConfig().toOpts()), expected);
}

void tst_GeneralConfig::oneStoredValueLeavesTheOthersAtTheirDefaults()
{
    Opts opts;
    opts.putString(QStringLiteral("m_iShowAwayWhenInactiveMin"), QStringLiteral("5"));
    GeneralConfig config;
    config.fromOpts(opts);
    QCOMPARE(config.m_iShowAwayWhenInactiveMin, 5);
    // Putting the one changed field back to its default of 15 lets a single comparison cover the
    // remaining fields.
    config.m_iShowAwayWhenInactiveMin = 15;
    QVERIFY(config == GeneralConfig::getDefault());
}

TALVORA_TEST_CLASS(tst_GeneralConfig)
#include "tst_generalconfig.moc"
