/*
 * Checks the shared registry that translates language codes to display names and back, plus the
 * defaults of the translation settings. Lookups run first against the built-in table, then
 * addEntry() teaches the registry one new code and the last test looks at the grown list. Because
 * the singleton keeps that code, moving a test or a data row changes the results.
 */
#include "test_support/testrunner.h"

#include "model_entities/roomtranslationlanguagecoderegistry.h"
#include "model_entities/roomtranslationsettings.h"

#include <QSignalSpy>
#include <QTest>

// The registry is process-wide and only grows: the functions run in declaration
// order, the initial table before anything is learned.
class tst_RoomTranslationLanguageCodeRegistry : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaultSettings();
    void initialTable();
    void lookups_data();
    void lookups();
    void addEntry_data();
    void addEntry();
    void learnedCodeIsListed();
};

// Does not touch the registry, so its place in the order is free.
void tst_RoomTranslationLanguageCodeRegistry::defaultSettings()
{
    const RoomTranslationSettings settings;
    QVERIFY(!settings.m_isTranslationAvailable);
    QVERIFY(!settings.m_isTranslationEnabled);
    QVERIFY(settings.m_languageCode.isEmpty());
}

void tst_RoomTranslationLanguageCodeRegistry::initialTable()
{
    const QStringList names = RoomTranslationLanguageCodeRegistry::instance()->allDisplayNames();
    // This count holds only before addEntry() has run; learnedCodeIsListed() later expects one
    // more, 42.
    QCOMPARE(names.size(), 41);
    QCOMPARE(names.first(), "Albanian");
    QCOMPARE(names.last(), "Vietnamese");
    // The traditional variant must directly follow plain Chinese. If "Chinese" were missing,
    // indexOf() would give -1 and the left side 0, which is the place of Albanian, so the check
    // would still fail.
    QVERIFY(names.indexOf("Chinese") + 1 == names.indexOf("Chinese(traditional)"));
    QCOMPARE(RoomTranslationLanguageCodeRegistry::instance(), RoomTranslationLanguageCodeRegistry::instance());
}

void tst_RoomTranslationLanguageCodeRegistry::lookups_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("contained");
    QTest::addColumn<QString>("displayName");

    QTest::newRow("service's own traditional Chinese") << "zt" << true << "Chinese(traditional)";
    QTest::newRow("sq") << "sq" << true << "Albanian";
    QTest::newRow("nb") << "nb" << true << "Norwegian";
    QTest::newRow("upper case is another code") << "EN" << false << "";
    // "xx" is unknown only at this point: addEntry_data() uses the same code as its new one, so
    // lookups() has to stay ahead of addEntry().
    QTest::newRow("unknown") << "xx" << false << "";
    QTest::newRow("empty") << "" << false << "";
}

void tst_RoomTranslationLanguageCodeRegistry::lookups()
{
    QFETCH(QString, code);
    QFETCH(bool, contained);
    QFETCH(QString, displayName);

    RoomTranslationLanguageCodeRegistry* registry = RoomTranslationLanguageCodeRegistry::instance();
    QCOMPARE(registry->contains(code), contained);
    QCOMPARE(registry->displayName(code), displayName);
    // The way back is tested only for contained codes, because the missing ones share an empty
    // display name and could not be told apart.
    if (contained)
        QCOMPARE(registry->languageCode(displayName), code);
}

void tst_RoomTranslationLanguageCodeRegistry::addEntry_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("signalCount");
    QTest::addColumn<QString>("displayName");

    QTest::newRow("known code") << "en" << 0 << "English";
    QTest::newRow("empty code") << "" << 0 << "";
    // A code the table does not know gets its own upper-case form as display name. The next row
    // depends on this one: the second "xx" finds the code present and emits no signal.
    QTest::newRow("new code") << "xx" << 1 << "XX";
    QTest::newRow("the same new code again") << "xx" << 0 << "XX";
}

void tst_RoomTranslationLanguageCodeRegistry::addEntry()
{
    QFETCH(QString, code);
    QFETCH(int, signalCount);
    QFETCH(QString, displayName);

    RoomTranslationLanguageCodeRegistry* registry = RoomTranslationLanguageCodeRegistry::instance();
    // Created anew for each row and connected before addEntry(), so it counts just the signals of
    // this one call.
    QSignalSpy spy(registry, &RoomTranslationLanguageCodeRegistry::availableLanguageCodesChanged);
    registry->addEntry(code);
    QCOMPARE(spy.count(), signalCount);
    QCOMPARE(registry->displayName(code), displayName);
    // After the call a non-empty code is contained whether it was known or new; an empty one is
    // refused without a signal.
    QCOMPARE(registry->contains(code), !code.isEmpty());
}

void tst_RoomTranslationLanguageCodeRegistry::learnedCodeIsListed()
{
    RoomTranslationLanguageCodeRegistry* registry = RoomTranslationLanguageCodeRegistry::instance();
    const QStringList names = registry->allDisplayNames();
    // 41 built-in names plus "XX". Adding "xx" twice and "en" once more has not produced further
    // entries.
    QCOMPARE(names.size(), 42);
    QCOMPARE(names.last(), "XX");
    QCOMPARE(registry->languageCode("XX"), "xx");
    // Display names are matched with case, so the lower-case spelling is not found. QCOMPARE would
    // accept an empty string as equal to a null one, which is why the next line asks for null
    // separately.
    QCOMPARE(registry->languageCode("chinese(traditional)"), QString());
    QVERIFY(registry->languageCode("chinese(traditional)").isNull());
}

TALVORA_TEST_CLASS(tst_RoomTranslationLanguageCodeRegistry)
#include "tst_roomtranslationlanguagecoderegistry.moc"
