#include "profile_manager/impl/profilenamefield.h"
#include "profilefixture.h"
#include "qtaux_widgets_base/infobutton.h"
#include "qtaux_widgets_base/mlabel.h"
#include "test_support/testrunner.h"

#include <QTest>

using namespace profile_manager_test;
using profile_manager_impl::ProfileNameField;
using profile_manager_impl::ProfileNameInputValidator;

class tst_ProfileNameValidator : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { Tr::setDisplayLanguage(Tr::English); }
    void validate_data();
    void validate();
    void emptyFieldShowsOnlyTheRequiredMark();
    void informationButtonByMode();
    void renamedProfilesOwnNameIsNoMistake();
};

void tst_ProfileNameValidator::validate_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message"); // Empty: valid.
    const QString spaces = QStringLiteral("Remove extra spaces");
    const QString letters = QStringLiteral("Use English letters, numbers and punctuation");
    const QString slashes = QStringLiteral("Do not use / or \\");
    QTest::newRow("empty") << ""
                           << "Must be at least 1 characters";
    QTest::newRow("leading space") << " a" << spaces;
    QTest::newRow("trailing space") << "a " << spaces;
    QTest::newRow("two inner spaces") << "a  b" << spaces;
    QTest::newRow("accented letter") << QStringLiteral("caf\u00e9") << letters;
    QTest::newRow("tab") << "a\tb" << letters;
    QTest::newRow("emoji") << QStringLiteral("a\U0001F600") << letters;
    QTest::newRow("delete character") << "a\x7f" << letters;
    QTest::newRow("33 characters") << QString(33, QLatin1Char('x')) << "Must be max 32 characters long";
    QTest::newRow("32 characters") << QString(32, QLatin1Char('x')) << "";
    QTest::newRow("existing in another case") << "P1"
                                              << "This profile name is already in use";
    QTest::newRow("slash") << "a/b" << slashes;
    QTest::newRow("backslash") << "a\\b" << slashes;
    QTest::newRow("non-English before slash") << QStringLiteral("\u00e9/") << letters;
    QTest::newRow("slash before spaces") << " a/b" << slashes;
    QTest::newRow("capitals, digits, inner space, punctuation") << "Sales Team 2 (R&D) <x>!"
                                                                << "";
}

void tst_ProfileNameValidator::validate()
{
    QFETCH(QString, text);
    QFETCH(QString, message);
    ProfileFixture f;
    const ProfileNameInputValidator validator(nullptr);
    const InputValidationResult result = validator.validate(text);
    QCOMPARE(result.isValid(), message.isEmpty());
    QCOMPARE(result.message(), message);
    QCOMPARE(result.text(), text);
    if (!result.isValid())
        QCOMPARE(result.color(), QStringLiteral("#ff0000"));
}

void tst_ProfileNameValidator::emptyFieldShowsOnlyTheRequiredMark()
{
    ProfileFixture f;
    QWidget host;
    auto* field = new ProfileNameField(ProfileNameField::Create, &f.needs, &host);
    field->setText(QStringLiteral("x"));
    field->setText(QString());
    QVERIFY(field->overlay()->isAsteriskDrawn());
    QVERIFY(field->overlay()->supportBar()->supportingText().isEmpty());
    QVERIFY(!field->isTextValid());
}

void tst_ProfileNameValidator::informationButtonByMode()
{
    ProfileFixture f;
    QWidget host;
    auto* create = new ProfileNameField(ProfileNameField::Create, &f.needs, &host);
    auto* rename = new ProfileNameField(ProfileNameField::Rename, &f.needs, &host);
    QCOMPARE(create->infoButton()->text(), f.needs.createProfileDescription());
    QCOMPARE(rename->infoButton()->text(),
        QStringLiteral("The profile name must be unique, between 1 and 32 characters long, and contain only lowercase English letters, "
                       "numbers, and the characters - and _"));
    QCOMPARE(create->label()->text(), QStringLiteral("Profile name"));
}

void tst_ProfileNameValidator::renamedProfilesOwnNameIsNoMistake()
{
    ProfileFixture f({ QStringLiteral("p1"), QStringLiteral("q") });
    QWidget host;
    auto* field = new ProfileNameField(ProfileNameField::Rename, &f.needs, &host);
    field->setUnchangedName(QStringLiteral("p1"));
    QCOMPARE(field->text(), QStringLiteral("p1"));
    // Nothing to rename yet, and nothing to mend: no message and no red ring.
    QVERIFY(!field->isTextValid());
    QVERIFY(field->overlay()->supportBar()->supportingText().isEmpty());
    QVERIFY(!field->overlay()->ringColor().isValid());
    // Another profile's name is still in use.
    field->setText(QStringLiteral("Q"));
    QVERIFY(!field->isTextValid());
    QCOMPARE(field->overlay()->supportBar()->supportingText(), QStringLiteral("This profile name is already in use"));
    QVERIFY(field->overlay()->ringColor().isValid());
}

TALVORA_TEST_CLASS(tst_ProfileNameValidator)

#include "tst_profilenamevalidator.moc"
