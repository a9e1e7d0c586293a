/*
 * Exercises the Opts settings tree and its OptsChildren container in memory, with no settings file
 * involved. Values go in through the typed put methods or through treeOf, which builds a tree from
 * "path=value" texts; they come out through the getters, toJson, or entriesOf, which flattens a
 * tree to comparable lines. Where a stored text cannot be parsed, a test checks both the default
 * returned and the exact critical line logged, collected by CriticalLines. Each test builds its
 * own trees, so the tests can run in any order.
 */
#include "application_config_core/opts.h"
#include "application_config_core/optschildren.h"
#include "optstesthelpers.h"
#include "test_support/testrunner.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <climits>
#include <utility>

using opts_test::CriticalLines;
using opts_test::entriesOf;
using opts_test::treeOf;

namespace {

// Builds the line getInt32 logs for unusable text. The comparison is exact, so the doubled blanks
// around qint32 and the blank before the full stop matter. The two-argument arg() fills %1 and %2
// in one pass, so a percent sign in the text is not taken for a marker; the default then fills %3.
QString int32Critical(const QString& text, const QString& key, int defaultValue)
{
    return QStringLiteral("Cannot parse string \"%1\" as  qint32  (found by name \"%2\" ); Default value will be returned: %3 .")
        .arg(text, key)
        .arg(defaultValue);
}

// Unlike the integer message, this one names neither key nor default, so "yes" read with default
// true and with default false gives the same line.
QString boolCritical(const QString& text)
{
    return QStringLiteral("Invalid strValue: \"%1\" ; TRUE or FALSE expected.").arg(text);
}

// Malformed text gives an empty object rather than an error, so a typing slip in an expected text
// shows up as a failed comparison with a non-empty result.
QJsonObject jsonOf(const char* text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

} // namespace

// Qt Test runs the private slots as tests; a slot ending in _data supplies the rows for the slot
// of the same name without that ending. The class has no fields, so nothing carries over between
// tests or rows.
class tst_Opts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keyWithSlashesNestsChildren();
    void readingThroughAMissingChildCreatesNothing();
    void sameKeyTwiceKeepsFirstPosition();
    void typedValuesHaveTheirStoredForms();
    void getInt32_data();
    void getInt32();
    void getBool_data();
    void getBool();
    void getStringList_data();
    void getStringList();
    void listRewrittenShorterHoldsOnlyNewItems();
    void listKeyIsNotSplitAtSlash();
    void copiesAreDeep();
    void assignmentFromOwnSubtree();
    void getChildGivesCopyOrDefault();
    void clearRemovesValuesAndChildren();
    void toJson_data();
    void toJson();
    void childrenListFindsCreatesAndCopies();
};

// Splits "a/b/c" into the path of children a and b and the value name c, then walks down the
// children to check that each level holds just its own part.
void tst_Opts::keyWithSlashesNestsChildren()
{
    Opts opts;
    opts.putString(QStringLiteral("a/b/c"), QStringLiteral("x"));

    // The full path must not also be kept as a plain value at the root.
    QVERIFY(opts.values().isEmpty());
    QCOMPARE(opts.children().map().keys(), QList<QString>({ "a" }));
    const Opts* a = opts.children().findChild(QStringLiteral("a"));
    QVERIFY(a);
    QVERIFY(a->values().isEmpty());
    QCOMPARE(a->children().map().keys(), QList<QString>({ "b" }));
    const Opts* b = a->children().findChild(QStringLiteral("b"));
    QVERIFY(b);
    QCOMPARE(b->values().keys(), QList<QString>({ "c" }));
    QVERIFY(b->children().isEmpty());

    QString value;
    QVERIFY(opts.getString(QStringLiteral("a/b/c"), &value));
    QCOMPARE(value, QStringLiteral("x"));
    // A second key into the same child reuses it.
    opts.putString(QStringLiteral("a/d"), QStringLiteral("y"));
    QCOMPARE(opts.children().size(), 1);
    // a/d was stored last yet comes first, because entriesOf lists a node's own values before
    // those of its children.
    QCOMPARE(entriesOf(opts), QStringList({ "a/d=y", "a/b/c=x" }));
}

// Reads must not build the path they look for: a lookup through an absent child ends in the
// default and leaves the tree as it was.
void tst_Opts::readingThroughAMissingChildCreatesNothing()
{
    Opts opts;
    opts.putString(QStringLiteral("top"), QStringLiteral("1"));

    QCOMPARE(opts.getString(QStringLiteral("a/x"), QStringLiteral("d")), QStringLiteral("d"));
    QCOMPARE(opts.getInt32(QStringLiteral("a/b/x"), 5), 5);
    QCOMPARE(opts.getStringList(QStringLiteral("a"), { "d" }), QList<QString>({ "d" }));
    // The pointer overload reports a miss by returning false and leaves the target alone, so a
    // caller may preset it. The first miss is an absent child, the second an absent value at the
    // root.
    QString untouched = QStringLiteral("before");
    QVERIFY(!opts.getString(QStringLiteral("a/x"), &untouched));
    QVERIFY(!opts.getString(QStringLiteral("missing"), &untouched));
    QCOMPARE(untouched, QStringLiteral("before"));
    QVERIFY(opts.children().isEmpty());
}

// Overwriting k1 changes its text but not its place ahead of k2. K1 becomes a third entry, since
// keys are compared with regard to letter case.
void tst_Opts::sameKeyTwiceKeepsFirstPosition()
{
    Opts opts;
    opts.putString(QStringLiteral("k1"), QStringLiteral("first"));
    opts.putString(QStringLiteral("k2"), QStringLiteral("v"));
    opts.putString(QStringLiteral("k1"), QStringLiteral("second"));
    opts.putString(QStringLiteral("K1"), QStringLiteral("other case"));

    QCOMPARE(entriesOf(opts), QStringList({ "k1=second", "k2=v", "K1=other case" }));
}

// Pins the texts that the typed put methods store, since these are what ends up in a settings
// file, and then reads them back through the typed getters.
void tst_Opts::typedValuesHaveTheirStoredForms()
{
    Opts opts;
    opts.putInt32(QStringLiteral("negative"), -5);
    opts.putInt32(QStringLiteral("min"), INT_MIN);
    // Nine thousand million does not fit in 32 bits, so a put that narrowed the number would store
    // a different text here.
    opts.putInt64(QStringLiteral("wide"), Q_INT64_C(9000000000));
    opts.putInt64(QStringLiteral("narrow"), 5);
    opts.putBool(QStringLiteral("on"), true);
    opts.putBool(QStringLiteral("off"), false);
    opts.putStringList(QStringLiteral("list"), { "x", "y" });

    // Booleans are stored in capitals. A list becomes a child named after its key, holding the
    // item count under Size and then the items under 0, 1 and so on.
    QCOMPARE(entriesOf(opts),
        QStringList({ "negative=-5", "min=-2147483648", "wide=9000000000", "narrow=5", "on=TRUE", "off=FALSE", "list/Size=2", "list/0=x",
            "list/1=y" }));

    // Set up before the reads so that the last check can show that no value was merely replaced by
    // a default with a logged complaint.
    CriticalLines critical;
    QCOMPARE(opts.getInt32(QStringLiteral("negative"), 0), -5);
    QCOMPARE(opts.getInt32(QStringLiteral("min"), 0), INT_MIN);
    QCOMPARE(opts.getInt32(QStringLiteral("narrow"), 0), 5);
    QCOMPARE(opts.getBool(QStringLiteral("on"), false), true);
    QCOMPARE(opts.getBool(QStringLiteral("off"), true), false);
    QCOMPARE(opts.getStringList(QStringLiteral("list"), QList<QString>()), QList<QString>({ "x", "y" }));
    QCOMPARE(critical.lines(), QStringList());
}

// The stored column tells an absent key from a present but empty text: the first gives the default
// silently, the second gives it with a critical line. Defaults differ from the number in the text,
// so a default cannot pass for a parsed value.
void tst_Opts::getInt32_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("defaultValue");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QStringList>("criticalLines");

    QTest::newRow("missing key") << "k" << false << "" << 7 << 7 << QStringList();
    QTest::newRow("digits") << "k" << true << "42" << 7 << 42 << QStringList();
    // Blanks, tabs and line ends around the digits are tolerated, whereas the letter in "42a"
    // rejects the whole text instead of yielding 42.
    QTest::newRow("blanks around") << "k" << true << " \t42 \n" << 7 << 42 << QStringList();
    QTest::newRow("negative") << "k" << true << "-13" << 7 << -13 << QStringList();
    QTest::newRow("largest") << "k" << true << "2147483647" << 7 << 2147483647 << QStringList();
    QTest::newRow("in a child") << "a/b" << true << "12" << 7 << 12 << QStringList();
    QTest::newRow("letter after") << "k" << true << "42a" << 7 << 7
                                  << QStringList(int32Critical(QStringLiteral("42a"), QStringLiteral("k"), 7));
    // One above the largest 32-bit value, 2147483647, which the row "largest" accepts. It must
    // neither wrap round nor be clamped, so the default -1 comes back.
    QTest::newRow("too large for 32 bits") << "k" << true << "2147483648" << -1 << -1
                                           << QStringList(int32Critical(QStringLiteral("2147483648"), QStringLiteral("k"), -1));
    // Parsing is decimal: the result is the default 3, not 16 and not the leading 0.
    QTest::newRow("hexadecimal") << "k" << true << "0x10" << 3 << 3
                                 << QStringList(int32Critical(QStringLiteral("0x10"), QStringLiteral("k"), 3));
    QTest::newRow("empty text") << "k" << true << "" << 3 << 3 << QStringList(int32Critical(QString(), QStringLiteral("k"), 3));
    // The message must name the whole key "a/b" as the caller gave it, not the last part "b" under
    // which the child holds the value.
    QTest::newRow("bad text in a child") << "a/b" << true << "TRUE" << 0 << 0
                                         << QStringList(int32Critical(QStringLiteral("TRUE"), QStringLiteral("a/b"), 0));
}

void tst_Opts::getInt32()
{
    QFETCH(QString, key);
    QFETCH(bool, stored);
    QFETCH(QString, text);
    QFETCH(int, defaultValue);
    QFETCH(int, expected);
    QFETCH(QStringList, criticalLines);

    Opts opts;
    // Presence is decided by the flag and not by the text, because an empty text is itself a value
    // that can be stored.
    if (stored)
        opts.putString(key, text);

    CriticalLines critical;
    QCOMPARE(opts.getInt32(key, defaultValue), expected);
    QCOMPARE(critical.lines(), criticalLines);
}

// In the rows with TRUE or FALSE in some letter case the default is the opposite of the expected
// result, so returning the default would fail them.
void tst_Opts::getBool_data()
{
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("defaultValue");
    QTest::addColumn<bool>("expected");
    QTest::addColumn<QStringList>("criticalLines");

    QTest::newRow("missing, default true") << false << "" << true << true << QStringList();
    QTest::newRow("missing, default false") << false << "" << false << false << QStringList();
    QTest::newRow("TRUE") << true << "TRUE" << false << true << QStringList();
    QTest::newRow("FALSE") << true << "FALSE" << true << false << QStringList();
    QTest::newRow("leading blank") << true << " true" << false << true << QStringList();
    QTest::newRow("mixed case") << true << "True" << false << true << QStringList();
    QTest::newRow("mixed case false with newline") << true << "fAlSe\n" << true << false << QStringList();
    // A rejected text gives back whichever default was passed, hence one row for each default.
    QTest::newRow("yes, default true") << true << "yes" << true << true << QStringList(boolCritical(QStringLiteral("yes")));
    QTest::newRow("yes, default false") << true << "yes" << false << false << QStringList(boolCritical(QStringLiteral("yes")));
    // Digits are not accepted as booleans: "1" yields the default false and a critical line.
    QTest::newRow("digit one") << true << "1" << false << false << QStringList(boolCritical(QStringLiteral("1")));
    QTest::newRow("empty text") << true << "" << true << true << QStringList(boolCritical(QString()));
}

void tst_Opts::getBool()
{
    QFETCH(bool, stored);
    QFETCH(QString, text);
    QFETCH(bool, defaultValue);
    QFETCH(bool, expected);
    QFETCH(QStringList, criticalLines);

    Opts opts;
    if (stored)
        opts.putString(QStringLiteral("m_bFlag"), text);

    CriticalLines critical;
    QCOMPARE(opts.getBool(QStringLiteral("m_bFlag"), defaultValue), expected);
    QCOMPARE(critical.lines(), criticalLines);
}

// Each tree is written out as raw entries, which allows stored lists that putStringList would not
// produce, such as one with a missing item or a wrong size.
void tst_Opts::getStringList_data()
{
    QTest::addColumn<QStringList>("tree");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("criticalLines");

    QTest::newRow("three items") << QStringList({ "list/Size=3", "list/0=a", "list/1=b", "list/2=c" }) << true
                                 << QStringList({ "a", "b", "c" }) << QStringList();
    QTest::newRow("no child") << QStringList({ "other/Size=1", "other/0=a" }) << false << QStringList() << QStringList();
    // A list lives in a child of its key, so a plain value under the same key does not count as
    // one.
    QTest::newRow("plain value of that key") << QStringList({ "list=a" }) << false << QStringList() << QStringList();
    // Size decides, not the items present: with Size=0 the list is found and empty, and the stray
    // item 0 is ignored.
    QTest::newRow("size zero is an empty list") << QStringList({ "list/Size=0", "list/0=a" }) << true << QStringList() << QStringList();
    // A size of -2 counts as found with no items, while -1 below means no list at all.
    QTest::newRow("negative size other than -1") << QStringList({ "list/Size=-2" }) << true << QStringList() << QStringList();
    // -1 is also the default used when Size is read, so a stored -1 cannot be told from a missing
    // Size.
    QTest::newRow("size -1") << QStringList({ "list/Size=-1", "list/0=a" }) << false << QStringList() << QStringList();
    QTest::newRow("size missing") << QStringList({ "list/0=a" }) << false << QStringList() << QStringList();
    QTest::newRow("size in other letter case") << QStringList({ "list/size=1", "list/0=a" }) << false << QStringList() << QStringList();
    // Item 1 is absent from a list of three, and the whole read fails; the items a and c are not
    // returned as a partial list.
    QTest::newRow("middle item missing") << QStringList({ "list/Size=3", "list/0=a", "list/2=c" }) << false << QStringList()
                                         << QStringList();
    QTest::newRow("size with blanks") << QStringList({ "list/Size= 2 ", "list/0=a", "list/1=b" }) << true << QStringList({ "a", "b" })
                                      << QStringList();
    QTest::newRow("items beyond size ignored") << QStringList({ "list/Size=1", "list/0=a", "list/1=b" }) << true << QStringList({ "a" })
                                               << QStringList();
    QTest::newRow("empty items") << QStringList({ "list/Size=2", "list/0=", "list/1=" }) << true << QStringList({ "", "" })
                                 << QStringList();
    // Size is read on the child itself, so the message names "Size" without "list/". The failed
    // parse gives -1, which then counts as no list.
    QTest::newRow("size not a number") << QStringList({ "list/Size=three", "list/0=a" }) << false << QStringList()
                                       << QStringList(int32Critical(QStringLiteral("three"), QStringLiteral("Size"), -1));
}

void tst_Opts::getStringList()
{
    QFETCH(QStringList, tree);
    QFETCH(bool, found);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, criticalLines);

    const Opts opts = treeOf(tree);
    const QList<QString> sentinel({ "default" });

    CriticalLines critical;
    // Starts with the sentinel so that the comparison below also shows that a failed read leaves
    // the caller's list unchanged.
    QList<QString> list = sentinel;
    QCOMPARE(opts.getStringList(QStringLiteral("list"), &list), found);
    QCOMPARE(list, found ? expected : sentinel);
    QCOMPARE(opts.getStringList(QStringLiteral("list"), sentinel), found ? expected : sentinel);
    // Read twice, so each failure is logged twice.
    QCOMPARE(critical.lines(), criticalLines + criticalLines);
}

// Reading the list back would not reveal leftovers, since Size=1 hides items 1 and 2. The second
// comparison looks at the raw entries to show that they are gone.
void tst_Opts::listRewrittenShorterHoldsOnlyNewItems()
{
    Opts opts;
    opts.putStringList(QStringLiteral("m_list"), { "a", "b", "c" });
    opts.putStringList(QStringLiteral("m_list"), { "z" });

    QCOMPARE(opts.getStringList(QStringLiteral("m_list"), QList<QString>()), QList<QString>({ "z" }));
    QCOMPARE(entriesOf(opts), QStringList({ "m_list/Size=1", "m_list/0=z" }));
}

// putString would turn "a/b" into child a with value b. The list methods instead take the key as
// the name of a single child, slash included, and the getter must agree with the setter on this.
void tst_Opts::listKeyIsNotSplitAtSlash()
{
    Opts opts;
    opts.putStringList(QStringLiteral("a/b"), { "x" });

    QCOMPARE(opts.children().map().keys(), QList<QString>({ "a/b" }));
    QCOMPARE(opts.getStringList(QStringLiteral("a/b"), QList<QString>()), QList<QString>({ "x" }));
    QVERIFY(!opts.children().findChild(QStringLiteral("a")));
}

// Changes a copy at several depths and checks the original against a snapshot taken beforehand; a
// child shared between the two would show the change.
void tst_Opts::copiesAreDeep()
{
    Opts original = treeOf({ "m_top=1", "a/m_x=1", "a/deep/m_y=2", "b/m_z=3" });
    const QStringList originalEntries = entriesOf(original);

    Opts copy(original);
    QCOMPARE(entriesOf(copy), originalEntries);
    QVERIFY(copy.children().findChild(QStringLiteral("a")) != original.children().findChild(QStringLiteral("a")));
    copy.putString(QStringLiteral("a/deep/m_y"), QStringLiteral("changed"));
    copy.getOrCreateChild(QStringLiteral("new"))->putString(QStringLiteral("k"), QStringLiteral("v"));
    QCOMPARE(entriesOf(original), originalEntries);

    // Starts with entries of its own, which the assignment must drop rather than merge with the
    // new ones.
    Opts assigned = treeOf({ "m_old=1", "old/m_x=1" });
    assigned = original;
    QCOMPARE(entriesOf(assigned), originalEntries);
    assigned.getOrCreateChild(QStringLiteral("b"))->clear();
    QCOMPARE(entriesOf(original), originalEntries);
}

void tst_Opts::assignmentFromOwnSubtree()
{
    // Assigning a tree from itself or from one of its own children must copy
    // before the old children go.
    Opts tree = treeOf({ "m_top=1", "a/m_x=1", "a/deep/m_y=2" });
    const QStringList before = entriesOf(tree);
    Opts& same = tree;
    // Source and target are the same object, so clearing the target before copying would lose
    // everything.
    tree = same;
    QCOMPARE(entriesOf(tree), before);

    // The source lives inside the target. Its content moves up one level: a/m_x becomes m_x,
    // a/deep/m_y becomes deep/m_y, and m_top disappears.
    tree = *tree.getOrCreateChild(QStringLiteral("a"));
    QCOMPARE(entriesOf(tree), QStringList({ "m_x=1", "deep/m_y=2" }));

    // The same for move assignment: the content of deep must be taken out before the children that
    // hold it are destroyed.
    tree = std::move(*tree.getOrCreateChild(QStringLiteral("deep")));
    QCOMPARE(entriesOf(tree), QStringList({ "m_y=2" }));
}

// Contrasts getChild, which returns an independent copy or the fallback, with getOrCreateChild,
// which returns a pointer to the child inside the tree.
void tst_Opts::getChildGivesCopyOrDefault()
{
    Opts opts = treeOf({ "a/m_x=1" });
    const Opts fallback = treeOf({ "m_default=d" });

    Opts child = opts.getChild(QStringLiteral("a"), fallback);
    QCOMPARE(entriesOf(child), QStringList({ "m_x=1" }));
    child.putString(QStringLiteral("m_x"), QStringLiteral("changed"));
    QCOMPARE(opts.getString(QStringLiteral("a/m_x"), QString()), QStringLiteral("1"));

    // Asking for a missing child returns the fallback's content without adding a child of that
    // name.
    QCOMPARE(entriesOf(opts.getChild(QStringLiteral("missing"), fallback)), QStringList({ "m_default=d" }));
    QVERIFY(!opts.children().findChild(QStringLiteral("missing")));

    Opts* created = opts.getOrCreateChild(QStringLiteral("b"));
    QCOMPARE(opts.getOrCreateChild(QStringLiteral("b")), created);
    // Changes made through this pointer reach the tree, as it is the same object that findChild
    // returns.
    QCOMPARE(opts.getOrCreateChild(QStringLiteral("a")), opts.children().findChild(QStringLiteral("a")));
    QCOMPARE(opts.children().map().keys(), QList<QString>({ "a", "b" }));
}

void tst_Opts::clearRemovesValuesAndChildren()
{
    Opts opts = treeOf({ "m_x=1", "a/m_y=2" });
    QVERIFY(!opts.isEmpty());
    opts.clear();
    QVERIFY(opts.isEmpty());
    QVERIFY(opts.values().isEmpty());
    QVERIFY(opts.children().isEmpty());
    QCOMPARE(opts.getString(QStringLiteral("a/m_y"), QStringLiteral("gone")), QStringLiteral("gone"));
}

// Expected objects are written as JSON text. The order of names in them does not matter, since
// QJsonObject compares by name and value.
void tst_Opts::toJson_data()
{
    QTest::addColumn<Opts>("tree");
    QTest::addColumn<QJsonObject>("expected");

    QTest::newRow("empty tree") << Opts() << QJsonObject();
    // Entries are left out by key name, not by value: m_bRememberPassword holds a mere flag and is
    // dropped as well.
    QTest::newRow("login section") << treeOf({ "m_szCompanyLogin=acme", "m_szOperatorPassword=secret", "m_bRememberPassword=TRUE" })
                                   << jsonOf(R"({"m_szCompanyLogin":"acme"})");
    // The key must contain the full word, in any letter case; "pass" and "word" on their own stay.
    QTest::newRow("any letter case") << treeOf({ "PASSWORD=1", "myPassWord=2", "pass=3", "word=4" })
                                     << jsonOf(R"({"pass":"3","word":"4"})");
    // The name check applies inside children too: a/userPassword is dropped while its neighbour
    // a/m_y stays.
    QTest::newRow("nested children") << treeOf({ "m_top=1", "a/b/c=x", "a/userPassword=s", "a/m_y=y" })
                                     << jsonOf(R"({"m_top":"1","a":{"m_y":"y","b":{"c":"x"}}})");
    QTest::newRow("list") << [] {
        Opts opts;
        opts.putStringList(QStringLiteral("m_list"), { "x", "y" });
        return opts;
    }() << jsonOf(R"({"m_list":{"Size":"2","0":"x","1":"y"}})");
    // A JSON object has one entry per name, so where a value and a child are both called a, the
    // child wins.
    QTest::newRow("child replaces value of its name") << treeOf({ "a=v", "a/b=x" }) << jsonOf(R"({"a":{"b":"x"}})");
    // A matching child name drops the whole child, including Size and 0, whose own names would not
    // match.
    QTest::newRow("child under a password key")
        << treeOf({ "m_passwordHistory/Size=1", "m_passwordHistory/0=old", "m_k=v" }) << jsonOf(R"({"m_k":"v"})");
}

void tst_Opts::toJson()
{
    QFETCH(Opts, tree);
    QFETCH(QJsonObject, expected);

    QCOMPARE(tree.toJson(), expected);
}

// Tests the container by itself: lookup, creation in insertion order, deep assignment, merging
// into JSON and deletion.
void tst_Opts::childrenListFindsCreatesAndCopies()
{
    OptsChildren children;
    QVERIFY(!children.findChild(QStringLiteral("a")));
    Opts* b = children.getOrCreateChild(QStringLiteral("b"));
    Opts* a = children.getOrCreateChild(QStringLiteral("a"));
    // Adding a must not move b: the pointer handed out earlier has to stay valid, and it is used
    // again further down.
    QCOMPARE(children.getOrCreateChild(QStringLiteral("b")), b);
    QCOMPARE(children.findChild(QStringLiteral("a")), a);
    QVERIFY(!children.findChild(QStringLiteral("A")));
    QCOMPARE(children.map().keys(), QList<QString>({ "b", "a" }));
    b->putString(QStringLiteral("k"), QStringLiteral("1"));

    OptsChildren assigned;
    assigned.getOrCreateChild(QStringLiteral("old"));
    assigned = children;
    QCOMPARE(assigned.map().keys(), QList<QString>({ "b", "a" }));
    QVERIFY(assigned.findChild(QStringLiteral("b")) != b);
    QCOMPARE(assigned.findChild(QStringLiteral("b"))->getString(QStringLiteral("k"), QString()), QStringLiteral("1"));
    // Changed after the assignment, so the copy must still answer "1".
    b->putString(QStringLiteral("k"), QStringLiteral("2"));
    QCOMPARE(assigned.findChild(QStringLiteral("b"))->getString(QStringLiteral("k"), QString()), QStringLiteral("1"));

    // Serializing merges into the given object: b is replaced by the child, a is added as an empty
    // object, and kept stays as it was.
    QJsonObject json { { "b", "a value the child replaces" }, { "kept", "1" } };
    assigned.serializeIntoJson(&json);
    QCOMPARE(json, jsonOf(R"({"b":{"k":"1"},"a":{},"kept":"1"})"));

    assigned.deleteAll();
    QVERIFY(assigned.isEmpty());
    QVERIFY(!assigned.findChild(QStringLiteral("b")));
    // Deleting the copy's children must leave the two of the source in place.
    QCOMPARE(children.size(), 2);
}

TALVORA_TEST_CLASS(tst_Opts)

#include "tst_opts.moc"
