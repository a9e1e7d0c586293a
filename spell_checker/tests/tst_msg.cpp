/*
 * Checks the display texts of the spelling options and the icon of their page. A table pairs the
 * name of each text function with the function; the data method turns every entry into a test row,
 * and the test reads that text in one language after another through a helper that switches the
 * global display language and puts it back. The icon check is separate: it loads the resource
 * bundle by hand and inspects the SVG both as a drawing and as raw text.
 */
#include "spell_checker/src/impl/spellcheckermsg.h"

#include "qtaux_core_base/tr.h"
#include "test_support/testrunner.h"

#include <QFile>
#include <QSvgRenderer>
#include <QTest>

#include <functional>

using spell_checker_impl::Msg;

// Q_INIT_RESOURCE declares the bundle's init function: outside any namespace.
static void initSpellCheckerResources()
{
    // Qt does not register a static library's resources by itself; without this call the icon's
    // path could fail to open.
    Q_INIT_RESOURCE(spell_checker);
}

namespace {

const QList<QPair<const char*, std::function<const QString&()>>> Texts {
    { "spelling", &Msg::spelling },
    { "general_options", &Msg::general_options },
    { "suggest_options", &Msg::suggest_options },
    { "language_dependent_options", &Msg::language_dependent_options },
    { "languages", &Msg::languages },
    { "choose_languages", &Msg::choose_languages },
    { "disable_instant_spelling_check", &Msg::disable_instant_spelling_check },
    { "case_sensitive", &Msg::case_sensitive },
    { "split_hyphenated_words", &Msg::split_hyphenated_words },
    { "strip_possessives", &Msg::strip_possessives },
    { "check_repeated_words", &Msg::check_repeated_words },
    { "ignore_upper_case_words", &Msg::ignore_upper_case_words },
    { "ignore_capitalized_words", &Msg::ignore_capitalized_words },
    { "ignore_mixed_case", &Msg::ignore_mixed_case },
    { "ignore_mixed_digits", &Msg::ignore_mixed_digits },
    { "suggest_split_words", &Msg::suggest_split_words },
    { "max_words_in_suggestion_list_colon", &Msg::max_words_in_suggestion_list_colon },
    { "split_contracted_words", &Msg::split_contracted_words },
    { "split_words", &Msg::split_words },
    { "suggest_phonetic", &Msg::suggest_phonetic },
};

// Reads one text with the display language switched for the length of the call. The result is a
// copy, taken before the old language returns, so a later switch cannot alter it.
QString textIn(Tr::LanguageId language, const std::function<const QString&()>& text)
{
    const Tr::LanguageId previous = Tr::displayLanguage();
    Tr::setDisplayLanguage(language);
    const QString result = text();
    Tr::setDisplayLanguage(previous);
    return result;
}

} // namespace

class tst_Msg : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyTextIsTranslated_data();
    void everyTextIsTranslated();
    void pageIconIsALineDrawing();
};

void tst_Msg::everyTextIsTranslated_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < Texts.size(); ++i)
        QTest::newRow(Texts.at(i).first) << i;
}

void tst_Msg::everyTextIsTranslated()
{
    QFETCH(int, index);

    const auto& text = Texts.at(index).second;
    const QString english = textIn(Tr::English, text);
    QVERIFY(!english.isEmpty());
    QSet<QString> seen { english };
    for (Tr::LanguageId language :
        { Tr::German, Tr::Spanish, Tr::French, Tr::Hungarian, Tr::Russian, Tr::Turkish, Tr::Ukrainian, Tr::Vietnamese, Tr::Chinese }) {
        const QString translated = textIn(language, text);
        QVERIFY2(translated != english, qPrintable(Tr::toLanguageCode(language)));
        seen.insert(translated);
    }
    // A Romanian display shows the English text.
    QCOMPARE(textIn(Tr::Romanian, text), english);
    // English and nine translations make 10 different texts; two languages sharing one wording
    // would leave 9.
    QCOMPARE(seen.size(), 10);
}

void tst_Msg::pageIconIsALineDrawing()
{
    initSpellCheckerResources();
    QFile file(QStringLiteral(":/spell_checker_impl/spelling-icon.svg"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray svg = file.readAll();
    QSvgRenderer renderer(svg);
    QVERIFY(renderer.isValid());
    QCOMPARE(renderer.viewBox(), QRect(0, 0, 32, 32));
    // A valid drawing can still contain these, so the raw text is searched for an empty path and
    // for fills fixed to a hex colour.
    QVERIFY(!svg.contains("<path d=\"\""));
    QVERIFY(!svg.contains("fill=\"#"));
}

TALVORA_TEST_CLASS(tst_Msg)
#include "tst_msg.moc"
