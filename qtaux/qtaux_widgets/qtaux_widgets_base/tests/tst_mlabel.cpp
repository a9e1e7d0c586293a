/*
 * Checks the text label MLabel (its signals, size hints, wrapping, eliding, colours and clicks)
 * and the input hints of MLineEdit. Heights for a width are compared with a QTextLayout that
 * MLabelTextLayouter lays out afresh, so the label's quick answers are held against a full layout
 * with the same text, font and room. Painting is checked through paintedText, which renders the
 * label alone on a transparent image, where any pixel with alpha counts as ink. The tests that
 * paint first show the window and wait until it is exposed.
 */
#include "qtaux_widgets_base/mlabel.h"

#include "qtaux_gui/emojiutil.h"
#include "qtaux_gui/colorutil.h"
#include "qtaux_gui/mpalette.h"
#include "test_support/testrunner.h"

#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace {

/// Columns of the image that hold any painted pixel.
int lastInkColumn(const QImage& image)
{
    // The scan runs from the right edge and stops at the first column with ink, so the result is
    // the rightmost inked column, in device pixels. It is -1 for a wholly transparent image.
    for (int x = image.width() - 1; x >= 0; --x) {
        for (int y = 0; y < image.height(); ++y) {
            if (qAlpha(image.pixel(x, y)) > 0)
                return x;
        }
    }
    return -1;
}

// Renders the label into an image of its own size in device pixels and returns it, with no
// background behind the text.
QImage paintedText(MLabel* label)
{
    QImage image(label->size() * label->devicePixelRatioF(), QImage::Format_ARGB32_Premultiplied);
    // The ratio must be set before rendering, so that the painter scales the logical coordinates
    // up to the larger image.
    image.setDevicePixelRatio(label->devicePixelRatioF());
    // A new QImage has undefined contents. Without the fill, leftover bytes would count as ink.
    image.fill(0);
    // The empty flags replace the defaults, which draw the window background. With that background
    // the pixels would be opaque and lastInkColumn would find the right edge.
    label->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

} // namespace

class tst_MLabel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void equalTextEmitsNothing();
    void emptyLabelSizes();
    void wrappedMinimumIsTheWidestWord();
    void heightForWidthKeepsThreeWidths();
    void heightForWidthIsThatOfTheLaidOutText_data();
    void heightForWidthIsThatOfTheLaidOutText();
    void heightForWidthWhileResizing_data();
    void heightForWidthWhileResizing();
    void elidedLinesEndInsideTheContents_data();
    void elidedLinesEndInsideTheContents();
    void markupIsShownLiterally();
    void colours();
    void clickable();
    void lineEditHints();
};

void tst_MLabel::equalTextEmitsNothing()
{
    // textChanged must come just for a real change: clearing an empty label and setting "a" a
    // second time count for nothing, so the count goes 0, 1 and then 2 after the last clear.
    MLabel label;
    QSignalSpy changed(&label, &MLabel::textChanged);
    label.clear();
    QCOMPARE(changed.size(), 0);
    label.setText(QStringLiteral("a"));
    label.setText(QStringLiteral("a"));
    QCOMPARE(changed.size(), 1);
    QCOMPARE(label.property("text").toString(), QStringLiteral("a"));
    label.clear();
    QCOMPARE(changed.size(), 2);
}

void tst_MLabel::emptyLabelSizes()
{
    MLabel label;
    label.setContentsMargins(1, 2, 3, 4);
    const int line = int(std::ceil(QFontMetricsF(label.font()).height()));
    // The margins add 1 + 3 = 4 to the width and 2 + 4 = 6 to the height. An empty label still
    // keeps the height of one line, so a layout does not jump when text arrives.
    QCOMPARE(label.sizeHint(), QSize(4, line + 6));
    QCOMPARE(label.minimumSizeHint(), QSize(4, line + 6));
    QCOMPARE(label.heightForWidth(50), line + 6);
}

void tst_MLabel::wrappedMinimumIsTheWidestWord()
{
    MLabel label(QStringLiteral("a extraordinary, word"), nullptr);
    label.setWordWrapEnabled(true);
    QVERIFY(label.hasHeightForWidth());
    const QFontMetricsF metrics(label.font());
    // The expected width is that of "extraordinary" without the comma that follows it in the text.
    QCOMPARE(label.minimumSizeHint().width(), int(std::ceil(metrics.horizontalAdvance(QStringLiteral("extraordinary")))));
    label.setTextElidingEnabled(true);
    // With eliding on, a label can shrink to the three dots, so the longest word no longer sets
    // the minimum.
    QCOMPARE(label.minimumSizeHint().width(), int(std::ceil(metrics.horizontalAdvance(QStringLiteral("...")))));
}

void tst_MLabel::heightForWidthKeepsThreeWidths()
{
    MLabel label(QStringLiteral("one two three four five six seven eight nine ten"), nullptr);
    label.setWordWrapEnabled(true);
    // Neither 60 nor 1000 is asked for again until two more widths have been used. If three are
    // kept, 200 pushes out 60, and asking for 60 again pushes out 1000, so both final answers are
    // worked out anew.
    const int narrow = label.heightForWidth(60);
    const int wide = label.heightForWidth(1000);
    QVERIFY(narrow > wide);
    label.heightForWidth(100);
    label.heightForWidth(200);
    // The fourth width pushed out the first; it is computed again, equally.
    QCOMPARE(label.heightForWidth(60), narrow);
    QCOMPARE(label.heightForWidth(1000), wide);
}

void tst_MLabel::heightForWidthIsThatOfTheLaidOutText_data()
{
    QTest::addColumn<QString>("text");
    // An offset in pixels from the width of the whole text on one line, with -1000 as a marker for
    // a third of that width. It is left out of account where zeroWidth is set.
    QTest::addColumn<int>("fromTextWidth");
    QTest::addColumn<bool>("zeroWidth");
    const QString plain = QStringLiteral("one two three four five six seven eight nine ten");
    const QString emoji = QStringLiteral("one two \U0001F600 three four \U0001F680 five");
    // The emoji text is there because emoji get format ranges of their own, which the label and
    // the expected layout must both apply.
    for (const auto& [name, text] : { std::pair { "plain", plain }, std::pair { "emoji", emoji } }) {
        QTest::addRow("%s, one pixel narrower than the text", name) << text << -1 << false;
        QTest::addRow("%s, as wide as the text", name) << text << 0 << false;
        QTest::addRow("%s, wider than the text", name) << text << 40 << false;
        QTest::addRow("%s, a third of the text", name) << text << -1000 << false;
        QTest::addRow("%s, no width", name) << text << 0 << true;
    }
}

void tst_MLabel::heightForWidthIsThatOfTheLaidOutText()
{
    QFETCH(QString, text);
    QFETCH(int, fromTextWidth);
    QFETCH(bool, zeroWidth);
    MLabel label(text, nullptr);
    label.setWordWrapEnabled(true);
    label.setContentsMargins(3, 2, 5, 4);
    QTextLayout natural(text, label.font());
    MLabelTextLayouter(&natural, false, false, 0, -1, EmojiUtil::createFormatRanges(&natural)).layout();
    const int textWidth = int(std::ceil(natural.lineAt(0).naturalTextWidth()));
    // For a text 300 pixels wide the rows give 299, 300, 340 and 100 pixels of room, and 0 in the
    // last one.
    int available = fromTextWidth == -1000 ? textWidth / 3 : textWidth + fromTextWidth;
    if (zeroWidth)
        available = 0;

    QTextLayout expected(text, label.font());
    MLabelTextLayouter(&expected, false, true, 0, available, EmojiUtil::createFormatRanges(&expected)).layout();
    const int lineHeight = int(std::ceil(QFontMetricsF(label.font()).height()));
    // The label's width includes its side margins, 3 + 5, so they are added to the room for the
    // text. The height gains 2 + 4 and is never less than one line.
    QCOMPARE(label.heightForWidth(available + 3 + 5), 2 + 4 + std::max(lineHeight, int(std::ceil(expected.boundingRect().height()))));
    // This keeps the rows honest: the narrower ones must really wrap. With no width at all the
    // text is expected on a single line, as it is where there is enough room.
    QCOMPARE(expected.lineCount() > 1, fromTextWidth < 0 && !zeroWidth);
}

// The texts are ones where adding up the widths of separate words can differ from the laid-out
// line: joined letters such as "ff" and "fi", italics, runs of blanks, no-break spaces, tabs and
// mixed directions. U+2028 forces a line break at any width.
void tst_MLabel::heightForWidthWhileResizing_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("italic");
    const QString punctuation
        = QStringLiteral("Visitor 42 wrote: a message, with punctuation; (brackets) \u2014 dashes \u2013 and hyphen-ated words! Fin.");
    QTest::newRow("words") << QStringLiteral("one two three four five six seven eight nine ten eleven twelve") << false;
    QTest::newRow("joined letters") << QStringLiteral("the office staff affirm fluffy waffles fill first floors of fjords") << false;
    QTest::newRow("joined letters, italic") << QStringLiteral("the office staff affirm fluffy waffles fill first floors of fjords") << true;
    QTest::newRow("punctuation") << punctuation << false;
    QTest::newRow("punctuation, italic") << punctuation << true;
    QTest::newRow("a word wider than the label") << QStringLiteral("averyveryverylongwordthatcannotbreak and then short ones") << false;
    QTest::newRow("runs of blanks") << QStringLiteral("double  spaces   and   more     blanks between the words") << false;
    QTest::newRow("no-break spaces") << QStringLiteral("distances of 10\u00A0km and 20\u00A0\u00A0 km or 300\u00A0m away") << false;
    QTest::newRow("right to left") << QStringLiteral("shalom \u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD and more words") << false;
    QTest::newRow("emoji") << QStringLiteral("one two \U0001F600 three four \U0001F680 five six seven") << false;
    QTest::newRow("tabs") << QStringLiteral("one\ttwo\tthree four\tfive six seven") << false;
    QTest::newRow("line separator") << QStringLiteral("one two three\u2028four five six seven eight") << false;
}

// Layouts ask a label for its height at every width of a resize, narrowing,
// widening and jumping: each answer is that of the text laid out afresh.
void tst_MLabel::heightForWidthWhileResizing()
{
    QFETCH(QString, text);
    QFETCH(bool, italic);
    MLabel label(text, nullptr);
    QFont font = label.font();
    font.setItalic(italic);
    label.setFont(font);
    label.setWordWrapEnabled(true);
    label.setContentsMargins(3, 2, 5, 4);
    const int lineHeight = int(std::ceil(QFontMetricsF(font).height()));
    // The reference answer: a new layout for each call, so it cannot depend on earlier widths. The
    // 8 is the side margins 3 + 5 and the 6 is the top and bottom margins 2 + 4.
    const auto laidOut = [&](int width) {
        QTextLayout layout(text, font);
        const int available = std::max(0, width - 8);
        MLabelTextLayouter(&layout, false, true, 0, available, EmojiUtil::createFormatRanges(&layout)).layout();
        return 6 + std::max(lineHeight, int(std::ceil(layout.boundingRect().height())));
    };
    QList<int> widths;
    for (int width = 250; width >= 20; --width)
        widths.append(width);
    for (int width = 20; width <= 250; ++width)
        widths.append(width);
    // The jumps stay within 20 to 250 and start 20, 117, 214, 80. As 97 and 231 share no factor,
    // the 120 widths are all different.
    for (int i = 0; i < 120; ++i)
        widths.append(20 + (i * 97) % 231);
    // One label answers the whole sequence, so whatever it keeps from one width is put to use at
    // the next. The order of the widths is therefore part of the test.
    for (const int width : std::as_const(widths)) {
        const int expected = laidOut(width);
        QVERIFY2(label.heightForWidth(width) == expected, qPrintable(QStringLiteral("width %1").arg(width)));
    }
}

void tst_MLabel::elidedLinesEndInsideTheContents_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("left to right") << QStringLiteral("A rather long line of text that cannot fit");
    // A name that turns the rest of the line around, as a hostile file name does.
    QTest::newRow("direction override") << QStringLiteral("invoice") + QChar(0x202E) + QStringLiteral("fdp.exe")
            + QString(60, QLatin1Char('W')) + QStringLiteral(".tar.gz");
}

void tst_MLabel::elidedLinesEndInsideTheContents()
{
    QFETCH(QString, text);
    QWidget window;
    auto* label = new MLabel(text, &window);
    label->setTextElidingEnabled(true);
    // The right margin leaves 10 pixels inside the widget where stray ink would still be painted
    // and found. Without it the edge of the image would cut the overflow off unseen.
    label->setContentsMargins(0, 0, 10, 0);
    label->resize(120, label->sizeHint().height());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage image = paintedText(label);
    // The limit is turned into device pixels to match the image. The contents span 0 to 109 in a
    // label 120 wide, so at a ratio of 2 the limit is 218.
    const int contentsRight = int(label->contentsRect().right() * label->devicePixelRatioF());
    const int last = lastInkColumn(image);
    QVERIFY(last > 0);
    QVERIFY2(last <= contentsRight, qPrintable(QStringLiteral("%1 > %2").arg(last).arg(contentsRight)));

    // Without eliding the text is only cut at the edge: no "..." in its place.
    label->setTextElidingEnabled(false);
    QVERIFY(paintedText(label) != image);
}

void tst_MLabel::markupIsShownLiterally()
{
    MLabel label(QStringLiteral("<b>x</b>"), nullptr);
    MLabel plain(QStringLiteral("x"), nullptr);
    // Shown as typed, the text has eight characters against one; read as markup it would be about
    // as wide as the plain label.
    QVERIFY(label.sizeHint().width() > 4 * plain.sizeHint().width());
    QCOMPARE(label.sizeHint().width(), int(std::ceil(QFontMetricsF(label.font()).horizontalAdvance(QStringLiteral("<b>x</b>")))));
}

void tst_MLabel::colours()
{
    QWidget window;
    MPalette palette;
    palette.setInstanceOn(&window);
    // U+2588 is a full block, which gives pixels that are wholly covered by the text colour and
    // not just blended edges.
    auto* label = new MLabel(QStringLiteral("\u2588"), &window);
    label->resize(label->sizeHint());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const auto inkOf = [label] {
        const QImage image = paintedText(label);
        QColor best(0, 0, 0, 0);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor colour = QColor::fromRgba(image.pixel(x, y));
                // The search starts from full transparency and takes the most opaque pixel, so
                // antialiased edges do not decide the colour. A label that painted nothing gives
                // alpha 0 and fails the first check.
                if (colour.alpha() > best.alpha())
                    best = colour;
            }
        }
        return best;
    };
    QCOMPARE(inkOf().alpha(), 255);
    label->setTextContrastLevel(2);
    QCOMPARE(inkOf().alpha(), palette.text(2).alpha());
    label->setTextColor(QColor(200, 0, 0));
    QCOMPARE(inkOf().red(), 200);
    // Disabled, any label takes the disabled grey, readable at 3:1.
    label->setEnabled(false);
    // The red set above is still in place, so this also shows that the disabled colour goes before
    // a colour set by hand.
    const QColor disabled = inkOf();
    QCOMPARE(disabled, palette.qpalette().color(QPalette::Disabled, QPalette::WindowText));
    QVERIFY(ColorUtil::contrastRatio(disabled, palette.qpalette().color(QPalette::Window)) >= 3.0);
}

void tst_MLabel::clickable()
{
    QWidget window;
    auto* label = new MLabel(QStringLiteral("link"), &window);
    label->resize(label->sizeHint());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy clicked(label, &MLabel::clicked);
    label->setClickable(true);
    // The second call is meant: switching on twice must not make one click emit the signal twice.
    label->setClickable(true);
    const QPoint local(2, 2);
    for (auto [type, buttons] : { std::pair { QEvent::MouseMove, Qt::NoButton }, std::pair { QEvent::MouseButtonPress, Qt::LeftButton },
             std::pair { QEvent::MouseButtonRelease, Qt::NoButton } }) {
        QMouseEvent event(
            type, QPointF(local), QPointF(local), QPointF(label->mapToGlobal(local)), Qt::LeftButton, buttons, Qt::NoModifier);
        // The events go straight to the label and are handled before sendEvent returns, so the
        // count can be checked at once. They also spare the test from depending on the real
        // pointer.
        QCoreApplication::sendEvent(label, &event);
    }
    QCOMPARE(clicked.size(), 1);
    QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);
    label->setClickable(false);
    QCOMPARE(label->cursor().shape(), Qt::ArrowCursor);
}

void tst_MLabel::lineEditHints()
{
    MLineEdit edit;
    // Comparing the whole value as a number fails for a hint too many as well as for a missing
    // one.
    QCOMPARE(int(edit.inputMethodHints()), 0x46);
}

TALVORA_TEST_CLASS(tst_MLabel)

#include "tst_mlabel.moc"
