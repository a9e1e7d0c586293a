/*
 * Checks how the dictionaries folder is found and how its subfolders become dictionary
 * descriptions. Before each test function or data row, init() empties the resources side of a
 * temporary tree and points the search roots at it; cleanup() restores the real roots. The tests
 * then create folders and small files and compare the listing with what they expect. The last test
 * leaves the temporary tree and looks at the dictionary that the build provides.
 */
#include "spell_checker/src/impl/dictionariesfolder.h"

#include "spellcheckertesthelpers.h"
#include "test_support/logcapture.h"
#include "test_support/testrunner.h"

#include <QTemporaryDir>
#include <QTest>

using spell_checker_impl::DictionariesFolder;
using spell_checker_impl::DictionaryInfo;
using spell_checker_tests::writeFile;

namespace {

struct Row
{
    QString name;
    QString main;
    QString aux;
    DictionaryInfo::DictionaryType type;
};

} // namespace

class tst_DictionariesFolder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void listsEveryVisibleSubfolder_data();
    void listsEveryVisibleSubfolder();
    void foldersAreListedByNameIgnoringCase();
    void theDevelopmentTreeServesWithoutResources();
    void withoutAnyFolderTheListIsEmpty_data();
    void withoutAnyFolderTheListIsEmpty();
    void theBuildLinksTheSystemsEnglishDictionary();

private:
    QString lexPath() const { return m_root.filePath(QStringLiteral("resources/lex")); }

    // One tree serves the whole class, so whatever a test creates outside resources/lex stays for
    // the next one unless the test removes it.
    QTemporaryDir m_root;
};

void tst_DictionariesFolder::init()
{
    QVERIFY(m_root.isValid());
    // Clears what the previous row left; otherwise files of two rows would mix in the same
    // "Language" folder.
    QDir(lexPath()).removeRecursively();
    QDir().mkpath(lexPath());
    DictionariesFolder::overrideSearchRoots(m_root.filePath(QStringLiteral("resources")), m_root.filePath(QStringLiteral("repos")));
}

void tst_DictionariesFolder::cleanup()
{
    DictionariesFolder::restoreSearchRoots();
}

void tst_DictionariesFolder::listsEveryVisibleSubfolder_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("main");
    QTest::addColumn<QString>("aux");
    // The type travels as an int and is cast back to the enum when the expected description is
    // built.
    QTest::addColumn<int>("type");

    QTest::newRow("Hunspell pair") << QStringList { "en_US.dic", "en_US.aff" } << "en_US.dic"
                                   << "en_US.aff" << int(DictionaryInfo::Hunspell);
    QTest::newRow("SSCE pair") << QStringList { "main.clx", "text.tlx" } << "main.clx"
                               << "text.tlx" << int(DictionaryInfo::Ssce);
    QTest::newRow("extensions in capitals") << QStringList { "EN.DIC", "EN.AFF" } << "EN.DIC"
                                            << "EN.AFF" << int(DictionaryInfo::Hunspell);
    // b.dic is written first yet expected to win, so the choice follows the names and not the
    // order of writing.
    QTest::newRow("the last of two word lists") << QStringList { "b.dic", "a.dic" } << "b.dic"
                                                << "" << int(DictionaryInfo::Hunspell);
    // The type must follow the winning file: b.dic displaces a.clx and the entry becomes Hunspell,
    // with no auxiliary file.
    QTest::newRow("a word list replaces a lexicon") << QStringList { "a.clx", "b.dic" } << "b.dic"
                                                    << "" << int(DictionaryInfo::Hunspell);
    // An affix file is taken as the auxiliary file even beside a lexicon, and the type stays with
    // the main file.
    QTest::newRow("lexicon with an affix file") << QStringList { "main.clx", "en.aff" } << "main.clx"
                                                << "en.aff" << int(DictionaryInfo::Ssce);
    // A folder without usable files is still listed, with empty paths and Hunspell as the type.
    QTest::newRow("other files only") << QStringList { "README", "words.txt" } << ""
                                      << "" << int(DictionaryInfo::Hunspell);
    QTest::newRow("empty folder") << QStringList() << ""
                                  << "" << int(DictionaryInfo::Hunspell);
    // The hidden list is passed over, but the affix file beside it still counts.
    QTest::newRow("hidden word list") << QStringList { ".hidden.dic", "en.aff" } << ""
                                      << "en.aff" << int(DictionaryInfo::Hunspell);
}

void tst_DictionariesFolder::listsEveryVisibleSubfolder()
{
    QFETCH(QStringList, files);
    QFETCH(QString, main);
    QFETCH(QString, aux);
    QFETCH(int, type);

    const QString folder = lexPath() + QStringLiteral("/Language");
    QDir().mkpath(folder);
    // One byte is content enough, because the listing is expected to go by file names alone.
    for (const QString& file : files)
        writeFile(folder + QLatin1Char('/') + file, "x");
    // This second folder must not appear, which the size of 1 below proves.
    QDir().mkpath(lexPath() + QStringLiteral("/.hidden"));
    const QString absolute = QDir(folder).absolutePath() + QLatin1Char('/');

    const QList<DictionaryInfo> dictionaries = DictionariesFolder::availableDictionaries();
    QCOMPARE(dictionaries.size(), 1);
    const DictionaryInfo expected(QStringLiteral("Language"), main.isEmpty() ? QString() : absolute + main,
        aux.isEmpty() ? QString() : absolute + aux, DictionaryInfo::DictionaryType(type));
    // The paths are compared first so that a failure prints them; the equality after that covers
    // the name and type too.
    QCOMPARE(dictionaries.first().mainFilePathName(), expected.mainFilePathName());
    QCOMPARE(dictionaries.first().auxFilePathName(), expected.auxFilePathName());
    QVERIFY(dictionaries.first() == expected);
}

void tst_DictionariesFolder::foldersAreListedByNameIgnoringCase()
{
    for (const QString& name : { "English (USA)", "deutsch", "Русский", "Français" })
        QDir().mkpath(lexPath() + QLatin1Char('/') + name);
    // A plain file beside the folders must not be listed, even with a dictionary's extension.
    writeFile(lexPath() + QStringLiteral("/not-a-folder.dic"), "x");
    QStringList names;
    for (const DictionaryInfo& info : DictionariesFolder::availableDictionaries())
        names.append(info.name());
    // A case-sensitive order would put "English (USA)" before "deutsch", since capital E sorts
    // before small d.
    QCOMPARE(names, (QStringList { "deutsch", "English (USA)", "Français", "Русский" }));
    QCOMPARE(DictionariesFolder::dictionariesFolderPathName(), lexPath());
}

void tst_DictionariesFolder::theDevelopmentTreeServesWithoutResources()
{
    // With the resources folder gone, the search has to fall back to third_party/lex under the
    // second root.
    QDir(m_root.filePath(QStringLiteral("resources"))).removeRecursively();
    const QString development = m_root.filePath(QStringLiteral("repos/third_party/lex"));
    QDir().mkpath(development + QStringLiteral("/deutsch"));
    QCOMPARE(DictionariesFolder::dictionariesFolderPathName(), development);
    QCOMPARE(DictionariesFolder::availableDictionaries().size(), 1);
    // init() does not clean this side of the tree, and the "development tree without dictionaries"
    // row below needs it gone.
    QDir(m_root.filePath(QStringLiteral("repos"))).removeRecursively();
}

void tst_DictionariesFolder::withoutAnyFolderTheListIsEmpty_data()
{
    QTest::addColumn<QString>("reposDir");

    QTest::newRow("development tree without dictionaries") << "repos";
    // An installed application: "/third_party/lex" is not looked for at the root.
    QTest::newRow("installed application") << "";
}

void tst_DictionariesFolder::withoutAnyFolderTheListIsEmpty()
{
    QFETCH(QString, reposDir);

    DictionariesFolder::overrideSearchRoots(
        m_root.filePath(QStringLiteral("none")), reposDir.isEmpty() ? QString() : m_root.filePath(reposDir));
    LogCapture log;
    QVERIFY(DictionariesFolder::dictionariesFolderPathName().isNull());
    QVERIFY(DictionariesFolder::availableDictionaries().isEmpty());
    // The list is compared whole, so the two lookups together must log exactly this one warning,
    // spelt as here and with an empty path.
    QCOMPARE(log.texts(QtWarningMsg), QStringList { "Dictionary directory not exsists: dir path: " });
}

void tst_DictionariesFolder::theBuildLinksTheSystemsEnglishDictionary()
{
    // The helper restores the real search roots first, which undoes the override made by init().
    const DictionaryInfo english = spell_checker_tests::englishDictionary();
    QVERIFY2(!english.isNull(), "Resources/lex/English (USA) is missing: is hunspell-en-us installed?");
    QCOMPARE(english.type(), DictionaryInfo::Hunspell);
    QVERIFY(english.mainFilePathName().endsWith(QLatin1String("/English (USA)/en_US.dic")));
    QVERIFY(english.auxFilePathName().endsWith(QLatin1String("/English (USA)/en_US.aff")));
    // QFileInfo reports the size of a link's target, so a link to a stub or an empty file would
    // fail here.
    QVERIFY(QFileInfo(english.mainFilePathName()).size() > 100000);
}

TALVORA_TEST_CLASS(tst_DictionariesFolder)
#include "tst_dictionariesfolder.moc"
