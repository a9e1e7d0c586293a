/*
 * Checks the live update's message texts in several languages, mostly by comparing each with its
 * English counterpart. A table pairs the accessor of each text with a key, and the data functions
 * cross the table's indices with languages, so one test row covers one text in one language. A row
 * carries only two numbers; the test body looks the accessor up again and calls it after switching
 * the display language. That language is state shared through Tr, so cleanup() puts English back
 * after each row.
 */
#include "live_update/src/impl/msg.h"

#include "test_support/testrunner.h"

#include "qtaux_core_base/tr.h"

#include <QRegularExpression>
#include <QTest>

using namespace live_update_impl;

class tst_Msg : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void everyLanguageHasItsOwnText_data();
    void everyLanguageHasItsOwnText();
    void placeholdersAndMarkupMatchEnglish_data();
    void placeholdersAndMarkupMatchEnglish();
    void edgeBlanksAndQuotesAreKept_data();
    void edgeBlanksAndQuotesAreKept();
    void missingLanguageGivesEnglish();
};

namespace {

using Text = const QString& (*)();

// One text under test: a key to report and select it by, and the accessor to call once the
// language is set.
struct Entry
{
    // Names the test row and selects special cases by plain string comparison. Misspelling
    // "version_colon" here, for example, would take away its German exception in
    // sameWordsOnPurpose().
    const char* key;
    Text text;
};

// The data functions loop up to std::size(Texts), so a new line is tested in each translation
// without further changes, while a text left out here is not covered by them. The order is free,
// because an index is only used within one run.
const Entry Texts[] = {
    { "update", &Msg::update },
    { "setup_file_is_partially_downloaded", &Msg::setup_file_is_partially_downloaded },
    { "try_download_again", &Msg::try_download_again },
    { "cannot_calculate_setup_file_checksum_because_of_io_problems", &Msg::cannot_calculate_setup_file_checksum_because_of_io_problems },
    { "download_successfully_finished", &Msg::download_successfully_finished },
    { "an_error_was_encountered_during_download", &Msg::an_error_was_encountered_during_download },
    { "checksum_is_ok", &Msg::checksum_is_ok },
    { "checksum_is_incorrect", &Msg::checksum_is_incorrect },
    { "cannot_remove_corrupted_setup_file_colon", &Msg::cannot_remove_corrupted_setup_file_colon },
    { "download_and_install", &Msg::download_and_install },
    { "cancel", &Msg::cancel },
    { "in_order_to_improve_quality_of_the_service", &Msg::in_order_to_improve_quality_of_the_service },
    { "you_can_also", &Msg::you_can_also },
    { "download_it_manually_from_our_live_update_server", &Msg::download_it_manually_from_our_live_update_server },
    { "update_information_colon", &Msg::update_information_colon },
    { "version_colon", &Msg::version_colon },
    { "file_name_colon", &Msg::file_name_colon },
    { "is_critical_colon", &Msg::is_critical_colon },
    { "yes", &Msg::yes },
    { "no", &Msg::no },
    { "new_version_placeholder_of_the_placeholder_is_available", &Msg::new_version_placeholder_of_the_placeholder_is_available },
    { "these_changes_are_not_compatible_with", &Msg::these_changes_are_not_compatible_with },
    { "to_setup_new_version_of_placeholder", &Msg::to_setup_new_version_of_placeholder },
    { "error_colon_cannot_retrieve", &Msg::error_colon_cannot_retrieve },
    { "update_from_server", &Msg::update_from_server },
    { "platform_colon", &Msg::platform_colon },
    { "your_placeholder_is_up_to_date", &Msg::your_placeholder_is_up_to_date },
    { "for_more_information_please_visit_the_download_page", &Msg::for_more_information_please_visit_the_download_page },
    { "continue_string", &Msg::continue_string },
    { "when_you_click_continue_button_the_currently", &Msg::when_you_click_continue_button_the_currently },
    { "if_you_have_other_operator_consoles_running_on_this_computer", &Msg::if_you_have_other_operator_consoles_running_on_this_computer },
    { "new_placeholder_is_ready_to_install", &Msg::new_placeholder_is_ready_to_install },
    { "the_placeholder_version_placeholder_downloaded", &Msg::the_placeholder_version_placeholder_downloaded },
    { "starting_download_of", &Msg::starting_download_of },
    { "opening_for_writing", &Msg::opening_for_writing },
    { "cannot_open_file_for_writing", &Msg::cannot_open_file_for_writing },
    { "starting_download_of_from", &Msg::starting_download_of_from },
    { "cannot_write_data_into_file", &Msg::cannot_write_data_into_file },
    { "download_complete", &Msg::download_complete },
    { "download_to_user_home_dir", &Msg::download_to_user_home_dir },
    { "network_or_other_encountered", &Msg::network_or_other_encountered },
    { "whats_new_in_this_version", &Msg::whats_new_in_this_version },
    { "the_update_could_not_be_installed_colon", &Msg::the_update_could_not_be_installed_colon },
    { "setup_file_name_has_not_the_expected_form", &Msg::setup_file_name_has_not_the_expected_form },
    { "setup_file_size_is_wrong", &Msg::setup_file_size_is_wrong },
    { "setup_file_checksum_is_wrong", &Msg::setup_file_checksum_is_wrong },
    { "update_did_not_come_over_verified_https", &Msg::update_did_not_come_over_verified_https },
    { "setup_file_sha256_is_wrong", &Msg::setup_file_sha256_is_wrong },
    { "setup_file_cannot_be_read_as_archive", &Msg::setup_file_cannot_be_read_as_archive },
    { "setup_file_holds_unsafe_entry", &Msg::setup_file_holds_unsafe_entry },
    { "setup_file_holds_no_executable", &Msg::setup_file_holds_no_executable },
    { "setup_file_unpacks_too_large", &Msg::setup_file_unpacks_too_large },
    { "setup_file_holds_too_many_entries", &Msg::setup_file_holds_too_many_entries },
    { "folder_cannot_be_written", &Msg::folder_cannot_be_written },
    { "setup_file_cannot_be_unpacked", &Msg::setup_file_cannot_be_unpacked },
    { "setup_file_version_is_not_newer", &Msg::setup_file_version_is_not_newer },
    { "this_installation_of_placeholder_cannot_update_itself", &Msg::this_installation_of_placeholder_cannot_update_itself },
    { "this_installation_of_placeholder_cannot_write_its_folder", &Msg::this_installation_of_placeholder_cannot_write_its_folder },
    { "close", &Msg::close },
    { "error_colon_update_server_answer_cannot_be_used", &Msg::error_colon_update_server_answer_cannot_be_used },
};

// English is absent because it is the reference the others are compared with. A language may stand
// here only if it has all the texts: one that falls back to English would fail
// everyLanguageHasItsOwnText().
const Tr::LanguageId Translations[] = { Tr::Russian, Tr::Chinese, Tr::German, Tr::French, Tr::Vietnamese };

// Words that read the same in English and in a translation.
bool sameWordsOnPurpose(const QString& key, Tr::LanguageId language)
{
    // Lifts only the demand that the two texts differ; the German text must still be more than
    // blanks.
    return key == QLatin1String("version_colon") && language == Tr::German;
}

// Returns a copy although the accessor hands out a reference, so a text fetched in English stays
// as it was when the next call switches the language.
QString in(Tr::LanguageId language, Text text)
{
    // Must come before the accessor call, which takes no language itself. The setting stays in
    // force after the return.
    Tr::setDisplayLanguage(language);
    return text();
}

// Collects the matches in sorted order, because a translation may need another word order: "%2 of
// %1" and "%1 of %2" both give %1, %2. Repeats are kept, so a text with %1 twice does not equal
// one with %1 once.
QStringList sortedMatches(const QString& text, const QRegularExpression& pattern)
{
    QStringList found;
    for (const QRegularExpressionMatch& m : pattern.globalMatch(text))
        found.append(m.captured());
    found.sort();
    return found;
}

// Creates one row for each pair of text and translation, named after the key and the language code
// so that a failure shows both. The language travels as an int, which Qt Test can store without
// declaring the enum, and the tests cast it back.
void addRowsPerTranslation()
{
    // The values streamed into a row must follow the order of these columns: first index, then
    // language. Both are int, so swapping them would compile and pick wrong texts.
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("language");
    for (int i = 0; i < int(std::size(Texts)); ++i) {
        for (Tr::LanguageId language : Translations)
            QTest::addRow("%s/%s", Texts[i].key, qPrintable(Tr::toLanguageCode(language))) << i << int(language);
    }
}

} // namespace

// Qt Test calls this slot by its name after each data row, even when a failed check has left the
// test function early, so no row hands its language on to the next.
void tst_Msg::cleanup()
{
    Tr::setDisplayLanguage(Tr::English);
}

void tst_Msg::everyLanguageHasItsOwnText_data()
{
    addRowsPerTranslation();
}

// A missing translation shows up as the English text, as missingLanguageGivesEnglish()
// demonstrates, so equality with English is taken as the sign of a gap.
void tst_Msg::everyLanguageHasItsOwnText()
{
    QFETCH(int, index);
    QFETCH(int, language);
    const Entry& entry = Texts[index];
    const QString english = in(Tr::English, entry.text);
    const QString translated = in(Tr::LanguageId(language), entry.text);
    // Trimmed first, since some texts carry blanks at their edges on purpose: a text of nothing
    // but blanks counts as empty.
    QVERIFY(!english.trimmed().isEmpty());
    QVERIFY(!translated.trimmed().isEmpty());
    if (!sameWordsOnPurpose(QString::fromLatin1(entry.key), Tr::LanguageId(language)))
        QVERIFY2(translated != english, "the English text shows: the translation is missing");
}

void tst_Msg::placeholdersAndMarkupMatchEnglish_data()
{
    addRowsPerTranslation();
}

void tst_Msg::placeholdersAndMarkupMatchEnglish()
{
    // The callers fill %1 and %2 and put the texts into rich text: a lost
    // placeholder or tag breaks the sentence in that language only.
    QFETCH(int, index);
    QFETCH(int, language);
    // Takes one digit after the percent sign, so "%10" would be seen as %1.
    static const QRegularExpression placeholders(QStringLiteral("%[0-9]"));
    // Matches a whole tag with its attributes, so a translation must repeat these exactly as well;
    // only the words between tags may differ.
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    const QString english = in(Tr::English, Texts[index].text);
    const QString translated = in(Tr::LanguageId(language), Texts[index].text);
    QCOMPARE(sortedMatches(translated, placeholders), sortedMatches(english, placeholders));
    QCOMPARE(sortedMatches(translated, tags), sortedMatches(english, tags));
}

// English has rows here too, because the edges are checked against fixed expectations and not
// against the English text. Five keys in six languages give 30 rows, and the language column comes
// first, unlike in addRowsPerTranslation().
void tst_Msg::edgeBlanksAndQuotesAreKept_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("index");
    for (Tr::LanguageId language : { Tr::English, Tr::Russian, Tr::Chinese, Tr::German, Tr::French, Tr::Vietnamese }) {
        for (int i = 0; i < int(std::size(Texts)); ++i) {
            // Each key listed here needs its own expectation in edgeBlanksAndQuotesAreKept(). One
            // that is not named there lands in the last branch and is expected to end with a
            // double quote.
            static const QStringList joined { "these_changes_are_not_compatible_with", "error_colon_cannot_retrieve", "update_from_server",
                "platform_colon", "cannot_remove_corrupted_setup_file_colon" };
            if (joined.contains(QString::fromLatin1(Texts[i].key)))
                QTest::addRow("%s/%s", Texts[i].key, qPrintable(Tr::toLanguageCode(language))) << int(language) << i;
        }
    }
}

void tst_Msg::edgeBlanksAndQuotesAreKept()
{
    // These texts are joined to others without an added blank.
    QFETCH(int, language);
    QFETCH(int, index);
    const QString key = QString::fromLatin1(Texts[index].key);
    const QString text = in(Tr::LanguageId(language), Texts[index].text);
    // These begin with the blank that parts them from the text before, and must not bring one at
    // the end as well.
    if (key == QLatin1String("these_changes_are_not_compatible_with") || key == QLatin1String("update_from_server")) {
        QVERIFY(text.startsWith(QLatin1Char(' ')));
        QVERIFY(!text.endsWith(QLatin1Char(' ')));
    } else if (key == QLatin1String("error_colon_cannot_retrieve")) {
        QVERIFY(text.endsWith(QLatin1Char(' ')));
    } else if (key == QLatin1String("platform_colon")) {
        // Continues a line already begun, hence the comma in front, and ends with the blank that
        // precedes whatever follows.
        QVERIFY(text.startsWith(QLatin1String(", ")));
        QVERIFY(text.endsWith(QLatin1Char(' ')));
    } else {
        // Left for cannot_remove_corrupted_setup_file_colon, which has to end with the plain ASCII
        // quote; a typographic one fails in any language.
        QVERIFY(text.endsWith(QLatin1Char('"')));
    }
}

// Uses two languages that are not in Translations, and expects the fallback to be the exact
// English text instead of an empty one.
void tst_Msg::missingLanguageGivesEnglish()
{
    QCOMPARE(in(Tr::Turkish, &Msg::try_download_again), QStringLiteral("Try Download Again"));
    // The comparison is exact: %1 is still unfilled, and the two blanks before "setup" belong to
    // the expected text.
    QCOMPARE(in(Tr::Spanish, &Msg::starting_download_of),
        QStringLiteral("Starting download of \"%1\"  setup file to the user home directory..."));
}

TALVORA_TEST_CLASS(tst_Msg)

#include "tst_msg.moc"
