/*
 * Opens a pane on messages posted to a TranscriptFixture and examines the resulting bubbles,
 * partly by geometry and partly by the colour of single pixels. Layout settings and text direction
 * are set before openPane(), while a palette is installed afterwards, because it needs the pane to
 * exist. Bubbles are taken from widgets() in the order their messages were posted. Most pixel
 * checks render a bubble on demand with picture(); one reads the window itself, to prove that the
 * bubble is repainted without being asked by the test.
 */
#include "config/textmessagepaneconfig.h"
#include "qtaux_gui/colorutil.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_widgets_base/maction.h"
#include "test_support/testrunner.h"
#include "text_message_pane/src/impl/msg.h"
#include "text_message_pane/src/impl/textmessagecontentwidget.h"
#include "transcriptfixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QScreen>

using namespace text_message_pane_impl;
using namespace transcript_test;

// One bubble: its colour, side, square corner, width, edited label, edit
// outline and nickname menu.
class tst_TextMessageWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void colourTellsTheAuthor_data();
    void colourTellsTheAuthor();
    void sideCornerAndWidth_data();
    void sideCornerAndWidth();
    void editedLabelSitsInsideUnderTheText();
    void editedLabelReadsOnItsBubble_data();
    void editedLabelReadsOnItsBubble();
    void editOutlinesOnlyItsBubble();
    void theWindowShowsTheOutlineComeAndGo();
    void nicknameMenuCopiesTheCurrentNickname();
};

namespace {

// grab() makes the widget paint itself at once, so the image is current even if no repaint was
// scheduled.
QImage picture(QWidget* widget)
{
    return widget->grab().toImage();
}

// Within the rounding of 8-bit channels.
bool sameColor(const QColor& a, const QColor& b)
{
    // Alpha is not compared. A green of 0x96, which is 150, matches 149 to 151.
    return qAbs(a.red() - b.red()) <= 1 && qAbs(a.green() - b.green()) <= 1 && qAbs(a.blue() - b.blue()) <= 1;
}

} // namespace

void tst_TextMessageWidget::colourTellsTheAuthor_data()
{
    QTest::addColumn<int>("author");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QColor>("expected"); // invalid: the palette's level for system lines
    for (bool dark : { false, true }) {
        const char* mode = dark ? "dark" : "light";
        // The three author colours are the same in both modes. Their alpha of 0xDD, 221 of 255,
        // lets about 13 percent of the tint below show through, and that is what makes the painted
        // colour differ between light and dark.
        QTest::addRow("own, %s", mode) << int(Author::Me) << dark << QColor(0xD0, 0xE0, 0xFF, 0xDD);
        QTest::addRow("colleague, %s", mode) << int(Author::Colleague) << dark << QColor(0xFF, 0xF5, 0xBD, 0xDD);
        QTest::addRow("visitor, %s", mode) << int(Author::Visitor) << dark << QColor(0xE0, 0xFF, 0xD0, 0xDD);
        QTest::addRow("system, %s", mode) << int(Author::System) << dark << QColor();
    }
}

void tst_TextMessageWidget::colourTellsTheAuthor()
{
    QFETCH(int, author);
    QFETCH(bool, dark);
    QFETCH(QColor, expected);
    MPalette palette;
    if (dark)
        palette.setDarkColors(QColor(0x80, 0x80, 0x80));
    TranscriptFixture f(QStringLiteral("colours"));
    f.post(TranscriptFixture::message(1, Author(author), QStringLiteral("hello")));
    f.openPane();
    // Done after openPane(), so bubbles that already exist must pick up the new palette.
    palette.setInstanceOn(f.pane.get());
    TextMessageWidget* bubble = f.widgets().constFirst();
    // System lines have no fixed colour; they take background level 4 in dark mode and level 0 in
    // light mode, which only the palette of this run can tell.
    if (!expected.isValid())
        expected = palette.bg(dark ? 4 : 0);
    QCOMPARE(bubble->bubbleBackgroundColor(), expected);

    // What is painted is that colour over the tint, opaque, lighter in light mode and darker in dark mode.
    const QImage image = picture(bubble);
    const QRect bubbleRect = bubble->bubbleRect();
    // Sampled two rows below the top edge, in the middle, away from the corners and from the edge
    // row where an edit outline would be drawn.
    const QColor painted = image.pixelColor(bubbleRect.center().x(), bubbleRect.top() + 2);
    QCOMPARE(painted.alpha(), 255);
    // The same colour without its alpha, as the measure for what the tint did to it.
    const QColor opaque = QColor(expected.red(), expected.green(), expected.blue());
    if (dark)
        QVERIFY(painted.lightness() < opaque.lightness());
    else
        QVERIFY(painted.lightness() >= opaque.lightness() - 12);
}

// The square corner is on the side the bubble sits on, so onTheRight and squareTopRight agree in
// each row. A right-to-left layout mirrors the sides: the left-aligned layout moves to the right,
// and the user's own bubbles in the right-aligned layout move to the left. The width factor
// depends on the layout alone, 1.0 for left-aligned and 0.8 for right-aligned.
void tst_TextMessageWidget::sideCornerAndWidth_data()
{
    QTest::addColumn<bool>("leftAligned");
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<int>("author");
    QTest::addColumn<bool>("onTheRight");
    QTest::addColumn<bool>("squareTopRight");
    QTest::addColumn<double>("widthFactor");
    QTest::newRow("own, left-aligned layout") << true << false << int(Author::Me) << false << false << 1.0;
    QTest::newRow("own, right-aligned layout") << false << false << int(Author::Me) << true << true << 0.8;
    QTest::newRow("colleague, right-aligned layout") << false << false << int(Author::Colleague) << false << false << 0.8;
    QTest::newRow("visitor, right to left") << true << true << int(Author::Visitor) << true << true << 1.0;
    QTest::newRow("own, right-aligned layout, right to left") << false << true << int(Author::Me) << false << false << 0.8;
}

void tst_TextMessageWidget::sideCornerAndWidth()
{
    QFETCH(bool, leftAligned);
    QFETCH(bool, rightToLeft);
    QFETCH(int, author);
    QFETCH(double, widthFactor);
    TranscriptFixture f(QStringLiteral("sides"));
    TextMessagePaneConfig layout = TextMessagePaneConfig::getFrom(f.profile);
    layout.m_useLeftAlignedChatLayout = leftAligned;
    // Saved before the pane is opened, so that the bubbles are built with this layout.
    layout.saveTo(f.profile);
    f.useRightToLeft(rightToLeft);
    f.post(TranscriptFixture::message(1, Author(author), QStringLiteral("short")));
    f.post(TranscriptFixture::message(2, Author(author), QStringLiteral("a long message that wraps ").repeated(20), baseTime() + 1000));
    f.openPane(QSize(600, 500));

    TextMessageWidget* shortBubble = f.widgets().at(0);
    const QRect rect = shortBubble->bubbleRect();
    // Compares the free space on both sides. A bubble from 10 to 90 in a widget 500 wide has 10 on
    // its left and 410 on its right, so it is on the left.
    QTEST(rect.left() > shortBubble->width() - rect.right(), "onTheRight");
    const QImage image = picture(shortBubble);
    const QColor fill = shortBubble->bubbleFillColor();
    // One pixel inside a corner of the rectangle is filled when the corner is square and left out
    // when it is rounded.
    auto isFilled = [&](int x, int y) { return sameColor(image.pixelColor(x, y), fill); };
    const bool topLeftSquare = isFilled(rect.left() + 1, rect.top() + 1);
    const bool topRightSquare = isFilled(rect.right() - 1, rect.top() + 1);
    QTEST(topRightSquare, "squareTopRight");
    // Exactly one of the top corners is square; the check after it wants both bottom corners
    // rounded.
    QCOMPARE(topLeftSquare, !topRightSquare);
    QVERIFY(!isFilled(rect.left() + 1, rect.bottom() - 1) && !isFilled(rect.right() - 1, rect.bottom() - 1));

    // A short text is as wide as its words; a long one takes the width the layout allows.
    TextMessageWidget* longBubble = f.widgets().at(1);
    // The margins are given in device-independent units and must be converted for this widget's
    // screen before they are subtracted from its width.
    const QMargins margins = DpiInfo(longBubble).dipToLogical(TextMessageWidget::contentMargins());
    const double allowed = widthFactor * (longBubble->width() - margins.left() - margins.right());
    const int longWidth = longBubble->contentWidget()->width();
    // Lines break between words, so the text may stay up to 60 short of the limit. With 500 left
    // between the margins and a factor of 0.8 the limit is 400, and widths above 340 up to 400
    // pass.
    QVERIFY2(longWidth <= allowed && longWidth > allowed - 60, qPrintable(QStringLiteral("%1 of %2").arg(longWidth).arg(allowed)));
    QVERIFY(shortBubble->contentWidget()->width() < 100);
    QVERIFY(longBubble->bubbleRect().left() >= 0 && longBubble->bubbleRect().right() < longBubble->width());
}

void tst_TextMessageWidget::editedLabelSitsInsideUnderTheText()
{
    TranscriptFixture f(QStringLiteral("edited-label"));
    f.post(TranscriptFixture::message(1, Author::Visitor, QStringLiteral("never edited")));
    f.post(TranscriptFixture::message(2, Author::Visitor, QStringLiteral("changed later"), baseTime(), baseTime() + 120000));
    f.openPane();
    // A message without an edited time gets no label at all, not a hidden one, so callers have to
    // expect null.
    QVERIFY(f.widgets().at(0)->editedTimeWidget() == nullptr);
    TextMessageWidget* bubble = f.widgets().at(1);
    const QWidget* label = bubble->editedTimeWidget();
    QVERIFY(label != nullptr && label->isVisible());
    // The cast is unchecked and relies on the label being an MLabel, as editedTimeWidget() is used
    // here as a plain QWidget.
    QCOMPARE(static_cast<const MLabel*>(label)->text(), QStringLiteral("edited: ") + TextMessageItem::formatTime(baseTime() + 120000));
    QVERIFY(label->geometry().top() >= bubble->contentWidget()->geometry().bottom());
    QVERIFY(bubble->bubbleRect().contains(label->geometry()));
    // The label ends no further left than the text, even where the text is the wider of the two.
    QVERIFY(label->geometry().right() >= bubble->contentWidget()->geometry().right());
}

// Covers the user's own bubble and a visitor's, each in both modes, since fill and tint both
// affect how well the label can be read.
void tst_TextMessageWidget::editedLabelReadsOnItsBubble_data()
{
    QTest::addColumn<int>("author");
    QTest::addColumn<bool>("dark");
    for (bool dark : { false, true }) {
        const char* mode = dark ? "dark" : "light";
        QTest::addRow("own, %s", mode) << int(Author::Me) << dark;
        QTest::addRow("visitor, %s", mode) << int(Author::Visitor) << dark;
    }
}

void tst_TextMessageWidget::editedLabelReadsOnItsBubble()
{
    QFETCH(int, author);
    QFETCH(bool, dark);
    MPalette palette;
    if (dark)
        palette.setDarkColors(QColor(0x80, 0x80, 0x80));
    TranscriptFixture f(QStringLiteral("edited-contrast"));
    f.post(TranscriptFixture::message(1, Author(author), QStringLiteral("changed later"), baseTime(), baseTime() + 120000));
    f.openPane();
    palette.setInstanceOn(f.pane.get());
    TextMessageWidget* bubble = f.widgets().constFirst();
    picture(bubble); // Paints the bubble, which sets the label's colour.
    QWidget* label = bubble->editedTimeWidget();
    QVERIFY(label != nullptr);
    const QColor fill = bubble->bubbleFillColor();
    const QImage image = picture(bubble);
    // A colour against itself has the ratio 1, so the search starts from no contrast at all.
    double best = 1;
    const QRect area = label->geometry();
    // Most pixels in the label's area are background or softened glyph edges with little contrast.
    // The highest ratio found comes closest to the real text colour, so that one is judged rather
    // than an average.
    for (int x = area.left(); x <= area.right(); ++x) {
        for (int y = area.top(); y <= area.bottom(); ++y)
            best = std::max(best, ColorUtil::contrastRatio(image.pixelColor(x, y), fill));
    }
    QVERIFY2(best >= 4.4, qPrintable(QString::number(best)));
}

void tst_TextMessageWidget::editOutlinesOnlyItsBubble()
{
    TranscriptFixture f(QStringLiteral("outline"));
    f.post(TranscriptFixture::message(1, Author::Me, QStringLiteral("first")));
    f.post(TranscriptFixture::message(2, Author::Me, QStringLiteral("second"), baseTime() + 120000));
    f.openPane();
    const QColor blue(0x00, 0x96, 0xFF);
    // Looks at the middle of the top edge, where the outline runs when the message is being
    // edited. The bubble is fetched again on each call, so no pointer is kept across a change of
    // the edit.
    auto outlined = [&](int index) {
        TextMessageWidget* bubble = f.widgets().at(index);
        const QRect rect = bubble->bubbleRect();
        return sameColor(picture(bubble).pixelColor(rect.center().x(), rect.top()), blue);
    };
    QVERIFY(!outlined(0) && !outlined(1));
    // Names the message by room and id: id 2 is the bubble at index 1.
    f.context->setCurrentTextMessageEdit(CurrentTextMessageEdit(RoomId, 2));
    QVERIFY(!outlined(0) && outlined(1));
    // A default-constructed edit stands for none and must take the outline away again.
    f.context->setCurrentTextMessageEdit(CurrentTextMessageEdit());
    QVERIFY(!outlined(0) && !outlined(1));
}

// picture() would hide a missing repaint, because it paints the bubble itself. Here the pixels
// come from the window, so the outline appears only if the change of the current edit made the
// bubble update.
void tst_TextMessageWidget::theWindowShowsTheOutlineComeAndGo()
{
    TranscriptFixture f(QStringLiteral("outline-shown"));
    f.post(TranscriptFixture::message(1, Author::Me, QStringLiteral("first")));
    f.post(TranscriptFixture::message(2, Author::Me, QStringLiteral("second"), baseTime() + 120000));
    f.openPane();
    const QColor blue(0x00, 0x96, 0xFF);
    // What the window shows: the bubble is painted again when its edit starts and ends.
    auto shownOutlined = [&](int index) {
        // Lets pending work finish first, or the window could still show the state before the
        // change.
        f.settle();
        TextMessageWidget* bubble = f.widgets().at(index);
        const QRect rect = bubble->bubbleRect();
        // The grab covers the whole pane, so the point is moved from the bubble's coordinates into
        // the pane's.
        const QPoint top = bubble->mapTo(f.pane.get(), QPoint(rect.center().x(), rect.top()));
        const QImage shown = f.pane->screen()->grabWindow(f.pane->winId()).toImage();
        // The grabbed image is in device pixels: at a ratio of 2 the point (100, 20) is found at
        // (200, 40).
        return sameColor(shown.pixelColor(top * shown.devicePixelRatio()), blue);
    };
    QVERIFY(!shownOutlined(0) && !shownOutlined(1));
    f.context->setCurrentTextMessageEdit(CurrentTextMessageEdit(RoomId, 2));
    QVERIFY(!shownOutlined(0) && shownOutlined(1));
    f.context->setCurrentTextMessageEdit(CurrentTextMessageEdit());
    QVERIFY(!shownOutlined(0) && !shownOutlined(1));
}

void tst_TextMessageWidget::nicknameMenuCopiesTheCurrentNickname()
{
    TranscriptFixture f(QStringLiteral("nickname-menu"));
    f.post(TranscriptFixture::message(1, Author::Visitor, QStringLiteral("hi"), baseTime(), 0, QString(), QStringLiteral("Ann")));
    f.openPane();
    // The model renames the author after the bubble was built.
    f.pool()->updateTextMessage(
        TranscriptFixture::message(1, Author::Visitor, QStringLiteral("hi"), baseTime(), 0, QString(), QStringLiteral("Ann B.")));
    // Created after the rename and given only the ids and the context, not a name, so it has to
    // look the nickname up. Copying "Ann" would mean that the name the bubble was built with is
    // still in use.
    auto* menu = new TextMessageUserNicknameWidgetContextMenu(RoomId, f.context.get(), 1, f.pane.get());
    // Found by object name, so renaming the action's object breaks this lookup even if the menu
    // looks the same.
    auto* copy = menu->findChild<MAction*>(QStringLiteral("copyNickname"));
    QVERIFY(copy != nullptr);
    QCOMPARE(copy->text(), Msg::copy_nickname());
    // Triggered directly; the menu is never shown, so no popup loop can block the test.
    copy->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Ann B."));
    delete menu;
}

// As Q_OBJECT is used in this source file, its moc output is included after the class.
TALVORA_TEST_CLASS(tst_TextMessageWidget)
#include "tst_textmessagewidget.moc"
