/*
 * Tests the adapters that connect the message editor to a profile. The view config is checked by
 * saving config sections to a fresh profile and watching its updated signal, fonts and layout
 * direction. The spell checker adapter is checked for sharing one checker per profile and for the
 * tokens it cuts a text into. Profile changes are announced asynchronously, so tests that count
 * signals have to run the event loop first.
 */
#include "config/generalconfig.h"
#include "config/regionalconfig.h"
#include "config/textmessageeditorconfig.h"
#include "input_pane/src/impl/textmessageeditorspellcheckerimpl.h"
#include "input_pane/src/impl/textmessageeditorviewconfigimpl.h"
#include "inputpanefixture.h"
#include "qtaux_gui/fontutil.h"
#include "spell_checker/src/spellchecker.h"
#include "test_support/testrunner.h"

#include <QApplication>
#include <QSignalSpy>

using namespace input_pane_impl;
using namespace input_pane_test;

// What the message editor learns from the profile: its settings, the shared
// spell checker, and whether the operator may write in the room.
class tst_EditorAdapters : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void updatedOnlyWhenTheEditorsSettingsChange_data();
    void updatedOnlyWhenTheEditorsSettingsChange();
    void zoomScalesTheSteppedFont_data();
    void zoomScalesTheSteppedFont();
    void layoutDirectionIsStoredInTheProfile();
    void roomsOfAProfileShareOneSpellChecker();
    void tokensKeepTheirKindsAndPlaces();
};

// Each row names one change to save and whether the view config should announce it. The last two
// rows are the negative cases: a section the editor does not use, and a save that alters nothing.
void tst_EditorAdapters::updatedOnlyWhenTheEditorsSettingsChange_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("updated");

    QTest::newRow("enter key") << "enter" << true;
    QTest::newRow("zoom") << "zoom" << true;
    QTest::newRow("font family") << "family" << true;
    QTest::newRow("right to left") << "rtl" << true;
    QTest::newRow("another section") << "other" << false;
    QTest::newRow("the same values again") << "same" << false;
}

void tst_EditorAdapters::updatedOnlyWhenTheEditorsSettingsChange()
{
    QFETCH(QString, change);
    QFETCH(bool, updated);

    Profile* profile = view_context_test::freshProfile(QStringLiteral("input-pane-view-config"));
    // The config and the spy have to exist before anything is saved, otherwise the announcement
    // would be missed.
    TextMessageEditorViewConfigImpl config(profile, nullptr);
    QSignalSpy spy(&config, &TextMessageEditorViewConfig::updated);

    TextMessageEditorConfig editor = TextMessageEditorConfig::getFrom(profile);
    RegionalConfig regional = RegionalConfig::getFrom(profile);
    if (change == QLatin1String("enter"))
        editor.m_enterKeyBehavior = 3;
    else if (change == QLatin1String("zoom"))
        editor.m_zoomPercent = 150;
    else if (change == QLatin1String("family"))
        editor.m_fontFamily = QStringLiteral("DejaVu Serif");
    else if (change == QLatin1String("rtl"))
        regional.m_bUseRTL = true;
    // Saves just one section per row. For "same" none of the branches above touched the editor
    // section, so it is written back with the values it was read with.
    if (change == QLatin1String("other")) {
        GeneralConfig general = GeneralConfig::getFrom(profile);
        general.m_bHideInSysTray = !general.m_bHideInSysTray;
        general.saveTo(profile);
    } else if (change == QLatin1String("rtl")) {
        regional.saveTo(profile);
    } else {
        editor.saveTo(profile);
    }
    // The profile announces a change on the next turn of the event loop.
    if (updated)
        QVERIFY(spy.wait(test_time::scaled(5000)));
    // For rows that expect no signal this gives a wrongly queued one the chance to arrive. For the
    // others it would bring out a second signal, which the exact count below rejects.
    QCoreApplication::processEvents();
    QCOMPARE(spy.size(), updated ? 1 : 0);
}

void tst_EditorAdapters::zoomScalesTheSteppedFont_data()
{
    QTest::addColumn<int>("zoom");
    QTest::newRow("100 %") << 100;
    QTest::newRow("200 %") << 200;
    QTest::newRow("50 %") << 50;
}

void tst_EditorAdapters::zoomScalesTheSteppedFont()
{
    QFETCH(int, zoom);

    Profile* profile = view_context_test::freshProfile(QStringLiteral("input-pane-zoom"));
    TextMessageEditorConfig editor = TextMessageEditorConfig::getFrom(profile);
    editor.m_zoomPercent = zoom;
    editor.m_fontFamily = QStringLiteral("DejaVu Sans");
    // Saved before the config is built, so the test needs no updated signal.
    editor.saveTo(profile);
    TextMessageEditorViewConfigImpl config(profile, nullptr);
    QWidget device;

    QFont stepped = QApplication::font();
    FontUtil::stepFontSize(1, &stepped, &device);
    // Makes sure the step really enlarges the font; if it did nothing, the comparison below could
    // not tell a stepped size from a plain one.
    QVERIFY(stepped.pointSizeF() > QApplication::font().pointSizeF());

    const QFont font = config.font(&device);
    QCOMPARE(font.family(), QStringLiteral("DejaVu Sans"));
    // Zoom applies to the stepped size, not to the application font. If the stepped size were 11
    // pt, 200 % would give 22 pt and 50 % would give 5.5 pt.
    QCOMPARE(font.pointSizeF(), stepped.pointSizeF() * zoom / 100.0);
    const QFont monospaced = config.monospacedFont(&device);
    QCOMPARE(monospaced.pointSizeF(), font.pointSizeF());
    // The monospaced font shares the size but must not take over the family the operator chose.
    QVERIFY(monospaced.family() != font.family());
}

void tst_EditorAdapters::layoutDirectionIsStoredInTheProfile()
{
    Profile* profile = view_context_test::freshProfile(QStringLiteral("input-pane-direction"));
    TextMessageEditorViewConfigImpl config(profile, nullptr);
    QSignalSpy spy(&config, &TextMessageEditorViewConfig::updated);
    QCOMPARE(config.layoutDirection(), Qt::LeftToRight);

    config.setLayoutDirection(Qt::RightToLeft);
    // The setter writes to the profile at once, so both the stored value and the getter are
    // checked before the signal is waited for.
    QVERIFY(RegionalConfig::getFrom(profile).m_bUseRTL);
    QCOMPARE(config.layoutDirection(), Qt::RightToLeft);
    QVERIFY(spy.wait(test_time::scaled(5000)));

    config.setLayoutDirection(Qt::LeftToRight);
    QCOMPARE(config.layoutDirection(), Qt::LeftToRight);
    QVERIFY(spy.wait(test_time::scaled(5000)));
    // One signal for each of the two changes, and none extra.
    QCOMPARE(spy.size(), 2);
}

void tst_EditorAdapters::roomsOfAProfileShareOneSpellChecker()
{
    InputPaneFixture f(QStringLiteral("input-pane-spelling"));
    f.addRoom(OtherRoomId);
    TextMessageEditorSpellCheckerImpl first(f.profile, nullptr);
    TextMessageEditorSpellCheckerImpl second(f.profile, nullptr);
    // Two adapters exist by now, yet the profile has a single checker as its child.
    QCOMPARE(f.profile->findChildren<SpellChecker*>().size(), 1);
    QCOMPARE(f.profile->findChildren<SpellChecker*>().first()->objectName(), QStringLiteral("SpellChecker"));

    // An invented word. Until the dictionaries are loaded it may pass as correct, so the test
    // first waits for it to be rejected.
    const QString word = QStringLiteral("Talvorish");
    // The dictionaries load in the background.
    QTRY_VERIFY_WITH_TIMEOUT(!second.isWordCorrect(word), 10000);
    QSignalSpy configured(&first, &TextMessageEditorSpellChecker::configured);
    first.addWordToUserDictionary(word);
    QVERIFY(configured.size() >= 1);
    // The word was added through the first adapter only; the second accepts it because both ask
    // the same checker.
    QVERIFY(second.isWordCorrect(word));
}

void tst_EditorAdapters::tokensKeepTheirKindsAndPlaces()
{
    Profile* profile = view_context_test::freshProfile(QStringLiteral("input-pane-tokens"));
    TextMessageEditorSpellCheckerImpl checker(profile, nullptr);
    const QString text = QStringLiteral("see www.example.com or me@example.com");
    const QList<TextToken> tokens = checker.splitTextIntoTokens(text);

    // The tokens cover the text without gaps, separators included. The link starts at 4 and is 15
    // characters long, so the next space is at 19, "or" at 20 and the address at 23.
    QList<TextToken> expected { TextToken(TextToken::Word, QStringLiteral("see"), 0),
        TextToken(TextToken::Separator, QStringLiteral(" "), 3), TextToken(TextToken::Link, QStringLiteral("www.example.com"), 4),
        TextToken(TextToken::Separator, QStringLiteral(" "), 19), TextToken(TextToken::Word, QStringLiteral("or"), 20),
        TextToken(TextToken::Separator, QStringLiteral(" "), 22),
        TextToken(TextToken::EmailAddress, QStringLiteral("me@example.com"), 23) };
    QCOMPARE(tokens, expected);
    QVERIFY(checker.isSeparator(' '));
    QVERIFY(!checker.isSeparator('a'));
}

TALVORA_TEST_CLASS(tst_EditorAdapters)
#include "tst_editoradapters.moc"
