/*
 * Pins the text form in which PasswordEncryptor stores passwords. Fixed stored texts must decode
 * to known passwords, and encoding those passwords must give the same texts again. Other tests
 * send unusual passwords through both directions and check that malformed input decodes to a null
 * string.
 */
#include "qtaux_core_middle/passwordencryptor.h"
#include "test_support/testrunner.h"

#include <QTest>

class tst_PasswordEncryptor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void storedValuesOfEarlierVersionsReadBack_data();
    void storedValuesOfEarlierVersionsReadBack();
    void roundTrip_data();
    void roundTrip();
    void textNotInTheScrambledFormGivesNull_data();
    void textNotInTheScrambledFormGivesNull();
};

void tst_PasswordEncryptor::storedValuesOfEarlierVersionsReadBack_data()
{
    QTest::addColumn<QString>("scrambled");
    QTest::addColumn<QString>("password");

    // Fixed texts: a change of the format's constants would make every stored
    // value unreadable, and shows here first.
    QTest::newRow("one letter") << QStringLiteral("pp2") << QStringLiteral("a");
    QTest::newRow("word") << QStringLiteral("mv0503ix5q160j95t7") << QStringLiteral("secret");
    QTest::newRow("Cyrillic") << QStringLiteral("ym13fu2c6132x2z613bg13") << QStringLiteral("Пароль");
    // The emoji lies outside the basic plane and takes two UTF-16 units, so the password has four
    // units for three visible characters.
    QTest::newRow("outside the basic plane") << QStringLiteral("o8814js614jt634q2") << QStringLiteral("p€🙂");
    QTest::newRow("upper-case digits") << QStringLiteral("MV0876UJ7M880P25U0") << QStringLiteral("secret");
}

void tst_PasswordEncryptor::storedValuesOfEarlierVersionsReadBack()
{
    QFETCH(QString, scrambled);
    QFETCH(QString, password);

    QCOMPARE(PasswordEncryptor::decryptPassword(scrambled), password);
    // Encoding writes lower-case digits, while decoding accepts both cases. The upper-case row can
    // therefore only be checked in the reading direction.
    if (scrambled == scrambled.toLower())
        QCOMPARE(PasswordEncryptor::encryptPassword(password), scrambled);
}

void tst_PasswordEncryptor::roundTrip_data()
{
    QTest::addColumn<QString>("password");

    QTest::newRow("ascii") << QStringLiteral("Zebra-Clarinet 4711!");
    QTest::newRow("long") << QString(300, QLatin1Char('x'));
    QTest::newRow("highest unit") << QString(QChar(char16_t(0xFFFF)));
    // A string of length 1 that holds U+0000, not an empty string; code that stopped at a
    // terminator would lose it.
    QTest::newRow("nul unit") << QString(QChar(char16_t(0)));
    QTest::newRow("CJK and emoji") << QStringLiteral("密码🙂");
}

void tst_PasswordEncryptor::roundTrip()
{
    QFETCH(QString, password);

    QCOMPARE(PasswordEncryptor::decryptPassword(PasswordEncryptor::encryptPassword(password)), password);
}

void tst_PasswordEncryptor::textNotInTheScrambledFormGivesNull_data()
{
    QTest::addColumn<QString>("scrambled");

    QTest::newRow("empty") << QString();
    QTest::newRow("length not a base-36 digit") << QStringLiteral("pp!");
    QTest::newRow("length digit 0") << QStringLiteral("pp0");
    QTest::newRow("value not base 36") << QStringLiteral("p#2");
    QTest::newRow("second entry broken") << QStringLiteral("mv2532cf2l520g27q!");
    QTest::newRow("value below the offset") << QStringLiteral("11");
    // Four base-36 digits reach 36^4 - 1 = 1679615, far above 65535. The value has to be refused,
    // not cut down to 16 bits.
    QTest::newRow("value beyond a UTF-16 unit") << QStringLiteral("zzzz4");
    QTest::newRow("value beyond 32 bits") << QStringLiteral("zzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzv");
}

void tst_PasswordEncryptor::textNotInTheScrambledFormGivesNull()
{
    QFETCH(QString, scrambled);

    // isNull() is stricter than isEmpty(): an empty but non-null result would fail, so callers can
    // tell a refusal from an empty text.
    QVERIFY(PasswordEncryptor::decryptPassword(scrambled).isNull());
}

TALVORA_TEST_CLASS(tst_PasswordEncryptor)
#include "tst_passwordencryptor.moc"
