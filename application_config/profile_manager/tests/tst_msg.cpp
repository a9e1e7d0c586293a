/*
 * Checks the listed texts of the profile manager in each language except English: a translation
 * must not be blank, must differ from the English text and must keep its placeholders. The data
 * function combines the table of texts with the language map, and the test runs once for each
 * pair. A text is covered only when it is in the table.
 */
#include "profile_manager/impl/msg.h"
#include "test_support/testrunner.h"
#include "test_support/translationcheck.h"

#include <QTest>

using profile_manager_impl::Msg;
using translation_check::textIn;

namespace {

struct Text
{
    const char* key;
    translation_check::Text text;
};

// Built on first use. The data function and the test share this one list, so an index means the
// same entry in both.
const QList<Text>& texts()
{
    static const QList<Text> list {
        { "create_a_new_profile", &Msg::create_a_new_profile },
        { "rename_profile", &Msg::rename_profile },
        { "delete_profile", &Msg::delete_profile },
        { "show_profile_window", &Msg::show_profile_window },
        { "profile_name", &Msg::profile_name },
        { "profile_will_be_deleted", &Msg::profile_will_be_deleted },
        { "use_english_letters", &Msg::use_english_letters },
        { "remove_extra_spaces", &Msg::remove_extra_spaces },
        { "do_not_use_slashes", &Msg::do_not_use_slashes },
        { "profile_name_in_use", &Msg::profile_name_in_use },
        { "profile_name_requirements", &Msg::profile_name_requirements },
        { "profiles_help", &Msg::profiles_help },
    };
    return list;
}

} // namespace

class tst_ProfileManagerMsg : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void ownTextInEveryLanguage_data();
    void ownTextInEveryLanguage();
};

void tst_ProfileManagerMsg::ownTextInEveryLanguage_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("language");
    for (int i = 0; i < texts().size(); ++i) {
        // One row for each text and language: with three languages beside English, the 12 entries
        // would give 36 rows.
        for (auto it = Tr::langMap().cbegin(); it != Tr::langMap().cend(); ++it) {
            if (it.key() != Tr::English)
                QTest::addRow("%s/%s", texts().at(i).key, qPrintable(it.value().first)) << i << int(it.key());
        }
    }
}

void tst_ProfileManagerMsg::ownTextInEveryLanguage()
{
    QFETCH(int, index);
    QFETCH(int, language);
    const Text& entry = texts().at(index);
    const QString english = textIn(Tr::English, entry.text);
    const QString translated = textIn(Tr::LanguageId(language), entry.text);
    QVERIFY(!translated.trimmed().isEmpty());
    // The help has no Romanian text: Romanian shows the English one.
    const bool englishExpected = entry.text == &Msg::profiles_help && language == Tr::Romanian;
    // Comparing two booleans makes this fail in both directions: for a text left in English, and
    // also when the Romanian help gets a text of its own while the exception above still stands.
    QCOMPARE(translated == english, englishExpected);
    // The placeholders survive the translation.
    for (const QString& mark : { QStringLiteral("%1"), QStringLiteral("%2") })
        QCOMPARE(translated.contains(mark), english.contains(mark));
}

TALVORA_TEST_CLASS(tst_ProfileManagerMsg)

#include "tst_msg.moc"
