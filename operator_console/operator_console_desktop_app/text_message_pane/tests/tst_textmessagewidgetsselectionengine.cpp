/*
 * Drives a shown transcript of three two-line messages with synthetic mouse and key events, and
 * checks which text each message holds selected and what copying leaves on the clipboard.
 * ThreeMessages builds the transcript and turns a message and line number into a point in the
 * column's coordinates; drag() and clickAt() send press, moves and release there. Before each test
 * init() puts a marker text on the clipboard and resets the double-click interval: both belong to
 * the whole application and would otherwise carry over from the test before.
 */
#include "test_support/testrunner.h"
#include "test_support/widgetinput.h"
#include "text_message_pane/src/impl/textmessagecontentwidget.h"
#include "text_message_pane/src/impl/textmessagewidgetsselectionengine.h"
#include "transcriptfixture.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>

using namespace text_message_pane_impl;
using namespace transcript_test;

// Selecting across the messages of a transcript with the mouse and the
// keyboard, and what copying puts on the clipboard.
class tst_TextMessageWidgetsSelectionEngine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void dragOverThreeMessagesCopiesCaptionedBlocks();
    void dragInsideOneMessageCopiesTheTextAlone_data();
    void dragInsideOneMessageCopiesTheTextAlone();
    void clicksInQuickSuccession_data();
    void clicksInQuickSuccession();
    void singleClickClearsEverySelection();
    void copyWithoutSelectionKeepsTheClipboard();
    void selectAllAndCopyKeys();
    void dragFromTheTopLeftPixelSelectsAtTheRelease();

private:
    static constexpr const char* Unchanged = "unchanged";
};

namespace {

/// Three messages of two lines each, the pane shown.
struct ThreeMessages
{
    explicit ThreeMessages(const QString& profileName)
        : f(profileName)
    {
        f.post(TranscriptFixture::message(1, Author::Visitor, QStringLiteral("first one\nfirst two")));
        f.post(TranscriptFixture::message(2, Author::Me, QStringLiteral("middle one\nmiddle two"), baseTime() + 120000));
        f.post(TranscriptFixture::message(3, Author::Colleague, QStringLiteral("third one\nthird two"), baseTime() + 240000));
        f.openPane(QSize(600, 500));
    }

    TextMessageWidget* widget(int index) const { return f.widgets().at(index); }

    /// A point on the given line (0 or 1) of a message, at its start or beyond its end, in the column.
    QPoint onLine(int index, int line, bool atEnd) const
    {
        const TextMessageContentWidget* content = widget(index)->contentWidget();
        const int lineSpacing = QFontMetrics(content->font()).lineSpacing();
        const QPoint local(atEnd ? content->width() - 1 : 1, lineSpacing * line + lineSpacing / 2);
        return content->mapTo(f.column(), local);
    }

    /// Each message's selected text, "" where none.
    QStringList selections() const
    {
        QStringList result;
        for (const TextMessageWidget* w : f.widgets())
            result.append(w->hasSelection() ? w->selection() : QString());
        return result;
    }

    TranscriptFixture f;
};

/// Sends a mouse event as the window would: to the widget under the press, which passes it up to the column.
void send(QWidget* target, QWidget* column, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons, const QPoint& inColumn)
{
    // The point comes in column coordinates and is mapped to the target's own; when the target is
    // the column itself, it stays as it is.
    widget_input::sendMouse(target, type, button, buttons, target->mapFrom(column, inColumn));
}

// The widget under the starting point gets every event, also those whose position lies over
// another message, as Qt delivers them while a button is held. A move to the half-way point comes
// before the one to the end.
void drag(QWidget* column, const QPoint& from, const QPoint& to)
{
    QWidget* target = column->childAt(from) != nullptr ? column->childAt(from) : column;
    send(target, column, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, from);
    // A move reports no changed button but the left one still held; the release below reports the
    // reverse.
    send(target, column, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, (from + to) / 2);
    send(target, column, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, to);
    send(target, column, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, to);
}

void clickAt(QWidget* column, const QPoint& point)
{
    drag(column, point, point);
}

} // namespace

void tst_TextMessageWidgetsSelectionEngine::init()
{
    QGuiApplication::clipboard()->setText(QString::fromLatin1(Unchanged), QClipboard::Clipboard);
    QApplication::setDoubleClickInterval(400);
}

void tst_TextMessageWidgetsSelectionEngine::dragOverThreeMessagesCopiesCaptionedBlocks()
{
    ThreeMessages m(QStringLiteral("select-three"));
    // From the start of the first message's second line to the end of the third's first line: the
    // outer messages are cut, the one between is taken whole.
    drag(m.f.column(), m.onLine(0, 1, false), m.onLine(2, 0, true));
    QCOMPARE(m.selections(),
        (QStringList { QStringLiteral("first two"), QStringLiteral("middle one\nmiddle two"), QStringLiteral("third one") }));
    m.f.column()->selectionEngine()->copySelection();
    const QString crlf = QStringLiteral("\r\n");
    // Each block is the caption, CRLF and the selected text, with an empty line between blocks.
    // The line break inside the middle message is expected as a bare line feed.
    QCOMPARE(clipboardText(),
        m.widget(0)->item().caption() + crlf + QStringLiteral("first two") + crlf + crlf + m.widget(1)->item().caption() + crlf
            + QStringLiteral("middle one\nmiddle two") + crlf + crlf + m.widget(2)->item().caption() + crlf + QStringLiteral("third one"));
}

void tst_TextMessageWidgetsSelectionEngine::dragInsideOneMessageCopiesTheTextAlone_data()
{
    QTest::addColumn<bool>("backwards");
    QTest::newRow("down") << false;
    QTest::newRow("up") << true;
}

void tst_TextMessageWidgetsSelectionEngine::dragInsideOneMessageCopiesTheTextAlone()
{
    QFETCH(bool, backwards);
    ThreeMessages m(QStringLiteral("select-one"));
    const QPoint start = m.onLine(1, 0, false);
    const QPoint end = m.onLine(1, 1, true);
    // Both directions must give the same text, so the data row only swaps the press and release
    // points.
    drag(m.f.column(), backwards ? end : start, backwards ? start : end);
    m.f.column()->selectionEngine()->copySelection();
    QCOMPARE(clipboardText(), QStringLiteral("middle one\nmiddle two"));
    QCOMPARE(m.selections(), (QStringList { QString(), QStringLiteral("middle one\nmiddle two"), QString() }));
}

void tst_TextMessageWidgetsSelectionEngine::clicksInQuickSuccession_data()
{
    QTest::addColumn<int>("clicks");
    QTest::addColumn<QStringList>("selections");
    // Clicks add up while they follow each other within the interval: two take the word, three the
    // message, and the fourth starts again as a single click, which clears.
    QTest::newRow("double: the word") << 2 << QStringList { QString(), QStringLiteral("middle"), QString() };
    QTest::newRow("triple: the message") << 3 << QStringList { QString(), QStringLiteral("middle one\nmiddle two"), QString() };
    QTest::newRow("fourth: a single click") << 4 << QStringList { QString(), QString(), QString() };
}

void tst_TextMessageWidgetsSelectionEngine::clicksInQuickSuccession()
{
    QFETCH(int, clicks);
    ThreeMessages m(QStringLiteral("select-clicks"));
    // Something selected before, elsewhere.
    m.widget(0)->select(QPoint(20, 20), QTextCursor::Document);
    // Makes sure there is something to clear, or the empty first entry in the expected lists would
    // prove nothing.
    QVERIFY(m.widget(0)->hasSelection());
    // Five pixels further in, at x = 6 of the content, to land within the first word rather than
    // on its edge.
    const QPoint word = m.onLine(1, 0, false) + QPoint(5, 0);
    for (int i = 0; i < clicks; ++i)
        clickAt(m.f.column(), word);
    QTEST(m.selections(), "selections");
}

void tst_TextMessageWidgetsSelectionEngine::singleClickClearsEverySelection()
{
    ThreeMessages m(QStringLiteral("select-click"));
    drag(m.f.column(), m.onLine(0, 0, false), m.onLine(2, 1, true));
    QVERIFY(m.widget(2)->hasSelection());
    // Long enough after the drag's release not to count as its second click.
    QApplication::setDoubleClickInterval(1);
    // Five ms against an interval of one: the next press starts a new count.
    QTest::qSleep(5);
    clickAt(m.f.column(), m.onLine(1, 0, false));
    QCOMPARE(m.selections(), (QStringList { QString(), QString(), QString() }));
    QVERIFY(m.f.column()->selectionEngine()->selectionRect().isNull());
}

void tst_TextMessageWidgetsSelectionEngine::copyWithoutSelectionKeepsTheClipboard()
{
    ThreeMessages m(QStringLiteral("select-none"));
    m.f.column()->selectionEngine()->copySelection();
    QCOMPARE(clipboardText(), QString::fromLatin1(Unchanged));
}

void tst_TextMessageWidgetsSelectionEngine::selectAllAndCopyKeys()
{
    ThreeMessages m(QStringLiteral("select-all"));
    m.f.pane->activateWindow();
    // A widget gets the keyboard focus only in the active window, so activation is awaited before
    // setFocus().
    QVERIFY(QTest::qWaitForWindowActive(m.f.pane.get()));
    m.f.column()->setFocus();
    QTest::keyClick(m.f.column(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(m.f.column(), Qt::Key_C, Qt::ControlModifier);
    QStringList blocks;
    for (const TextMessageWidget* w : m.f.widgets())
        blocks.append(w->item().caption() + QStringLiteral("\r\n") + w->plainText());
    QCOMPARE(clipboardText(), blocks.join(QStringLiteral("\r\n\r\n")));
}

void tst_TextMessageWidgetsSelectionEngine::dragFromTheTopLeftPixelSelectsAtTheRelease()
{
    ThreeMessages m(QStringLiteral("select-corner"));
    QWidget* column = m.f.column();
    const QPoint to = m.onLine(1, 0, true);
    // The press goes to the column itself, at the point for which QPoint::isNull() is true. The
    // move alone selects nothing yet; the release then selects from the first message's start to
    // the end of the second's first line.
    send(column, column, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, QPoint(0, 0));
    send(column, column, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, to);
    QCOMPARE(m.selections(), (QStringList { QString(), QString(), QString() }));
    send(column, column, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, to);
    QCOMPARE(m.selections(), (QStringList { QStringLiteral("first one\nfirst two"), QStringLiteral("middle one"), QString() }));
}

TALVORA_TEST_CLASS(tst_TextMessageWidgetsSelectionEngine)
#include "tst_textmessagewidgetsselectionengine.moc"
