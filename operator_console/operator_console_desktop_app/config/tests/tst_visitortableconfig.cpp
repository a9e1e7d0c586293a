/*
 * Pins the default texts and the key order of VisitorTableConfig, and checks that a stored mode
 * number is kept and that a clone stands on its own. All of it runs in memory, through the
 * constructor, fromOpts, toOpts and the comparisons.
 */
#include "sectiontesthelpers.h"

#include "config/visitortableconfig.h"

#include "test_support/testrunner.h"

#include <QTest>

#include <memory>

using section_tests::leaves;

using Leaves = QList<QPair<QString, QString>>;

class tst_VisitorTableConfig : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaultsInStoreOrder();
    void unknownModeIsKept();
    void cloneComparesEqual();
};

void tst_VisitorTableConfig::defaultsInStoreOrder()
{
    // A new key has to be entered here at the place where toOpts writes it, or the comparison of
    // the ordered lists fails.
    const Leaves expected {
        { "m_showToolBar", "TRUE" },
        { "m_showOnlyVisitorsInChat", "FALSE" },
        { "m_showGeneralInfoTooltip", "TRUE" },
        { "m_showLocationColumn", "TRUE" },
        { "m_showCountryFlag", "TRUE" },
        { "m_showCountryName", "TRUE" },
        { "m_showRegion", "TRUE" },
        { "m_showCity", "TRUE" },
        { "m_showZipCode", "TRUE" },
        { "m_showLocalTimeColumn", "TRUE" },
        { "m_showIpAddressColumn", "TRUE" },
        { "m_showHostColumn", "TRUE" },
        { "m_showIspColumn", "TRUE" },
        { "m_showChatStatusColumn", "TRUE" },
        { "m_showChatStatusIcon", "TRUE" },
        { "m_showChatStatusText", "TRUE" },
        { "m_showHitsColumn", "TRUE" },
        { "m_showDurationColumn", "TRUE" },
        { "m_showCurrentPageColumn", "TRUE" },
        { "m_currentPageUrlShowMode", "0" },
        { "m_showCustomFieldsColumn", "TRUE" },
        { "m_showReferrerColumn", "TRUE" },
        { "m_showReferrerIcon", "TRUE" },
        { "m_extractSearchPhrase", "TRUE" },
        { "m_showBrowserColumn", "TRUE" },
        { "m_showBrowserIcon", "TRUE" },
        { "m_showBrowserName", "TRUE" },
        { "m_showOsColumn", "TRUE" },
        { "m_showOsIcon", "TRUE" },
        { "m_showOsName", "TRUE" },
        { "m_showUserAgentColumn", "TRUE" },
    };
    const VisitorTableConfig config;
    QCOMPARE(leaves(config.toOpts()), expected);
    // The members agree with what an empty store gives.
    QVERIFY(!config.m_showOnlyVisitorsInChat);
    QVERIFY(config.m_showZipCode);
    // Ties the enumerator to the stored number: ShowFullUrl has to stay 0, the default in the list
    // above.
    QCOMPARE(config.m_currentPageUrlShowMode, VisitorTableConfig::ShowFullUrl);
}

void tst_VisitorTableConfig::unknownModeIsKept()
{
    Opts opts;
    opts.putString(QStringLiteral("m_currentPageUrlShowMode"), QStringLiteral("3"));
    VisitorTableConfig config;
    config.fromOpts(opts);
    QCOMPARE(int(config.m_currentPageUrlShowMode), 3);
    // The text 3 survives both the read and the write, so saving the section again does not reset
    // the mode.
    QCOMPARE(config.toOpts().getString(QStringLiteral("m_currentPageUrlShowMode"), QString()), QStringLiteral("3"));
}

void tst_VisitorTableConfig::cloneComparesEqual()
{
    VisitorTableConfig config;
    // Two fields move away from their defaults, so a clone that was merely newly constructed would
    // not compare equal.
    config.m_showZipCode = false;
    config.m_currentPageUrlShowMode = VisitorTableConfig::RemoveProtocolAndHost;
    const std::unique_ptr<ConfigSection> clone(config.clone());
    QVERIFY(clone->onSubclassEquals(config));
    QVERIFY(config != VisitorTableConfig::getDefault());
    // Changing the source after cloning shows that the clone holds its own values: its
    // m_showZipCode is still false.
    config.m_showZipCode = true;
    QVERIFY(!clone->onSubclassEquals(config));
}

TALVORA_TEST_CLASS(tst_VisitorTableConfig)
#include "tst_visitortableconfig.moc"
