/*
 * Feeds small property lists to the lookup and checks three things for each: whether the key is
 * found, what the value becomes and whether a critical message is logged. The table gives the file
 * contents, mostly wrapped by plist(), and readString() writes them to a temporary file before the
 * lookup. A separate test covers a file that does not exist.
 */
#include "info_plist/infoplistplatform.h"

#include "test_support/logcapture.h"

#include <QTemporaryDir>
#include <QTest>

class tst_InfoPlistPlatform : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readString_data();
    void readString();
    void missingFileGivesNothing();
};

namespace {

QByteArray plist(const QByteArray& dictBody)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n" + dictBody + "</dict>\n</plist>\n";
}

} // namespace

void tst_InfoPlistPlatform::readString_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("expected");
    // Separates XML that cannot be parsed, which is logged, from a well-formed file that merely
    // has no answer, which is not.
    QTest::addColumn<bool>("logsCritical");

    QTest::newRow("string value") << plist("<key>TvDistributionChannel</key><string>AppStore</string>") << true << "AppStore" << false;
    // The searched name also occurs as text in an array and as a key in a nested dictionary. Both
    // are skipped together with their container, so the result is "Web" and not "inner".
    QTest::newRow("after other keys of every kind")
        << plist("<key>A</key><true/><key>B</key><array><string>TvDistributionChannel</string></array>"
                 "<key>C</key><dict><key>TvDistributionChannel</key><string>inner</string></dict>"
                 "<key>TvDistributionChannel</key><string>Web</string>")
        << true << "Web" << false;
    // An empty string is still an answer: found is true and the value is overwritten with the
    // empty text.
    QTest::newRow("empty string") << plist("<key>TvDistributionChannel</key><string></string>") << true << "" << false;
    QTest::newRow("entities resolved") << plist("<key>TvDistributionChannel</key><string>A&amp;B</string>") << true << "A&B" << false;
    QTest::newRow("missing key") << plist("<key>Other</key><string>AppStore</string>") << false << "" << false;
    QTest::newRow("key only in a nested dict") << plist(
        "<key>Nested</key><dict><key>TvDistributionChannel</key><string>AppStore</string></dict>")
                                               << false << "" << false;
    QTest::newRow("value not a string") << plist("<key>TvDistributionChannel</key><true/>") << false << "" << false;
    QTest::newRow("key is case-sensitive") << plist("<key>tvdistributionchannel</key><string>AppStore</string>") << false << "" << false;
    QTest::newRow("not a property list") << QByteArray("<html><body/></html>") << false << "" << false;
    // Without a root element the document ends too early, which the XML reader reports as an
    // error. The HTML above is well-formed and so stays silent.
    QTest::newRow("empty file") << QByteArray() << false << "" << true;
    QTest::newRow("broken XML") << QByteArray("<plist><dict><key>Other</key><string>x</strin") << false << "" << true;
}

void tst_InfoPlistPlatform::readString()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, found);
    QFETCH(QString, expected);
    QFETCH(bool, logsCritical);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QString::fromLatin1(InfoPlistPlatform::FileName));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    // Closing flushes the buffered bytes, so that the lookup, which opens the file by its path,
    // sees the whole content.
    file.close();

    LogCapture log;
    // A text that no row expects, so that a write to the value on a failed lookup would show.
    QString value = QStringLiteral("untouched");
    QCOMPARE(InfoPlistPlatform::readString(path, QStringLiteral("TvDistributionChannel"), &value), found);
    QCOMPARE(value, found ? expected : QStringLiteral("untouched"));
    QCOMPARE(!log.texts(QtCriticalMsg).isEmpty(), logsCritical);
}

void tst_InfoPlistPlatform::missingFileGivesNothing()
{
    QTemporaryDir dir;
    QString value = QStringLiteral("untouched");
    QVERIFY(!InfoPlistPlatform::readString(dir.filePath(QStringLiteral("Info.plist")), QStringLiteral("TvDistributionChannel"), &value));
    QCOMPARE(value, QStringLiteral("untouched"));
}

QTEST_GUILESS_MAIN(tst_InfoPlistPlatform)
#include "tst_infoplistplatform.moc"
