/*
 * Checks the dialog texts in each display language under test: four languages need a text of their
 * own, six others fall back to English, and some English texts are pinned word for word. The Texts
 * table drives it all: data rows carry an index into it and, where needed, a language as int. The
 * display language is global state, so in() sets it before each read and cleanup() puts English
 * back.
 */
#include "error_report/src/impl/msg.h"

#include "test_support/testrunner.h"

#include "qtaux_core_base/tr.h"

#include <QRegularExpression>
#include <QTest>

#include <iterator>

using namespace error_report_impl;

class tst_Msg : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void everyLanguageHasItsOwnText_data();
    void everyLanguageHasItsOwnText();
    void otherLanguagesShowEnglish_data();
    void otherLanguagesShowEnglish();
    void englishTexts_data();
    void englishTexts();
};

namespace {

using Text = const QString& (*)();

// The key names the data row and singles out "ok"; the function pointer yields the text in the
// current display language.
struct Entry
{
    const char* key;
    Text text;
};

// The language tests walk this table, so a new text is covered once it has an entry here. Rows
// find their index at run time, so entries may be reordered.
const Entry Texts[] = {
    { "error_report", &Msg::error_report },
    { "help_us_improve_tv_live_chat_for_you", &Msg::help_us_improve_tv_live_chat_for_you },
    { "we_will_treat_all_information_you_send_to_tv_as_confidential", &Msg::we_will_treat_all_information_you_send_to_tv_as_confidential },
    { "please_enter_your_comments_suggestions_or_additional_information",
        &Msg::please_enter_your_comments_suggestions_or_additional_information },
    { "if_possible_provide_us_with_instructions_on_how_we_can_reproduce_the_problem_in_order_to_fix_it",
        &Msg::if_possible_provide_us_with_instructions_on_how_we_can_reproduce_the_problem_in_order_to_fix_it },
    { "technical_information_that_will_be_sent_to_tv", &Msg::technical_information_that_will_be_sent_to_tv },
    { "leave_this_field_blank_if_you_dont_want_to_send_this_information_to_us",
        &Msg::leave_this_field_blank_if_you_dont_want_to_send_this_information_to_us },
    { "submit_information_to_tv", &Msg::submit_information_to_tv },
    { "sending_error_report", &Msg::sending_error_report },
    { "your_error_report_has_been_sent", &Msg::your_error_report_has_been_sent },
    { "error_occurred_while_sending_error_report", &Msg::error_occurred_while_sending_error_report },
    { "please_contact_us_in_our_support_chat", &Msg::please_contact_us_in_our_support_chat },
    { "ok", &Msg::ok },
    { "send_log_files_content", &Msg::send_log_files_content },
    { "fatal_error", &Msg::fatal_error },
    { "save_error_report", &Msg::save_error_report },
    { "text_files", &Msg::text_files },
    { "save_as", &Msg::save_as },
    { "copy_to_clipboard", &Msg::copy_to_clipboard },
};

const Tr::LanguageId Translations[] = { Tr::Russian, Tr::Chinese, Tr::German, Tr::French };

// Leaves the language switched. The text is returned as a copy, so a string read in one language
// keeps its value when the next call selects another.
QString in(Tr::LanguageId language, Text text)
{
    Tr::setDisplayLanguage(language);
    return text();
}

// Sorting takes word order out of the comparison, since a translation may place its parts
// differently. Repeated matches stay in the list, so losing one of two equal tags still shows up
// as a difference.
QStringList sortedMatches(const QString& text, const QRegularExpression& pattern)
{
    QStringList found;
    for (const QRegularExpressionMatch& m : pattern.globalMatch(text))
        found.append(m.captured());
    found.sort();
    return found;
}

} // namespace

// Qt Test calls this after each data row, also after a failed one, so no row inherits the language
// of the row before it.
void tst_Msg::cleanup()
{
    Tr::setDisplayLanguage(Tr::English);
}

void tst_Msg::everyLanguageHasItsOwnText_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("language");
    // Each text is paired with each translation, 19 times 4 or 76 rows, so a failure names both
    // the text and the language.
    for (int i = 0; i < int(std::size(Texts)); ++i) {
        for (Tr::LanguageId language : Translations)
            QTest::addRow("%s/%s", Texts[i].key, qPrintable(Tr::toLanguageCode(language))) << i << int(language);
    }
}

void tst_Msg::everyLanguageHasItsOwnText()
{
    QFETCH(int, index);
    QFETCH(int, language);
    const QString english = in(Tr::English, Texts[index].text);
    const QString translated = in(Tr::LanguageId(language), Texts[index].text);
    // Trimming first makes a text of blanks count as empty.
    QVERIFY(!translated.trimmed().isEmpty());
    // The shared "Ok" reads the same in Russian, German and French.
    if (QLatin1String(Texts[index].key) != QLatin1String("ok"))
        QVERIFY2(translated != english, "the English text shows: the translation is missing");
    // The support chat sentence is filled with %1 and %2 and shown as rich text.
    static const QRegularExpression placeholders(QStringLiteral("%[0-9]"));
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    QCOMPARE(sortedMatches(translated, placeholders), sortedMatches(english, placeholders));
    // A tag is compared whole, with its attributes, so the link in the support chat sentence must
    // keep its style and its target exactly as in English. Only the words around and inside the
    // link may differ.
    QCOMPARE(sortedMatches(translated, tags), sortedMatches(english, tags));
}

void tst_Msg::otherLanguagesShowEnglish_data()
{
    QTest::addColumn<int>("language");
    for (Tr::LanguageId language : { Tr::Vietnamese, Tr::Spanish, Tr::Hungarian, Tr::Romanian, Tr::Turkish, Tr::Ukrainian })
        QTest::addRow("%s", qPrintable(Tr::toLanguageCode(language))) << int(language);
}

void tst_Msg::otherLanguagesShowEnglish()
{
    QFETCH(int, language);
    for (const Entry& entry : Texts) {
        // "Ok" is the console's shared word, which every language has.
        if (QLatin1String(entry.key) == QLatin1String("ok"))
            continue;
        // The two arguments may be evaluated in either order; that does no harm, because each call
        // sets its own language and returns a copy.
        QCOMPARE(in(Tr::LanguageId(language), entry.text), in(Tr::English, entry.text));
    }
}

void tst_Msg::englishTexts_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("english");
    // Finds the table index by comparing function pointers. A function has to be listed in Texts,
    // because without a match no row is added.
    const auto row = [](Text text, const char* english) {
        for (int i = 0; i < int(std::size(Texts)); ++i) {
            if (Texts[i].text == text)
                QTest::addRow("%s", Texts[i].key) << i << QString::fromUtf8(english);
        }
    };
    row(&Msg::error_report, "Error Report");
    row(&Msg::fatal_error, "Fatal Error");
    row(&Msg::your_error_report_has_been_sent, "Your error report has been sent");
    row(&Msg::error_occurred_while_sending_error_report, "Error occurred while sending error report");
    // Pins where the placeholders stand: %1 is the colour and %2 the target of the link.
    row(&Msg::please_contact_us_in_our_support_chat, "Please contact us in our <a style='color:%1' href='%2'>support chat</a>.");
    row(&Msg::save_as, "Save as...");
    row(&Msg::ok, "Ok");
}

void tst_Msg::englishTexts()
{
    QFETCH(int, index);
    QFETCH(QString, english);
    QCOMPARE(in(Tr::English, Texts[index].text), english);
}

TALVORA_TEST_CLASS(tst_Msg)
#include "tst_msg.moc"
