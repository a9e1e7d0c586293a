/*
 * Checks the country table both as shipped and as built from small fixture files. The first test
 * races several threads against the preload task, and the later ones reuse the table which that
 * race built, since it is created once per process. They compare order, look-ups, complete rows
 * and flag images with expected values kept here. The fixture tests build separate tables of their
 * own, so broken input never touches the shared one.
 */
#include "country_info/countryinfo.h"
#include "country_info/src/impl/countryinfolist.h"
#include "test_support/messagecounter.h"

#include <QImage>
#include <QStringList>
#include <QTest>

#include <atomic>
#include <thread>
#include <vector>

using country_info_impl::CountryInfoList;

namespace {

// The codes stand in the order of the XML document, not of the alphabet: AX comes before AL.
// Adding, removing or moving a record in the shipped table needs the same change here.
const QStringList ShippedCodes
    = QStringLiteral("AF AX AL DZ AS AD AO AI AQ AG AR AM AW AU AT AZ BS BH BD BB BY BE BZ BJ BM BT BO BQ BA BW BV BR IO BN BG BF "
                     "BI KH CM CA CV KY CF TD CL CN CX CC CO KM CG CD CK CR CI HR CU CW CY CZ DK DJ DM DO EC EG SV GQ ER EE ET FK "
                     "FO FJ FI FR GF PF TF GA GM GE DE GH GI GR GL GD GP GU GT GG GN GW GY HT HM VA HN HK HU IS IN ID IR IQ IE IM "
                     "IL IT JM JP JE JO KZ KE KI KP KR KW KG LA LV LB LS LR LY LI LT LU MO MK MG MW MY MV ML MT MH MQ MR MU YT MX "
                     "FM MD MC MN ME MS MA MZ MM NA NR NP NL NC NZ NI NE NG NU NF MP NO OM PK PW PS PA PG PY PE PH PN PL PT PR QA "
                     "RE RO RU RW BL SH KN LC MF PM VC WS SM ST SA SN RS SC SL SG SX SK SI SB SO ZA GS SS ES LK SD SR SJ SZ SE CH "
                     "SY TW TJ TZ TH TL TG TK TO TT TN TR TM TC TV UG UA AE GB US UM UY UZ VU VE VN VG VI WF EH YE ZM ZW")
          .split(QLatin1Char(' '));

QStringList codesOf(const QList<CountryInfo>& list)
{
    QStringList codes;
    for (const CountryInfo& info : list)
        codes.append(info.code());
    return codes;
}

} // namespace

// Qt Test runs the slots in the order of their declaration and calls a `_data` slot before the
// test it belongs to. A slot placed above the first one could build the table early and leave
// nothing to race for.
class tst_CountryInfo : public QObject
{
    Q_OBJECT

private slots:
    // Runs first, so the threads race the preload task for the first build.
    void concurrentLookupsDuringPreload();
    void shippedTableInOrder();
    void lookup_data();
    void lookup();
    void fullRows_data();
    void fullRows();
    void everyCodeHasBothFlagSizes();
    void whiteFlagKeepsItsEdge();
    void brokenRecordsAreLeftOut();
    void notWellFormedGivesEmptyTable();
};

// Nine threads compete for the first build, the eight here and one from the pool. One of them
// builds the table and the others must wait, so no thread may see a missing record or flag.
void tst_CountryInfo::concurrentLookupsDuringPreload()
{
    // Called on the main thread before the others start, because it captures the screen data that
    // the build reads.
    CountryInfo::startPreloading();
    std::atomic<int> incomplete = 0;
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i) {
        threads.emplace_back([&incomplete] {
            int found = 0;
            for (const QString& code : ShippedCodes) {
                const CountryInfo& info = CountryInfo::findCountryInfoByCountryCode(code);
                if (!info.isNull() && info.code() == code && !info.flag().isNull())
                    ++found;
            }
            // A thread only counts its failure. The verdict is given on the test thread after the
            // joins, since a failing QCOMPARE returns just from the function it stands in.
            if (found != ShippedCodes.size())
                ++incomplete;
        });
    }
    // std::thread, whose join the race checker understands.
    for (std::thread& thread : threads)
        thread.join();
    QCOMPARE(incomplete.load(), 0);
}

void tst_CountryInfo::shippedTableInOrder()
{
    QCOMPARE(ShippedCodes.size(), 249);
    const QList<CountryInfo>& list = CountryInfoList::instance().countryInfoList();
    // Comparing the whole list also shows that no shipped record was dropped for a bad attribute,
    // as that would make the list shorter.
    QCOMPARE(codesOf(list), ShippedCodes);
    QSet<QString> names;
    for (const CountryInfo& info : list) {
        QVERIFY2(!info.name().isEmpty() && !info.capital().isEmpty() && !info.subcontinent().isEmpty() && !info.currency().isEmpty()
                && !info.currencyCode().isEmpty(),
            qPrintable(info.code()));
        // Zero is a valid population; Antarctica has it.
        QVERIFY(info.population() >= 0);
        // A currency code always comes with its currency's name.
        QVERIFY2(info.currencyCode() == QLatin1String("N/A") || info.currency() != QLatin1String("N/A"), qPrintable(info.code()));
        names.insert(info.name());
    }
    // The set merges equal names, so two countries sharing one would give 248.
    QCOMPARE(names.size(), 249);
}

// A null name marks a code that must not be found. An empty literal would not do, because lookup()
// tests isNull() and "" is empty but not null.
void tst_CountryInfo::lookup_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");

    QTest::newRow("US") << "US"
                        << "United States";
    QTest::newRow("GB") << "GB"
                        << "United Kingdom";
    QTest::newRow("lower case") << "us" << QString();
    QTest::newRow("leading blank") << " US" << QString();
    QTest::newRow("empty") << "" << QString();
    QTest::newRow("unknown") << "ZZ" << QString();
}

void tst_CountryInfo::lookup()
{
    QFETCH(QString, code);
    QFETCH(QString, name);

    // Builds the table before the counter exists, so that messages from a first build are not
    // taken for messages of the look-up, even when this test runs alone.
    CountryInfoList::instance();
    MessageCounter logCounter;
    const CountryInfo& info = CountryInfo::findCountryInfoByCountryCode(code);
    QCOMPARE(logCounter.count(), 0);
    QCOMPARE(info.name(), name);
    if (name.isNull()) {
        QVERIFY(info.isNull());
        QVERIFY(info.flag().isNull());
        QCOMPARE(info.population(), 0);
        // Comparing addresses shows that a miss returns the shared null country and not a
        // temporary.
        QCOMPARE(&info, &country_info_impl::NullCountryInfo);
    } else {
        QVERIFY(!info.isNull());
        QCOMPARE(info.code(), code);
        // The same record every time: lookups hand out references, not copies.
        QCOMPARE(&CountryInfo::findCountryInfoByCountryCode(code), &info);
    }
}

// The rows cover the unusual cases: a name outside ASCII with two currencies (AX), placeholders
// with a population of zero (AQ), and a missing capital beside a real currency (HK).
void tst_CountryInfo::fullRows_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("capital");
    QTest::addColumn<int>("population");
    QTest::addColumn<QString>("subcontinent");
    QTest::addColumn<QString>("currency");
    QTest::addColumn<QString>("currencyCode");

    QTest::newRow("AF") << "AF"
                        << "Afghanistan"
                        << "Kabul" << 25500100 << "Asia"
                        << "Afghan afghani"
                        << "AFN";
    QTest::newRow("AX") << "AX" << QStringLiteral("\u00c5land Islands") << "Mariehamn" << 28502 << "Europe"
                        << "Euro, Swedish krona"
                        << "EUR, SEK";
    QTest::newRow("AQ") << "AQ"
                        << "Antarctica"
                        << "N/A" << 0 << "Antarctic Region"
                        << "N/A"
                        << "N/A";
    QTest::newRow("HK") << "HK"
                        << "Hong Kong"
                        << "N/A" << 7173900 << "Southeast Asia"
                        << "Hong Kong dollar"
                        << "HKD";
}

void tst_CountryInfo::fullRows()
{
    QFETCH(QString, code);

    const CountryInfo& info = CountryInfo::findCountryInfoByCountryCode(code);
    QCOMPARE(info.code(), code);
    QTEST(info.name(), "name");
    // The path is derived from the code and so needs no column: "AF" gives
    // ":/country_info/flags/af.png".
    QCOMPARE(info.flagPath(), QStringLiteral(":/country_info/flags/") + code.toLower() + QStringLiteral(".png"));
    QVERIFY(!info.flag().isNull());
    QTEST(info.capital(), "capital");
    QTEST(int(info.population()), "population");
    QTEST(info.subcontinent(), "subcontinent");
    QTEST(info.currency(), "currency");
    QTEST(info.currencyCode(), "currencyCode");
}

// Reads the image files directly, because the table holds just one image per country, already
// prepared for the screen. The larger size is exactly double, 48 x 30 against 24 x 15, so both
// have the same proportions.
void tst_CountryInfo::everyCodeHasBothFlagSizes()
{
    QStringList codes = ShippedCodes;
    // Retired and non-country codes that old records may carry.
    codes << "AN"
          << "EU"
          << "TP"
          << "UK"
          << "YU"
          << "ZR";
    for (const QString& code : std::as_const(codes)) {
        const QString base = QStringLiteral(":/country_info/flags/") + code.toLower();
        QCOMPARE(QImage(base + QStringLiteral(".png")).size(), QSize(24, 15));
        QCOMPARE(QImage(base + QStringLiteral("-@2x.png")).size(), QSize(48, 30));
    }
}

// A white field keeps its edge on a white row; the colours inside are the flag's.
void tst_CountryInfo::whiteFlagKeepsItsEdge()
{
    const QImage flag = CountryInfo::findCountryInfoByCountryCode(QStringLiteral("JP")).flag();
    QVERIFY(!flag.isNull());
    const int w = flag.width();
    const int h = flag.height();
    // The edge is black with alpha 64, which turns a white corner from 255 into about 191, below
    // the limit of 235. Without the edge the corner would stay at 255 and fail.
    for (const QPoint& corner : { QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1) })
        QVERIFY2(flag.pixelColor(corner).lightness() < 235, qPrintable(flag.pixelColor(corner).name()));
    // This pixel lies inside the one-pixel edge and must still be white; a wider edge would darken
    // it.
    QVERIFY(flag.pixelColor(2, 2).lightness() > 245);
    // The middle falls on the red disc, at (12, 7) in a 24 x 15 image.
    const QColor centre = flag.pixelColor(w / 2, h / 2);
    QVERIFY2(centre.red() > 150 && centre.green() < 80, qPrintable(centre.name()));
}

// Qt Test fails a test when an announced message does not come, so these lines also check that the
// missing flag of ZZ is reported.
void tst_CountryInfo::brokenRecordsAreLeftOut()
{
    QTest::ignoreMessage(QtCriticalMsg, "No images found by fileName: :/country_info/flags/zz.png");
    QTest::ignoreMessage(QtCriticalMsg, "Resource not found by path: \":/country_info/flags/zz.png\" , for country: \"Nowhere\" .");
    QTest::ignoreMessage(QtCriticalMsg, "Image not found");
    const CountryInfoList list(QStringLiteral(":/tst_country_info/broken_records.xml"));

    // Missing center-longitude (DE), population past 32 bits (IT), letters in
    // the population (ES), a coordinate that is no number (PT) and an element
    // of another name (NL) are dropped; their neighbours stay.
    QCOMPARE(codesOf(list.countryInfoList()), (QStringList { "FR", "ZZ", "BE" }));
    QCOMPARE(list.findCountryInfoByCountryCode("BE").name(), QStringLiteral("Belgium"));
    QVERIFY(list.findCountryInfoByCountryCode("DE").isNull());

    // A missing flag does not cost a country its record: it stays non-null and keeps the path that
    // was tried.
    const CountryInfo& noFlag = list.findCountryInfoByCountryCode("ZZ");
    QVERIFY(!noFlag.isNull());
    QVERIFY(noFlag.flag().isNull());
    QCOMPARE(noFlag.flagPath(), QStringLiteral(":/country_info/flags/zz.png"));
}

// One error anywhere makes the reader return a null element, so the table gets no records at all,
// and it does so without logging.
void tst_CountryInfo::notWellFormedGivesEmptyTable()
{
    MessageCounter logCounter;
    const CountryInfoList list(QStringLiteral(":/tst_country_info/not_well_formed.xml"));
    QVERIFY(list.countryInfoList().isEmpty());
    QVERIFY(list.findCountryInfoByCountryCode("FR").isNull());
    QCOMPARE(logCounter.count(), 0);
}

// Creates the application object before any slot runs.
QTEST_MAIN(tst_CountryInfo)
#include "tst_countryinfo.moc"
