/*
 * Checks which words the spelling highlighter marks, when it checks them and how the marks are
 * drawn. A FakeSpellChecker rejects chosen words and counts the checks. Tests change the text with
 * setText(), play() scripts or input events, then read the marks through marks() or the drawn
 * pixels through redPoints(). As marks are kept up to date edit by edit, some results are compared
 * with a whole new check or with heloWords(), which searches the text afresh. A long text is
 * checked on later turns of the event loop, so its test waits for the marks.
 */
#include "text_message_editor_gui/src/impl/spellcheckhighlighter.h"
#include "text_message_editor_gui/src/impl/undo_stack/undostack.h"

#include "editortesthelpers.h"
#include "emoticonutils.h"
#include "test_support/testrunner.h"

#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

using namespace text_message_editor_tests;
using text_message_editor_gui_impl::SpellCheckHighlighter;

class tst_SpellCheckHighlighter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void marksOnlyRejectedWords_data();
    void marksOnlyRejectedWords();
    void switchingOnMarksTheWholeText();
    void typingMarksAndClearsAtOnce();
    void marksFollowEditsAsAWholeCheckWould_data();
    void marksFollowEditsAsAWholeCheckWould();
    void aKeyChecksOnlyTheWordsThatTouchIt();
    void sameCheckerConnectsOnce();
    void newCheckerReplacesTheOld();
    void destroyedCheckerIsGone();
    void marksLookLikeTheTextsOwnUnderline_data();
    void marksLookLikeTheTextsOwnUnderline();
    void marksFollowTheScrolledText();
    void marksMoveWithAComposition();
    void aLongTextIsCheckedOnTheTurnsThatFollow_data();
    void aLongTextIsCheckedOnTheTurnsThatFollow();
};

namespace {

/// The marked stretches of the whole document as "text@start" entries.
QStringList marks(const QTextDocument* document)
{
    QStringList result;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        // A stretch counts from the start of its paragraph; adding the paragraph's position makes
        // it a position in the document. In "fine\nhelo" the second paragraph begins at 5, which
        // gives "helo@5".
        for (const SpellCheckHighlighter::Stretch& stretch : SpellCheckHighlighter::marks(block))
            result.append(
                block.text().mid(stretch.start, stretch.length) + QLatin1Char('@') + QString::number(block.position() + stretch.start));
    }
    return result;
}

/// The red points of what a text edit's viewport shows, row by row.
QList<QPoint> redPoints(QTextEdit* edit)
{
    const QImage image = edit->viewport()->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    QList<QPoint> points;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor color = image.pixelColor(x, y);
            // The bounds let clear red through and leave out black text and faint, blended edges.
            // Points are collected in a fixed order, so two lists are equal when the same points
            // are red.
            if (color.alpha() > 200 && color.red() > 200 && color.green() < 80 && color.blue() < 80)
                points.append(QPoint(x, y));
        }
    }
    return points;
}

/// The "helo" words of the document's text, marked as a whole check would.
QStringList heloWords(const QTextDocument* document)
{
    QStringList result;
    // The word must not touch another letter on either side, so "xhelo" does not count.
    // toPlainText() gives a paragraph break one character, as the document does, so the offsets
    // found are document positions.
    static const QRegularExpression helo(QStringLiteral("(?<![[:alpha:]])helo(?![[:alpha:]])"));
    const QString text = document->toPlainText();
    for (auto it = helo.globalMatch(text); it.hasNext();)
        result.append(QStringLiteral("helo@") + QString::number(it.next().capturedStart()));
    return result;
}

} // namespace

void tst_SpellCheckHighlighter::marksOnlyRejectedWords_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("rejected words") << "a helo and wrld" << QStringList { "helo@2", "wrld@11" };
    QTest::newRow("correct words") << "hello world" << QStringList();
    // The link runs from 4 to 27 with both rejected words inside it, so the one mark belongs to
    // the "helo" behind it, at 29.
    QTest::newRow("inside a link") << "see http://helo.example/wrld helo" << QStringList { "helo@29" };
    QTest::newRow("second paragraph") << "fine\nhelo" << QStringList { "helo@5" };
    QTest::newRow("beside an emoticon") << "helo:)" << QStringList { "helo@0" };
}

void tst_SpellCheckHighlighter::marksOnlyRejectedWords()
{
    QFETCH(QString, text);
    QFETCH(QStringList, expected);
    EditorFixture fixture;
    FakeSpellChecker checker;
    checker.m_rejected = { QStringLiteral("helo"), QStringLiteral("wrld") };
    fixture.editor->setSpellChecker(&checker);
    fixture.editor->setText(text);
    QCOMPARE(marks(fixture.textEditor->document()), expected);
}

void tst_SpellCheckHighlighter::switchingOnMarksTheWholeText()
{
    EditorFixture fixture;
    FakeSpellChecker checker;
    checker.m_enabled = false;
    checker.m_rejected = { QStringLiteral("helo") };
    fixture.editor->setSpellChecker(&checker);
    fixture.editor->setText(QStringLiteral("helo\nthere helo"));
    QCOMPARE(marks(fixture.textEditor->document()), QStringList());
    checker.m_enabled = true;
    // The announcement is what brings the change to the editor, which then has to check the text
    // it already holds.
    checker.announce();
    QCOMPARE(marks(fixture.textEditor->document()), (QStringList { "helo@0", "helo@11" }));
}

void tst_SpellCheckHighlighter::typingMarksAndClearsAtOnce()
{
    EditorFixture fixture;
    FakeSpellChecker checker;
    checker.m_rejected = { QStringLiteral("helo") };
    fixture.editor->setSpellChecker(&checker);
    play(fixture, QStringLiteral("type:say helo"));
    QCOMPARE(marks(fixture.textEditor->document()), QStringList { "helo@4" });
    // Two steps left from the end at 8 put the cursor at 6, between the "e" and the "l", and the
    // typed "l" makes "hello".
    play(fixture, QStringLiteral("key:Left|key:Left|type:l"));
    QCOMPARE(marks(fixture.textEditor->document()), QStringList());
    // Marks are not part of the text: no step in the history.
    QCOMPARE(fixture.textEditor->undoStack()->count(), 2);
}

void tst_SpellCheckHighlighter::marksFollowEditsAsAWholeCheckWould_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("a word typed before moves the later marks") << "set:helo one wrld|move:5|type:x " << QStringList { "helo@0", "wrld@11" };
    QTest::newRow("deleting a space joins two words") << "set:he lo wrld|move:3|key:Backspace" << QStringList { "helo@0", "wrld@5" };
    QTest::newRow("a space splits a word") << "set:helo wrld|move:2|type: " << QStringList { "wrld@6" };
    QTest::newRow("a line break splits the paragraph") << "set:helo wrld|move:4|newline" << QStringList { "helo@0", "wrld@6" };
    QTest::newRow("pasted words with a line break") << "set:one two|move:3|paste: helo\nwrld" << QStringList { "helo@4", "wrld@9" };
    QTest::newRow("a word that becomes a link") << "set:helo wwwhelo|move:8|type:." << QStringList { "helo@0" };
    // Backspace at 6 takes one "w" away. "ww.helo" is not a link, so its "helo", now at 8, gets a
    // mark although the edit did not touch that word itself.
    QTest::newRow("a link that becomes words") << "set:helo www.helo|move:6|key:Backspace" << QStringList { "helo@0", "helo@8" };
    QTest::newRow("a doubled letter") << "set:hello wrld|move:3|key:Delete" << QStringList { "helo@0", "wrld@5" };
    // Deleting 4 to 9 leaves "helowrld", a word that is not rejected, so both marks have to come
    // back with the undo.
    QTest::newRow("an undone deletion") << "set:helo one wrld|select:4-9|key:Delete|undo" << QStringList { "helo@0", "wrld@9" };
}

void tst_SpellCheckHighlighter::marksFollowEditsAsAWholeCheckWould()
{
    QFETCH(QString, script);
    QFETCH(QStringList, expected);
    EditorFixture fixture;
    FakeSpellChecker checker;
    checker.m_rejected = { QStringLiteral("helo"), QStringLiteral("wrld") };
    fixture.editor->setSpellChecker(&checker);
    play(fixture, script);
    QCOMPARE(marks(fixture.textEditor->document()), expected);
    // A whole new check has to give the same marks, which shows that the updates made edit by edit
    // left nothing stale and missed nothing.
    fixture.textEditor->rehighlight();
    QCOMPARE(marks(fixture.textEditor->document()), expected);
}

void tst_SpellCheckHighlighter::aKeyChecksOnlyTheWordsThatTouchIt()
{
    EditorFixture fixture;
    FakeSpellChecker checker;
    checker.m_rejected = { QStringLiteral("helo") };
    fixture.editor->setSpellChecker(&checker);
    fixture.editor->setText(QStringLiteral("one helo two ").repeated(200));
    checker.m_checks = 0;
    // A repeat has 13 characters, so position 1300 is the start of the 101st "one". The typed "x"
    // makes it "xone", the one word that has to be asked about.
    play(fixture, QStringLiteral("move:1300|type:x"));
    QCOMPARE(checker.m_checks, 1);
    QCOMPARE(marks(fixture.textEditor->document()).size(), 200);
    // The last "helo" began at 199 * 13 + 4 = 2591. Its mark moves to 2592 without a new check of
    // the word.
    QCOMPARE(marks(fixture.textEditor->document()).constLast(), QStringLiteral("helo@2592"));
}

void tst_SpellCheckHighlighter::sameCheckerConnectsOnce()
{
    EditorFixture fixture;
    FakeSpellChecker checker;
    fixture.editor->setText(QStringLiteral("one"));
    fixture.editor->setSpellChecker(&checker);
    fixture.editor->setSpellChecker(&checker);
    checker.m_checks = 0;
    checker.announce();
    // The text has one word, so an announcement costs one check; a second connection to the same
    // checker would make it two.
    QCOMPARE(checker.m_checks, 1);
}

void tst_SpellCheckHighlighter::newCheckerReplacesTheOld()
{
    EditorFixture fixture;
    FakeSpellChecker old;
    FakeSpellChecker current;
    fixture.editor->setText(QStringLiteral("one"));
    fixture.editor->setSpellChecker(&old);
    fixture.editor->setSpellChecker(&current);
    QCOMPARE(fixture.textEditor->spellChecker(), &current);
    old.m_checks = 0;
    current.m_checks = 0;
    old.announce();
    // The old checker still lives and can announce changes, but the editor must not react: neither
    // checker is asked.
    QCOMPARE(old.m_checks + current.m_checks, 0);
    current.announce();
    QCOMPARE(current.m_checks, 1);
}

void tst_SpellCheckHighlighter::destroyedCheckerIsGone()
{
    EditorFixture fixture;
    auto checker = std::make_unique<FakeSpellChecker>();
    checker->m_rejected = { QStringLiteral("helo") };
    fixture.editor->setSpellChecker(checker.get());
    fixture.editor->setText(QStringLiteral("helo"));
    QCOMPARE(marks(fixture.textEditor->document()), QStringList { "helo@0" });
    // The checker is destroyed while the editor still uses it, with no call of
    // setSpellChecker(nullptr). The editor has to drop its pointer by itself, or the new check and
    // the typing below would go to a dead object.
    checker.reset();
    QCOMPARE(fixture.textEditor->spellChecker(), nullptr);
    fixture.textEditor->rehighlight();
    QCOMPARE(marks(fixture.textEditor->document()), QStringList());
    play(fixture, QStringLiteral("type: more"));
}

void tst_SpellCheckHighlighter::marksLookLikeTheTextsOwnUnderline_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("one word") << "a helo b";
    QTest::newRow("two words of a line") << "helo and wrld";
    QTest::newRow("at the start of later paragraphs") << "one\nhelo two\nwrld";
    // The word stands between Hebrew words, so its place on the line follows from the layout, not
    // from the order of the characters alone.
    QTest::newRow("right to left") << QStringLiteral("\u05E9\u05DC\u05D5\u05DD helo \u05E2\u05D5\u05DC\u05DD");
    QTest::newRow("after an emoticon") << "say :)helo";
}

void tst_SpellCheckHighlighter::marksLookLikeTheTextsOwnUnderline()
{
    QFETCH(QString, text);
    EditorFixture fixture;
    FakeSpellChecker checker;
    checker.m_rejected = { QStringLiteral("helo"), QStringLiteral("wrld") };
    fixture.editor->setSpellChecker(&checker);
    fixture.editor->setText(text);
    // The editor grows to its lines through its parents' layouts.
    for (int round = 0; round < 3; ++round)
        QCoreApplication::processEvents();
    const QList<QPoint> drawn = redPoints(fixture.textEditor);
    QVERIFY(!drawn.isEmpty());

    // The same document in a plain text edit, the words underlined by formats.
    QTextEdit reference;
    reference.setFrameStyle(QFrame::NoFrame);
    reference.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    reference.viewport()->setAutoFillBackground(false);
    // The clone has the same text at the same positions, and the reference gets the size of the
    // editor's viewport, so lines break in the same places and the two pictures can be compared
    // point for point.
    reference.setDocument(fixture.textEditor->document()->clone(&reference));
    EmoticonUtils::prepareDocument(reference.document(), &reference);
    reference.resize(fixture.textEditor->viewport()->size());
    reference.show();
    QVERIFY(QTest::qWaitForWindowExposed(&reference));
    QTextCharFormat underline;
    underline.setUnderlineColor(Qt::red);
    underline.setUnderlineStyle(QTextCharFormat::DashDotLine);
    for (QTextBlock block = fixture.textEditor->document()->begin(); block.isValid(); block = block.next()) {
        // The stretches come from the editor's own marks, so this comparison is about how they are
        // drawn, not about which words are found.
        for (const SpellCheckHighlighter::Stretch& stretch : SpellCheckHighlighter::marks(block)) {
            QTextCursor cursor(reference.document());
            cursor.setPosition(block.position() + stretch.start);
            cursor.setPosition(block.position() + stretch.start + stretch.length, QTextCursor::KeepAnchor);
            cursor.mergeCharFormat(underline);
        }
    }
    QCOMPARE(drawn, redPoints(&reference));
}

void tst_SpellCheckHighlighter::marksFollowTheScrolledText()
{
    EditorFixture fixture;
    FakeSpellChecker checker;
    checker.m_rejected = { QStringLiteral("helo") };
    fixture.editor->setSpellChecker(&checker);
    // Thirty times "one\n" makes 120 characters, so "helo" starts at 120. The typed space moves it
    // to 121 with its end at 125, the two positions measured below, and typing scrolls the last
    // line into view.
    play(fixture, QStringLiteral("set:") + QStringLiteral("one\n").repeated(30) + QStringLiteral("helo|move:120|type: "));
    QVERIFY(fixture.textEditor->verticalScrollBar()->value() > 0);

    QTextCursor word(fixture.textEditor->document());
    word.setPosition(121);
    const QRect start = fixture.textEditor->cursorRect(word);
    word.setPosition(125);
    const QRect end = fixture.textEditor->cursorRect(word);
    const QList<QPoint> drawn = redPoints(fixture.textEditor);
    QVERIFY(!drawn.isEmpty());
    for (const QPoint& point : drawn) {
        // One pixel of slack at the sides, and three below the line in the next check, as an
        // underline may reach slightly past the character boxes.
        QVERIFY2(point.x() >= start.left() - 1 && point.x() <= end.left() + 1, qPrintable(QString::number(point.x())));
        QVERIFY2(point.y() >= start.top() && point.y() <= start.bottom() + 3, qPrintable(QString::number(point.y())));
    }
}

void tst_SpellCheckHighlighter::marksMoveWithAComposition()
{
    // A composition shows inside the layout, not in the text: the marks after
    // it stand where they would with the composed text committed.
    FakeSpellChecker checker;
    checker.m_rejected = { QStringLiteral("helo") };
    EditorFixture composing;
    composing.editor->setSpellChecker(&checker);
    play(composing, QStringLiteral("set:ab helo|move:0"));
    // Carries composed text but no commit, so the document still reads "ab helo" while the editor
    // shows "xyz ab helo".
    QInputMethodEvent preedit(QStringLiteral("xyz "), {});
    QCoreApplication::sendEvent(composing.textEditor, &preedit);
    EditorFixture committed;
    committed.editor->setSpellChecker(&checker);
    play(committed, QStringLiteral("set:xyz ab helo"));
    const QList<QPoint> drawn = redPoints(composing.textEditor);
    QVERIFY(!drawn.isEmpty());
    QCOMPARE(drawn, redPoints(committed.textEditor));
}

void tst_SpellCheckHighlighter::aLongTextIsCheckedOnTheTurnsThatFollow_data()
{
    QTest::addColumn<QString>("meanwhile");
    QTest::addColumn<bool>("marked");

    QTest::newRow("left alone") << QString() << true;
    QTest::newRow("typed at the start") << "move:0|type:helo " << true;
    // With 13 characters to a repeat the text has 13000. Position 12990 is right behind the "one"
    // of the last repeat, which then reads "one helo x helo two" and holds one mark more.
    QTest::newRow("typed near the end") << "move:12990|type: helo x" << true;
    // 6500 is 500 * 13, so exactly one repeat goes and one "helo" with it, and the words behind it
    // move back by 13.
    QTest::newRow("a word deleted in the middle") << "select:6500-6513|key:Delete" << true;
    QTest::newRow("a line break in the middle") << "move:6500|newline" << true;
    QTest::newRow("set again") << "set:one helo two" << true;
    QTest::newRow("checked again") << "rehighlight" << true;
    QTest::newRow("word added to the dictionary") << "add" << false;
    QTest::newRow("spelling switched off") << "off" << false;
}

void tst_SpellCheckHighlighter::aLongTextIsCheckedOnTheTurnsThatFollow()
{
    QFETCH(QString, meanwhile);
    QFETCH(bool, marked);

    EditorFixture fixture;
    FakeSpellChecker checker;
    checker.m_rejected = { QStringLiteral("helo") };
    fixture.editor->setSpellChecker(&checker);
    fixture.editor->setText(QStringLiteral("one helo two ").repeated(1000));
    // No word checked while the text goes in.
    QCOMPARE(checker.m_checks, 0);

    if (meanwhile == QLatin1String("rehighlight")) {
        // Waits until the whole text is marked, so that the new check has old marks it could lose.
        QTRY_COMPARE(marks(fixture.textEditor->document()).size(), 1000);
        fixture.textEditor->rehighlight();
        // The marks stay until their slice is checked again.
        QCOMPARE(marks(fixture.textEditor->document()).size(), 1000);
    } else if (meanwhile == QLatin1String("add")) {
        QTRY_COMPARE(marks(fixture.textEditor->document()).size(), 1000);
        checker.addWordToUserDictionary(QStringLiteral("helo"));
        fixture.textEditor->rehighlight();
        // Its marks go at once, the whole text's.
        QCOMPARE(marks(fixture.textEditor->document()), QStringList());
    } else if (meanwhile == QLatin1String("off")) {
        // Switched off right after the text was set, with its check still to come; the turns that
        // follow must not add marks.
        checker.m_enabled = false;
        checker.announce();
    } else {
        play(fixture, meanwhile);
    }
    const QTextDocument* document = fixture.textEditor->document();
    // Worked out from the text as the edit left it, so marks added, removed or shifted by a row
    // are accounted for.
    const QStringList expected = marked ? heloWords(document) : QStringList();
    QTRY_COMPARE(marks(document), expected);
    // Settled: the turns after it change nothing.
    QTest::qWait(20);
    QCOMPARE(marks(document), expected);
}

TALVORA_TEST_CLASS(tst_SpellCheckHighlighter)

#include "tst_spellcheckhighlighter.moc"
