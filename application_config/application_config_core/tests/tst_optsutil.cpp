/*
 * Exercises the static OptsUtil functions that move an Opts tree to and from a QSettings store,
 * and list, read, write and delete keys there. Most tests write through one store on a file in a
 * temporary directory, hand it to reopenFromDisk, and check what a second store parses from a copy
 * of that file. This way the file's escaping is tested and not just QSettings' memory. The last
 * test passes no store and works on the user's default one, so it depends on the environment and
 * removes its own keys.
 */
#include "application_config_core/optsutil.h"
#include "optstesthelpers.h"
#include "test_support/testrunner.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

using application_config_core_impl::OptsUtil;
using opts_test::sortedEntriesOf;
using opts_test::treeOf;

namespace {

// Three levels deep, so tests can place neighbours beside the group at more than one level.
const QString SectionGroup = QStringLiteral("profile/P/section");

// Takes the list by value, so the caller's own stays in its order. Duplicates are kept.
QStringList sorted(QStringList list)
{
    std::sort(list.begin(), list.end());
    return list;
}

// Returns names relative to the group, those in subgroups included: "m_list/0", not the full path.
// endGroup puts the store's prefix back, as callers go on using the same store.
QStringList keysUnder(QSettings* settings, const QString& group)
{
    settings->beginGroup(group);
    const QStringList keys = settings->allKeys();
    settings->endGroup();
    return sorted(keys);
}

Opts withList(const QString& key, const QList<QString>& items)
{
    Opts opts;
    opts.putStringList(key, items);
    return opts;
}

} // namespace

// Qt Test calls init and cleanup around each test and each data row, so every row starts with an
// empty directory of its own.
class tst_OptsUtil : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void treeRoundTripsThroughTheStoreFile_data();
    void treeRoundTripsThroughTheStoreFile();
    void listsAndBooleansReadBackTyped();
    void listRewrittenFromThreeItemsToOne();
    void writeReplacesTheWholeGroup_data();
    void writeReplacesTheWholeGroup();
    void enumKeysGivesEachFirstComponentOnce_data();
    void enumKeysGivesEachFirstComponentOnce();
    void readWriteAndDeleteSingleKeys();
    void defaultStoreIsTheUsersNativeStore();

private:
    // A store on a file of its own; a test hands it in explicitly.
    std::unique_ptr<QSettings> openStore(const QString& fileName = QStringLiteral("store.conf")) const;
    // The store as a fresh reader sees it after parsing the file: a copy of
    // the file, so no in-process cache of the writer can answer.
    std::unique_ptr<QSettings> reopenFromDisk(std::unique_ptr<QSettings> writer);

    // Exists from init to cleanup; openStore needs it to be set. Destroying it removes the
    // directory with the files in it.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Numbers the copies so that their names differ. QFile::copy does not overwrite an existing
    // file, and a repeated name could be answered from QSettings' cache.
    int m_reopenCount = 0;
};

// A failed check here makes Qt Test skip the test function, so no test runs without its directory.
void tst_OptsUtil::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// The stores are local to the test function and are closed by the time this runs, so none writes
// into a directory already removed.
void tst_OptsUtil::cleanup()
{
    m_dir.reset();
}

// The INI format is named explicitly so that the same file syntax is tested whatever the
// platform's native format.
std::unique_ptr<QSettings> tst_OptsUtil::openStore(const QString& fileName) const
{
    return std::make_unique<QSettings>(m_dir->filePath(fileName), QSettings::IniFormat);
}

// Takes the writer over, so a caller cannot go on using it by mistake. Returns null if the copy
// fails, which callers must check before use.
std::unique_ptr<QSettings> tst_OptsUtil::reopenFromDisk(std::unique_ptr<QSettings> writer)
{
    // Pending changes must reach the file before it is copied, and the file name has to be fetched
    // before the writer is destroyed.
    writer->sync();
    const QString written = writer->fileName();
    writer.reset();
    const QString copyName = QStringLiteral("reopened-%1.conf").arg(++m_reopenCount);
    if (!QFile::copy(written, m_dir->filePath(copyName)))
        return nullptr;
    return openStore(copyName);
}

void tst_OptsUtil::treeRoundTripsThroughTheStoreFile_data()
{
    QTest::addColumn<Opts>("tree");

    QTest::newRow("values and nested children")
        << treeOf({ "m_szCompanyLogin=acme", "m_iZoom=110", "view/m_bSideBar=TRUE", "a/b/c=deep", "a/m_x=beside the child" });
    QTest::newRow("booleans") << [] {
        Opts opts;
        opts.putBool(QStringLiteral("m_bOn"), true);
        opts.putBool(QStringLiteral("m_bOff"), false);
        return opts;
    }();
    // An empty list is still stored, as Size=0, and so stays distinct from a list that is absent.
    // Items that are empty or a single blank must keep their exact text.
    QTest::newRow("lists") << [] {
        Opts opts;
        opts.putStringList(QStringLiteral("m_list"), { "one", "two", "three" });
        opts.putStringList(QStringLiteral("m_empty"), {});
        opts.putStringList(QStringLiteral("m_blankItems"), { "", " " });
        return opts;
    }();
    // In the INI format an unquoted comma separates list items, a semicolon starts a comment and a
    // leading @ marks an encoded value. Without proper escaping such texts would come back
    // changed, cut short or as another type.
    QTest::newRow("texts the file format must escape") << [] {
        const QStringList texts({ "a, b", "a,b,c", " leading and trailing ", "semi;colon", "@Variant(x)", "@Invalid()", "@",
            "quote \" inside", "\"quoted\"", "back\\slash", "line\nbreak", "cr\r\nlf", "tab\tstop", "unicode \u03a9\u0436\u4e2d", "", "=",
            "#hash", "[bracket]", "0", "-1", "true" });
        Opts opts;
        for (int i = 0; i < texts.size(); ++i)
            opts.putString(QStringLiteral("m_text%1").arg(i), texts.at(i));
        return opts;
    }();
    // Keys are escaped by rules other than those for values, with the percent sign as the escape
    // character, so a literal one needs escaping too. UPPER and upper must stay two entries.
    QTest::newRow("keys the file format must escape")
        << treeOf({ "key with blanks=1", "\u043a\u043b\u044e\u0447=2", "semi;key=3", "General/m_x=4", "%percent=5", "UPPER=6", "upper=7" });
    // The store has to hold a both as a key and as the group of a/b.
    QTest::newRow("child and value of one name") << treeOf({ "a=v", "a/b=x" });
}

// Writes, reopens and reads back. Entries are compared sorted because the store does not keep the
// order in which a tree lists them.
void tst_OptsUtil::treeRoundTripsThroughTheStoreFile()
{
    QFETCH(Opts, tree);

    auto writer = openStore();
    OptsUtil::write(SectionGroup, tree, writer.get());
    auto reader = reopenFromDisk(std::move(writer));
    QVERIFY(reader);

    const Opts back = OptsUtil::read(SectionGroup, reader.get());
    QCOMPARE(sortedEntriesOf(back), sortedEntriesOf(tree));
    // read must leave the store's group prefix as it found it, or later calls on the same store
    // would look in the wrong place.
    QCOMPARE(reader->group(), QString());
}

// Comparing stored texts is not enough for callers of the typed getters, so this reads values from
// the file through them and checks that nothing is logged.
void tst_OptsUtil::listsAndBooleansReadBackTyped()
{
    Opts tree;
    tree.putBool(QStringLiteral("m_bOn"), true);
    tree.putBool(QStringLiteral("m_bOff"), false);
    tree.putInt32(QStringLiteral("m_iCount"), -42);
    // "y, z" must come back as one item and not be split at its comma.
    tree.putStringList(QStringLiteral("m_list"), { "x", "y, z", "" });
    tree.putStringList(QStringLiteral("m_empty"), {});

    auto writer = openStore();
    OptsUtil::write(SectionGroup, tree, writer.get());
    auto reader = reopenFromDisk(std::move(writer));
    QVERIFY(reader);
    const Opts back = OptsUtil::read(SectionGroup, reader.get());

    opts_test::CriticalLines critical;
    QCOMPARE(back.getBool(QStringLiteral("m_bOn"), false), true);
    QCOMPARE(back.getBool(QStringLiteral("m_bOff"), true), false);
    QCOMPARE(back.getInt32(QStringLiteral("m_iCount"), 0), -42);
    QCOMPARE(back.getStringList(QStringLiteral("m_list"), { "default" }), QList<QString>({ "x", "y, z", "" }));
    // The passed default is not empty, so an empty result shows that the list was found.
    QCOMPARE(back.getStringList(QStringLiteral("m_empty"), { "default" }), QList<QString>());
    QCOMPARE(critical.lines(), QStringList());
}

void tst_OptsUtil::listRewrittenFromThreeItemsToOne()
{
    auto store = openStore();
    OptsUtil::write(SectionGroup, withList(QStringLiteral("m_list"), { "a", "b", "c" }), store.get());
    // Sorted by character, the digits come before Size.
    QCOMPARE(keysUnder(store.get(), SectionGroup), QStringList({ "m_list/0", "m_list/1", "m_list/2", "m_list/Size" }));

    // Writes over the longer list in the same open store. Items 1 and 2 must leave the file, which
    // the raw key list shows and a typed read would not, as Size=1 hides them.
    OptsUtil::write(SectionGroup, withList(QStringLiteral("m_list"), { "z" }), store.get());
    auto reader = reopenFromDisk(std::move(store));
    QVERIFY(reader);

    QCOMPARE(keysUnder(reader.get(), SectionGroup), QStringList({ "m_list/0", "m_list/Size" }));
    QCOMPARE(OptsUtil::read(SectionGroup, reader.get()).getStringList(QStringLiteral("m_list"), QList<QString>()), QList<QString>({ "z" }));
}

// Each row writes before and then after to the same group; keysAfter lists what may remain,
// relative to that group.
void tst_OptsUtil::writeReplacesTheWholeGroup_data()
{
    QTest::addColumn<Opts>("before");
    QTest::addColumn<Opts>("after");
    QTest::addColumn<QStringList>("keysAfter");

    QTest::newRow("key no longer written disappears")
        << treeOf({ "m_old=1", "m_keep=1" }) << treeOf({ "m_keep=2" }) << QStringList({ "m_keep" });
    QTest::newRow("child no longer written disappears")
        << treeOf({ "m=1", "c/x=1", "c/d/y=2" }) << treeOf({ "m=1" }) << QStringList({ "m" });
    QTest::newRow("child shrinks") << treeOf({ "c/x=1", "c/y=2" }) << treeOf({ "c/y=3" }) << QStringList({ "c/y" });
    // The store holds keys, and groups exist just through them, so a child without values leaves
    // no trace.
    QTest::newRow("empty child writes nothing") << treeOf({ "m=1" }) << [] {
        Opts opts = treeOf({ "m=1" });
        opts.getOrCreateChild(QStringLiteral("empty"));
        return opts;
    }() << QStringList({ "m" });
    // Writing an empty tree amounts to deleting the group.
    QTest::newRow("empty tree removes the group") << treeOf({ "m=1", "c/x=1" }) << Opts() << QStringList();
}

// Replacement must cover the group fully and stop at its border. Matching by bare name prefix
// would also remove sectionX.
void tst_OptsUtil::writeReplacesTheWholeGroup()
{
    QFETCH(Opts, before);
    QFETCH(Opts, after);
    QFETCH(QStringList, keysAfter);

    // Neighbours whose names start like the group's must survive.
    const QStringList neighbours({ "profile/P/other/k", "profile/P/sectionX/k", "profile/P/isActive", "profile/PX/section/k" });
    auto store = openStore();
    for (const QString& key : neighbours)
        store->setValue(key, QStringLiteral("n"));
    OptsUtil::write(SectionGroup, before, store.get());
    OptsUtil::write(SectionGroup, after, store.get());
    auto reader = reopenFromDisk(std::move(store));
    QVERIFY(reader);

    QCOMPARE(keysUnder(reader.get(), SectionGroup), keysAfter);
    reader->beginGroup(QStringLiteral("profile/P"));
    // Once no key is left, the group must also vanish from its parent's list, as that list is how
    // names get enumerated.
    QCOMPARE(reader->childGroups().contains(QStringLiteral("section")), !keysAfter.isEmpty());
    reader->endGroup();
    for (const QString& key : neighbours)
        QCOMPARE(reader->value(key).toString(), QStringLiteral("n"));
}

// Names come from the path part right below the given group: "profile/A/login/m_list/Size" yields
// A. Keys outside the group, such as those of common_configs, contribute nothing.
void tst_OptsUtil::enumKeysGivesEachFirstComponentOnce_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("expected");

    // A appears in three keys but is expected once. B has no section below it, just one plain key,
    // and still counts.
    QTest::newRow("A with a section, B with only isActive") << QStringList({ "profile/A/login/m_szCompanyLogin",
        "profile/A/login/m_list/Size", "profile/A/isActive", "profile/B/isActive", "common_configs/common/m_x" })
                                                            << QStringList({ "A", "B" });
    QTest::newRow("names differing in letter case")
        << QStringList({ "profile/a/isActive", "profile/A/isActive" }) << QStringList({ "A", "a" });
    QTest::newRow("blanks and letters beyond ASCII")
        << QStringList({ "profile/My Profile/isActive", "profile/\u041f\u0440\u043e\u0444/x/y" })
        << QStringList({ "My Profile", "\u041f\u0440\u043e\u0444" });
    QTest::newRow("name that prefixes another")
        << QStringList({ "profile/P/isActive", "profile/PX/isActive" }) << QStringList({ "P", "PX" });
    QTest::newRow("no profiles") << QStringList({ "common_configs/common/m_x" }) << QStringList();
}

void tst_OptsUtil::enumKeysGivesEachFirstComponentOnce()
{
    QFETCH(QStringList, keys);
    QFETCH(QStringList, expected);

    auto store = openStore();
    // The value is arbitrary, as enumeration looks at key names alone.
    for (const QString& key : keys)
        store->setValue(key, QStringLiteral("true"));
    auto reader = reopenFromDisk(std::move(store));
    QVERIFY(reader);

    // Sorting keeps duplicates, so this also proves each name comes once.
    QCOMPARE(sorted(OptsUtil::enumKeys(QStringLiteral("profile"), reader.get())), sorted(expected));
}

// Uses profile/A and profile/AB side by side so that a deletion matching by name prefix would be
// noticed.
void tst_OptsUtil::readWriteAndDeleteSingleKeys()
{
    auto store = openStore();
    OptsUtil::writeString(QStringLiteral("profile/A"), QStringLiteral("isActive"), QStringLiteral("false"), store.get());
    OptsUtil::writeString(QStringLiteral("profile/A/login"), QStringLiteral("m_x"), QStringLiteral("1"), store.get());
    OptsUtil::writeString(QStringLiteral("profile/AB"), QStringLiteral("isActive"), QStringLiteral("true"), store.get());

    QCOMPARE(store->value(QStringLiteral("profile/A/isActive")).toString(), QStringLiteral("false"));
    // The default is the opposite of the stored text, so getting "false" shows that the store was
    // read; profile/C below has no entry and gets the default.
    QCOMPARE(OptsUtil::readString(QStringLiteral("profile/A"), QStringLiteral("isActive"), QStringLiteral("true"), store.get()),
        QStringLiteral("false"));
    QCOMPARE(OptsUtil::readString(QStringLiteral("profile/C"), QStringLiteral("isActive"), QStringLiteral("true"), store.get()),
        QStringLiteral("true"));

    // Given the path of a single value, deleteKey removes that value and leaves isActive beside
    // the group alone.
    OptsUtil::deleteKey(QStringLiteral("profile/A/login/m_x"), store.get());
    QCOMPARE(keysUnder(store.get(), QStringLiteral("profile")), QStringList({ "A/isActive", "AB/isActive" }));
    // Put back so that the next deletion has a nested key to remove as well.
    OptsUtil::writeString(QStringLiteral("profile/A/login"), QStringLiteral("m_x"), QStringLiteral("1"), store.get());

    // Given the path of a group, deleteKey removes what lies below it at any depth: isActive and
    // login/m_x both go.
    OptsUtil::deleteKey(QStringLiteral("profile/A"), store.get());
    auto reader = reopenFromDisk(std::move(store));
    QVERIFY(reader);
    QCOMPARE(keysUnder(reader.get(), QStringLiteral("profile")), QStringList({ "AB/isActive" }));
}

// Calls the functions without a store argument, which makes them use the same store as a
// default-constructed QSettings.
void tst_OptsUtil::defaultStoreIsTheUsersNativeStore()
{
    const QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    // The test run must set this variable, because the keys below go to the store under that
    // directory and not to the temporary one.
    QVERIFY(!configHome.isEmpty());
    // QSettings forms this path from the organisation and application names, so both have to be
    // set before the test runs.
    QCOMPARE(QSettings().fileName(), QDir(configHome).filePath(QStringLiteral("TalvoraTests/TalvoraConsole.conf")));
    QCOMPARE(QSettings().format(), QSettings::NativeFormat);

    Opts tree = treeOf({ "m_szCompanyLogin=acme" });
    tree.putBool(QStringLiteral("m_bRemember"), true);
    OptsUtil::write(QStringLiteral("profile/Default/login"), tree);
    OptsUtil::writeString(QStringLiteral("profile/Default"), QStringLiteral("isActive"), QStringLiteral("true"));
    OptsUtil::writeString(QStringLiteral("profile/Other"), QStringLiteral("isActive"), QStringLiteral("false"));

    // Each call above opened and closed its own store, so the file holds it all.
    QSettings onDisk(QSettings().fileName(), QSettings::IniFormat);
    // Looks at the file directly, so the stored form is checked independently of the read
    // functions used next.
    QCOMPARE(onDisk.value(QStringLiteral("profile/Default/login/m_bRemember")).toString(), QStringLiteral("TRUE"));

    QCOMPARE(sortedEntriesOf(OptsUtil::read(QStringLiteral("profile/Default/login"))), sortedEntriesOf(tree));
    QCOMPARE(
        OptsUtil::readString(QStringLiteral("profile/Other"), QStringLiteral("isActive"), QStringLiteral("true")), QStringLiteral("false"));
    QCOMPARE(sorted(OptsUtil::enumKeys(QStringLiteral("profile"))), QStringList({ "Default", "Other" }));

    // This store outlives the temporary directory, so the profiles have to be removed here.
    // Deleting the common parent takes both at once.
    OptsUtil::deleteKey(QStringLiteral("profile"));
    QCOMPARE(OptsUtil::enumKeys(QStringLiteral("profile")), QList<QString>());
}

TALVORA_TEST_CLASS(tst_OptsUtil)

#include "tst_optsutil.moc"
