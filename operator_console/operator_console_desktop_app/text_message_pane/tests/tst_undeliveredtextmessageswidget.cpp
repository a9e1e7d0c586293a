/*
 * Gives a room lines that were not delivered and checks the rows the pane shows for them: their
 * order and text, what the two buttons of a row do, how the width is shared and what the tool tip
 * says. The helpers read the rows through the strip's layout and find a row's parts by object
 * name, so the tests rely on those names. Some tests set the lines on the room directly;
 * sendAgainAndDiscard() lets the controller make them while the network is offline.
 */
#include "controller/controller.h"
#include "model_core/room.h"
#include "model_core/roompool.h"
#include "qtaux_widgets_base/mbutton.h"
#include "qtaux_widgets_base/mlabel.h"
#include "test_support/htmlpayloads.h"
#include "test_support/resourcerequests.h"
#include "test_support/showntooltip.h"
#include "test_support/testrunner.h"
#include "text_message_pane/src/impl/undeliveredtextmessageswidget.h"
#include "transcriptfixture.h"

#include <QLayout>

#include <algorithm>

using namespace text_message_pane_impl;
using namespace transcript_test;

// The lines under a transcript that the service does not have: one row each,
// and the operator sends one again or discards it.
class tst_UndeliveredTextMessagesWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rowsFollowTheRoom();
    void sendAgainAndDiscard();
    void textGetsTheRowsWidth_data();
    void textGetsTheRowsWidth();
    void toolTipShowsTheWholeText_data();
    void toolTipShowsTheWholeText();
};

namespace {

/// The rows shown, in their order.
QList<QWidget*> rows(const QWidget* strip)
{
    QList<QWidget*> result;
    // The layout's order is taken as the order shown. Each item must hold a widget; a spacer would
    // give a null entry here.
    for (int i = 0; i < strip->layout()->count(); ++i)
        result.append(strip->layout()->itemAt(i)->widget());
    return result;
}

QStringList shownTexts(const QWidget* strip)
{
    QStringList texts;
    for (const QWidget* row : rows(strip))
        texts.append(row->findChild<MLabel*>(QStringLiteral("text"))->text());
    return texts;
}

// The row must exist; the result is null when it has no button of that name.
MButton* rowButton(const QWidget* strip, int row, const QString& name)
{
    return rows(strip).at(row)->findChild<MButton*>(name);
}

} // namespace

void tst_UndeliveredTextMessagesWidget::rowsFollowTheRoom()
{
    TranscriptFixture f(QStringLiteral("undelivered-rows"));
    f.openPane();
    auto* strip = f.pane->findChild<UndeliveredTextMessagesWidget*>(QStringLiteral("undeliveredTextMessages"));
    QVERIFY(strip);
    QVERIFY(strip->isHidden());
    Room* room = f.model->roomPool->findRoomByRoomId(RoomId);
    room->setUndeliveredTextMessages({ { 1, QStringLiteral("first") }, { 2, QStringLiteral("two\nlines") } });
    QVERIFY(strip->isVisible());
    // On one line each, the whole text in the tool tip.
    QCOMPARE(shownTexts(strip), (QStringList { "first", "two lines" }));
    QCOMPARE(strip->findChildren<MLabel*>(QStringLiteral("marker")).size(), 2);
    // An empty list hides the strip and takes the rows out of its layout at once, without a turn
    // of the event loop.
    room->setUndeliveredTextMessages({});
    QVERIFY(strip->isHidden());
    QCOMPARE(shownTexts(strip), QStringList());
}

void tst_UndeliveredTextMessagesWidget::sendAgainAndDiscard()
{
    // After a sign-out the controller shows a line at once.
    TranscriptFixture f(QStringLiteral("undelivered-actions"));
    // Offline, the controller accepts a line and returns true, but the line is kept as not
    // delivered.
    f.network->setStateSilently(NetworkState::SteadyOffline);
    QVERIFY(f.context->controller->sendTextMessageToChatServer(QStringLiteral("hello?"), RoomId));
    QVERIFY(f.context->controller->sendTextMessageToChatServer(QStringLiteral("anyone?"), RoomId));
    // Opened after the lines exist, so the strip has to pick up what the room already holds.
    f.openPane();
    auto* strip = f.pane->findChild<UndeliveredTextMessagesWidget*>(QStringLiteral("undeliveredTextMessages"));
    QCOMPARE(shownTexts(strip), (QStringList { "hello?", "anyone?" }));

    // Discarding row 0 removes "hello?" and moves "anyone?" up to row 0, which the second click
    // below then uses.
    rowButton(strip, 0, QStringLiteral("discardButton"))->click();
    QCOMPARE(shownTexts(strip), QStringList { "anyone?" });
    f.network->setStateSilently(NetworkState::LoggedIn);
    // Cleared so that the single command counted below can only come from sending again.
    f.network->commands.clear();
    rowButton(strip, 0, QStringLiteral("sendAgainButton"))->click();
    QCOMPARE(shownTexts(strip), QStringList());
    QVERIFY(strip->isHidden());
    QCOMPARE(f.network->commands.size(), 1);
    QCOMPARE(f.network->commands.first().name(), QStringLiteral("MESSAGE"));
    QString text;
    QVERIFY(f.network->commands.first().args().getString(2, &text));
    QCOMPARE(text, QStringLiteral("anyone?"));
}

void tst_UndeliveredTextMessagesWidget::textGetsTheRowsWidth_data()
{
    QTest::addColumn<int>("paneWidth");
    QTest::addColumn<QString>("text");
    const QString longText = QStringLiteral("Our store in Toronto has it in stock, shall I reserve one for you?");
    QTest::newRow("short, narrow") << 340 << QStringLiteral("Thanks!");
    // The same long text in two pane widths, so that only the room for it differs.
    QTest::newRow("long, narrow") << 340 << longText;
    QTest::newRow("long, wide") << 900 << longText;
}

void tst_UndeliveredTextMessagesWidget::textGetsTheRowsWidth()
{
    // The operator reads which line failed before sending it again or
    // discarding it: the line shows whole, or over the row's whole width,
    // and the buttons keep their size and cover none of it.
    QFETCH(int, paneWidth);
    QFETCH(QString, text);
    TranscriptFixture f(QStringLiteral("undelivered-width"));
    f.model->roomPool->findRoomByRoomId(RoomId)->setUndeliveredTextMessages({ { 1, text } });
    f.openPane(QSize(paneWidth, 500));
    auto* strip = f.pane->findChild<UndeliveredTextMessagesWidget*>(QStringLiteral("undeliveredTextMessages"));
    QWidget* row = rows(strip).first();
    const auto* line = row->findChild<MLabel*>(QStringLiteral("text"));
    QCOMPARE(line->text(), text);
    // The line must reach the smaller of the two widths: a text wanting 420 in a row of 320 needs
    // all 320, one wanting 50 needs just 50.
    QVERIFY2(line->width() >= std::min(line->sizeHint().width(), row->width()),
        qPrintable(QStringLiteral("%1 of %2 in a row of %3").arg(line->width()).arg(line->sizeHint().width()).arg(row->width())));
    // Line and buttons are both mapped to the row, since a widget's own geometry is relative to
    // its direct parent.
    const QRect lineRect(line->mapTo(row, QPoint(0, 0)), line->size());
    for (const QString& name : { QStringLiteral("sendAgainButton"), QStringLiteral("discardButton") }) {
        const MButton* button = row->findChild<MButton*>(name);
        QVERIFY(button->isVisible());
        QCOMPARE(button->width(), button->sizeHint().width());
        const QRect buttonRect(button->mapTo(row, QPoint(0, 0)), button->size());
        QVERIFY2(!buttonRect.intersects(lineRect), qPrintable(name));
        QVERIFY(row->rect().contains(buttonRect));
    }
}

void tst_UndeliveredTextMessagesWidget::toolTipShowsTheWholeText_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("plain") << QStringLiteral("Thanks!");
    QTest::newRow("tag") << QStringLiteral("<b>Bob</b>");
    // Read as markup, this would make the tool tip load a local file, which the empty request list
    // at the end of the test rules out.
    QTest::newRow("local image") << QStringLiteral("<img src=\"%1\">").arg(QUrl::fromLocalFile(html_payloads::fifoPath()).toString());
    // Already an entity: it must show as these four characters, not as a less-than sign.
    QTest::newRow("escaped less-than") << QStringLiteral("&lt;");
    QTest::newRow("ampersand") << QStringLiteral("R&D");
    QTest::newRow("quotes") << QStringLiteral("the \"blue\" one");
    QTest::newRow("tag after a line break") << QStringLiteral("two\n<b>lines</b>");
}

void tst_UndeliveredTextMessagesWidget::toolTipShowsTheWholeText()
{
    // The operator's words as they were typed, whatever looks like markup in them.
    QFETCH(QString, text);
    TranscriptFixture f(QStringLiteral("undelivered-tip"));
    f.model->roomPool->findRoomByRoomId(RoomId)->setUndeliveredTextMessages({ { 1, text } });
    f.openPane();
    auto* strip = f.pane->findChild<UndeliveredTextMessagesWidget*>(QStringLiteral("undeliveredTextMessages"));
    // Made before the tool tip is shown, so that a load during showing is noted.
    ResourceRequests requests;
    QCOMPARE(shownToolTip(rows(strip).first()->findChild<MLabel*>(QStringLiteral("text"))->toolTip()), text);
    QCOMPARE(requests.all(), QStringList());
}

TALVORA_TEST_CLASS(tst_UndeliveredTextMessagesWidget)
#include "tst_undeliveredtextmessageswidget.moc"
