/*
 * Checks how Tr picks a text for the current display language, and how it converts between
 * language ids, codes and names. A missing or empty text falls back to English and then to a null
 * string; an unknown code or id falls back to English with a critical log message. The display
 * language is static state shared by the tests, so cleanup() puts it back to English and a test
 * may start from that.
 */
#include "qtaux_core_base/tr.h"

#include "test_support/logcapture.h"
#include "test_support/testrunner.h"

#include <QRegularExpression>
#include <QTest>

using TextMap = QMap<Tr::LanguageId, QString>;

class tst_Tr : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void text_data();
    void text();
    void textFollowsDisplayLanguage();
    void languageTable();
    void toLanguageId_data();
    void toLanguageId();
    void unknownCodeFallsBackToEnglish_data();
    void unknownCodeFallsBackToEnglish();
    void unknownIdFallsBackToEnglishCode();
    void unknownIdHasNoNameAndLogsNothing();
};

// Qt Test calls this after each test function and each data row, even a failed one. A failing
// QCOMPARE returns early, so a reset at the end of a test body could be skipped and the language
// would leak into the next test.
void tst_Tr::cleanup()
{
    Tr::setDisplayLanguage(Tr::English);
}

void tst_Tr::text_data()
{
    QTest::addColumn<int>("displayLanguage");
    QTest::addColumn<TextMap>("texts");
    QTest::addColumn<QString>("expected");
    // Null needs a column of its own, because QCOMPARE treats a null and an empty QString as
    // equal.
    QTest::addColumn<bool>("expectNull");

    const TextMap closeTexts { { Tr::English, "Close" }, { Tr::German, "Schließen" } };
    // clang-format off
    QTest::newRow("display language present") << int(Tr::German) << closeTexts << "Schließen" << false;
    QTest::newRow("display language missing: English") << int(Tr::Spanish) << closeTexts << "Close" << false;
    // An empty text counts as missing: German is there but "", so the English "Close" is used.
    QTest::newRow("display language empty: English")
        << int(Tr::German) << TextMap { { Tr::English, "Close" }, { Tr::German, "" } } << "Close" << false;
    // English is the sole fallback. The German text is not offered to a French reader, even though
    // it is the one text there is.
    QTest::newRow("neither display language nor English: null")
        << int(Tr::French) << TextMap { { Tr::German, "Schließen" } } << QString() << true;
    // An empty English text is not passed on as it is; the result is null.
    QTest::newRow("English empty: null") << int(Tr::French) << TextMap { { Tr::English, "" } } << QString() << true;
    QTest::newRow("no texts at all: null") << int(Tr::English) << TextMap {} << QString() << true;
    // clang-format on
}

void tst_Tr::text()
{
    QFETCH(int, displayLanguage);
    QFETCH(TextMap, texts);
    QFETCH(QString, expected);
    QFETCH(bool, expectNull);

    Tr::setDisplayLanguage(Tr::LanguageId(displayLanguage));
    const Tr tr(texts);
    QCOMPARE(tr.text(), expected);
    QCOMPARE(tr.text().isNull(), expectNull);
}

void tst_Tr::textFollowsDisplayLanguage()
{
    // The Msg convention: one object built once, read in whatever language is current.
    static const Tr m { { Tr::English, "Save" }, { Tr::Russian, "Сохранить" }, { Tr::Chinese, "保存" } };
    QCOMPARE(m.text(), QString("Save"));
    Tr::setDisplayLanguage(Tr::Chinese);
    QCOMPARE(Tr::displayLanguage(), Tr::Chinese);
    QCOMPARE(m.text(), QString("保存"));
    Tr::setDisplayLanguage(Tr::Russian);
    QCOMPARE(m.text(), QString("Сохранить"));
    // m has no Turkish text, so this read falls back to English rather than keeping the Russian
    // text read before.
    Tr::setDisplayLanguage(Tr::Turkish);
    QCOMPARE(m.text(), QString("Save"));
}

void tst_Tr::languageTable()
{
    // The position in this list is the language id: de is 0, en is 1, zh is 10. An entry inserted
    // in the middle shifts the ids after it, so the list and the enum have to change together.
    const QList<QPair<QString, QString>> expected {
        { "de", "Deutsch - German" },
        { "en", "English" },
        { "es", "Español - Spanish" },
        { "fr", "Français - French" },
        { "hu", "Magyar - Hungarian" },
        { "ro", "Română - Romanian" },
        { "ru", "Русский - Russian" },
        { "tr", "Türkçe - Turkish" },
        { "uk", "Українська - Ukrainian" },
        { "vi", "Tiếng Việt - Vietnamese" },
        { "zh", "中文 - Chinese" },
    };
    // The loop walks the expected list, so without this size check an extra entry in langMap()
    // would go unnoticed.
    QCOMPARE(Tr::langMap().size(), expected.size());
    for (int id = 0; id < expected.size(); ++id) {
        const Tr::LanguageId languageId = Tr::LanguageId(id);
        QCOMPARE(Tr::langMap().value(languageId), expected.at(id));
        QCOMPARE(Tr::toLanguageCode(languageId), expected.at(id).first);
        QCOMPARE(Tr::toLanguageName(languageId), expected.at(id).second);
        // Closes the circle: the code found for an id has to lead back to the same id.
        QCOMPARE(Tr::toLanguageId(expected.at(id).first), languageId);
    }
}

void tst_Tr::toLanguageId_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("expected");

    // clang-format off
    QTest::newRow("vi") << "vi" << int(Tr::Vietnamese);
    QTest::newRow("zh") << "zh" << int(Tr::Chinese);
    QTest::newRow("de") << "de" << int(Tr::German);
    // clang-format on
}

void tst_Tr::toLanguageId()
{
    QFETCH(QString, code);
    QFETCH(int, expected);
    QCOMPARE(int(Tr::toLanguageId(code)), expected);
}

void tst_Tr::unknownCodeFallsBackToEnglish_data()
{
    // The second column holds the code as QDebug prints a QString, with quotes around it, so a
    // trailing blank or an empty code stays visible in the message.
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("logged");

    // clang-format off
    QTest::newRow("capitals") << "EN" << "\"EN\"";
    QTest::newRow("trailing blank") << "en " << "\"en \"";
    QTest::newRow("empty") << "" << "\"\"";
    QTest::newRow("another capitalised code") << "De" << "\"De\"";
    // clang-format on
}

void tst_Tr::unknownCodeFallsBackToEnglish()
{
    QFETCH(QString, code);
    QFETCH(QString, logged);

    // Has to be registered before the call. If the message does not arrive, Qt Test fails the row,
    // so this checks the logging as well as silencing it.
    QTest::ignoreMessage(
        QtCriticalMsg, QRegularExpression("^LanguageId not found by languageCode: " + QRegularExpression::escape(logged) + "$"));
    QCOMPARE(Tr::toLanguageId(code), Tr::English);
}

void tst_Tr::unknownIdFallsBackToEnglishCode()
{
    // 11 is one past the last id, 10, and -1 lies below the first, so both ends of the range are
    // tried. Each expected message is used up by one match, hence one registration per call.
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^Language code not found by languageId: 11$"));
    QCOMPARE(Tr::toLanguageCode(Tr::LanguageId(11)), QString("en"));
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^Language code not found by languageId: -1$"));
    QCOMPARE(Tr::toLanguageCode(Tr::LanguageId(-1)), QString("en"));
}

void tst_Tr::unknownIdHasNoNameAndLogsNothing()
{
    // Set up before the lookup, so that the count covers what toLanguageName() logs. Unlike
    // toLanguageCode(), the name lookup is expected to give null and stay silent for an unknown
    // id.
    const LogCapture messages;
    const QString name = Tr::toLanguageName(Tr::LanguageId(11));
    QVERIFY(name.isNull());
    QCOMPARE(messages.count(), 0);
}

TALVORA_TEST_CLASS(tst_Tr)
#include "tst_tr.moc"
