/*
 * Compares the first three draws of JavaRandom with fixed reference numbers for several seeds, and
 * checks that reseeding starts the sequence over.
 */
#include "qtaux_core_middle/javarandom.h"
#include "test_support/testrunner.h"

#include <QTest>

class tst_JavaRandom : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void firstDraws_data();
    void firstDraws();
    void setSeedRestartsTheSequence();
};

void tst_JavaRandom::firstDraws_data()
{
    QTest::addColumn<qint64>("seed");
    QTest::addColumn<QList<int>>("draws");

    // The draws of the reference generator for these seeds.
    QTest::newRow("0") << qint64(0) << QList<int> { -1155484576, -723955400, 1033096058 };
    QTest::newRow("negative") << qint64(-1) << QList<int> { 1155099827, 1887904451, 52699159 };
    // 2^48 has its low 48 bits clear, so it must give the draws of seed 0: higher seed bits have
    // no effect.
    QTest::newRow("above 48 bits") << (qint64(1) << 48) << QList<int> { -1155484576, -723955400, 1033096058 };
}

void tst_JavaRandom::firstDraws()
{
    QFETCH(qint64, seed);
    QFETCH(QList<int>, draws);

    JavaRandom random(seed);
    QList<int> drawn;
    for (qsizetype i = 0; i < draws.size(); ++i)
        drawn.append(random.nextInt32());
    QCOMPARE(drawn, draws);
}

void tst_JavaRandom::setSeedRestartsTheSequence()
{
    JavaRandom a(42);
    JavaRandom b(7);
    const int first = a.nextInt32();
    // Moves a two draws on, while b starts from another seed; after setSeed(42) neither history
    // may show.
    a.nextInt32();
    a.setSeed(42);
    b.setSeed(42);
    QCOMPARE(a.nextInt32(), first);
    QCOMPARE(b.nextInt32(), first);
    QCOMPARE(a.nextInt32(), b.nextInt32());
}

TALVORA_TEST_CLASS(tst_JavaRandom)
#include "tst_javarandom.moc"
