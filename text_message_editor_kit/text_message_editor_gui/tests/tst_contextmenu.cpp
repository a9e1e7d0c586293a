/*
 * Sends right clicks to the message editor and compares the menu that opens, and what its entries
 * do, with expected results. A test builds an EditorFixture, hands it a FakeSpellChecker that
 * rejects chosen words, sets the text and clicks through rightClickAt(). The menu is then looked
 * up as a child object: a ContextMenuBase below the text edit, or an MMenu below the host when the
 * configuration asks for it. entriesOf() and entry() read its actions, and closeMenus() deletes it
 * at the end. Where the checker answers late, the menu opens first and changes while it is open.
 */
#include "text_message_editor_gui/src/impl/contextmenu.h"
#include "text_message_editor_gui/src/impl/msg.h"
#include "text_message_editor_gui/src/impl/spellcheckhighlighter.h"

#include "editortesthelpers.h"
#include "qtaux_widgets_middle/mmenu/actionwidget.h"
#include "qtaux_widgets_middle/mmenu/contextmenubase.h"
#include "qtaux_widgets_middle/mmenu/impl/actionwidgetimpl.h"
#include "qtaux_widgets_middle/mmenu/mmenu.h"
#include "test_support/testrunner.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <optional>

using namespace text_message_editor_tests;
using text_message_editor_gui_impl::Msg;

class tst_ContextMenu : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void entries_data();
    void entries();
    void tokenUnderThePointer();
    void suggestionReplacesExactlyTheWord();
    void suggestionShownAndPutAsSpelt_data();
    void suggestionShownAndPutAsSpelt();
    void addingTheWordClearsItsMarks();
    void standardEntriesFollowTheEditor();
    void popupMenuWhenConfigured();
    void suggestionsArriveInTheOpenMenu_data();
    void suggestionsArriveInTheOpenMenu();
    void menuStaysOnTheScreenAsItGrows_data();
    void menuStaysOnTheScreenAsItGrows();
};

namespace {

// Stands for a separator in the expected lists. A titled section reports itself as a separator
// too, so it also appears as "-" and its title has to be read from the action.
const QString Separator = QStringLiteral("-");

/// A right click on the character at the position, the pointer at the
/// global point when one is given.
ContextMenuBase* rightClickAt(EditorFixture& fixture, int position, std::optional<QPoint> global = std::nullopt)
{
    QTextCursor cursor(fixture.textEditor->document());
    cursor.setPosition(position);
    // The cursor's rectangle lies at the left edge of the character that follows the position, so
    // two pixels to the right land on that character. In "fine helo" position 6 gives a point on
    // the "e" of "helo".
    const QPoint point = fixture.textEditor->cursorRect(cursor).center() + QPoint(2, 0);
    // The local point decides which word is hit, the global one where the menu opens. Given apart,
    // they let a test click the same word and still place the menu elsewhere on the screen.
    QContextMenuEvent event(QContextMenuEvent::Mouse, point, global.value_or(fixture.textEditor->viewport()->mapToGlobal(point)));
    QCoreApplication::sendEvent(fixture.textEditor->viewport(), &event);
    // Gives the first menu found below the text edit, so an earlier one has to be deleted before
    // the next click. The result is null when the overlay menu is configured, as that one belongs
    // to the host.
    return fixture.textEditor->findChild<ContextMenuBase*>();
}

QStringList entriesOf(const QWidget* menu)
{
    QStringList texts;
    for (const QAction* action : menu->actions())
        texts.append(action->isSeparator() ? Separator : action->text());
    return texts;
}

// Compares the whole text as the action holds it, mnemonic marks included: the suggestion "AT&T"
// is found as "AT&&T". Gives the first match, or null when there is none.
QAction* entry(const QWidget* menu, const QString& text)
{
    for (QAction* action : menu->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

QStringList standardEntries()
{
    return { Msg::undo(), Msg::redo(), Separator, Msg::cut(), Msg::copy(), Msg::paste(), Separator, Msg::selectAll() };
}

// Deletes both kinds of menu directly instead of waiting for them to close. It is called while the
// checker and the fixture still live. findChildren() returns a list of its own, so deleting inside
// the loop does not disturb it.
void closeMenus(const EditorFixture& fixture)
{
    for (ContextMenuBase* menu : fixture.textEditor->findChildren<ContextMenuBase*>())
        delete menu;
    for (MMenu* menu : fixture.host->findChildren<MMenu*>())
        delete menu;
}

} // namespace

void tst_ContextMenu::cleanup()
{
    // deleteLater() only posts an event. Delivering those events here destroys what one test left
    // behind before the next one starts, not at some later turn of the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void tst_ContextMenu::entries_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("spellingOn");
    QTest::addColumn<QStringList>("expected");

    // Here "fine" fills 0 to 3, a space 4, "helo" 5 to 8, and the link starts at 10. Position 20
    // is the "o" of the "helo" inside the link, which gets no spelling entries although the same
    // word standing alone does.
    const QString text = QStringLiteral("fine helo http://helo.example");
    QTest::newRow("misspelt word") << text << 6 << true
                                   << standardEntries()
            + QStringList { Separator, Msg::addWordToUserDictionary(), "hello", "help", "halo" };
    QTest::newRow("correct word") << text << 2 << true << standardEntries();
    QTest::newRow("white space") << text << 4 << true << standardEntries();
    QTest::newRow("link") << text << 20 << true << standardEntries();
    QTest::newRow("spelling switched off") << text << 6 << false << standardEntries();
    // -1 is not a text position: entries() takes a negative value as a click near the lower edge
    // of the viewport, below the line of text.
    QTest::newRow("beyond the end of the text") << text << -1 << true << standardEntries();
    QTest::newRow("misspelt word without suggestions")
        << QStringLiteral("wrld") << 1 << true << standardEntries() + QStringList { Separator, Msg::addWordToUserDictionary() };
}

void tst_ContextMenu::entries()
{
    QFETCH(QString, text);
    QFETCH(int, position);
    QFETCH(bool, spellingOn);
    QFETCH(QStringList, expected);

    EditorFixture fixture;
    FakeSpellChecker checker;
    checker.m_enabled = spellingOn;
    checker.m_rejected = { QStringLiteral("helo"), QStringLiteral("wrld") };
    checker.m_suggestions.insert(QStringLiteral("helo"), { QStringLiteral("hello"), QStringLiteral("help"), QStringLiteral("halo") });
    fixture.editor->setSpellChecker(&checker);
    fixture.editor->setText(text);
    QWidget* menu;
    if (position < 0) {
        const QPoint below(5, fixture.textEditor->viewport()->height() - 2);
        QContextMenuEvent event(QContextMenuEvent::Mouse, below, fixture.textEditor->viewport()->mapToGlobal(below));
        QCoreApplication::sendEvent(fixture.textEditor->viewport(), &event);
        menu = fixture.textEditor->findChild<ContextMenuBase*>();
    } else {
        menu = rightClickAt(fixture, position);
    }
    QVERIFY(menu);
    QCOMPARE(entriesOf(menu), expected);
    closeMenus(fixture);
}

void tst_ContextMenu::tokenUnderThePointer()
{
    EditorFixture fixture;
    FakeSpellChecker checker;
    fixture.editor->setSpellChecker(&checker);
    fixture.editor->setText(QStringLiteral("first line\nsay :) there"));
    QTextCursor cursor(fixture.textEditor->document());
    // The emoticon takes one position in the document, not two: the line break is at 10, "say"
    // starts at 11, the emoticon is at 15 and "there" runs from 17 to 21. Position 19 is thus
    // inside "there", and the token reports 17 as its start.
    cursor.setPosition(19);
    const QPoint onThere = fixture.textEditor->cursorRect(cursor).center() + QPoint(2, 0);
    QCOMPARE(fixture.textEditor->textTokenAtPos(onThere), TextToken(TextToken::Word, QStringLiteral("there"), 17));
    const QPoint below(5, fixture.textEditor->viewport()->height() - 2);
    // A plain text edit maps a point to the nearest text position, so a point below the last line
    // has to be told apart from the text itself.
    QVERIFY(fixture.textEditor->textTokenAtPos(below).isNull());
    fixture.editor->setSpellChecker(nullptr);
    QVERIFY(fixture.textEditor->textTokenAtPos(onThere).isNull());
}

void tst_ContextMenu::suggestionReplacesExactlyTheWord()
{
    EditorFixture fixture;
    FakeSpellChecker checker;
    checker.m_rejected = { QStringLiteral("helo") };
    checker.m_suggestions.insert(QStringLiteral("helo"), { QStringLiteral("hello") });
    fixture.editor->setSpellChecker(&checker);
    play(fixture, QStringLiteral("type:say helo :) now"));
    QWidget* menu = rightClickAt(fixture, 5);
    QVERIFY(menu);
    entry(menu, QStringLiteral("hello"))->trigger();
    QCOMPARE(picture(fixture.textEditor->document()), QStringLiteral("say hello <:)> now"));
    // "helo" filled 4 to 7 and "hello" fills 4 to 8, so the cursor ends right behind the new word.
    QCOMPARE(fixture.textEditor->textCursor().position(), 9);
    // A single undo has to bring the old word back. With the removal and the insertion as separate
    // steps, the text would have no word here after one undo.
    play(fixture, QStringLiteral("undo"));
    QCOMPARE(picture(fixture.textEditor->document()), QStringLiteral("say helo <:)> now"));
    closeMenus(fixture);
}

void tst_ContextMenu::suggestionShownAndPutAsSpelt_data()
{
    QTest::addColumn<bool>("overlayMenu");
    QTest::addColumn<QString>("suggestion");
    QTest::addColumn<QString>("entryText");

    // A menu takes an ampersand for the mark of a mnemonic: "AT&T" would
    // show as "ATT", with an underlined T.
    const QString rightToLeft = QString::fromUtf8("\u05e9\u05dc\u05d5\u05dd42");
    // clang-format off
    QTest::newRow("ampersand") << false << "AT&T" << "AT&&T";
    QTest::newRow("ampersand, overlay menu") << true << "AT&T" << "AT&&T";
    // Hebrew letters followed by digits. The entry is expected to equal the suggestion, so no
    // direction marks or other characters may be added to it.
    QTest::newRow("right-to-left with digits") << false << rightToLeft << rightToLeft;
    QTest::newRow("plain") << false << "at" << "at";
    // clang-format on
}

void tst_ContextMenu::suggestionShownAndPutAsSpelt()
{
    QFETCH(bool, overlayMenu);
    QFETCH(QString, suggestion);
    QFETCH(QString, entryText);

    EditorFixture fixture;
    fixture.config.m_mmenu = overlayMenu;
    FakeSpellChecker checker;
    checker.m_rejected = { QStringLiteral("att") };
    checker.m_suggestions.insert(QStringLiteral("att"), { suggestion });
    fixture.editor->setSpellChecker(&checker);
    fixture.editor->setText(QStringLiteral("call att now"));
    QWidget* menu = rightClickAt(fixture, 6);
    if (overlayMenu)
        menu = fixture.host->findChild<MMenu*>();
    QVERIFY(menu);
    QAction* action = entry(menu, entryText);
    QVERIFY(action);
    if (overlayMenu) {
        // The action's text holds "AT&&T", so what the user reads is checked on the label of the
        // row that belongs to the action: it has to say "AT&T".
        const QList<ActionWidget*> rows = menu->findChildren<ActionWidget*>();
        const auto row = std::find_if(rows.cbegin(), rows.cend(), [action](const ActionWidget* row) { return row->action() == action; });
        QVERIFY(row != rows.cend());
        QCOMPARE((*row)->labelWidget()->text(), suggestion);
    }
    action->trigger();
    QCOMPARE(fixture.editor->text(), "call " + suggestion + " now");
    closeMenus(fixture);
}

void tst_ContextMenu::addingTheWordClearsItsMarks()
{
    EditorFixture fixture;
    FakeSpellChecker checker;
    checker.m_rejected = { QStringLiteral("helo") };
    fixture.editor->setSpellChecker(&checker);
    fixture.editor->setText(QStringLiteral("helo there\nhelo"));
    const auto markCount = [&] {
        int count = 0;
        for (QTextBlock block = fixture.textEditor->document()->begin(); block.isValid(); block = block.next())
            count += int(text_message_editor_gui_impl::SpellCheckHighlighter::marks(block).size());
        return count;
    };
    QCOMPARE(markCount(), 2);
    QWidget* menu = rightClickAt(fixture, 1);
    entry(menu, Msg::addWordToUserDictionary())->trigger();
    QCOMPARE(checker.m_added, QStringList { QStringLiteral("helo") });
    // The click was on the first "helo", yet the mark in the other paragraph goes as well, without
    // the test asking for a new check.
    QCOMPARE(markCount(), 0);
    QCOMPARE(fixture.editor->text(), QStringLiteral("helo there\nhelo"));
    closeMenus(fixture);
}

void tst_ContextMenu::standardEntriesFollowTheEditor()
{
    EditorFixture fixture;
    play(fixture, QStringLiteral("type:some text"));
    QWidget* menu = rightClickAt(fixture, 2);
    QVERIFY(menu);
    QVERIFY(!entry(menu, Msg::cut())->isEnabled());
    QVERIFY(!entry(menu, Msg::copy())->isEnabled());
    QVERIFY(entry(menu, Msg::undo())->isEnabled());
    QVERIFY(!entry(menu, Msg::redo())->isEnabled());
    // The menu is still the one opened before the selection. Its entries have to follow the editor
    // while it exists, so Cut turns on without a new right click.
    play(fixture, QStringLiteral("select:0-4"));
    QVERIFY(entry(menu, Msg::cut())->isEnabled());
    // The menu goes when it closes, with everything it made.
    QPointer<QWidget> guard(menu);
    QMetaObject::invokeMethod(menu, "popupByTimer");
    menu->close();
    // The deletion may only be posted when the menu closes, so it is delivered here before the
    // guard is read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(guard.isNull());
}

void tst_ContextMenu::popupMenuWhenConfigured()
{
    EditorFixture fixture;
    fixture.config.m_mmenu = true;
    FakeSpellChecker checker;
    checker.m_rejected = { QStringLiteral("helo") };
    checker.m_suggestions.insert(QStringLiteral("helo"), { QStringLiteral("hello") });
    fixture.editor->setSpellChecker(&checker);
    fixture.editor->setText(QStringLiteral("helo"));
    rightClickAt(fixture, 1);
    QVERIFY(!fixture.textEditor->findChild<ContextMenuBase*>());
    // The toolkit shows it in an overlay of the window.
    const MMenu* menu = fixture.host->findChild<MMenu*>();
    QVERIFY(menu);
    // The entries keep their order but have no separators between them, so standardEntries() does
    // not fit here.
    QCOMPARE(entriesOf(menu),
        (QStringList { Msg::undo(), Msg::redo(), Msg::cut(), Msg::copy(), Msg::paste(), Msg::selectAll(), Msg::addWordToUserDictionary(),
            QStringLiteral("hello") }));
    entry(menu, QStringLiteral("hello"))->trigger();
    QCOMPARE(fixture.editor->text(), QStringLiteral("hello"));
    closeMenus(fixture);
}

void tst_ContextMenu::suggestionsArriveInTheOpenMenu_data()
{
    QTest::addColumn<QString>("meanwhile");
    QTest::addColumn<QStringList>("spelling");

    QTest::newRow("arrive") << QString() << QStringList { Msg::addWordToUserDictionary(), "hello", "help" };
    QTest::newRow("word changed") << "edit" << QStringList { Msg::addWordToUserDictionary() };
    QTest::newRow("text gone") << "clear" << QStringList { Msg::addWordToUserDictionary() };
    QTest::newRow("menu closed") << "close" << QStringList();
}

void tst_ContextMenu::suggestionsArriveInTheOpenMenu()
{
    QFETCH(QString, meanwhile);
    QFETCH(QStringList, spelling);

    EditorFixture fixture;
    FakeSpellChecker checker;
    // Holds the suggestions back until answerRequests(), so the test can act between the opening
    // of the menu and the answer.
    checker.m_suggestionsLater = true;
    checker.m_rejected = { QStringLiteral("helo") };
    checker.m_suggestions.insert(QStringLiteral("helo"), { QStringLiteral("hello"), QStringLiteral("help") });
    fixture.editor->setSpellChecker(&checker);
    fixture.editor->setText(QStringLiteral("say helo there"));
    QPointer<QWidget> menu = rightClickAt(fixture, 5);
    QVERIFY(menu);
    // Open at once, a row that says the suggestions are coming standing in
    // for them: a section's title, which cannot be chosen.
    const QStringList opened = standardEntries() + QStringList { Separator, Msg::addWordToUserDictionary(), Separator };
    QCOMPARE(entriesOf(menu), opened);
    // entriesOf() reduces this row to a separator, so its title is compared on its own.
    QCOMPARE(menu->actions().last()->text(), Msg::findingSuggestions());

    if (meanwhile == QLatin1String("edit")) {
        QTextCursor cursor(fixture.textEditor->document());
        // "helo" runs from 4 to 7, so an "l" put in at 6 makes it "hello". The suggestions were
        // asked for the old word and must not be offered any more.
        cursor.setPosition(6);
        cursor.insertText(QStringLiteral("l"));
    } else if (meanwhile == QLatin1String("clear")) {
        fixture.editor->clear();
    } else if (meanwhile == QLatin1String("close")) {
        menu->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!menu);
    }
    // With the menu closed, the answer comes for an object that no longer exists, and it must not
    // reach for it.
    checker.answerRequests();
    if (menu) {
        QCOMPARE(entriesOf(menu), standardEntries() + QStringList { Separator } + spelling);
        closeMenus(fixture);
    }
}

void tst_ContextMenu::menuStaysOnTheScreenAsItGrows_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<bool>("endsAbove");

    QTest::newRow("room below for the menu and its suggestions") << "top" << false;
    // The menu fits below the pointer at first but not with twelve more rows, so it has to move
    // while it is open.
    QTest::newRow("room below for the opening menu only") << "room for the opening menu" << true;
    QTest::newRow("at the bottom edge") << "bottom" << true;
    QTest::newRow("in the bottom right corner") << "corner" << true;
}

void tst_ContextMenu::menuStaysOnTheScreenAsItGrows()
{
    QFETCH(QString, where);
    QFETCH(bool, endsAbove);

    EditorFixture fixture;
    FakeSpellChecker checker;
    checker.m_suggestionsLater = true;
    checker.m_rejected = { QStringLiteral("helo") };
    QStringList suggestions;
    for (const char* word : { "hello", "help", "halo", "hell", "helot", "hero", "held", "helm", "hole", "hale", "heel", "hew" })
        suggestions.append(QString::fromLatin1(word));
    checker.m_suggestions.insert(QStringLiteral("helo"), suggestions);
    fixture.editor->setSpellChecker(&checker);
    fixture.editor->setText(QStringLiteral("say helo there"));
    const QRect area = fixture.host->screen()->availableGeometry();

    // The height of the menu as it opens, before its suggestions.
    ContextMenuBase* probe = rightClickAt(fixture, 5);
    QVERIFY(probe);
    const int opening = probe->sizeHint().height();
    delete probe;
    // Settles the request the probe left behind, its menu already gone, so that the answer further
    // down is about the menu under test.
    checker.answerRequests();

    // Example: with the lower edge of the screen at 1000 and an opening height of 200, the second
    // place puts the pointer at 796 and the menu fills 796 to 995. The bottom place puts it at
    // 996, where not even the opening menu fits below.
    QPoint pointer(area.left() + 40, area.top() + 10);
    if (where == QLatin1String("room for the opening menu"))
        pointer.setY(area.bottom() - opening - 4);
    else if (where == QLatin1String("bottom"))
        pointer.setY(area.bottom() - 4);
    else if (where == QLatin1String("corner"))
        pointer = area.bottomRight() - QPoint(4, 4);

    QPointer<ContextMenuBase> menu = rightClickAt(fixture, 5, pointer);
    QVERIFY(menu);
    QTRY_VERIFY(menu->isVisible());
    const QRect opened = menu->geometry();
    QVERIFY2(area.contains(opened), qPrintable(QStringLiteral("opened at y %1, height %2").arg(opened.y()).arg(opened.height())));
    // Below the pointer where there is room, else above it.
    QCOMPARE(opened.top() == pointer.y(), where != QLatin1String("bottom") && where != QLatin1String("corner"));
    // The row that says the suggestions are coming shows, last.
    QAction* coming = menu->actions().constLast();
    QCOMPARE(coming->text(), Msg::findingSuggestions());
    QVERIFY(!menu->actionGeometry(coming).isEmpty());
    // A style may draw a section as a thin line without its title, so the row has to be at least
    // as high as a line of text.
    QVERIFY(menu->actionGeometry(coming).height() >= menu->fontMetrics().height());

    checker.answerRequests();
    QCOMPARE(entriesOf(menu), (standardEntries() + QStringList { Separator, Msg::addWordToUserDictionary() } + suggestions));
    const QRect grown = menu->geometry();
    QVERIFY(grown.height() > opened.height());
    QVERIFY2(area.contains(grown), qPrintable(QStringLiteral("grown to y %1, height %2").arg(grown.y()).arg(grown.height())));
    // Moved up as a whole, its lower edge at the pointer, never under it.
    if (endsAbove)
        QCOMPARE(grown.bottom(), pointer.y() - 1);
    else
        QCOMPARE(grown.topLeft(), opened.topLeft());
    closeMenus(fixture);
}

TALVORA_TEST_CLASS(tst_ContextMenu)

#include "tst_contextmenu.moc"
