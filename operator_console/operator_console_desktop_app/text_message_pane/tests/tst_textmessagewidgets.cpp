/*
 * Drives a transcript pane through the model: tests post, edit and delete messages in a room's
 * pool, let the event loop run, and compare the bubbles of the column with what the pool holds.
 * Besides order and nickname lines they check what is laid out, moved and painted, by event
 * filters put on the bubbles before the change. The slice budget is static and so shared by all
 * panes of the process: a test sets it to 0 before the build it wants to watch bubble by bubble,
 * and it has to go back to the default afterwards. Most tests call settle() before they look,
 * since larger builds run over several turns of the event loop.
 */
#include "config/textmessagepaneconfig.h"
#include "model_core/modeleventdispatcher.h"
#include "model_core/room.h"
#include "model_core/textmessagepool.h"
#include "model_events/roomloadedmodelevent.h"
#include "test_support/testrunner.h"
#include "text_message_pane/src/impl/textmessagecontentwidget.h"
#include "text_message_pane/textmessagepane.h"
#include "transcriptfixture.h"

#include <QApplication>
#include <QPaintEvent>
#include <QTextDocument>

using namespace text_message_pane_impl;
using namespace transcript_test;

// The column of one room: which bubbles it holds, in which order, which of
// them show a nickname line, and where the view stays.
class tst_TextMessageWidgets : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void grouping_data();
    void grouping();
    void emptyMessageIsSkippedAndGroupingLooksPastIt();
    void aDeletedLineLeavesTheGroupsAroundIt_data();
    void aDeletedLineLeavesTheGroupsAroundIt();
    void changesKeepOtherBubbles();
    void loadingRoomIsBuiltOnceItsArrivalsAreIn();
    void largeRoomIsBuiltInSlicesNewestFirst();
    void anArrivalLaysOutOnlyItsOwnBubble();
    void aChangeMovesOnlyWhatIsUnderIt_data();
    void aChangeMovesOnlyWhatIsUnderIt();
    void bubblesStayStacked_data();
    void bubblesStayStacked();
    void buildingAboveTheViewPaintsNothingInView_data();
    void buildingAboveTheViewPaintsNothingInView();
    void aMessageDeletedBeforeItsBubbleIsBuiltIsNeverBuilt();
    void aMessageChangedWhileItWaitsIsBuiltAsItIsNow_data();
    void aMessageChangedWhileItWaitsIsBuiltAsItIsNow();
    void aBurstBuildsWhatShowsFirstAndTheRestInSlices_data();
    void aBurstBuildsWhatShowsFirstAndTheRestInSlices();
    void anArrivalPaintsOnlyWhatScrollsIn();
    void whatIsShownMatchesAFreshDrawing_data();
    void whatIsShownMatchesAFreshDrawing();
    void aHiddenPaneBuildsWhenItShows();
    void aBuildCutShortWaitsOrEnds_data();
    void aBuildCutShortWaitsOrEnds();
    void aPaneBuiltBeforeItShowsWrapsAtTheWidthItShowsAt();
    void layoutSwitchRebuildsZoomOnlyChangesTheFont();
    void ownMessageBringsTheViewToTheBottom_data();
    void ownMessageBringsTheViewToTheBottom();
    void goneRoomLeavesTheColumnAlone();
    void rightToLeftViewportLiesUnderTheBar_data();
    void rightToLeftViewportLiesUnderTheBar();
    void aRoomsMessagesReachOnlyItsTranscript();
    void firstUsePreparationLeavesNothingBehind_data();
    void firstUsePreparationLeavesNothingBehind();
};

namespace {

// Keeps the order of the list, so one comparison with the expected ids finds a missing, a doubled
// and a misplaced bubble alike.
QList<qint64> ids(const QList<TextMessageWidget*>& widgets)
{
    QList<qint64> result;
    for (const TextMessageWidget* widget : widgets)
        result.append(widget->item().textMessageId);
    return result;
}

/// Counts the events of one type that the widgets it watches receive.
class EventCounter : public QObject
{
public:
    explicit EventCounter(QEvent::Type type)
        : m_type(type)
    { }

    int count = 0;

protected:
    // Returns false so that the event still reaches the widget. A filter that swallowed it would
    // keep the bubble from resizing or painting and so change what is measured.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == m_type)
            ++count;
        return false;
    }

private:
    QEvent::Type m_type;
};

/// Counts the paints of the widgets it watches that reach beyond a strip of
/// the viewport (the strip under the scroll bar, which paints itself over
/// them whenever it changes).
class PaintBesideCounter : public QObject
{
public:
    // The strip is in the viewport's coordinates. The watched widgets have to be descendants of
    // the viewport, as mapTo() needs an ancestor to map to.
    PaintBesideCounter(QWidget* viewport, const QRect& strip)
        : m_viewport(viewport)
        , m_strip(strip)
    { }

    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        const auto* widget = static_cast<QWidget*>(watched);
        // A paint event's rectangle is relative to its widget, so it is moved into the viewport
        // before it meets the strip. With a strip of (484, 0, 16 x 300) and a widget at (0, 40), a
        // paint of (490, 0, 10 x 20) becomes (490, 40, 10 x 20).
        const QRect painted = static_cast<QPaintEvent*>(event)->rect().translated(widget->mapTo(m_viewport, QPoint(0, 0)));
        // Counts a paint when at least one pixel is left after the strip is taken away. For a
        // strip that starts at x = 484, a paint from 490 to 499 leaves nothing, while one from 480
        // to 499 leaves four columns and counts.
        if (!(QRegion(painted) - m_strip).isEmpty())
            ++count;
        return false;
    }

private:
    QWidget* m_viewport;
    QRect m_strip;
};

QList<bool> nicknamesShown(const QList<TextMessageWidget*>& widgets)
{
    QList<bool> result;
    for (const TextMessageWidget* widget : widgets)
        result.append(widget->isUserNicknameVisible());
    return result;
}

} // namespace

using Post = QPair<int, qint64>; // author, offset in ms

namespace {

/// How a pane is left with bubbles still to build, one per slice.
enum class Building
{
    /// Made and not shown: it built its first slice only.
    Hidden,
    /// Shown a few turns ago with the room's history.
    History,
    /// Shown with three messages, then all the others came in one turn.
    Burst,
};

/// Posts messages 1 to `count` and leaves the fixture's pane, 500 x 300,
/// building their bubbles one per slice, as `building` says.
void buildOneBubblePerSlice(TranscriptFixture& f, qint64 count, Building building)
{
    // The times are one millisecond apart and the author is the same, so all these messages form
    // one group and the oldest bubble built so far is its head. Each bubble built above it takes
    // the nickname line over.
    const auto post
        = [&f](qint64 id) { f.post(TranscriptFixture::message(id, Author::Visitor, QStringLiteral("m%1").arg(id), baseTime() + id)); };
    // A burst needs a pane that already shows something, hence three messages of history. The
    // other two cases post all the messages before the pane exists.
    const qint64 history = building == Building::Burst ? 3 : count;
    for (qint64 id = 1; id <= history; ++id)
        post(id);
    // Opened while the budget is still the default, so the three messages of history are not what
    // the slices are spent on.
    if (building == Building::Burst)
        f.openPane(QSize(500, 300));
    TextMessageWidgets::setSliceBudgetMs(0);
    if (building == Building::Burst) {
        // The function returns without a turn of the event loop after these posts, so the caller
        // finds the burst still waiting.
        for (qint64 id = history + 1; id <= count; ++id)
            post(id);
        return;
    }
    // The budget is already 0 here, because the constructor builds the first slice itself. Set
    // later, it would come too late for that slice.
    f.pane.reset(new TextMessagePaneImpl(RoomId, f.context.get(), nullptr));
    f.pane->resize(500, 300);
    if (building == Building::Hidden)
        return;
    f.pane->show();
    // Five turns start the build but, at one bubble per slice, do not end it for the counts the
    // tests pass. Callers check isBuilding() before they rely on it.
    for (int turn = 0; turn < 5; ++turn)
        QCoreApplication::processEvents();
}

} // namespace

// Qt Test runs this after each data row as well as after each plain test, also when a check has
// failed and the test function returned early.
void tst_TextMessageWidgets::cleanup()
{
    // A test that fails while its pane builds one bubble per slice leaves
    // the next tests the usual slices.
    TextMessageWidgets::setSliceBudgetMs(TextMessageWidgets::DefaultSliceBudgetMs);
}

// The rule under test: a bubble goes without a nickname line when the message before it has the
// same author and lies at most 60000 ms back.
void tst_TextMessageWidgets::grouping_data()
{
    QTest::addColumn<QList<Post>>("posts");
    QTest::addColumn<QList<bool>>("shown");
    const int me = int(Author::Me);
    const int visitor = int(Author::Visitor);
    const int colleague = int(Author::Colleague);
    // The third message is 100 seconds from the first but 50 from the second. It stays in the
    // group, so the distance counts from the message before and not from the head of the group.
    QTest::newRow("each within a minute of the one before")
        << QList<Post> { { me, 0 }, { me, 50000 }, { me, 100000 } } << QList<bool> { true, false, false };
    // The limit belongs to the group: 60000 ms still continues it, and the next row shows that
    // 60001 ms does not.
    QTest::newRow("exactly a minute apart") << QList<Post> { { visitor, 0 }, { visitor, 60000 } } << QList<bool> { true, false };
    QTest::newRow("a minute and a millisecond apart") << QList<Post> { { visitor, 0 }, { visitor, 60001 } } << QList<bool> { true, true };
    // The second message has the higher id and a time five seconds earlier. A negative distance
    // does not start a group.
    QTest::newRow("an earlier time continues the group") << QList<Post> { { me, 5000 }, { me, 0 } } << QList<bool> { true, false };
    // The two messages of the operator are two seconds apart, but the colleague's lies between
    // them, so the second one needs its name again.
    QTest::newRow("another author starts a group")
        << QList<Post> { { me, 0 }, { colleague, 1000 }, { me, 2000 } } << QList<bool> { true, true, true };
}

// The pane is open before the first message comes, so the groups are formed by arrivals and not by
// the build of a history.
void tst_TextMessageWidgets::grouping()
{
    QFETCH(QList<Post>, posts);
    TranscriptFixture f(QStringLiteral("grouping"));
    f.openPane();
    qint64 id = 1;
    for (const Post& post : posts)
        f.post(TranscriptFixture::message(id++, Author(post.first), QStringLiteral("text"), baseTime() + post.second));
    f.settle();
    // QTEST compares with the column of that name in the current data row.
    QTEST(nicknamesShown(f.widgets()), "shown");
}

// The colleague's message has no text and gets no bubble. The third message must be compared with
// the first, the one shown above it: same author, two seconds later, so no nickname line. Compared
// with its neighbour in the pool it would wrongly start a group.
void tst_TextMessageWidgets::emptyMessageIsSkippedAndGroupingLooksPastIt()
{
    TranscriptFixture f(QStringLiteral("skipped"));
    f.post(TranscriptFixture::message(1, Author::Visitor, QStringLiteral("first")));
    f.post(TranscriptFixture::message(2, Author::Colleague, QString(), baseTime() + 1000));
    f.post(TranscriptFixture::message(3, Author::Visitor, QStringLiteral("third"), baseTime() + 2000));
    f.openPane();
    QCOMPARE(ids(f.widgets()), (QList<qint64> { 1, 3 }));
    QCOMPARE(nicknamesShown(f.widgets()), (QList<bool> { true, false }));
}

// A deletion does not group the remaining lines afresh. Later bubbles keep the nickname line they
// had or lacked, except that the next bubble of a group takes the line over when the head goes. In
// the first row the visitor's two lines end up 48 seconds apart, and the second still keeps its
// name. The number in the second column is an index from 0.
void tst_TextMessageWidgets::aDeletedLineLeavesTheGroupsAroundIt_data()
{
    QTest::addColumn<QList<Post>>("posts");
    QTest::addColumn<int>("deleted");
    QTest::addColumn<QList<bool>>("shown");
    const int me = int(Author::Me);
    const int visitor = int(Author::Visitor);
    // 08:54:55 "Hi", 08:55:10 the answer, 08:55:43 "Thanks!".
    QTest::newRow("the answer between two lines of the visitor")
        << QList<Post> { { visitor, 0 }, { me, 15000 }, { visitor, 48000 } } << 1 << QList<bool> { true, true };
    // The two lines left are 100 seconds apart, which would start a group if they were compared
    // again. The last one stays without a nickname line all the same.
    QTest::newRow("the middle of a group") << QList<Post> { { me, 0 }, { me, 50000 }, { me, 100000 } } << 1 << QList<bool> { true, false };
    // The line at 10 seconds had no nickname line. It becomes the head once the first is gone and
    // has to get one.
    QTest::newRow("the head of a group") << QList<Post> { { me, 0 }, { me, 10000 }, { me, 20000 } } << 0 << QList<bool> { true, false };
    // As in the row before, but with a bubble above: the operator's second line must not end up
    // looking like the visitor's.
    QTest::newRow("the head of a group after another author")
        << QList<Post> { { visitor, 0 }, { me, 10000 }, { me, 20000 } } << 1 << QList<bool> { true, true };
    QTest::newRow("the last line") << QList<Post> { { visitor, 0 }, { visitor, 10000 } } << 1 << QList<bool> { true };
}

void tst_TextMessageWidgets::aDeletedLineLeavesTheGroupsAroundIt()
{
    QFETCH(QList<Post>, posts);
    QFETCH(int, deleted);
    TranscriptFixture f(QStringLiteral("deleted-line"));
    f.openPane();
    qint64 id = 1;
    for (const Post& post : posts)
        f.post(TranscriptFixture::message(id++, Author(post.first), QStringLiteral("text"), baseTime() + post.second));
    f.settle();
    // Ids are given from 1 while the data row counts from 0, hence the one added.
    f.pool()->removeTextMessageByTextMessageId(deleted + 1);
    f.settle();
    QTEST(nicknamesShown(f.widgets()), "shown");
    // The flag alone is not enough: a bubble that becomes the head of its group after the deletion
    // was built without a nickname line and must now have a visible widget for it.
    for (const TextMessageWidget* widget : f.widgets()) {
        if (widget->isUserNicknameVisible())
            QVERIFY(widget->nicknameWidget() != nullptr && widget->nicknameWidget()->isVisible());
    }
}

// Tells by pointer whether a bubble was kept or built anew: a kept one is the same widget, an
// edited one is another widget at the same index.
void tst_TextMessageWidgets::changesKeepOtherBubbles()
{
    TranscriptFixture f(QStringLiteral("changes"));
    f.post(TranscriptFixture::message(10, Author::Me, QStringLiteral("one")));
    f.post(TranscriptFixture::message(20, Author::Visitor, QStringLiteral("two"), baseTime() + 1000));
    f.post(TranscriptFixture::message(30, Author::Visitor, QStringLiteral("three"), baseTime() + 2000));
    f.openPane();
    // These pointers serve for comparison only. The bubble of message 20 is replaced further down,
    // so its old pointer must not be followed after that.
    const QList<TextMessageWidget*> before = f.widgets();

    // Appended: the others stay as they were.
    f.post(TranscriptFixture::message(40, Author::Visitor, QStringLiteral("four"), baseTime() + 3000));
    // Checked without settle(): a single arrival in a loaded room with a shown pane has its bubble
    // as soon as it is posted.
    QCOMPARE(ids(f.widgets()), (QList<qint64> { 10, 20, 30, 40 }));
    QCOMPARE(f.widgets().mid(0, 3), before);
    // One second after message 30 and by the same visitor, so it continues that group.
    QVERIFY(!f.widgets().at(3)->isUserNicknameVisible());

    // Edited by its author: a new bubble in the same place, grouped again.
    TextMessage edited = TranscriptFixture::message(20, Author::Me, QStringLiteral("two, edited"), baseTime() + 1000, baseTime() + 9000);
    f.pool()->updateTextMessage(edited);
    QCOMPARE(ids(f.widgets()), (QList<qint64> { 10, 20, 30, 40 }));
    // An edit replaces the bubble, as its text, its author and its edited time may all differ from
    // what was built.
    QVERIFY(f.widgets().at(1) != before.at(1));
    QCOMPARE(f.widgets().at(0), before.at(0));
    QCOMPARE(f.widgets().at(1)->plainText(), QStringLiteral("two, edited"));
    QVERIFY(f.widgets().at(1)->editedTimeWidget() != nullptr);
    // The edit also changes the author from the visitor to the operator. Message 20 now continues
    // the group of 10, and 30, which had followed 20, becomes the head of its own group. The
    // bubble after an edited one therefore has to be grouped again too.
    QCOMPARE(nicknamesShown(f.widgets()), (QList<bool> { true, false, true, false }));

    // Sorted in between, and deleted.
    f.post(TranscriptFixture::message(25, Author::Colleague, QStringLiteral("late"), baseTime() + 1500));
    // The message comes last but its id and time lie between those of 20 and 30, so its bubble is
    // put there and not at the end.
    QCOMPARE(ids(f.widgets()), (QList<qint64> { 10, 20, 25, 30, 40 }));
    f.pool()->removeTextMessageByTextMessageId(30);
    QCOMPARE(ids(f.widgets()), (QList<qint64> { 10, 20, 25, 40 }));
    // Message 30 was the head of the visitor's group. With it gone, 40 follows the colleague's 25
    // and takes the nickname line over.
    QCOMPARE(nicknamesShown(f.widgets()), (QList<bool> { true, false, true, true }));
    f.settle();
    // Counts the bubbles among the column's children, not those in its list. Four means that
    // neither the replaced bubble of 20 nor the deleted one of 30 is left behind. The settle()
    // before it gives them the turn in which to go.
    QCOMPARE(f.column()->findChildren<TextMessageWidget*>().size(), 4);
}

// The second argument of the fixture leaves the room in its loading state, in which arrivals are
// gathered and built together.
void tst_TextMessageWidgets::loadingRoomIsBuiltOnceItsArrivalsAreIn()
{
    TranscriptFixture f(QStringLiteral("loading"), false);
    f.openPane();
    for (qint64 id = 1; id <= 30; ++id)
        f.post(TranscriptFixture::message(id, Author::Visitor, QStringLiteral("history %1").arg(id), baseTime() + id));
    QVERIFY2(f.widgets().isEmpty(), "arrivals of a loading room are gathered, not built one by one");
    f.settle();
    QCOMPARE(f.widgets().size(), 30);
    QCOMPARE(ids(f.widgets()).constLast(), qint64(30));

    // From here on the room counts as loaded, and the next arrival gets its bubble at once, before
    // settle().
    f.model->roomPool->findRoomByRoomId(RoomId)->setRoomStateLoaded();
    f.post(TranscriptFixture::message(31, Author::Visitor, QStringLiteral("live"), baseTime() + 31));
    QCOMPARE(f.widgets().size(), 31);
}

// Follows a build of 120 bubbles from its first slice to its end, with an arrival in the middle of
// it. The order on screen has to be that of the ids although the bubbles are made from the newest
// to the oldest.
void tst_TextMessageWidgets::largeRoomIsBuiltInSlicesNewestFirst()
{
    TranscriptFixture f(QStringLiteral("slices"));
    for (qint64 id = 1; id <= 120; ++id)
        f.post(TranscriptFixture::message(id, id % 3 == 0 ? Author::Me : Author::Visitor, QStringLiteral("m%1").arg(id), baseTime() + id));
    // A pane that builds one bubble per turn.
    TextMessageWidgets::setSliceBudgetMs(0);
    // The constructor builds one slice before the pane is shown. With a budget of 0 that is one
    // bubble, the newest.
    f.pane.reset(new TextMessagePaneImpl(RoomId, f.context.get(), nullptr));
    QVERIFY(f.column()->isBuilding());
    QCOMPARE(ids(f.widgets()), QList<qint64> { 120 });
    f.pane->resize(500, 300);
    f.pane->show();
    // A single turn, so that the build is still under way when the live message comes.
    QCoreApplication::processEvents();
    QVERIFY(f.column()->isBuilding());
    // A live message while the history is built goes under it.
    f.post(TranscriptFixture::message(121, Author::Visitor, QStringLiteral("live"), baseTime() + 121));
    f.settle();
    // Set back as soon as the slices are done, so that the rest of the test runs with the usual
    // budget. cleanup() covers an exit before this line.
    TextMessageWidgets::setSliceBudgetMs(TextMessageWidgets::DefaultSliceBudgetMs);
    QList<qint64> expected;
    for (qint64 id = 1; id <= 121; ++id)
        expected.append(id);
    QCOMPARE(ids(f.widgets()), expected);
    // Every bubble sits under the one before it.
    for (qsizetype i = 1; i < f.widgets().size(); ++i) {
        // A bubble's own position is relative to its block, so both tops are mapped to the column
        // before they are compared.
        const int above = f.widgets().at(i - 1)->mapTo(f.column(), QPoint(0, 0)).y();
        QVERIFY(f.widgets().at(i)->mapTo(f.column(), QPoint(0, 0)).y() > above);
    }
    QCOMPARE(f.scrollBar()->value(), f.scrollBar()->maximum());
    // Without a range the check before it would hold trivially, as 0 equals 0.
    QVERIFY(f.scrollBar()->maximum() > 0);
}

// The messages are two minutes apart, so each bubble shows its nickname line and an arrival gives
// no reason to change the one above it. A resize of an older bubble then means that it was laid
// out again for nothing.
void tst_TextMessageWidgets::anArrivalLaysOutOnlyItsOwnBubble()
{
    TranscriptFixture f(QStringLiteral("arrival"));
    for (qint64 id = 1; id <= 2 * TextMessageWidgets::BlockCapacity + 10; ++id)
        f.post(TranscriptFixture::message(id, Author::Visitor, QStringLiteral("line %1").arg(id), baseTime() + id * 120000));
    f.openPane(QSize(500, 300));
    // Declared after the fixture and so destroyed before it. Qt drops a destroyed object from the
    // filters of the widgets that outlive it.
    EventCounter counter(QEvent::Resize);
    // Watches the bubbles there are before the arrivals. The new ones are resized when they are
    // laid out and must not be counted.
    for (TextMessageWidget* widget : f.widgets())
        widget->installEventFilter(&counter);
    // The ids run from 1 without a gap, so the number of bubbles plus one is the next free id.
    const qint64 next = f.widgets().size() + 1;
    for (qint64 id = next; id < next + 3; ++id) {
        f.post(TranscriptFixture::message(id, Author::Visitor, QStringLiteral("new %1").arg(id), baseTime() + id * 120000));
        f.settle();
    }
    QCOMPARE(counter.count, 0);
    QCOMPARE(f.widgets().constLast()->item().textMessageId, next + 2);
    QVERIFY(f.widgets().constLast()->isVisible());
    QCOMPARE(f.scrollBar()->value(), f.scrollBar()->maximum());
}

void tst_TextMessageWidgets::aChangeMovesOnlyWhatIsUnderIt_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("appended") << "append";
    QTest::newRow("the first bubble of a block deleted") << "delete first";
    QTest::newRow("a bubble inside a block deleted") << "delete inside";
    QTest::newRow("the last bubble of a block deleted") << "delete last";
}

// Bubbles lie in blocks and blocks in sections, each placed relative to its parent. A change
// should therefore move the siblings under it at each of these levels and nothing above. The test
// records the Move events of all three kinds of widgets during one change.
void tst_TextMessageWidgets::aChangeMovesOnlyWhatIsUnderIt()
{
    QFETCH(QString, change);
    TranscriptFixture f(QStringLiteral("moves"));
    // More blocks than a section holds: bubbles, blocks and sections.
    const qint64 count = qint64(TextMessageWidgets::BlockCapacity) * (TextMessageWidgets::SectionCapacity + 2);
    // One to four repeats of the text give bubbles of different heights, so that a bubble placed
    // by a neighbour's height is noticed. Two minutes between messages keep the nickname lines as
    // they are when one is deleted.
    const auto message = [](qint64 id) {
        return TranscriptFixture::message(id, id % 3 == 0 ? Author::Me : Author::Visitor,
            QStringLiteral("line %1 with words ").arg(id).repeated(int(id % 4) + 1), baseTime() + id * 120000);
    };
    for (qint64 id = 1; id <= count; ++id)
        f.post(message(id));
    f.openPane(QSize(500, 300));
    const auto blockOf = [](const TextMessageWidget* widget) { return widget->parentWidget(); };
    // A block of the first section, whose blocks and the sections under it
    // all have to move up.
    const TextMessageWidget* chosen = nullptr;
    for (const TextMessageWidget* widget : f.widgets()) {
        const QWidget* block = blockOf(widget);
        // A bubble is the first of its block when the one before it has another parent. The test
        // for index 0 comes first, as there is no bubble before that one to look at.
        const auto isFirst
            = [&] { return f.widgets().indexOf(widget) == 0 || blockOf(f.widgets().at(f.widgets().indexOf(widget) - 1)) != block; };
        // The mirror case: the last bubble of the column is tested first, so that the index after
        // it is never read.
        const auto isLast
            = [&] { return widget == f.widgets().constLast() || blockOf(f.widgets().at(f.widgets().indexOf(widget) + 1)) != block; };
        // Leaves at least BlockCapacity bubbles above the chosen one. Without anything above the
        // line, the check that nothing there moves would prove nothing.
        if (f.widgets().indexOf(widget) < TextMessageWidgets::BlockCapacity)
            continue;
        if ((change == QLatin1String("delete first") && isFirst()) || (change == QLatin1String("delete last") && isLast())
            || (change == QLatin1String("delete inside") && !isFirst() && !isLast())) {
            chosen = widget;
            break;
        }
    }
    // An append chooses no bubble. For the deletions a missing one would turn the rest of the test
    // into that of an append.
    QVERIFY(change == QLatin1String("append") || chosen != nullptr);
    // The line under which things may move: the changed bubble's top, or the
    // bottom of the last bubble for an arrival.
    const int line = chosen != nullptr ? f.column()->geometryOf(chosen).top() : f.column()->geometryOf(f.widgets().constLast()).bottom();
    // A set, because many bubbles share a block and many blocks a section, and a widget should get
    // the filter once.
    QSet<QWidget*> watched;
    for (TextMessageWidget* widget : f.widgets()) {
        watched.insert(widget);
        watched.insert(blockOf(widget));
        watched.insert(blockOf(widget)->parentWidget());
    }
    // Notes each widget that moves, and those that lay above the line.
    struct MoveRecorder : QObject
    {
        // Tops in the column's coordinates, taken before the change. A Move event gives positions
        // relative to the parent, which cannot be compared across bubbles, blocks and sections.
        QHash<QObject*, int> topBefore;
        int line = 0;
        int moves = 0;
        QStringList above;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() != QEvent::Move)
                return false;
            ++moves;
            const int top = topBefore.value(watched);
            // What starts exactly at the line counts as above it. For an arrival the line is the
            // bottom of the last bubble, so each watched widget lies above it and none may move.
            if (top <= line)
                above.append(QStringLiteral("%1 at %2").arg(QString::fromLatin1(watched->metaObject()->className())).arg(top));
            return false;
        }
    } recorder;
    recorder.line = line;
    for (QWidget* widget : std::as_const(watched)) {
        // Mapped to the column for sections, blocks and bubbles alike, so that all are measured
        // against the same line.
        recorder.topBefore.insert(widget, widget->mapTo(f.column(), QPoint(0, 0)).y());
        widget->installEventFilter(&recorder);
    }
    // The id is read from the chosen bubble before the pool drops the message. The bubble is not
    // used after that; its top was already kept as the line.
    if (chosen != nullptr)
        f.pool()->removeTextMessageByTextMessageId(chosen->item().textMessageId);
    else
        f.post(message(count + 1));
    f.settle();
    QVERIFY2(f.stackingProblem().isEmpty(), qPrintable(f.stackingProblem()));
    QVERIFY2(recorder.above.isEmpty(),
        qPrintable(QStringLiteral("moved from above %1: ").arg(line) + recorder.above.join(QStringLiteral(", "))));
    // What is under a deleted bubble moves up, in its block and beyond.
    if (chosen != nullptr)
        QVERIFY(recorder.moves > 1);
    else
        QCOMPARE(recorder.moves, 0);
}

// Each row names a change, the number of messages before it, and whether the view is at the bottom
// when it happens.
void tst_TextMessageWidgets::bubblesStayStacked_data()
{
    QTest::addColumn<int>("messages");
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("atBottom");
    QTest::newRow("appended one by one") << 30 << "append" << true;
    QTest::newRow("appended while scrolled up") << 30 << "append" << false;
    QTest::newRow("a burst") << 60 << "burst" << true;
    QTest::newRow("a burst while scrolled up") << 60 << "burst" << false;
    QTest::newRow("built in slices") << 150 << "slices" << true;
    QTest::newRow("a late message between two") << 30 << "late" << true;
    QTest::newRow("a late message that heads a group") << 30 << "late other author" << true;
    QTest::newRow("the first, a middle and the last deleted") << 30 << "delete some" << true;
    // Ten messages more than two blocks hold, so that bubbles are left around those that are
    // deleted.
    QTest::newRow("a whole block deleted") << 2 * TextMessageWidgets::BlockCapacity + 10 << "delete a block" << true;
    QTest::newRow("narrower, then wider") << 60 << "resize" << true;
    QTest::newRow("narrower while scrolled up") << 60 << "resize" << false;
    // More blocks than a section holds, twice over.
    const int sectioned = 2 * TextMessageWidgets::SectionCapacity * TextMessageWidgets::BlockCapacity + 10;
    QTest::newRow("several sections, appended") << sectioned << "append" << true;
    QTest::newRow("several sections, the oldest half deleted") << sectioned << "delete the oldest half" << true;
}

void tst_TextMessageWidgets::bubblesStayStacked()
{
    QFETCH(int, messages);
    QFETCH(QString, change);
    QFETCH(bool, atBottom);
    TranscriptFixture f(QStringLiteral("stacked"));
    // Ids ten apart leave room for late messages; two authors in groups of three.
    const auto message = [](qint64 id, Author author = Author::Visitor) {
        // Ids 10 and 20 give 0 and belong to the given author, 30 to 50 give 1 and belong to the
        // colleague, 60 to 80 give 2 and belong to the given author again. Neighbours are 20
        // seconds apart, so they form real groups, and one to four repeats of the text vary the
        // heights.
        return TranscriptFixture::message(id, (id / 30) % 2 == 0 ? author : Author::Colleague,
            QStringLiteral("line %1 with some words to wrap ").arg(id).repeated(int(id / 10) % 4 + 1), baseTime() + id * 2000);
    };
    for (qint64 id = 10; id <= 10 * qint64(messages); id += 10)
        f.post(message(id));
    // The budget has to be 0 before the pane is opened, because the constructor builds its first
    // slice.
    if (change == QLatin1String("slices"))
        TextMessageWidgets::setSliceBudgetMs(0);
    f.openPane(QSize(500, 300));
    TextMessageWidgets::setSliceBudgetMs(TextMessageWidgets::DefaultSliceBudgetMs);
    QVERIFY2(f.stackingProblem().isEmpty(), qPrintable(QStringLiteral("opened: ") + f.stackingProblem()));
    // Halfway up, so that there are bubbles above and below the view and a jump in either
    // direction would show.
    if (!atBottom)
        f.scrollBar()->setValue(f.scrollBar()->maximum() / 2);
    // Taken before the change: a view that was scrolled up must end with this same value.
    const int value = f.scrollBar()->value();
    qint64 next = 10 * qint64(messages) + 10;
    if (change == QLatin1String("append")) {
        // Settles after each post, so these are three single arrivals. The burst below posts forty
        // in one turn instead, which are gathered.
        for (int i = 0; i < 3; ++i, next += 10) {
            f.post(message(next));
            f.settle();
        }
    } else if (change == QLatin1String("burst")) {
        for (int i = 0; i < 40; ++i, next += 10)
            f.post(message(next));
    } else if (change == QLatin1String("late")) {
        f.post(message(155));
    } else if (change == QLatin1String("late other author")) {
        f.post(message(155, Author::Me));
    } else if (change == QLatin1String("delete some")) {
        // For 30 messages these are the ids 10, 150 and 300: the top of the column, a place inside
        // it and its end.
        for (qint64 id : { qint64(10), qint64(150), 10 * qint64(messages) })
            f.pool()->removeTextMessageByTextMessageId(id);
    } else if (change == QLatin1String("delete a block")) {
        // BlockCapacity + 2 bubbles in a row, starting with the tenth. That is more than one block
        // holds, so the deletions cannot stay within a single block.
        for (qint64 id = 100; id < 100 + 10 * TextMessageWidgets::BlockCapacity + 20; id += 10)
            f.pool()->removeTextMessageByTextMessageId(id);
    } else if (change == QLatin1String("delete the oldest half")) {
        // With ids ten apart, 5 * messages is the id in the middle: 100 messages would have ids up
        // to 1000, of which those up to 500 go.
        for (qint64 id = 10; id <= 5 * qint64(messages); id += 10)
            f.pool()->removeTextMessageByTextMessageId(id);
    } else if (change == QLatin1String("resize")) {
        // From 500 down to 320 the texts wrap into more lines and the bubbles grow, and at 700
        // they shrink again. The stacking is checked at both widths, as an error at the first
        // could be undone by the second.
        f.pane->resize(320, 300);
        f.settle();
        QVERIFY2(f.stackingProblem().isEmpty(), qPrintable(QStringLiteral("narrower: ") + f.stackingProblem()));
        f.pane->resize(700, 300);
    }
    f.settle();
    QVERIFY2(f.stackingProblem().isEmpty(), qPrintable(f.stackingProblem()));
    QCOMPARE(ids(f.widgets()), f.pool()->textMessagesIds());
    // The view follows the bottom, or stays where the operator put it.
    QCOMPARE(f.scrollBar()->value(), atBottom ? f.scrollBar()->maximum() : value);
}

void tst_TextMessageWidgets::buildingAboveTheViewPaintsNothingInView_data()
{
    QTest::addColumn<qint64>("apartMs");
    QTest::newRow("each line with its nickname") << qint64(120000);
    // The top bubble loses its nickname line when the one before it is built.
    QTest::newRow("lines in groups") << qint64(20000);
}

// Building above the view makes the column taller and moves the scroll value with it, while the
// picture stays the same. The bubbles in view must then not be painted again, which the counter
// checks for the whole remaining build.
void tst_TextMessageWidgets::buildingAboveTheViewPaintsNothingInView()
{
    QFETCH(qint64, apartMs);
    TranscriptFixture f(QStringLiteral("above-the-view"));
    for (qint64 id = 1; id <= 150; ++id)
        f.post(TranscriptFixture::message(
            id, id % 3 == 0 ? Author::Me : Author::Visitor, QStringLiteral("history line %1").arg(id), baseTime() + id * apartMs));
    // A pane that builds one bubble per slice, newest first.
    TextMessageWidgets::setSliceBudgetMs(0);
    f.pane.reset(new TextMessagePaneImpl(RoomId, f.context.get(), nullptr));
    f.pane->resize(500, 300);
    f.pane->show();
    // Runs until the column is at least 100 pixels taller than the view, so that what is built
    // next lies out of sight. The limit of 100 turns keeps a build that has stalled from hanging
    // the test.
    for (int turn = 0; turn < 100 && f.scrollBar()->maximum() < 100; ++turn)
        QCoreApplication::processEvents();
    // With nothing left to build, the count below would be 0 whatever the column did.
    QVERIFY(f.column()->isBuilding());
    // What is in view once it is full stays there while the rest is built
    // above it: only the strip under the scroll bar, which shrinks, is painted.
    QWidget* area = f.pane->scrollArea();
    QWidget* viewport = f.pane->scrollArea()->viewport();
    QScrollBar* bar = f.scrollBar();
    // The bar's corner is mapped to the area and from there to the viewport, because mapTo() and
    // mapFrom() work only along a line of parents.
    PaintBesideCounter counter(viewport, QRect(viewport->mapFrom(area, bar->mapTo(area, QPoint(0, 0))), bar->size()));
    // The part of the column in view, in the column's own coordinates: it begins at the scroll
    // value and is as high as the viewport.
    const QRect view(0, f.scrollBar()->value(), f.column()->width(), viewport->height());
    QList<qint64> inView;
    for (TextMessageWidget* widget : f.widgets()) {
        if (!f.column()->geometryOf(widget).intersects(view))
            continue;
        inView.append(widget->item().textMessageId);
        widget->installEventFilter(&counter);
        // The content widget gets paint events of its own, so the filter on the bubble alone would
        // miss a text that is drawn again.
        widget->contentWidget()->installEventFilter(&counter);
    }
    f.settle();
    TextMessageWidgets::setSliceBudgetMs(TextMessageWidgets::DefaultSliceBudgetMs);
    QCOMPARE(f.widgets().size(), 150);
    // Guards the next check, which would hold without meaning if no bubble had been watched.
    QVERIFY(!inView.isEmpty());
    QCOMPARE(counter.count, 0);
    QCOMPARE(f.scrollBar()->value(), f.scrollBar()->maximum());
    QVERIFY2(f.stackingProblem().isEmpty(), qPrintable(f.stackingProblem()));
    // No paint at all would also fit pixels that have gone stale. The comparison with a fresh
    // drawing rules that out.
    QVERIFY(f.showsAFreshDrawing());
}

void tst_TextMessageWidgets::aMessageDeletedBeforeItsBubbleIsBuiltIsNeverBuilt()
{
    TranscriptFixture f(QStringLiteral("deleted-before-built"));
    for (qint64 id = 1; id <= 40; ++id)
        f.post(TranscriptFixture::message(id, Author::Visitor, QStringLiteral("m%1").arg(id), baseTime() + id));
    // A hidden pane builds its first slice, one bubble: the others wait.
    TextMessageWidgets::setSliceBudgetMs(0);
    f.pane.reset(new TextMessagePaneImpl(RoomId, f.context.get(), nullptr));
    QCOMPARE(ids(f.widgets()), QList<qint64> { 40 });
    // One next to the bubble already built, one in the middle of those that wait, and the oldest,
    // which would be built last.
    for (qint64 id : { 39, 20, 1 })
        f.pool()->removeTextMessageByTextMessageId(id);
    f.pane->resize(500, 300);
    f.pane->show();
    f.settle();
    TextMessageWidgets::setSliceBudgetMs(TextMessageWidgets::DefaultSliceBudgetMs);
    QCOMPARE(ids(f.widgets()), f.pool()->textMessagesIds());
    // Forty messages less the three deleted.
    QCOMPARE(f.widgets().size(), 37);
    QVERIFY2(f.stackingProblem().isEmpty(), qPrintable(f.stackingProblem()));
}

void tst_TextMessageWidgets::aMessageChangedWhileItWaitsIsBuiltAsItIsNow_data()
{
    QTest::addColumn<int>("building");
    QTest::addColumn<QString>("change");
    const std::pair<Building, const char*> waits[]
        = { { Building::Hidden, "the pane hidden" }, { Building::History, "the history in slices" }, { Building::Burst, "a burst" } };
    // Three ways of waiting times three changes give nine rows. The enum goes into the column as
    // an int, and the test casts it back.
    for (const auto& [building, waiting] : waits) {
        for (const char* change : { "edited", "emptied", "deleted" })
            QTest::addRow("%s, %s", change, waiting) << int(building) << QString::fromLatin1(change);
    }
}

// A waiting message has no bubble to replace or remove, so the change has to show when its turn
// comes. An edited one is built with its new text, and an emptied or deleted one is passed over.
void tst_TextMessageWidgets::aMessageChangedWhileItWaitsIsBuiltAsItIsNow()
{
    QFETCH(int, building);
    QFETCH(QString, change);
    TranscriptFixture f(QStringLiteral("changed-while-waiting"));
    constexpr qint64 Count = 2 * TextMessageWidgets::BlockCapacity;
    buildOneBubblePerSlice(f, Count, Building(building));
    // In the middle of the ids and so far from the newest, where the build begins. The checks that
    // follow make sure that its bubble is still to come.
    constexpr qint64 Changed = Count / 2;
    QVERIFY(f.column()->isBuilding());
    QVERIFY(!ids(f.widgets()).contains(Changed));

    const auto edited = [](const QString& text) {
        return TranscriptFixture::message(Changed, Author::Visitor, text, baseTime() + Changed, baseTime() + Count);
    };
    if (change == QLatin1String("edited"))
        f.pool()->updateTextMessage(edited(QStringLiteral("edited")));
    else if (change == QLatin1String("emptied"))
        f.pool()->updateTextMessage(edited(QString()));
    else
        f.pool()->removeTextMessageByTextMessageId(Changed);
    // Matters for the pane that was made hidden, which would not go on building otherwise. The
    // other two are visible already.
    f.pane->show();
    f.settle();
    TextMessageWidgets::setSliceBudgetMs(TextMessageWidgets::DefaultSliceBudgetMs);
    QVERIFY(!f.column()->isBuilding());
    QList<qint64> expected = f.pool()->textMessagesIds();
    // An emptied message stays in the pool and has no bubble, so the list of the pool is one id
    // longer than that of the column.
    if (change == QLatin1String("emptied"))
        expected.removeOne(Changed);
    QCOMPARE(ids(f.widgets()), expected);
    if (change == QLatin1String("edited"))
        QCOMPARE(f.widgets().at(expected.indexOf(Changed))->plainText(), QStringLiteral("edited"));
    QVERIFY2(f.stackingProblem().isEmpty(), qPrintable(f.stackingProblem()));
    QCOMPARE(f.scrollBar()->value(), f.scrollBar()->maximum());
}

void tst_TextMessageWidgets::aBurstBuildsWhatShowsFirstAndTheRestInSlices_data()
{
    QTest::addColumn<bool>("atBottom");
    QTest::newRow("the view at the bottom") << true;
    QTest::newRow("the view scrolled up") << false;
}

// Sixty bubbles are shown when fifty more messages come in one turn. The test checks how many are
// built at once, that the newest come before the rest, and that the outcome equals a room built in
// one go.
void tst_TextMessageWidgets::aBurstBuildsWhatShowsFirstAndTheRestInSlices()
{
    QFETCH(bool, atBottom);
    TranscriptFixture f(QStringLiteral("burst"));
    // No line of the operator's own, which would bring the view to the bottom.
    const Author authors[] = { Author::Visitor, Author::Visitor, Author::Colleague, Author::Colleague };
    // The authors come in pairs: ids 2 and 3 are the colleague's, 4 and 5 the visitor's. At 20
    // seconds apart the second of a pair goes without a nickname line, so a bubble built in slices
    // has to be grouped with a neighbour that may come later.
    const auto post = [&f, &authors](qint64 id) {
        f.post(TranscriptFixture::message(
            id, authors[id % 4], QStringLiteral("line %1 with words to wrap ").arg(id).repeated(int(id % 5) + 1), baseTime() + id * 20000));
    };
    for (qint64 id = 1; id <= 60; ++id)
        post(id);
    f.openPane(QSize(500, 300));
    if (!atBottom)
        f.scrollBar()->setValue(0);
    // A pane that builds one bubble per slice.
    TextMessageWidgets::setSliceBudgetMs(0);
    // Fifty lines in one turn, as one reply of the service brings them.
    for (qint64 id = 61; id <= 110; ++id)
        post(id);
    // The 60 bubbles there were and one for the first message of the burst, which is built at once
    // like a single arrival. The other 49 are gathered.
    QCOMPARE(f.widgets().size(), 61);
    QVERIFY(f.column()->isBuilding());
    // The newest come first, those under the view's bottom at once.
    for (int turn = 0; turn < 10 && f.widgets().constLast()->item().textMessageId != 110; ++turn)
        QCoreApplication::processEvents();
    QCOMPARE(f.widgets().constLast()->item().textMessageId, qint64(110));
    const qsizetype firstTurns = f.widgets().size();
    f.settle();
    TextMessageWidgets::setSliceBudgetMs(TextMessageWidgets::DefaultSliceBudgetMs);
    // Below 100 of 110 shows that the newest message got its bubble while a good part of the burst
    // was still waiting.
    QVERIFY2(firstTurns < 100, qPrintable(QStringLiteral("%1 bubbles built before the slices").arg(firstTurns)));

    QList<qint64> expected;
    for (qint64 id = 1; id <= 110; ++id)
        expected.append(id);
    QCOMPARE(ids(f.widgets()), expected);
    for (qsizetype i = 1; i < f.widgets().size(); ++i) {
        const QRect above = f.column()->geometryOf(f.widgets().at(i - 1));
        // QRect::bottom() is the last row inside the rectangle, hence the one added. A bubble from
        // 0 with a height of 20 has its bottom at 19, and with a spacing of 4 the next one starts
        // at 24.
        QCOMPARE(f.column()->geometryOf(f.widgets().at(i)).top(), above.bottom() + 1 + f.column()->spacing());
    }
    QCOMPARE(f.scrollBar()->value(), atBottom ? f.scrollBar()->maximum() : 0);
    // Grouped as a room built in one go.
    TextMessagePaneImpl fresh(RoomId, f.context.get(), nullptr);
    fresh.resize(500, 300);
    fresh.show();
    // This pane is not the fixture's, so the test waits for its build itself. QTRY_VERIFY keeps
    // the event loop running until the condition holds or its time is up.
    QTRY_VERIFY(!fresh.scrollArea()->column()->isBuilding());
    QCOMPARE(nicknamesShown(f.widgets()), nicknamesShown(fresh.scrollArea()->column()->widgets()));
}

void tst_TextMessageWidgets::anArrivalPaintsOnlyWhatScrollsIn()
{
    TranscriptFixture f(QStringLiteral("arrival-paints"));
    for (qint64 id = 1; id <= 60; ++id) {
        f.post(TranscriptFixture::message(
            id, id % 3 == 0 ? Author::Me : Author::Visitor, QStringLiteral("line %1 with a few words").arg(id), baseTime() + id * 120000));
    }
    f.openPane(QSize(500, 300));
    // The column has to be higher than the view, or an arrival would not scroll anything.
    QVERIFY(f.scrollBar()->maximum() > 0);
    EventCounter counter(QEvent::Paint);
    // Only the bubbles from before the arrivals are watched, as the new ones have to be painted.
    for (TextMessageWidget* widget : f.widgets())
        widget->contentWidget()->installEventFilter(&counter);
    for (qint64 id = 61; id <= 63; ++id) {
        f.post(TranscriptFixture::message(id, Author::Visitor, QStringLiteral("new %1").arg(id), baseTime() + id * 120000));
        f.settle();
    }
    // The bubbles in view move up: their pixels are copied, not painted again.
    QCOMPARE(counter.count, 0);
    QCOMPARE(f.scrollBar()->value(), f.scrollBar()->maximum());
}

void tst_TextMessageWidgets::whatIsShownMatchesAFreshDrawing_data()
{
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<QString>("then");
    // Four changes in two directions make eight rows.
    for (bool rightToLeft : { false, true }) {
        const char* direction = rightToLeft ? "right to left" : "left to right";
        QTest::addRow("%s, arrivals", direction) << rightToLeft << QStringLiteral("arrivals");
        QTest::addRow("%s, own message", direction) << rightToLeft << QStringLiteral("own");
        QTest::addRow("%s, scrolled up and down", direction) << rightToLeft << QStringLiteral("scroll");
        QTest::addRow("%s, arrival while scrolled up", direction) << rightToLeft << QStringLiteral("arrival above");
    }
}

// Compares what the pane shows after scrolling and arrivals with a fresh drawing. Where pixels are
// moved instead of painted, a wrong offset or a forgotten strip would stay on screen.
void tst_TextMessageWidgets::whatIsShownMatchesAFreshDrawing()
{
    QFETCH(bool, rightToLeft);
    QFETCH(QString, then);
    TranscriptFixture f(QStringLiteral("fresh-drawing"));
    // Set before the pane is opened, so that its first layout already has the direction of the
    // row.
    f.useRightToLeft(rightToLeft);
    const Author authors[] = { Author::Visitor, Author::Me, Author::Colleague };
    for (qint64 id = 1; id <= 40; ++id) {
        f.post(TranscriptFixture::message(
            id, authors[id % 3], QStringLiteral("message %1 with words to wrap ").arg(id).repeated(id % 4 + 1), baseTime() + id * 120000));
    }
    f.openPane(QSize(420, 300));
    qint64 next = 41;
    // Settles after each arrival, so that each is scrolled in by itself. The length varies with
    // the id: 41 gives 41 % 3 + 1 = 3 repeats, 42 gives one.
    auto arrive = [&](Author author) {
        f.post(TranscriptFixture::message(
            next, author, QStringLiteral("arrival %1 ").arg(next).repeated(int(next % 3) + 1), baseTime() + next * 120000));
        ++next;
        f.settle();
    };
    if (then == QLatin1String("arrivals")) {
        for (int i = 0; i < 4; ++i)
            arrive(Author::Visitor);
    } else if (then == QLatin1String("own")) {
        // Away from the bottom first, so that the operator's own message makes the view jump.
        f.scrollBar()->setValue(f.scrollBar()->maximum() / 2);
        f.settle();
        arrive(Author::Me);
    } else if (then == QLatin1String("scroll")) {
        // The three values are worked out before the first is set. They make a short step near the
        // bottom, a long one up and a long one back, and the settle() after each lets the view be
        // drawn there before it moves on.
        for (int value : { f.scrollBar()->maximum() - 37, f.scrollBar()->maximum() / 3, f.scrollBar()->maximum() - 5 }) {
            f.scrollBar()->setValue(value);
            f.settle();
        }
    } else {
        // Sixty pixels above the bottom: the arrival goes in close under the view, which stays
        // where it is.
        f.scrollBar()->setValue(f.scrollBar()->maximum() - 60);
        f.settle();
        arrive(Author::Visitor);
    }
    QVERIFY(f.showsAFreshDrawing());
}

void tst_TextMessageWidgets::aHiddenPaneBuildsWhenItShows()
{
    TranscriptFixture f(QStringLiteral("hidden"));
    for (qint64 id = 1; id <= 60; ++id)
        f.post(TranscriptFixture::message(id, Author::Visitor, QStringLiteral("m%1").arg(id), baseTime() + id));
    // A pane that builds one bubble per slice, made and kept hidden.
    TextMessageWidgets::setSliceBudgetMs(0);
    f.pane.reset(new TextMessagePaneImpl(RoomId, f.context.get(), nullptr));
    f.post(TranscriptFixture::message(61, Author::Visitor, QStringLiteral("while hidden"), baseTime() + 61));
    f.settle();
    // Even after settle() there is just the bubble of the constructor's slice. The message that
    // came later waits with the others, so the newest bubble is for now not the newest message.
    QCOMPARE(ids(f.widgets()), QList<qint64> { 60 });
    QVERIFY(f.column()->isBuilding());

    f.pane->resize(500, 300);
    f.pane->show();
    f.settle();
    TextMessageWidgets::setSliceBudgetMs(TextMessageWidgets::DefaultSliceBudgetMs);
    QCOMPARE(f.widgets().size(), 61);
    QCOMPARE(ids(f.widgets()).constLast(), qint64(61));
    QCOMPARE(f.scrollBar()->value(), f.scrollBar()->maximum());
}

void tst_TextMessageWidgets::aBuildCutShortWaitsOrEnds_data()
{
    QTest::addColumn<bool>("burst");
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<bool>("roomGone");
    QTest::newRow("pane hidden") << false << true << false;
    QTest::newRow("room gone") << false << false << true;
    QTest::newRow("room gone while hidden") << false << true << true;
    QTest::newRow("a burst, the pane hidden in its turn") << true << true << false;
}

// Interrupts a build by hiding the pane, by deleting the room or by both. Hiding suspends it until
// the pane shows again; a deleted room ends it and leaves the bubbles built so far.
void tst_TextMessageWidgets::aBuildCutShortWaitsOrEnds()
{
    QFETCH(bool, burst);
    QFETCH(bool, hidden);
    QFETCH(bool, roomGone);
    TranscriptFixture f(QStringLiteral("cut-short"));
    constexpr qint64 Count = 3 * TextMessageWidgets::BlockCapacity;
    QList<qint64> all;
    for (qint64 id = 1; id <= Count; ++id)
        all.append(id);
    // A shown pane whose slices are cut short: building the room's history,
    // or a burst that came in one turn.
    buildOneBubblePerSlice(f, Count, burst ? Building::Burst : Building::History);
    QVERIFY(f.column()->isBuilding());
    if (hidden)
        f.pane->hide();
    if (roomGone)
        f.model->roomPool->deleteRoom(RoomId);
    f.settle();
    const qsizetype built = f.widgets().size();
    // The interruption must have left something unbuilt, otherwise waiting and ending could not be
    // told from a finished build.
    QVERIFY(built < Count);
    if (hidden) {
        // The rest waits for the pane to show, and then builds, or ends
        // with the room gone.
        for (int turn = 0; turn < 5; ++turn)
            QCoreApplication::processEvents();
        // The five turns before this would have built more bubbles if the hidden pane were still
        // at work.
        QCOMPARE(f.widgets().size(), built);
        QVERIFY(f.column()->isBuilding());
        f.pane->show();
        f.settle();
    }
    TextMessageWidgets::setSliceBudgetMs(TextMessageWidgets::DefaultSliceBudgetMs);
    QVERIFY(!f.column()->isBuilding());
    // The build goes from the newest to the oldest, so what a deleted room leaves is the end of
    // the list. With 30 messages and 7 bubbles built, mid(23) gives the ids 24 to 30.
    QCOMPARE(ids(f.widgets()), roomGone ? all.mid(Count - built) : all);
    QVERIFY2(f.stackingProblem().isEmpty(), qPrintable(f.stackingProblem()));
    QCOMPARE(f.scrollBar()->value(), f.scrollBar()->maximum());
}

// Looks at the text document of the bubble before and after the pane shows, to see when its width
// is set.
void tst_TextMessageWidgets::aPaneBuiltBeforeItShowsWrapsAtTheWidthItShowsAt()
{
    TranscriptFixture f(QStringLiteral("built-hidden"));
    const QString text = QStringLiteral("Could you tell me when the order ships? See www.example.com/order ").repeated(4);
    f.post(TranscriptFixture::message(1, Author::Visitor, text));
    f.pane.reset(new TextMessagePaneImpl(RoomId, f.context.get(), nullptr));
    f.pane->resize(500, 300);
    f.settle();
    QCOMPARE(f.widgets().size(), 1);
    QTextDocument* document = f.widgets().constFirst()->contentWidget()->document();
    QVERIFY(document != nullptr);
    // Its column has no width of its own before it shows: a text wrapped at
    // that width would only be wrapped again.
    QCOMPARE(document->textWidth(), -1.0);

    f.pane->show();
    f.settle();
    // In a pane 500 wide the text must get a good part of that width. About 260 characters then
    // take few lines, which the limit of six line heights checks; wrapped at a sliver they would
    // take many more.
    QVERIFY2(document->textWidth() > 200, qPrintable(QString::number(document->textWidth())));
    QVERIFY(document->size().height() < 6 * QFontMetrics(document->defaultFont()).height());
}

// A zoom keeps the bubbles and changes their fonts; another layout builds them anew. The pointer
// taken before tells the two apart.
void tst_TextMessageWidgets::layoutSwitchRebuildsZoomOnlyChangesTheFont()
{
    TranscriptFixture f(QStringLiteral("layout-switch"));
    f.post(TranscriptFixture::message(1, Author::Me, QStringLiteral("mine")));
    f.openPane();
    TextMessageWidget* before = f.widgets().constFirst();
    const qreal pointSize = before->contentWidget()->font().pointSizeF();
    QCOMPARE(before->alignment(), Qt::AlignLeft);

    TextMessagePaneConfig zoomed = TextMessagePaneConfig::getFrom(f.profile);
    zoomed.m_zoomPercent = 200;
    zoomed.saveTo(f.profile);
    // Asks for half as much again, not the exact size. The wait is there because the test does not
    // count on the pane having read the saved settings by then.
    QTRY_VERIFY(before->contentWidget()->font().pointSizeF() > pointSize * 1.5);
    QCOMPARE(f.widgets().constFirst(), before);

    // Read from the profile again, so that saving the layout does not put the old zoom back.
    TextMessagePaneConfig rightAligned = TextMessagePaneConfig::getFrom(f.profile);
    rightAligned.m_useLeftAlignedChatLayout = false;
    rightAligned.saveTo(f.profile);
    // The size is tested first, so that an empty list in the midst of a rebuild is not asked for
    // its first bubble. The earlier pointer is not used from here on.
    QTRY_VERIFY(f.widgets().size() == 1 && f.widgets().constFirst()->alignment() == Qt::AlignRight);
}

void tst_TextMessageWidgets::ownMessageBringsTheViewToTheBottom_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<bool>("atBottom");
    QTest::newRow("visitor") << "visitor" << false << false;
    QTest::newRow("colleague") << "colleague" << false << false;
    QTest::newRow("own") << "own" << false << true;
    QTest::newRow("own while the pane is hidden") << "own" << true << true;
    QTest::newRow("own file line") << "own file" << false << true;
    QTest::newRow("visitor whose id is my number") << "visitor with my number" << false << false;
}

// The view starts at the top, out of reach of the rule that a view at the bottom follows arrivals.
// It should move for a message of the operator's own and stay at 0 for the others.
void tst_TextMessageWidgets::ownMessageBringsTheViewToTheBottom()
{
    QFETCH(QString, message);
    QFETCH(bool, hidden);
    TranscriptFixture f(QStringLiteral("bottom"));
    for (qint64 id = 1; id <= 40; ++id)
        f.post(TranscriptFixture::message(id, Author::Visitor, QStringLiteral("line %1").arg(id), baseTime() + id * 120000));
    f.openPane(QSize(400, 300));
    QCOMPARE(f.scrollBar()->value(), f.scrollBar()->maximum());
    f.scrollBar()->setValue(0);
    // Hidden after the scrolling, so that the message arrives while nothing is shown and the jump
    // has to be made up for when the pane returns.
    if (hidden)
        f.pane->hide();
    const qint64 created = baseTime() + 41 * 120000;
    // The last two entries carry the operator's number with different types and sessions. A system
    // message in the operator's session counts as own, a visitor's message does not, so the number
    // alone does not decide.
    const QHash<QString, TextMessage> messages {
        { QStringLiteral("visitor"), TranscriptFixture::message(41, Author::Visitor, QStringLiteral("new"), created) },
        { QStringLiteral("colleague"), TranscriptFixture::message(41, Author::Colleague, QStringLiteral("new"), created) },
        { QStringLiteral("own"), TranscriptFixture::message(41, Author::Me, QStringLiteral("new"), created) },
        // The line of a file the operator sent is a system message in the operator's name.
        { QStringLiteral("own file"),
            TextMessage(41, RoomId, MyOperatorNumber, created, 0, MySessionId, QStringLiteral("Me"), 0,
                QStringLiteral("<a href=\"https://files.example/file-transfer/download/9/price-list.pdf\">price-list.pdf</a>"), QString(),
                TextMessageType::SystemMessage, 1) },
        { QStringLiteral("visitor with my number"),
            TextMessage(41, RoomId, MyOperatorNumber, created, 0, VisitorSessionId, QStringLiteral("Visitor"), 0, QStringLiteral("new"),
                QString(), TextMessageType::VisitorMessage, 1) },
    };
    // QHash::value() gives a default message for an unknown key, so the names in the data rows
    // have to match the keys above exactly.
    f.post(messages.value(message));
    f.settle();
    if (hidden) {
        f.pane->show();
        f.settle();
    }
    // With no range, top and bottom would be the same value and the rows could not be told apart.
    QVERIFY(f.scrollBar()->maximum() > 0);
    QFETCH(bool, atBottom);
    QCOMPARE(f.scrollBar()->value(), atBottom ? f.scrollBar()->maximum() : 0);
}

void tst_TextMessageWidgets::rightToLeftViewportLiesUnderTheBar_data()
{
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<int>("messages");
    QTest::newRow("right to left, with the bar") << true << 200;
    QTest::newRow("right to left, without the bar") << true << 2;
    QTest::newRow("left to right, with the bar") << false << 200;
}

// The viewport takes the full width of the area, and the scroll bar lies over it instead of beside
// it, in both directions. The bubbles still have to stay inside the area.
void tst_TextMessageWidgets::rightToLeftViewportLiesUnderTheBar()
{
    QFETCH(bool, rightToLeft);
    QFETCH(int, messages);
    TranscriptFixture f(QStringLiteral("rtl-viewport"));
    f.useRightToLeft(rightToLeft);
    const Author authors[] = { Author::Visitor, Author::Me, Author::Colleague };
    for (qint64 id = 1; id <= messages; ++id) {
        f.post(TranscriptFixture::message(id, authors[id % 3],
            QStringLiteral("message %1 with some words to wrap ").arg(id).repeated(id % 4 + 1), baseTime() + id * 120000));
    }
    f.openPane(QSize(500, 400));
    QCOMPARE(f.widgets().size(), messages);
    // Two messages fit into the view and need no bar, 200 do not fit.
    QCOMPARE(f.scrollBar()->isVisible(), messages > 2);

    // Every bubble stays within the area, under the bar or beside it, at the
    // bottom, at the top, and after the direction changed both ways.
    auto* area = f.pane->scrollArea();
    // A failed QVERIFY2 returns from this lambda only, not from the test, so the loop below asks
    // currentTestFailed() before it goes on.
    auto verify = [&](const char* when) {
        const QString where = QString::fromLatin1(when);
        const QRect viewport = area->viewport()->geometry();
        // Only the bottom margin is taken off. An area of 500 x 400 with a margin of 8 has to have
        // a viewport of 500 x 392, with the bar shown or not.
        QVERIFY2(viewport == area->rect().adjusted(0, 0, 0, -f.column()->bottomMargin()),
            qPrintable(QStringLiteral("%1: viewport from %2 to %3 in %4")
                           .arg(where)
                           .arg(viewport.left())
                           .arg(viewport.right())
                           .arg(area->width())));
        for (TextMessageWidget* widget : f.widgets()) {
            const QRect bubble = widget->bubbleRect().translated(widget->mapTo(area, QPoint(0, 0)));
            // QRect::right() is the last column inside the rectangle, so in an area 500 wide it
            // may be 499 at most.
            QVERIFY2(bubble.left() >= 0 && bubble.right() < area->width(),
                qPrintable(QStringLiteral("%1: bubble %2 from %3 to %4 in %5")
                               .arg(where)
                               .arg(widget->item().textMessageId)
                               .arg(bubble.left())
                               .arg(bubble.right())
                               .arg(area->width())));
        }
    };
    verify("at the bottom");
    f.scrollBar()->setValue(0);
    verify("at the top");
    // Switches to the other direction and back, as a pane that was laid out once may keep traces
    // of the direction before.
    for (bool direction : { !rightToLeft, rightToLeft }) {
        if (QTest::currentTestFailed())
            return;
        f.useRightToLeft(direction);
        QTRY_COMPARE(area->isRightToLeft(), direction);
        f.settle();
        verify(direction ? "changed to right to left" : "changed to left to right");
    }
}

void tst_TextMessageWidgets::goneRoomLeavesTheColumnAlone()
{
    TranscriptFixture f(QStringLiteral("gone"));
    f.post(TranscriptFixture::message(1, Author::Visitor, QStringLiteral("hi")));
    f.openPane();
    f.model->roomPool->deleteRoom(RoomId);
    // Called directly, with the room no longer in the pool. The column must neither fail for want
    // of it nor take it for a room without messages and drop its bubble.
    f.column()->updateWidgets();
    QCOMPARE(f.widgets().size(), 1);
}

// Counts how many deliveries one message causes, to see that a transcript hears about its own room
// alone. If panes took the messages of all rooms and sorted them out themselves, each open pane
// would add to the count.
void tst_TextMessageWidgets::aRoomsMessagesReachOnlyItsTranscript()
{
    constexpr qint64 OtherRoomId = 6;
    constexpr qint64 ThirdRoomId = 7;
    TranscriptFixture f(QStringLiteral("reach"));
    model_fixtures::addRoom(f.model, OtherRoomId);
    model_fixtures::addRoom(f.model, ThirdRoomId);
    f.openPane();
    TextMessagePaneImpl other(OtherRoomId, f.context.get(), nullptr);
    other.show();
    f.settle();
    // Posts to the second room and returns by how much the dispatcher's running count grew. The
    // difference is taken at once, before the event loop can deliver anything else.
    const auto receiversOfAMessage = [&f](qint64 id) {
        const quint64 before = f.model->modelEventDispatcher->deliveryCount();
        f.model->roomPool->findRoomByRoomId(OtherRoomId)
            ->textMessagePool->createTextMessage(model_fixtures::message(id, OtherRoomId, VisitorSessionId));
        return f.model->modelEventDispatcher->deliveryCount() - before;
    };

    // Measured with two panes open. The number itself does not matter; it is what the count with a
    // third pane is compared with.
    const quint64 receivers = receiversOfAMessage(1);
    f.settle();
    QCOMPARE(ids(other.scrollArea()->column()->widgets()), QList<qint64> { 1 });
    QCOMPARE(ids(f.widgets()), QList<qint64>());

    // Another room's transcript adds no receiver of this room's messages.
    TextMessagePaneImpl third(ThirdRoomId, f.context.get(), nullptr);
    third.show();
    f.settle();
    QCOMPARE(receiversOfAMessage(2), receivers);
    f.settle();
    QCOMPARE(ids(other.scrollArea()->column()->widgets()), (QList<qint64> { 1, 2 }));
    QCOMPARE(ids(f.widgets()), QList<qint64>());
}

void tst_TextMessageWidgets::firstUsePreparationLeavesNothingBehind_data()
{
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("left to right") << false;
    QTest::newRow("right to left") << true;
}

// The preparation runs in steps that may make widgets of their own. After them the list of
// top-level windows must be the same as before, and a transcript opened next must be complete.
void tst_TextMessageWidgets::firstUsePreparationLeavesNothingBehind()
{
    QFETCH(bool, rightToLeft);
    TranscriptFixture f(QStringLiteral("first-use"));
    f.useRightToLeft(rightToLeft);
    // Taken after the fixture is set up, so that any window of its own is on both lists.
    const QWidgetList windows = QApplication::topLevelWidgets();
    const QList<std::function<void()>> steps = TextMessagePane::firstUseSteps(f.context.get());
    QVERIFY(!steps.isEmpty());
    for (const std::function<void()>& step : steps) {
        step();
        QCoreApplication::processEvents();
        // Objects given to deleteLater() may outlast a plain processEvents(), so their deletion is
        // asked for by name. Otherwise a window already on its way out would still be listed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QCOMPARE(QApplication::topLevelWidgets(), windows);
    // The transcript opened after it is what it would have been.
    f.post(TranscriptFixture::message(1, Author::Visitor, QStringLiteral("Thanks \U0001F642 see www.example.com")));
    f.openPane();
    QCOMPARE(ids(f.widgets()), QList<qint64> { 1 });
    QVERIFY2(f.stackingProblem().isEmpty(), qPrintable(f.stackingProblem()));
}

TALVORA_TEST_CLASS(tst_TextMessageWidgets)
#include "tst_textmessagewidgets.moc"
