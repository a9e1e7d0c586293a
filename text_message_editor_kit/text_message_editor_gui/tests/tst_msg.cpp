/*
 * Checks that the listed texts of Msg have their own wording in five languages besides English and
 * fall back to English for Spanish. texts() pairs the English wording with the function that
 * returns the text, and each pair becomes one row. The display language is shared state in Tr, so
 * the test switches it and cleanup() sets it back.
 */
#include "text_message_editor_gui/src/impl/msg.h"

#include "qtaux_core_base/tr.h"
#include "test_support/testrunner.h"

#include <QTest>

using text_message_editor_gui_impl::Msg;

class tst_Msg : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void everyDisplayLanguageHasItsOwnText_data();
    void everyDisplayLanguageHasItsOwnText();
};

namespace {

using Text = const QString& (*)();

const QList<QPair<const char*, Text>>& texts()
{
    static const QList<QPair<const char*, Text>> all { { "Send by Enter", &Msg::sendByEnter },
        { "New line by Enter", &Msg::newLineByEnter }, { "Send by Ctrl+Enter", &Msg::sendByCtrlEnter },
        { "New line by Shift+Enter", &Msg::newLineByShiftEnter }, { "New line by Ctrl+Enter", &Msg::newLineByCtrlEnter },
        { "Send by Shift+Enter", &Msg::sendByShiftEnter }, { "Add word to user dictionary", &Msg::addWordToUserDictionary },
        { "Finding suggestions…", &Msg::findingSuggestions }, { "Cut", &Msg::cut }, { "Copy", &Msg::copy }, { "Paste", &Msg::paste },
        { "Undo", &Msg::undo }, { "Redo", &Msg::redo }, { "Select All", &Msg::selectAll } };
    return all;
}

} // namespace

void tst_Msg::cleanup()
{
    // Also runs after a failed check, which leaves the test with another language still set.
    Tr::setDisplayLanguage(Tr::English);
}

void tst_Msg::everyDisplayLanguageHasItsOwnText_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < texts().size(); ++i)
        QTest::newRow(texts().at(i).first) << i;
}

void tst_Msg::everyDisplayLanguageHasItsOwnText()
{
    QFETCH(int, index);
    // text is the function, not its result, so each text() below asks again under the language set
    // at that moment.
    const auto& [english, text] = texts().at(index);
    Tr::setDisplayLanguage(Tr::English);
    QCOMPARE(text(), QString::fromUtf8(english));
    // Begins with the English text, so a language that repeats it fails, as does one that repeats
    // a language before it.
    QSet<QString> seen { text() };
    for (Tr::LanguageId language : { Tr::Russian, Tr::Chinese, Tr::German, Tr::French, Tr::Vietnamese }) {
        Tr::setDisplayLanguage(language);
        QVERIFY2(!text().isEmpty() && !seen.contains(text()), qPrintable(Tr::toLanguageCode(language)));
        seen.insert(text());
    }
    // A language without its own text shows the English one.
    Tr::setDisplayLanguage(Tr::Spanish);
    QCOMPARE(text(), QString::fromUtf8(english));
}

TALVORA_TEST_CLASS(tst_Msg)

#include "tst_msg.moc"
