/*
 * Checks the weighted draw of LbfMath: weights are appended one by one, then an index is selected
 * in proportion to them. Most rows pass the random number in, which makes the result predictable;
 * the case with nothing to draw from uses the variant that draws its own number.
 */
#include "network_profile/lbfmath.h"

#include "test_support/logcapture.h"
#include "test_support/testrunner.h"

#include <QTest>

#include <limits>

using namespace network_profile_impl;

class tst_LbfMath : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void indexFollowsTheDraw_data();
    void indexFollowsTheDraw();
    void sumDoesNotOverflow();
    void nothingToDrawFromIsLogged_data();
    void nothingToDrawFromIsLogged();
};

// The draw spans the full 32-bit range, and each weight owns a share of it.
void tst_LbfMath::indexFollowsTheDraw_data()
{
    QTest::addColumn<QList<int>>("weights");
    QTest::addColumn<quint32>("random");
    QTest::addColumn<int>("index");

    // A quarter of the 32-bit range. With weights 3 and 1, index 0 owns the draws from 0 to 3 *
    // quarter - 1, and index 1 the rest.
    const quint32 quarter = 1u << 30;
    const quint32 top = std::numeric_limits<quint32>::max();
    QTest::newRow("3:1, lowest draw") << QList<int> { 3, 1 } << 0u << 0;
    QTest::newRow("3:1, just below three quarters") << QList<int> { 3, 1 } << 3 * quarter - 1 << 0;
    QTest::newRow("3:1, three quarters") << QList<int> { 3, 1 } << 3 * quarter << 1;
    QTest::newRow("3:1, highest draw") << QList<int> { 3, 1 } << top << 1;
    QTest::newRow("zero weight is never drawn, lowest") << QList<int> { 0, 5 } << 0u << 1;
    QTest::newRow("zero weight is never drawn, highest") << QList<int> { 5, 0 } << top << 0;
    QTest::newRow("negative weight counts as zero") << QList<int> { -7, 1 } << 0u << 1;
    const int big = std::numeric_limits<int>::max();
    QTest::newRow("sum beyond 32 bits, lowest") << QList<int> { big, big, big } << 0u << 0;
    // Half the range lands at about 1.5 times big, in the middle of the second of three equal
    // weights.
    QTest::newRow("sum beyond 32 bits, middle") << QList<int> { big, big, big } << (top / 2) << 1;
    QTest::newRow("sum beyond 32 bits, highest") << QList<int> { big, big, big } << top << 2;
}

void tst_LbfMath::indexFollowsTheDraw()
{
    QFETCH(QList<int>, weights);
    QFETCH(quint32, random);
    QFETCH(int, index);

    LbfMath math;
    for (int weight : weights)
        math.appendLbf(weight);
    LogCapture log;
    QCOMPARE(math.selectChatWebIndexByLbf(random), index);
    // A valid draw must log nothing, negative and zero weights included.
    QCOMPARE(log.count(), 0);
}

void tst_LbfMath::sumDoesNotOverflow()
{
    LbfMath math;
    for (int i = 0; i < 4; ++i)
        math.appendLbf(std::numeric_limits<int>::max());
    // The sum is 8589934588, so one factor is widened to qint64 before multiplying; in int the
    // expected value itself would overflow.
    QCOMPARE(math.lbfSum(), 4 * qint64(std::numeric_limits<int>::max()));
}

void tst_LbfMath::nothingToDrawFromIsLogged_data()
{
    QTest::addColumn<QList<int>>("weights");
    QTest::addColumn<QString>("critical");

    QTest::newRow("empty") << QList<int>() << "m_lbfList.isEmpty(). Must never enter here.";
    QTest::newRow("all zero") << QList<int> { 0, 0 } << "Must never enter here.";
}

// With no positive weight the result is 0 plus a critical line. For the empty list 0 is not a
// valid index, so callers must check beforehand.
void tst_LbfMath::nothingToDrawFromIsLogged()
{
    QFETCH(QList<int>, weights);
    QFETCH(QString, critical);

    LbfMath math;
    for (int weight : weights)
        math.appendLbf(weight);
    LogCapture log;
    QCOMPARE(math.selectChatWebIndexByRandomAndLbf(), 0);
    QCOMPARE(log.texts(QtCriticalMsg), QStringList { critical });
}

TALVORA_TEST_CLASS(tst_LbfMath)
#include "tst_lbfmath.moc"
