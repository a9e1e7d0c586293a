/*
 * Tests how a stored text becomes the channel name "AppStore" or "Web", and that the running build
 * takes its channel from Info.plist in the resources folder. The table feeds texts straight to
 * channelNameFor(), while the next test reads the real key and expects the channel functions to
 * agree with it, whichever channel was built.
 */
#include "qtaux_core_middle/distributionchannel.h"
#include "qtaux_core_middle/propertylistreader.h"
#include "qtaux_core_middle/standarddirs.h"

#include "test_support/testrunner.h"

#include <QTest>

class tst_DistributionChannel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void channelNameFor_data();
    void channelNameFor();
    void buildChannelComesFromTheResourcesFolder();
    void missingKeyGivesTheDefault();
};

void tst_DistributionChannel::channelNameFor_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected");

    // A missing key reads as the default "Web".
    QTest::newRow("missing key") << "Web"
                                 << "Web";
    QTest::newRow("AppStore") << "AppStore"
                              << "AppStore";
    // The comparison is exact: neither case nor the trailing blank of the next row is forgiven,
    // and both fall back to "Web".
    QTest::newRow("other case") << "appstore"
                                << "Web";
    QTest::newRow("surrounding blank") << "AppStore "
                                       << "Web";
    QTest::newRow("empty") << ""
                           << "Web";
    QTest::newRow("unknown") << "Store"
                             << "Web";
}

void tst_DistributionChannel::channelNameFor()
{
    QFETCH(QString, value);
    QFETCH(QString, expected);

    QCOMPARE(DistributionChannel::channelNameFor(value), expected);
}

void tst_DistributionChannel::buildChannelComesFromTheResourcesFolder()
{
    // Comes first so that a misplaced resources folder is reported with its path.
    QVERIFY2(StandardDirs::resourcesDir().exists(QStringLiteral("Info.plist")), qPrintable(StandardDirs::resourcesDir().path()));
    const QString stored
        = PropertyListReader::readString(QString::fromLatin1(DistributionChannel::PropertyListKey), QStringLiteral("<none>"));
    QVERIFY2(stored != QLatin1String("<none>"), "the build writes the key into Resources/Info.plist");
    QCOMPARE(DistributionChannel::channelName(), DistributionChannel::channelNameFor(stored));
    QCOMPARE(DistributionChannel::isAppStore(), stored == QLatin1String("AppStore"));
    // One of the two holds for each build, never both.
    QCOMPARE(DistributionChannel::isWeb(), !DistributionChannel::isAppStore());
}

void tst_DistributionChannel::missingKeyGivesTheDefault()
{
    QCOMPARE(PropertyListReader::readString(QStringLiteral("NoSuchKeyInThePlist"), QStringLiteral("fallback")), QStringLiteral("fallback"));
}

TALVORA_TEST_CLASS(tst_DistributionChannel)
#include "tst_distributionchannel.moc"
