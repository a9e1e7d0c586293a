/*
 * Checks that an update answer, a text of "Key: value" lines, becomes a LiveUpdateInfo or is
 * refused with the result untouched. answerWith() builds one valid answer, so that a row can
 * differ from it in a single line. Good rows compare the parsed result through its text form, bad
 * rows compare the whole object with a copy taken before the call. No request is sent, as parse()
 * is called on the class.
 */
#include "live_update/src/impl/liveupdateinfo.h"
#include "live_update/src/impl/liveupdateinfogetter.h"

#include "test_support/logcapture.h"
#include "test_support/testrunner.h"

#include <QTest>

using namespace live_update_impl;

// Qt Test runs a slot once for each row added by the slot of the same name with the suffix _data.
class tst_LiveUpdateInfo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parseAnswers_data();
    void parseAnswers();
    void invalidAnswersChangeNothing_data();
    void invalidAnswersChangeNothing();
    void textFormAndEquality();
};

namespace {

const QString Sha = QStringLiteral("9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08");

// A valid answer with one line replaced (or removed, with an empty replacement).
QString answerWith(const QString& key, const QString& line)
{
    // These seven keys are required. Sha256 is optional, and the rows that need it append it.
    const QStringList lines { QStringLiteral("Version: 7.3.1"), QStringLiteral("Filename: TalvoraConsole-7.3.1.tar.gz"),
        QStringLiteral("DownloadLink: https://www.talvora.com/d/TalvoraConsole-7.3.1.tar.gz"), QStringLiteral("Size: 1000"),
        QStringLiteral("Checksum: -42"), QStringLiteral("IsCritical: false"), QStringLiteral("IsNotify: true") };
    QString text;
    for (const QString& l : lines) {
        // The colon is part of the comparison, so a key matches only its own line. The key "-"
        // matches none and gives the valid answer unchanged.
        if (l.startsWith(key + QLatin1Char(':')))
            text += line.isEmpty() ? QString() : line + QStringLiteral("\r\n");
        else
            text += l + QStringLiteral("\r\n");
    }
    return text;
}

} // namespace

void tst_LiveUpdateInfo::parseAnswers_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("expected"); // the text form of the result

    const QString standard = QStringLiteral("LiveUpdateInfo[m_version=7.3.1, m_filename=TalvoraConsole-7.3.1.tar.gz, "
                                            "m_downloadLink=https://www.talvora.com/d/TalvoraConsole-7.3.1.tar.gz, m_size=1000, "
                                            "m_checksum=-42, m_isCritical=false, m_isNotify=true]");
    const QString body = answerWith(QStringLiteral("-"), QString());
    QTest::newRow("CR LF") << body << standard;
    QTest::newRow("LF") << QString(body).replace(QStringLiteral("\r\n"), QStringLiteral("\n")) << standard;
    QTest::newRow("CR") << QString(body).replace(QStringLiteral("\r\n"), QStringLiteral("\r")) << standard;
    // Empty lines are passed over, in contrast to a line of blanks, which makes the answer
    // invalid.
    QTest::newRow("empty lines and no final line end")
        << QStringLiteral("\n\r\n") + QString(body).replace(QStringLiteral("\r\n"), QStringLiteral("\n\n\r\n")).chopped(1) << standard;
    QTest::newRow("keys in another order, blanks around, extra keys") << QStringLiteral(
        "  IsNotify :  true \nX-Mirror: eu\nChecksum:-42\nSize: 1000\nIsCritical: false\n"
        "DownloadLink: https://www.talvora.com/d/TalvoraConsole-7.3.1.tar.gz\nFilename: TalvoraConsole-7.3.1.tar.gz\n"
        "Version: 7.3.1\n") << standard;
    QTest::newRow("repeated key: the last value wins") << QStringLiteral("Size: 5\n") + body << standard;
    // The comma and blank in the replaced text limit the change to m_version; in the file name and
    // the link 7.3.1 is followed by ".tar.gz" and stays.
    QTest::newRow("7.3 is 7.3.0.0") << answerWith(QStringLiteral("Version"), QStringLiteral("Version: 7.3"))
                                    << QString(standard).replace(QStringLiteral("7.3.1, "), QStringLiteral("7.3.0, "));
    // Only the first colon separates key and value. This value has three more: after http, before
    // 8080 and in y=1:2.
    QTest::newRow("the link keeps the scheme's colon")
        << answerWith(QStringLiteral("DownloadLink"), QStringLiteral("DownloadLink:http://a.example:8080/x?y=1:2"))
        << QString(standard).replace(
               QStringLiteral("https://www.talvora.com/d/TalvoraConsole-7.3.1.tar.gz"), QStringLiteral("http://a.example:8080/x?y=1:2"));
    QTest::newRow("TRUE") << answerWith(QStringLiteral("IsCritical"), QStringLiteral("IsCritical: TRUE"))
                          << QString(standard).replace(QStringLiteral("m_isCritical=false"), QStringLiteral("m_isCritical=true"));
    // Upper-case digits come back in lower case. The text form ends with m_sha256 only if there is
    // a digest, so chopped(1) takes off the bracket to make room for it.
    QTest::newRow("with Sha256") << body + QStringLiteral("Sha256: ") + Sha.toUpper()
                                 << standard.chopped(1) + QStringLiteral(", m_sha256=") + Sha + QLatin1Char(']');
}

void tst_LiveUpdateInfo::parseAnswers()
{
    QFETCH(QString, answer);
    QFETCH(QString, expected);
    LiveUpdateInfo info;
    QVERIFY(LiveUpdateInfoGetter::parse(answer, &info));
    QCOMPARE(info.toString(), expected);
}

void tst_LiveUpdateInfo::invalidAnswersChangeNothing_data()
{
    QTest::addColumn<QString>("answer");

    QTest::newRow("a line of blanks") << QStringLiteral("   \n") + answerWith(QStringLiteral("-"), QString());
    QTest::newRow("a line without colon") << answerWith(QStringLiteral("-"), QString()) + QStringLiteral("garbage\n");
    QTest::newRow("empty") << QString();
    // In the lower-case rows even a good value does not help: "size: 1" is not taken for Size.
    for (const char* key : { "Version", "Filename", "DownloadLink", "Size", "Checksum", "IsCritical", "IsNotify" }) {
        QTest::addRow("%s missing", key) << answerWith(QString::fromLatin1(key), QString());
        QTest::addRow("%s empty", key) << answerWith(QString::fromLatin1(key), QString::fromLatin1(key) + QStringLiteral(":  "));
        QTest::addRow("%s in other letter case", key)
            << answerWith(QString::fromLatin1(key), QString::fromLatin1(key).toLower() + QStringLiteral(": 1"));
    }
    // A number is decimal and must fit: 99999999999999999999 is above the qint64 limit of
    // 9223372036854775807. A version has at most four numbers, and a file name must be a plain
    // name, without either kind of slash.
    const QList<QPair<QString, QString>> values {
        { "IsCritical", "yes" },
        { "IsNotify", "1" },
        { "Version", "7.3.x" },
        { "Version", "1.2.3.4.5" },
        { "Size", "12a" },
        { "Size", "99999999999999999999" },
        { "Checksum", "0x10" },
        { "Filename", "../setup.tar.gz" },
        { "Filename", "sub/setup.tar.gz" },
        { "Filename", "sub\\setup.tar.gz" },
        { "Filename", ".." },
        { "Filename", "." },
    };
    for (const auto& [key, value] : values)
        QTest::addRow("%s %s", qPrintable(key), qPrintable(value)) << answerWith(key, key + QStringLiteral(": ") + value);
    QTest::newRow("Sha256 too short") << answerWith(QStringLiteral("-"), QString()) + QStringLiteral("Sha256: ") + Sha.chopped(1);
    // 63 digits and a "g" have the right length of 64, so only a check of the characters can
    // refuse this one.
    QTest::newRow("Sha256 not hex") << answerWith(QStringLiteral("-"), QString()) + QStringLiteral("Sha256: ") + Sha.chopped(1)
            + QStringLiteral("g");
}

void tst_LiveUpdateInfo::invalidAnswersChangeNothing()
{
    QFETCH(QString, answer);
    LiveUpdateInfo info;
    // These values differ from the defaults and from the answers, so a parser that resets or half
    // fills its output before it refuses is noticed.
    info.m_filename = QStringLiteral("before");
    info.m_size = 3;
    const LiveUpdateInfo before = info;
    LogCapture log;
    QVERIFY(!LiveUpdateInfoGetter::parse(answer, &info));
    QVERIFY(info == before);
    // The reason differs from row to row, but this text must be logged for each of them.
    QVERIFY(log.anyLineContains(QStringLiteral("Invalid responseData:")));
}

void tst_LiveUpdateInfo::textFormAndEquality()
{
    LiveUpdateInfo a;
    QCOMPARE(a.toString(),
        QStringLiteral("LiveUpdateInfo[m_version=0.0.0, m_filename=, m_downloadLink=, m_size=0, m_checksum=0, m_isCritical=false, "
                       "m_isNotify=false]"));
    LiveUpdateInfo b = a;
    QVERIFY(a == b);
    b.m_version = Version(0, 0, 0, 1); // the build number counts
    QVERIFY(!(a == b));
    // Equal again first, so that the digest is the only difference in the last comparison.
    b = a;
    b.m_sha256 = Sha;
    QVERIFY(!(a == b));
}

// The moc output is included below because a Q_OBJECT class defined in a .cpp file needs it after
// its definition.
TALVORA_TEST_CLASS(tst_LiveUpdateInfo)

#include "tst_liveupdateinfo.moc"
