/*
 * Pins the text form that Args writes and reads, and the typed getters that take items out of it.
 * Most tests come in pairs: a _data slot fills a table, and Qt Test runs the slot of the same name
 * once for each row. argsOf and itemsOf convert between string lists and Args, so rows can state
 * items as plain lists. Failure cases check that the caller's target keeps its value; for loading
 * and for getOrderedMap they also check that the critical log line shows only lengths and counts
 * while a debug line holds the text.
 */
#include "test_support/logcapture.h"
#include "test_support/testrunner.h"

#include "network_core/args.h"

#include <QTest>

using StringPairs = QList<QStringList>;

class tst_Args : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs the private slots in this order. A slot ending in _data is no test of its own:
    // it is called before the slot it is named after.
    void write_data();
    void write();
    void writeNumbers();
    void read_data();
    void read();
    void readFailureKeepsItems_data();
    void readFailureKeepsItems();
    void getBool_data();
    void getBool();
    void numberGettersCheckWidthAndIndex();
    void getOrderedMap_data();
    void getOrderedMap();
    void getInt64Array_data();
    void getInt64Array();
    void toStringShowsItemsUnescaped();
    void toShapeStringShowsNoItem();
};

namespace {

// Items go in one by one through add and are not parsed, so "7 1 .3.a b" stays a single item here.
Args argsOf(const QStringList& items)
{
    Args args;
    for (const QString& item : items)
        args.add(item);
    return args;
}

// A read that fails adds nothing, so it shows up as a shorter list in the comparison and not as an
// empty item.
QStringList itemsOf(const Args& args)
{
    QStringList items;
    for (int i = 0; i < args.count(); ++i) {
        QString item;
        if (args.getString(i, &item))
            items.append(item);
    }
    return items;
}

} // namespace

// The rows fix when an item needs a length prefix: when it is empty or holds a blank, tab, full
// stop, line feed, carriage return or form feed. It is then written as full stop, length, full
// stop, text, so "hello world" becomes ".11.hello world". Other items go plain, with one blank
// between items.
void tst_Args::write_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("argsString");

    QTest::newRow("no items") << QStringList {} << "";
    QTest::newRow("plain tokens") << QStringList { "42", "hello" } << "42 hello";
    QTest::newRow("blank") << QStringList { "42", "hello world" } << "42 .11.hello world";
    // Written plain, an empty item would vanish between the blanks; ".0." keeps its place.
    QTest::newRow("empty item") << QStringList { "", "x" } << ".0. x";
    // A full stop would be read as the start of a prefix, so even a short number gets one: ".3."
    // and then "3.5".
    QTest::newRow("full stop in a number") << QStringList { "3.5" } << ".3.3.5";
    QTest::newRow("list") << QStringList { "7", "1", "a b" } << "7 1 .3.a b";
    // An args string can itself be an item: its 10 characters are counted as they stand, inner
    // prefix included, and are not escaped again.
    QTest::newRow("nested args string") << QStringList { "9", "7 1 .3.a b" } << "9 .10.7 1 .3.a b";
    QTest::newRow("only a tab") << QStringList { "\t" } << ".1.\t";
    QTest::newRow("only a full stop") << QStringList { "." } << ".1..";
    QTest::newRow("line feed, carriage return, form feed") << QStringList { "a\nb", "c\rd", "e\ff" } << ".3.a\nb .3.c\rd .3.e\ff";
    QTest::newRow("vertical tab goes plain") << QStringList { "a\vb" } << "a\vb";
    QTest::newRow("non-breaking space goes plain") << QStringList { QString::fromUtf8("a\u00A0b") } << QString::fromUtf8("a\u00A0b");
    QTest::newRow("cyrillic word") << QStringList { QString::fromUtf8("Привет") } << QString::fromUtf8("Привет");
    // The length counts UTF-16 units, not bytes: 6 here, though the text takes 11 bytes in UTF-8.
    QTest::newRow("cyrillic with blank") << QStringList { QString::fromUtf8("да нет") } << QString::fromUtf8(".6.да нет");
    // The emoji is a surrogate pair, so the length is 2 + 1 + 1 = 4.
    QTest::newRow("outside the BMP counts two units")
        << QStringList { QString::fromUtf8("\U0001F600 a") } << QString::fromUtf8(".4.\U0001F600 a");
    QTest::newRow("dots and blanks inside") << QStringList { ". .", "x" } << ".3.. . x";
}

void tst_Args::write()
{
    // QFETCH looks columns up at run time, so names and types here must match those given to
    // addColumn.
    QFETCH(QStringList, items);
    QFETCH(QString, argsString);

    const Args args = argsOf(items);
    QCOMPARE(args.toArgsString(), argsString);

    // The stale item shows that loading replaces the content and does not append to it.
    Args readBack;
    readBack.add(QStringLiteral("stale"));
    QVERIFY(readBack.loadFromArgsString(argsString));
    QCOMPARE(itemsOf(readBack), items);
}

void tst_Args::writeNumbers()
{
    Args args;
    args.add(qint64(-5));
    args.add(qint64(0));
    // The largest 64-bit value must come out digit for digit; on a way through double it would be
    // rounded to 9223372036854775808.
    args.add(std::numeric_limits<qint64>::max());
    QCOMPARE(args.toArgsString(), QStringLiteral("-5 0 9223372036854775807"));
}

// Many of these texts are looser than what toArgsString writes. The reader accepts them all, and
// read() checks that it logs nothing about them.
void tst_Args::read_data()
{
    QTest::addColumn<QString>("argsString");
    QTest::addColumn<QStringList>("items");

    QTest::newRow("empty text") << "" << QStringList {};
    QTest::newRow("only blanks") << "   " << QStringList {};
    QTest::newRow("runs of blanks and a trailing one") << "a  b " << QStringList { "a", "b" };
    // The prefix promises 5 characters and only 2 follow: the item takes what is there, and this
    // is no failure.
    QTest::newRow("prefix longer than the rest") << ".5.ab" << QStringList { "ab" };
    QTest::newRow("empty prefixed item") << ".0." << QStringList { "" };
    // A full stop ends a plain token even without a blank before it, so "ab" is complete when
    // ".2." begins.
    QTest::newRow("token runs into a prefix") << "ab.2.cd" << QStringList { "ab", "cd" };
    // The item ends after its 3 counted characters; the next one may follow without a blank.
    QTest::newRow("text right after an item") << ".3.abcdef" << QStringList { "abc", "def" };
    // Only blanks separate items on reading. A tab stays in its token, although the writer gives
    // an item with a tab a prefix.
    QTest::newRow("tab belongs to a token") << "\ta b\t" << QStringList { "\ta", "b\t" };
    QTest::newRow("prefixed item ending in a blank") << ".2.x y" << QStringList { "x ", "y" };
    // The last item must be counted although no text is left after its prefix.
    QTest::newRow("prefix at the very end") << "a .0." << QStringList { "a", "" };
}

void tst_Args::read()
{
    QFETCH(QString, argsString);
    QFETCH(QStringList, items);

    Args args;
    args.add(QStringLiteral("stale"));
    LogCapture log;
    QVERIFY(args.loadFromArgsString(argsString));
    QCOMPARE(itemsOf(args), items);
    QCOMPARE(log.all().size(), 0);
}

void tst_Args::readFailureKeepsItems_data()
{
    QTest::addColumn<QString>("argsString");
    QTest::addColumn<QString>("criticalLine");
    QTest::addColumn<QString>("debugLine");

    // The critical line names the text by its length only (it may carry a
    // visitor's address); the debug line beside it holds the whole.
    QTest::newRow("missing trailing dot") << ".3abc" << "Missing trailing dot in length prefix of commandString: <5 chars>"
                                          << "Missing trailing dot in length prefix of commandString: .3abc";
    QTest::newRow("missing trailing dot after items") << "a b .5" << "Missing trailing dot in length prefix of commandString: <6 chars>"
                                                      << "Missing trailing dot in length prefix of commandString: a b .5";
    QTest::newRow("length not a number") << ".x.abc" << "Cannot parse string as int32: <1 chars>; commandString: <6 chars>"
                                         << "Cannot parse string as int32: x; commandString: .x.abc";
    // An empty length is an error, unlike ".0.", which is a valid empty item.
    QTest::newRow("empty length") << "..abc" << "Cannot parse string as int32: <0 chars>; commandString: <5 chars>"
                                  << "Cannot parse string as int32: ; commandString: ..abc";
    // The length -3 would parse as a number, but a negative length is refused with the same
    // message.
    QTest::newRow("negative length") << "a .-3.abc" << "Cannot parse string as int32: <2 chars>; commandString: <9 chars>"
                                     << "Cannot parse string as int32: -3; commandString: a .-3.abc";
    // The length is one above the largest 32-bit int, 2147483647.
    QTest::newRow("length beyond 32 bits") << ".2147483648.ab"
                                           << "Cannot parse string as int32: <10 chars>; commandString: <14 chars>"
                                           << "Cannot parse string as int32: 2147483648; commandString: .2147483648.ab";
}

// A failed load must be all or nothing: "a b .5" has two good items before the bad prefix, and
// neither may show up among the items that args held before.
void tst_Args::readFailureKeepsItems()
{
    QFETCH(QString, argsString);
    QFETCH(QString, criticalLine);
    QFETCH(QString, debugLine);

    Args args;
    args.add(QStringLiteral("kept"));
    args.add(QStringLiteral("as well"));
    LogCapture log;
    QVERIFY(!args.loadFromArgsString(argsString));
    QCOMPARE(itemsOf(args), (QStringList { "kept", "as well" }));
    // One failure: the reader stops at the first bad prefix instead of retrying it.
    QCOMPARE(log.texts(QtCriticalMsg), QStringList { criticalLine });
    QCOMPARE(log.texts(QtDebugMsg), QStringList { debugLine });
    QCOMPARE(log.all().size(), 2);
}

// An item is read as a 32-bit integer and any value but 0 is true. In the rows that fail, the
// expected true is only the start value of the variable in getBool().
void tst_Args::getBool_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("expected");

    QTest::newRow("0") << "0" << true << false;
    QTest::newRow("1") << "1" << true << true;
    QTest::newRow("7") << "7" << true << true;
    QTest::newRow("-1") << "-1" << true << true;
    QTest::newRow("true is no number") << "true" << false << true;
    // This is 2 to the power of 32, whose low 32 bits are all 0: cutting it to an int would
    // wrongly succeed with false.
    QTest::newRow("beyond 32 bits") << "4294967296" << false << true;
}

void tst_Args::getBool()
{
    QFETCH(QString, item);
    QFETCH(bool, ok);
    QFETCH(bool, expected);

    const Args args = argsOf({ item });
    bool value = true; // stays true when the getter fails
    QCOMPARE(args.getBool(0, &value), ok);
    QCOMPARE(value, expected);
}

void tst_Args::numberGettersCheckWidthAndIndex()
{
    // The first item is one above the 32-bit range, so getInt32 must refuse it while getInt64
    // takes it.
    const Args args = argsOf({ "2147483648", "2.5", "abc" });

    int int32 = -1;
    QVERIFY(!args.getInt32(0, &int32));
    QCOMPARE(int32, -1);
    qint64 int64 = -1;
    QVERIFY(args.getInt64(0, &int64));
    QCOMPARE(int64, Q_INT64_C(2147483648));

    float number = 0;
    QVERIFY(args.getFloat(1, &number));
    QCOMPARE(number, 2.5f);
    // The target still holds 2.5 from the call before, so the same comparison now shows that a
    // failed read left it alone.
    QVERIFY(!args.getFloat(2, &number));
    QCOMPARE(number, 2.5f);

    QString text = QStringLiteral("untouched");
    // The valid indexes are 0 to 2; -1 and 3 are the nearest ones outside on either side.
    QVERIFY(!args.getString(-1, &text));
    QVERIFY(!args.getString(3, &text));
    QVERIFY(!args.getInt64(3, &int64));
    QCOMPARE(text, QStringLiteral("untouched"));
    QCOMPARE(int64, Q_INT64_C(2147483648));
}

// At the given index stands the number of pairs, followed by key and value in turn. The rows with
// ok false leave the expected list unused, since getOrderedMap() checks the untouched map instead.
void tst_Args::getOrderedMap_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<StringPairs>("expected");

    QTest::newRow("two pairs") << QStringList { "2", "a", "1", "b", "2" } << 0 << true << StringPairs { { "a", "1" }, { "b", "2" } };
    // Reading starts at index 1 with the count "1" and takes one pair; the items before and after
    // it do not matter.
    QTest::newRow("after other items") << QStringList { "x", "1", "k", "v", "tail" } << 1 << true << StringPairs { { "k", "v" } };
    // The second "a" overwrites the value 1 with 3 but keeps the first place.
    QTest::newRow("repeated key keeps its place")
        << QStringList { "3", "a", "1", "b", "2", "a", "3" } << 0 << true << StringPairs { { "a", "3" }, { "b", "2" } };
    QTest::newRow("count 0") << QStringList { "0" } << 0 << true << StringPairs {};
    // A count below zero is read as an empty map and not as a failure.
    QTest::newRow("negative count") << QStringList { "-4" } << 0 << true << StringPairs {};
    // Two pairs need four items after the count, and only three are there.
    QTest::newRow("value missing") << QStringList { "2", "a", "1", "b" } << 0 << false << StringPairs {};
    QTest::newRow("count not a number") << QStringList { "x", "a", "1" } << 0 << false << StringPairs {};
    QTest::newRow("index beyond the list") << QStringList { "1", "a", "1" } << 3 << false << StringPairs {};
    // Twice this count does not fit in 32 bits, so a length check in int arithmetic would
    // overflow. The call has to fail plainly.
    QTest::newRow("huge count") << QStringList { "2147483647", "a", "1" } << 0 << false << StringPairs {};
}

void tst_Args::getOrderedMap()
{
    QFETCH(QStringList, items);
    QFETCH(int, index);
    QFETCH(bool, ok);
    QFETCH(StringPairs, expected);

    const Args args = argsOf(items);
    OrderedMap<QString, QString> map;
    // This entry tells the outcomes apart: success must replace it, since no expected list holds
    // it, and failure must leave it as the only one.
    map.insert(QStringLiteral("before"), QStringLiteral("call"));
    LogCapture log;
    QCOMPARE(args.getOrderedMap(index, &map), ok);

    if (ok) {
        QCOMPARE(log.all().size(), 0);
        // The entries are compared as a list, so their order is checked along with their values.
        StringPairs pairs;
        for (const auto& entry : map.entries())
            pairs.append({ entry.key, entry.value });
        QCOMPARE(pairs, expected);
    } else {
        // The items only at debug: they can be a visitor's address or browser.
        QCOMPARE(log.texts(QtCriticalMsg), QStringList { "Invalid args: " + args.toShapeString() });
        QCOMPARE(log.texts(QtDebugMsg), QStringList { "Invalid args: " + args.toString() });
        QCOMPARE(map.size(), 1);
        QCOMPARE(map.value(QStringLiteral("before")), QStringLiteral("call"));
    }
}

void tst_Args::getInt64Array_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QList<qint64>>("expected");

    QTest::newRow("numbers") << "5,17,-3" << true << QList<qint64> { 5, 17, -3 };
    // This is 2 to the power of 53 plus 1, the first whole number a double cannot hold; a detour
    // through double would give a last digit of 2.
    QTest::newRow("beyond 32 bits") << "9007199254740993" << true << QList<qint64> { Q_INT64_C(9007199254740993) };
    // The expected 99 is what the list held before the call: the 1 read ahead of the bad field
    // must not get into it.
    QTest::newRow("one field not a number") << "1,x,3" << false << QList<qint64> { 99 };
}

void tst_Args::getInt64Array()
{
    QFETCH(QString, item);
    QFETCH(bool, ok);
    QFETCH(QList<qint64>, expected);

    const Args args = argsOf({ item });
    QList<qint64> numbers { 99 };
    QCOMPARE(args.getInt64Array(0, &numbers), ok);
    QCOMPARE(numbers, expected);
}

void tst_Args::toStringShowsItemsUnescaped()
{
    QCOMPARE(argsOf({ "1", "a b" }).toString(), QStringLiteral("Args[1, a b]"));
    QCOMPARE(Args().toString(), QStringLiteral("Args[]"));
    // A huge list is cut for the log, with the count of what is left out.
    const QString huge = argsOf({ QString(5000, u'a'), "b" }).toString();
    // The items joined make 5000 + 2 + 1 = 5003 characters; 4096 are shown, which leaves 907. The
    // closing bracket is not part of the count.
    QCOMPARE(huge, "Args[" + QString(4096, u'a') + "... (907 more characters)]");
}

void tst_Args::toShapeStringShowsNoItem()
{
    QCOMPARE(argsOf({ "192.0.2.7", "", "a b" }).toShapeString(), QStringLiteral("Args(count=3, lengths=[9, 0, 3])"));
    QCOMPARE(Args().toShapeString(), QStringLiteral("Args(count=0, lengths=[])"));
    // A huge list still makes one line of the log's length.
    const QString huge = argsOf(QStringList(2000, QStringLiteral("1"))).toShapeString();
    QVERIFY(huge.startsWith(QLatin1String("Args(count=2000, lengths=[1, 1, ")));
    // 2000 lengths of one digit, joined by a comma and a blank, would take 5998 characters, so the
    // list is cut, and the closing brackets follow the note about the cut.
    QVERIFY(huge.endsWith(QLatin1String(" more characters)])")));
}

// The class with Q_OBJECT is declared in a .cpp file, so the moc output has to be included below
// it.
TALVORA_TEST_CLASS(tst_Args)
#include "tst_args.moc"
