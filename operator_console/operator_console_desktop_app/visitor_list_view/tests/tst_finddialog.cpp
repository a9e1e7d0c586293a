/*
 * Drives the find dialog through the controls a user touches and compares what it lists, emits and
 * logs with the bytes of its phrases file. initTestCase switches Qt to its test locations once,
 * then init deletes the phrases folder before each test function and data row. A test that needs a
 * file puts it there with writeFile before it builds a Dialog, which shows itself at once. After a
 * search the file is expected in UTF-8, newest phrase first, with CR LF after each phrase and at
 * most nineteen phrases.
 */
#include "visitor_list_view/src/impl/finddialog.h"

#include "qtaux_widgets_base/mbutton.h"
#include "qtaux_widgets_middle/mcombobox.h"
#include "test_support/logcapture.h"
#include "test_support/testrunner.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

using visitor_list_view_impl::FindDialog;

namespace {

QString folderPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/saved_search_phrases");
}

QString filePath()
{
    return folderPath() + QStringLiteral("/phrases.ssp");
}

QByteArray fileBytes()
{
    QFile file(filePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

// The folder is made first because QFile creates the file but not its parent folders. Closing is
// left to the destructor, so the bytes are written out by the time the function returns and a
// dialog built afterwards can read them.
void writeFile(const QByteArray& bytes)
{
    QDir().mkpath(folderPath());
    QFile file(filePath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("Cannot write the phrases file");
    file.write(bytes);
}

// Two removals because the path can hold either kind of entry: the folder the dialog saves into,
// or the plain file that folderThatCannotBeMadeIsLoggedAndFindWorksOn leaves there.
void removeFolder()
{
    QDir(folderPath()).removeRecursively();
    QFile::remove(folderPath());
}

/// A shown dialog and the controls a user works with.
struct Dialog
{
    Dialog() { dialog.show(); }

    MComboBox* box() const { return dialog.findChild<MComboBox*>(QStringLiteral("phraseBox")); }
    MButton* findButton() const { return dialog.findChild<MButton*>(QStringLiteral("findButton")); }

    void search(const QString& phrase)
    {
        box()->setEditText(phrase);
        findButton()->click();
    }

    QStringList listed() const
    {
        QStringList items;
        for (int i = 0; i < box()->count(); ++i)
            items.append(box()->itemText(i));
        return items;
    }

    FindDialog dialog { nullptr };
};

} // namespace

// The find dialog and the file of saved search phrases it shares with every profile.
class tst_FindDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Redirects QStandardPaths to test locations. It has to run before the first init, whose
    // removeFolder would otherwise delete the phrases of the user running the tests.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { removeFolder(); }
    void cleanupTestCase() { removeFolder(); }
    void searchingWritesTheFile_data();
    void searchingWritesTheFile();
    void fileIsReadInEitherLineEnd_data();
    void fileIsReadInEitherLineEnd();
    void longHandMadeFileIsCutAtTheNextFind();
    void blankPhraseCannotBeSearched_data();
    void blankPhraseCannotBeSearched();
    void newestPhraseIsOfferedWhenShownAgain();
    void findHandsOverThePhraseAndStaysOpen();
    void folderThatCannotBeMadeIsLoggedAndFindWorksOn();
};

void tst_FindDialog::searchingWritesTheFile_data()
{
    QTest::addColumn<QStringList>("searched");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("a then b") << QStringList { "a", "b" } << QByteArray("b\r\na\r\n");
    QTest::newRow("a repeat moves to the front") << QStringList { "a", "b", "c", "a" } << QByteArray("a\r\nc\r\nb\r\n");
    QTest::newRow("letter case makes two phrases") << QStringList { "shoe", "Shoe" } << QByteArray("Shoe\r\nshoe\r\n");
    QTest::newRow("blanks around are kept") << QStringList { " trail " } << QByteArray(" trail \r\n");
    QTest::newRow("not only ASCII") << QStringList { "Straße", "東京" } << QByteArray("東京\r\nStraße\r\n");
    QStringList twenty;
    QByteArray nineteen;
    for (int i = 1; i <= 20; ++i)
        twenty.append(QStringLiteral("p%1").arg(i));
    // Runs from p20 down to p2: after twenty searches p1 is the one dropped.
    for (int i = 20; i >= 2; --i)
        nineteen += "p" + QByteArray::number(i) + "\r\n";
    QTest::newRow("twenty keep the newest nineteen") << twenty << nineteen;
}

void tst_FindDialog::searchingWritesTheFile()
{
    QFETCH(QStringList, searched);
    QFETCH(QByteArray, bytes);
    Dialog d;
    for (const QString& phrase : searched)
        d.search(phrase);
    QCOMPARE(fileBytes(), bytes);
    // Splitting "b\r\na\r\n" gives "b", "a" and an empty string after the final line end;
    // removeLast drops that third one and leaves the list the box should show.
    QStringList expected = QString::fromUtf8(bytes).split(QStringLiteral("\r\n"));
    expected.removeLast();
    QCOMPARE(d.listed(), expected);
    QCOMPARE(d.box()->currentText(), searched.last());
}

void tst_FindDialog::fileIsReadInEitherLineEnd_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("phrases");
    QTest::newRow("CR LF") << QByteArray("one\r\ntwo\r\n") << QStringList { "one", "two" };
    QTest::newRow("LF") << QByteArray("one\ntwo\n") << QStringList { "one", "two" };
    QTest::newRow("no final line end") << QByteArray("one\r\ntwo") << QStringList { "one", "two" };
    QTest::newRow("CR at the very end") << QByteArray("one\r\ntwo\r") << QStringList { "one", "two" };
    QTest::newRow("empty lines stay") << QByteArray("one\r\n\r\ntwo\r\n") << QStringList { "one", "", "two" };
    // An empty file means no phrases, not one empty phrase.
    QTest::newRow("empty file") << QByteArray() << QStringList();
}

void tst_FindDialog::fileIsReadInEitherLineEnd()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, phrases);
    writeFile(bytes);
    Dialog d;
    QCOMPARE(d.dialog.phrases(), phrases);
    QCOMPARE(d.listed(), phrases);
}

void tst_FindDialog::longHandMadeFileIsCutAtTheNextFind()
{
    QByteArray bytes;
    for (int i = 1; i <= 30; ++i)
        bytes += "line" + QByteArray::number(i) + "\r\n";
    writeFile(bytes);
    Dialog d;
    // Reading does not trim: all thirty lines are listed until a search rewrites the file.
    QCOMPARE(d.listed().size(), 30);
    d.search(QStringLiteral("new"));
    QByteArray expected = "new\r\n";
    // The new phrase takes one of the nineteen places, so line1 to line18 stay and line19 to
    // line30 go.
    for (int i = 1; i <= 18; ++i)
        expected += "line" + QByteArray::number(i) + "\r\n";
    QCOMPARE(fileBytes(), expected);
}

void tst_FindDialog::blankPhraseCannotBeSearched_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("empty") << "" << false;
    QTest::newRow("blanks") << "   " << false;
    QTest::newRow("tab") << "\t" << false;
    QTest::newRow("letter between blanks") << " x " << true;
}

void tst_FindDialog::blankPhraseCannotBeSearched()
{
    QFETCH(QString, text);
    QFETCH(bool, enabled);
    Dialog d;
    // init has removed the file, so the box has no phrase to offer and the button starts disabled.
    QVERIFY(!d.findButton()->isEnabled());
    d.box()->setEditText(text);
    QCOMPARE(d.findButton()->isEnabled(), enabled);
}

void tst_FindDialog::newestPhraseIsOfferedWhenShownAgain()
{
    {
        // The inner scope destroys this dialog before the next one is built, so the check below
        // covers phrases read back from disk and not the state of a live box.
        Dialog first;
        first.search(QStringLiteral("older"));
        first.search(QStringLiteral("newest"));
    }
    Dialog d;
    QCOMPARE(d.box()->currentText(), QStringLiteral("newest"));
    QVERIFY(d.findButton()->isEnabled());
    // What was typed before hiding gives way to the newest phrase.
    d.box()->setEditText(QStringLiteral("typed"));
    d.dialog.hide();
    d.dialog.show();
    QCOMPARE(d.box()->currentText(), QStringLiteral("newest"));
}

void tst_FindDialog::findHandsOverThePhraseAndStaysOpen()
{
    Dialog d;
    QSignalSpy pressed(&d.dialog, &FindDialog::findPressed);
    d.dialog.findChild<QCheckBox*>(QStringLiteral("caseSensitive"))->setChecked(true);
    d.search(QStringLiteral(" Shoe "));
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(d.dialog.getFindText(), QStringLiteral(" Shoe "));
    QVERIFY(d.dialog.isCaseSensitive());
    QVERIFY(d.dialog.isVisible());
    d.dialog.findChild<MButton*>(QStringLiteral("cancelButton"))->click();
    QVERIFY(!d.dialog.isVisible());
}

void tst_FindDialog::folderThatCannotBeMadeIsLoggedAndFindWorksOn()
{
    // A file where the folder should be.
    QDir().mkpath(QFileInfo(folderPath()).path());
    QFile blocker(folderPath());
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Set up before the dialog, so that messages logged while it is built count as well as those
    // from the search.
    LogCapture log;
    Dialog d;
    QSignalSpy pressed(&d.dialog, &FindDialog::findPressed);
    d.search(QStringLiteral("shoe"));
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(d.listed(), QStringList { "shoe" });
    QVERIFY(log.anyLineContains(QStringLiteral("Cannot create folder for user saved search phrases:")));
    QVERIFY(log.anyLineContains(QStringLiteral("Cannot create user saved search phrases file:")));
}

TALVORA_TEST_CLASS(tst_FindDialog)
#include "tst_finddialog.moc"
