/*
 * Checks the length limits of the validator and the translated texts it gives. The data functions
 * supply rows of language, limits and expected wording, and the matching test functions switch the
 * display language, build a validator and compare. Because that language is global state, cleanup
 * puts it back after every row.
 */
#include "qtaux_core_middle/abstractinputvalidator.h"

#include "qtaux_core_base/tr.h"

#include "test_support/testrunner.h"

#include <QTest>

class tst_AbstractInputValidator : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void validate_data();
    void validate();
    void requirements_data();
    void requirements();
    void defaultResultIsNotValid();
};

void tst_AbstractInputValidator::cleanup()
{
    // Qt Test calls this after each test function and each data row, even a failed one, so a row's
    // language cannot leak into the next test or into another class of the same executable.
    Tr::setDisplayLanguage(Tr::English);
}

void tst_AbstractInputValidator::validate_data()
{
    // The language travels as an int, which needs no metatype declaration, and is cast back in the
    // test.
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("message");

    // The longest text that a maximum of 32 accepts, and the shortest that it rejects.
    const QString units32(32, QLatin1Char('x'));
    const QString units33(33, QLatin1Char('x'));
    // One character outside the Basic Multilingual Plane is two units.
    const QString emoji = QString::fromUtf8("\U0001F600");

    // clang-format off
    QTest::newRow("empty below the minimum") << int(Tr::English) << 1 << 32 << "" << false << "Must be at least 1 characters";
    QTest::newRow("exactly the minimum") << int(Tr::English) << 1 << 32 << "a" << true << "";
    QTest::newRow("exactly the maximum") << int(Tr::English) << 1 << 32 << units32 << true << "";
    QTest::newRow("one above the maximum") << int(Tr::English) << 1 << 32 << units33 << false << "Must be max 32 characters long";
    // Length is counted in UTF-16 units, not in visible characters: one emoji is two units and
    // meets a minimum of 2.
    QTest::newRow("surrogate pair reaches the minimum") << int(Tr::English) << 2 << 20 << emoji << true << "";
    // 1 + 2 = 3 units, over the maximum of 2 although only two characters are visible.
    QTest::newRow("surrogate pair over the maximum") << int(Tr::English) << 1 << 2 << "a" + emoji << false << "Must be max 2 characters long";
    // The Vietnamese rows pin the fallback: the English wording is expected while that language is
    // set.
    QTest::newRow("Vietnamese shows English") << int(Tr::Vietnamese) << 1 << 32 << "" << false << "Must be at least 1 characters";
    QTest::newRow("Vietnamese too long") << int(Tr::Vietnamese) << 1 << 32 << units33 << false << "Must be max 32 characters long";
    QTest::newRow("German too long") << int(Tr::German) << 1 << 20 << QString(21, QLatin1Char('x')) << false << QString::fromUtf8("Darf höchstens 20 Zeichen lang sein");
    QTest::newRow("Russian too short") << int(Tr::Russian) << 2 << 20 << "x" << false << QString::fromUtf8("Должно быть не менее 2 символов");
    // With a minimum of 0 only the upper limit can fail; "ab" is one unit over it.
    QTest::newRow("Chinese too long") << int(Tr::Chinese) << 0 << 1 << "ab" << false << QString::fromUtf8("最多包含1个字符");
    // clang-format on
}

void tst_AbstractInputValidator::validate()
{
    QFETCH(int, language);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(QString, message);

    // Set before the validator is built, so that both its construction and its check run in the
    // row's language.
    Tr::setDisplayLanguage(static_cast<Tr::LanguageId>(language));
    const AbstractInputValidator validator(minimum, maximum);
    const InputValidationResult result = validator.validate(text);
    QCOMPARE(result.isValid(), valid);
    QCOMPARE(result.message(), message);
    // The text comes back unaltered, also when it was rejected; it is not cut to the maximum.
    QCOMPARE(result.text(), text);
    // Red even when valid: the field decides whether to show it.
    QCOMPARE(result.color(), QStringLiteral("#ff0000"));
}

void tst_AbstractInputValidator::requirements_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("requirement");

    // clang-format off
    QTest::newRow("English") << int(Tr::English) << "Field must be between 1 and 20 characters long";
    QTest::newRow("Vietnamese") << int(Tr::Vietnamese) << "Field must be between 1 and 20 characters long";
    QTest::newRow("French") << int(Tr::French) << QString::fromUtf8("Le champ doit contenir entre 1 et 20 caractères");
    QTest::newRow("Romanian") << int(Tr::Romanian) << QString::fromUtf8("Câmpul trebuie să aibă între 1 și 20 de caractere");
    // clang-format on
}

void tst_AbstractInputValidator::requirements()
{
    QFETCH(int, language);
    QFETCH(QString, requirement);

    Tr::setDisplayLanguage(static_cast<Tr::LanguageId>(language));
    // Both limits must appear in the sentence, in the word order of each language.
    QCOMPARE(AbstractInputValidator(1, 20).requirements(), requirement);
}

void tst_AbstractInputValidator::defaultResultIsNotValid()
{
    // A result nobody filled in must not pass for a successful check, and unlike one from the
    // validator it carries no colour.
    const InputValidationResult result;
    QVERIFY(!result.isValid());
    QVERIFY(result.text().isEmpty());
    QVERIFY(result.message().isEmpty());
    QVERIFY(result.color().isEmpty());
}

TALVORA_TEST_CLASS(tst_AbstractInputValidator)
#include "tst_abstractinputvalidator.moc"
