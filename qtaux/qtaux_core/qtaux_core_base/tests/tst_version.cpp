#include "qtaux_core_base/version.h"

#include "test_support/testrunner.h"

#include <QRegularExpression>
#include <QTest>

// Lets the rows of greater_data() carry Version objects as column values.
Q_DECLARE_METATYPE(Version)

class tst_Version : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fromString_data();
    void fromString();
    void fromStringRejects_data();
    void fromStringRejects();
    void greater_data();
    void greater();
    void nullEqualsZeroButIsNull();
};

void tst_Version::fromString_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("fourNumbers");
    QTest::addColumn<QString>("threeNumbers");
    QTest::addColumn<int>("build");

    // clang-format off
    QTest::newRow("four numbers") << "4.2.17.230" << "4.2.17.230" << "4.2.17" << 230;
    QTest::newRow("one number") << "5" << "5.0.0.0" << "5.0.0" << 0;
    QTest::newRow("two numbers") << "1.2" << "1.2.0.0" << "1.2.0" << 0;
    // Blanks around a number are dropped, so " 1 . 2 " reads as 1.2 and is filled up to 1.2.0.0.
    QTest::newRow("blanks around numbers") << " 1 . 2 " << "1.2.0.0" << "1.2.0" << 0;
    // A sign is accepted: the minus is kept, while the plus disappears when printed.
    QTest::newRow("negative and signed") << "-1.+2.3" << "-1.2.3.0" << "-1.2.3" << 0;
    QTest::newRow("32-bit maximum") << "2147483647.0.0.1" << "2147483647.0.0.1" << "2147483647.0.0" << 1;
    // clang-format on
}

void tst_Version::fromString()
{
    QFETCH(QString, text);
    QFETCH(QString, fourNumbers);
    QFETCH(QString, threeNumbers);
    QFETCH(int, build);

    const Version version = Version::fromString(text);
    QVERIFY(!version.isNull());
    QCOMPARE(version.toMajorMinorPatchBuildString(), fourNumbers);
    QCOMPARE(version.toMajorMinorPatchString(), threeNumbers);
    QCOMPARE(version.buildNumber(), build);
}

void tst_Version::fromStringRejects_data()
{
    QTest::addColumn<QString>("text");

    // clang-format off
    QTest::newRow("empty") << "";
    QTest::newRow("empty piece") << "1..2";
    QTest::newRow("trailing dot") << "1.2.";
    QTest::newRow("five pieces") << "1.2.3.4.5";
    QTest::newRow("letter") << "1.2a";
    // One more than the largest 32-bit value, 2147483647, which the accepted rows include.
    QTest::newRow("above 32 bits") << "2147483648";
    // Numbers are read as decimal; a base prefix makes the text invalid.
    QTest::newRow("hex") << "0x10";
    // clang-format on
}

void tst_Version::fromStringRejects()
{
    QFETCH(QString, text);

    // The escape keeps the dots literal; unescaped, those in "1..2" would match any character. The
    // row also fails if nothing is logged.
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^Invalid version format: \"" + QRegularExpression::escape(text) + "\"$"));
    const Version version = Version::fromString(text);
    QVERIFY(version.isNull());
    QCOMPARE(version.toMajorMinorPatchBuildString(), QString("0.0.0.0"));
}

void tst_Version::greater_data()
{
    QTest::addColumn<Version>("a");
    QTest::addColumn<Version>("b");
    QTest::addColumn<bool>("aGreater");
    QTest::addColumn<bool>("bGreater");
    QTest::addColumn<bool>("equal");

    // clang-format off
    QTest::newRow("numeric, not textual") << Version(1, 10, 0, 0) << Version(1, 9, 99, 99) << true << false << false;
    QTest::newRow("equal") << Version(1, 2, 3, 4) << Version(1, 2, 3, 4) << false << false << true;
    QTest::newRow("major decides") << Version(2, 0, 0, 0) << Version(1, 99, 0, 0) << true << false << false;
    QTest::newRow("build decides") << Version(7, 2, 6, 26111618) << Version(7, 2, 6, 26111617) << true << false << false;
    // Patch 4 against 3 decides, although the builds, 0 and 9, point the other way.
    QTest::newRow("patch before build") << Version(1, 2, 4, 0) << Version(1, 2, 3, 9) << true << false << false;
    // clang-format on
}

void tst_Version::greater()
{
    QFETCH(Version, a);
    QFETCH(Version, b);
    QFETCH(bool, aGreater);
    QFETCH(bool, bGreater);
    QFETCH(bool, equal);

    QCOMPARE(a > b, aGreater);
    QCOMPARE(b > a, bGreater);
    QCOMPARE(a == b, equal);
    QCOMPARE(a != b, !equal);
}

void tst_Version::nullEqualsZeroButIsNull()
{
    const Version null;
    const Version zero(0, 0, 0, 0);
    QVERIFY(null.isNull());
    QVERIFY(!zero.isNull());
    QVERIFY(null == zero);
    QVERIFY(!(null > zero));
    QVERIFY(!(zero > null));
    // Negative numbers do not mark a null version; built from four numbers, it is not null.
    QVERIFY(!Version(-1, -1, -1, -1).isNull());
}

TALVORA_TEST_CLASS(tst_Version)
#include "tst_version.moc"
