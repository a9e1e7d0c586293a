/*
 * Sets the typing names of a room and checks the strip the pane then shows: its sentence, its
 * visibility, its place at the bottom left and the colour of its dots. Strip makes the room
 * current before it opens the pane, since typing events of a room that is not current hide the
 * strip. The strip reacts to setTypingNickNames() at once, so many checks follow directly; the
 * tests that resize the pane or read the scroll position first let pending events run. Without
 * names the strip has no label, which text() turns into an empty string.
 */
#include "model_core/modelerror.h"
#include "qtaux_core_base/outsidetext.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_widgets_base/mlabel.h"
#include "qtaux_widgets_base/typingindicator.h"
#include "test_support/htmlpayloads.h"
#include "test_support/logcapture.h"
#include "test_support/testrunner.h"
#include "text_message_pane/src/impl/typingindicatorwidget.h"
#include "transcriptfixture.h"

using namespace text_message_pane_impl;
using namespace transcript_test;

// The strip under a transcript that says who else is typing: its text, when
// it shows, where it sits and in which colour.
class tst_TypingIndicatorWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void namesAsTheServerSentThem_data();
    void namesAsTheServerSentThem();
    void outsideNamesShowLiterallyInsideThePane_data();
    void outsideNamesShowLiterallyInsideThePane();
    void hiddenWithoutNamesAndOutsideTheCurrentRoom();
    void staysInTheBottomLeftCorner_data();
    void staysInTheBottomLeftCorner();
    void largerFontMakesALargerStrip();
    void lastBubbleStaysUncovered_data();
    void lastBubbleStaysUncovered();
    void darkModeRebuildsInTheNewLinkColour();
    void goneRoomIsLoggedAndHidesTheStrip();
};

namespace {

struct Strip
{
    explicit Strip(const QString& profileName, const QSize& paneSize = QSize(600, 400))
        : f(profileName)
    {
        f.context->setCurrentRoom(RoomId);
        f.openPane(paneSize);
    }

    // Looked up on each call and not kept, because one test deletes the room.
    Room* room() const { return f.model->roomPool->findRoomByRoomId(RoomId); }
    TypingIndicatorWidget* strip() const { return f.pane->typingIndicator(); }
    QString text() const { return strip()->label() == nullptr ? QString() : strip()->label()->text(); }

    TranscriptFixture f;
};

} // namespace

void tst_TypingIndicatorWidget::namesAsTheServerSentThem_data()
{
    QTest::addColumn<QString>("names");
    QTest::addColumn<QString>("text");
    // The names are isolated from the sentence around them.
    const auto isolated = [](const char* names) { return OutsideText::isolated(QString::fromUtf8(names)); };
    QTest::newRow("one name") << "Anna" << isolated("Anna") + " is typing...";
    QTest::newRow("two names") << "Anna, Bob" << isolated("Anna, Bob") + " are typing...";
    // The comma decides between "is" and "are", not the number of people: "Smith,John" is one name
    // and still takes "are". The blanks around Anna in the next row stay within the isolated part.
    QTest::newRow("one name with a comma") << "Smith,John" << isolated("Smith,John") + " are typing...";
    QTest::newRow("blanks kept") << " Anna " << isolated(" Anna ") + " is typing...";
}

void tst_TypingIndicatorWidget::namesAsTheServerSentThem()
{
    QFETCH(QString, names);
    Strip s(QStringLiteral("typing-names"));
    QVERIFY(s.strip()->isHidden());
    QVERIFY(s.strip()->label() == nullptr);
    s.room()->setTypingNickNames(names);
    QVERIFY(s.strip()->isVisible());
    QTEST(s.text(), "text");
    QVERIFY(s.strip()->indicator() != nullptr);
}

void tst_TypingIndicatorWidget::outsideNamesShowLiterallyInsideThePane_data()
{
    QTest::addColumn<QString>("names");
    for (const auto& [name, payload] : html_payloads::all())
        QTest::newRow(name) << payload;
}

void tst_TypingIndicatorWidget::outsideNamesShowLiterallyInsideThePane()
{
    QFETCH(QString, names);
    Strip s(QStringLiteral("typing-payloads"));
    s.room()->setTypingNickNames(names);
    QVERIFY(s.text().startsWith(OutsideText::isolated(names)));
    // A payload may contain a comma, so the check accepts either verb and looks only at the end of
    // the sentence.
    QVERIFY(s.text().endsWith(QStringLiteral(" typing...")));
    QVERIFY2(s.f.pane->rect().contains(s.strip()->geometry()), "the strip stays inside its pane");
    QVERIFY(s.strip()->width() > 0);
}

void tst_TypingIndicatorWidget::hiddenWithoutNamesAndOutsideTheCurrentRoom()
{
    Strip s(QStringLiteral("typing-hidden"));
    s.room()->setTypingNickNames(QStringLiteral("Anna"));
    QVERIFY(s.strip()->isVisible());
    // An empty string means nobody is typing; the label goes with the names.
    s.room()->setTypingNickNames(QString());
    QVERIFY(s.strip()->isHidden());
    QVERIFY(s.strip()->label() == nullptr);

    // A room that is not current hides its strip on its typing events, and
    // becoming current alone does not bring it back.
    s.f.context->setCurrentRoom(-1);
    s.room()->setTypingNickNames(QStringLiteral("Anna"));
    QVERIFY(s.strip()->isHidden());
    s.f.context->setCurrentRoom(RoomId);
    QVERIFY(s.strip()->isHidden());
    // The next typing event after the room became current is what shows the strip again.
    s.room()->setTypingNickNames(QStringLiteral("Anna, Bob"));
    QVERIFY(s.strip()->isVisible());
    QCOMPARE(s.text(), OutsideText::isolated(QStringLiteral("Anna, Bob")) + QStringLiteral(" are typing..."));

    // Another room's typing leaves it alone.
    model_fixtures::addRoom(s.f.model, RoomId + 1, RoomRelationType::Talker, RoomStatus::Regular, true);
    // With no names, this event would hide the strip if it were taken for the current room's.
    s.f.model->roomPool->findRoomByRoomId(RoomId + 1)->setTypingNickNames(QString());
    QVERIFY(s.strip()->isVisible());
}

void tst_TypingIndicatorWidget::staysInTheBottomLeftCorner_data()
{
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("left to right") << false;
    QTest::newRow("right to left") << true;
}

void tst_TypingIndicatorWidget::staysInTheBottomLeftCorner()
{
    QFETCH(bool, rightToLeft);
    Strip s(QStringLiteral("typing-corner"));
    s.f.pane->setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    s.room()->setTypingNickNames(QStringLiteral("Anna"));
    for (const QSize& size : { QSize(600, 400), QSize(300, 250), QSize(800, 700) }) {
        s.f.pane->resize(size);
        QCoreApplication::processEvents();
        // QRect's bottom is the last row inside, so in a pane 400 high the strip ends at y = 399.
        // The left edge stays at 0 in both layout directions.
        QCOMPARE(s.strip()->geometry().bottomLeft(), QPoint(0, size.height() - 1));
    }
    // The dots sit on the text's baseline, after a margin, and the text follows them.
    const TypingIndicator* dots = s.strip()->indicator();
    const MLabel* label = s.strip()->label();
    QVERIFY(dots->x() > 0);
    QVERIFY(label->x() > dots->geometry().right());
    // The baseline lies descent() rows above the strip's last row: in a strip 20 high with a
    // descent of 4, the dots end at 20 - 1 - 4 = 15.
    QCOMPARE(dots->geometry().bottom(), s.strip()->height() - 1 - QFontMetrics(label->font()).descent());
    QVERIFY(label->font().pointSizeF() < s.f.pane->font().pointSizeF());
}

void tst_TypingIndicatorWidget::largerFontMakesALargerStrip()
{
    Strip s(QStringLiteral("typing-font"));
    s.room()->setTypingNickNames(QStringLiteral("Anna"));
    const QSize before = s.strip()->size();
    QFont larger = s.f.pane->font();
    // pointSizeF() is -1 for a font set in pixels, so this needs the pane's font to be set in
    // points.
    larger.setPointSizeF(larger.pointSizeF() * 2);
    s.f.pane->setFont(larger);
    s.room()->setTypingNickNames(QStringLiteral("Anna"));
    QVERIFY(s.strip()->width() > before.width());
    QVERIFY(s.strip()->height() > before.height());
    QCOMPARE(s.strip()->geometry().bottom(), s.f.pane->height() - 1);
}

void tst_TypingIndicatorWidget::lastBubbleStaysUncovered_data()
{
    QTest::addColumn<bool>("undelivered");
    QTest::newRow("the transcript alone") << false;
    QTest::newRow("a line not delivered below it") << true;
}

// The transcript makes room for the strip while it shows, at the bottom as
// it was, and takes the room back when it goes.
void tst_TypingIndicatorWidget::lastBubbleStaysUncovered()
{
    QFETCH(bool, undelivered);
    Strip s(QStringLiteral("typing-room"));
    // Many lines, because with nothing to scroll the bar's value and maximum would both be 0 and
    // the checks for the bottom would say little.
    for (qint64 id = 1; id <= 30; ++id)
        s.f.post(TranscriptFixture::message(id, Author::Visitor, QStringLiteral("line %1").arg(id), baseTime() + id * 90000));
    if (undelivered)
        s.room()->setUndeliveredTextMessages({ { 1, QStringLiteral("not sent") } });
    s.f.settle();
    QCOMPARE(s.f.scrollBar()->value(), s.f.scrollBar()->maximum());
    // In the pane's coordinates, as the strip's geometry is, and measured anew on each call
    // because the bubble moves when the strip comes and goes.
    const auto lastBubble = [&s] {
        const QWidget* bubble = s.f.widgets().last();
        return QRect(bubble->mapTo(s.f.pane.get(), QPoint(0, 0)), bubble->size());
    };
    const QRect before = lastBubble();
    const int viewportHeight = s.f.pane->scrollArea()->viewport()->height();

    s.room()->setTypingNickNames(QStringLiteral("Anna"));
    s.f.settle();
    const QRect strip = s.strip()->geometry();
    QVERIFY2(lastBubble().bottom() < strip.top(),
        qPrintable(QStringLiteral("bubble ends at %1, strip starts at %2").arg(lastBubble().bottom()).arg(strip.top())));
    QCOMPARE(s.f.scrollBar()->value(), s.f.scrollBar()->maximum());
    // Over the transcript's lower edge, above what stands below it.
    QCOMPARE(strip.bottom(), s.f.pane->scrollArea()->geometry().bottom());
    if (undelivered) {
        auto* rows = s.f.pane->findChild<QWidget*>(QStringLiteral("undeliveredTextMessages"));
        QVERIFY(rows->isVisible());
        QVERIFY(!strip.intersects(rows->geometry()));
    }

    s.room()->setTypingNickNames(QString());
    s.f.settle();
    // Both the viewport and the bubble must come back exactly, so that no room stays reserved for
    // a hidden strip.
    QCOMPARE(s.f.pane->scrollArea()->viewport()->height(), viewportHeight);
    QCOMPARE(lastBubble(), before);
}

void tst_TypingIndicatorWidget::darkModeRebuildsInTheNewLinkColour()
{
    Strip s(QStringLiteral("typing-dark"));
    s.room()->setTypingNickNames(QStringLiteral("Anna"));
    // Passed to both palette calls, so that the return to light colours gives the same link colour
    // as before.
    const QColor tint = MPalette::global()->tone();
    const QColor lightLink = MPalette::global()->link;
    // QPointer turns null when the label is destroyed. It is read straight after the palette
    // changes, so the rebuild has to happen within setDarkColors() and not in a later event.
    const QPointer<MLabel> lightLabel = s.strip()->label();
    MPalette::global()->setDarkColors(tint);
    const QColor darkLink = MPalette::global()->link;
    QVERIFY(lightLabel.isNull());
    QVERIFY(s.strip()->label() != nullptr);
    QCOMPARE(s.strip()->indicator()->dots().size(), 3);
    QImage dark(s.strip()->size(), QImage::Format_ARGB32);
    dark.fill(Qt::transparent);
    // Drawn while the palette is dark, and offset by the indicator's position so that the image
    // has the strip's coordinates.
    s.strip()->indicator()->render(&dark, s.strip()->indicator()->pos());
    // The palette is shared by the whole process; it goes back before the colour checks below, as
    // a failing check returns at once.
    MPalette::global()->setLightColors(tint);
    QVERIFY(darkLink != lightLink);
    QCOMPARE(MPalette::global()->link, lightLink);
    // The dots are drawn in the dark link colour.
    const TypingIndicator::Dot dot = s.strip()->indicator()->dots().at(0);
    // A dot's centre is relative to the indicator: a centre of (3, 4) in an indicator at (8, 6) is
    // pixel (11, 10) of the image.
    const QPoint centre = (dot.centre + QPointF(s.strip()->indicator()->pos())).toPoint();
    QCOMPARE(dark.pixelColor(centre).rgb(), darkLink.rgb());
}

void tst_TypingIndicatorWidget::goneRoomIsLoggedAndHidesTheStrip()
{
    Strip s(QStringLiteral("typing-gone"));
    s.room()->setTypingNickNames(QStringLiteral("Anna"));
    s.f.model->roomPool->deleteRoom(RoomId);
    // Capture starts after the deletion, so the one critical message expected has to come from
    // adjust().
    LogCapture log;
    s.strip()->adjust();
    QVERIFY(s.strip()->isHidden());
    QCOMPARE(log.texts(QtCriticalMsg), QStringList { ModelError::msgRoomNotFoundByRoomId(RoomId) });
}

TALVORA_TEST_CLASS(tst_TypingIndicatorWidget)
#include "tst_typingindicatorwidget.moc"
