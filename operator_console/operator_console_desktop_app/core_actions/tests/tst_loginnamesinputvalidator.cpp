/*
 * Feeds sample names to the login name validator and compares the four parts of its result:
 * validity, corrected text, message and colour. The table covers both length limits and the kinds
 * of character that are refused, and a separate test fixes the wording of the requirements.
 */
#include "core_actions/src/impl/loginnamesinputvalidator.h"
#include "test_support/testrunner.h"

#include <QTest>

using core_actions_impl::LoginNamesInputValidator;

class tst_LoginNamesInputValidator : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void validate_data();
    void validate();
    void requirementsNameTheLimits();
};

void tst_LoginNamesInputValidator::validate_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("validated");
    QTest::addColumn<QString>("message");

    const QString characters = QStringLiteral("Use only Latin letters and numbers, '_' or '-'.");
    QTest::newRow("letters, digits, hyphen, underscore") << "Acme_01-x" << true << "acme_01-x" << "";
    QTest::newRow("one character") << "a" << true << "a" << "";
    QTest::newRow("twenty characters") << QString(20, QLatin1Char('b')) << true << QString(20, QLatin1Char('b')) << "";
    QTest::newRow("blank inside") << "ab c" << false << "abc" << characters;
    // The blank, the dot and the exclamation mark are all dropped, leaving "abc", yet the message
    // appears once and not three times.
    QTest::newRow("several bad characters, one message") << "a b.c!" << false << "abc" << characters;
    QTest::newRow("blanks around") << " acme " << false << "acme" << characters;
    QTest::newRow("letter outside Latin") << QStringLiteral("acmé") << false << "acm" << characters;
    // Nothing is left after the correction, but the message is still about characters; the minimum
    // length message is expected just for input that was empty from the start.
    QTest::newRow("Cyrillic") << QStringLiteral("фирма") << false << "" << characters;
    QTest::newRow("empty") << "" << false << "" << "Must be at least 1 characters";
    // The expected text is the first 20 characters, still in capitals, while the valid "Acme_01-x"
    // in the first row is expected in lower case.
    QTest::newRow("25 characters") << QString(25, QLatin1Char('C')) << false << QString(20, QLatin1Char('C')) << "Must be max 20 characters long";
}

void tst_LoginNamesInputValidator::validate()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(QString, validated);
    QFETCH(QString, message);

    const LoginNamesInputValidator validator(nullptr);
    const InputValidationResult result = validator.validate(text);
    QCOMPARE(result.isValid(), valid);
    QCOMPARE(result.text(), validated);
    QCOMPARE(result.message(), message);
    // The colour is the same for valid and invalid input, so a caller can't tell the two apart by
    // it.
    QCOMPARE(result.color(), QStringLiteral("#ff0000"));
}

void tst_LoginNamesInputValidator::requirementsNameTheLimits()
{
    QCOMPARE(LoginNamesInputValidator(nullptr).requirements(),
        QStringLiteral("Names in login credentials must be unique, from 1 to 20 characters long, contain only Latin letters and numbers, "
                       "'_' or '-'."));
}

TALVORA_TEST_CLASS(tst_LoginNamesInputValidator)

#include "tst_loginnamesinputvalidator.moc"
