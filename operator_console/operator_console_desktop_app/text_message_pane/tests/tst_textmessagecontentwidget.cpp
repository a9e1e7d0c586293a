/*
 * Shows single messages through a transcript fixture and checks the resulting body: its links,
 * fitted images, paragraph directions and lines. Plain text starts without a QTextDocument and
 * gets one when document() is called, so tests that compare the two ways must measure and grab
 * before that call. Clicks are followed as far as QDesktopServices, whose handlers init() points
 * at record() and cleanup() removes, with m_opened holding the URLs of the current row.
 * pointOver() and pointAt() turn a piece of text into the coordinates to click.
 */
#include "qtaux_core_base/outsidetext.h"
#include "test_support/testrunner.h"
#include "text_message_pane/src/impl/resources.h"
#include "text_message_pane/src/impl/textmessagecontentwidget.h"
#include "text_message_pane/src/impl/textmessageitem.h"
#include "transcriptfixture.h"

#include <QDesktopServices>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextLayout>
#include <QUrl>

using namespace text_message_pane_impl;
using namespace transcript_test;

// A message's body: which parts become links, what a click opens, how images fit.
class tst_TextMessageContentWidget : public QObject
{
    Q_OBJECT

public Q_SLOTS:
    // QDesktopServices calls this by its name, so it has to be a slot taking one QUrl. It is
    // public because Qt Test runs private slots as tests.
    void record(const QUrl& url) { m_opened.append(url); }

private Q_SLOTS:
    // Runs before every test function and every data row, so each row starts with an empty list of
    // opened URLs.
    void init();
    void cleanup();
    void links_data();
    void links();
    void leftClickOpensOnlyWebAndMailLinks_data();
    void leftClickOpensOnlyWebAndMailLinks();
    void fittedImageSize_data();
    void fittedImageSize();
    void fileImageIsFittedToTheText();
    void translationIsUnderARule();
    void paragraphsRunInTheirOwnDirection_data();
    void paragraphsRunInTheirOwnDirection();
    void imagePlaceholderIsAFaintPicture();
    void plainLineIsDrawnAsItsDocumentDraws_data();
    void plainLineIsDrawnAsItsDocumentDraws();
    void wrappedTextIsDrawnAsWhenLaidOutAtItsWidestLine_data();
    void wrappedTextIsDrawnAsWhenLaidOutAtItsWidestLine();
    void documentKeepsTheLinesAtEveryWidth_data();
    void documentKeepsTheLinesAtEveryWidth();

private:
    QList<QUrl> m_opened;
};

namespace {

// Schemes that must not open are recorded as well: a wrongly opened file or ftp link then shows up
// in m_opened and fails the row, and does not start an outside program unnoticed.
const QStringList RecordedSchemes { QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("mailto"), QStringLiteral("file"),
    QStringLiteral("ftp"), QStringLiteral("javascript"), QStringLiteral("telnet") };

// Collects the link targets in document order. A link can be split into several fragments with the
// same target, so each target is listed once.
QStringList anchorHrefs(const QTextDocument* document)
{
    QStringList hrefs;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        // Character formats belong to fragments, the runs of equal formatting within a block, so
        // links are found by walking these and not the blocks alone.
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isAnchor() && !hrefs.contains(format.anchorHref()))
                hrefs.append(format.anchorHref());
        }
    }
    return hrefs;
}

/// A point over the character at the position.
QPoint pointAt(const TextMessageContentWidget* content, int position)
{
    // Works on the document's layout, so calling this gives a plain message its document if it had
    // none.
    QTextDocument* document = content->document();
    const QTextBlock block = document->findBlock(position);
    // Document positions count from the start of the text, while a block's layout counts from the
    // start of the block, hence the subtraction here and below.
    const QTextLine line = block.layout()->lineForTextPosition(position - block.position());
    const QPointF origin = document->documentLayout()->blockBoundingRect(block).topLeft();
    // This is the edge after the character. One pixel back from it lies over the character itself
    // in left-to-right text, which is what the callers look for.
    const qreal x = line.cursorToX(position - block.position() + 1);
    // The line's y is relative to its block, so the block's origin is added. Half the line height
    // keeps the point away from the neighbouring lines.
    return (origin + QPointF(x - 1, line.y() + line.height() / 2)).toPoint();
}

/// A point over the first character of `text` in the content.
QPoint pointOver(const TextMessageContentWidget* content, const QString& text)
{
    const int position = content->document()->toPlainText().indexOf(text);
    // Text that is not found gives a point outside the widget, so a caller that checks the point
    // against rect() fails there and does not click somewhere arbitrary.
    return position < 0 ? QPoint(-1, -1) : pointAt(content, position);
}

} // namespace

void tst_TextMessageContentWidget::init()
{
    m_opened.clear();
    for (const QString& scheme : RecordedSchemes)
        QDesktopServices::setUrlHandler(scheme, this, "record");
}

void tst_TextMessageContentWidget::cleanup()
{
    // The handlers are registered for the whole process and refer to this object, so they must not
    // outlast the test.
    for (const QString& scheme : RecordedSchemes)
        QDesktopServices::unsetUrlHandler(scheme);
}

void tst_TextMessageContentWidget::links_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("hrefs");
    QTest::newRow("www address") << "see www.example.com" << QStringList { "http://www.example.com" };
    QTest::newRow("e-mail address") << "write to bob@example.com" << QStringList { "mailto:bob@example.com" };
    QTest::newRow("web address") << "https://example.com/a?b=c" << QStringList { "https://example.com/a?b=c" };
    // None of the three becomes an anchor, so there is nothing a click could open.
    QTest::newRow("other schemes stay text") << "ftp://h/ file:///etc/passwd telnet://h" << QStringList {};
    QTest::newRow("plain text") << "nothing to click" << QStringList {};
}

void tst_TextMessageContentWidget::links()
{
    QFETCH(QString, text);
    TranscriptFixture f(QStringLiteral("links"));
    f.post(TranscriptFixture::message(1, Author::Visitor, text));
    f.openPane();
    QTEST(anchorHrefs(f.widgets().constFirst()->contentWidget()->document()), "hrefs");
}

// Rows from a visitor or the operator give plain text in which links are detected; rows from the
// system give markup that already contains its anchor.
void tst_TextMessageContentWidget::leftClickOpensOnlyWebAndMailLinks_data()
{
    QTest::addColumn<int>("author");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("clickOn");
    QTest::addColumn<int>("button");
    QTest::addColumn<QStringList>("opened");
    const int left = int(Qt::LeftButton);
    QTest::newRow("www address") << int(Author::Visitor) << "see www.example.com"
                                 << "www" << left << QStringList { "http://www.example.com" };
    QTest::newRow("https address") << int(Author::Me) << "https://example.com/x"
                                   << "https" << left << QStringList { "https://example.com/x" };
    QTest::newRow("e-mail address") << int(Author::Visitor) << "bob@example.com"
                                    << "bob" << left << QStringList { "mailto:bob@example.com" };
    // The same link as in the first row, so only the button makes the difference.
    QTest::newRow("right button") << int(Author::Visitor) << "see www.example.com"
                                  << "www" << int(Qt::RightButton) << QStringList {};
    // The message does contain a link, but the click lands on the word before it.
    QTest::newRow("plain text") << int(Author::Visitor) << "see www.example.com"
                                << "see" << left << QStringList {};
    QTest::newRow("local file") << int(Author::Visitor) << "file:///etc/passwd"
                                << "file" << left << QStringList {};
    QTest::newRow("ftp") << int(Author::Visitor) << "ftp://h/"
                         << "ftp" << left << QStringList {};
    // The path looks like that of a file download, yet the scheme decides: a javascript target
    // must not open.
    QTest::newRow("download link of another scheme")
        << int(Author::System) << "<a href=\"javascript:x//file-transfer/download/a.png\">a.png</a>"
        << "a.png" << left << QStringList {};
    QTest::newRow("download link") << int(Author::System) << "<a href=\"https://files.example/file-transfer/download/1/a.txt\">a.txt</a>"
                                   << "a.txt" << left << QStringList { "https://files.example/file-transfer/download/1/a.txt" };
    // The announcement's markup is decoded once: "&amp;" separates fields.
    QTest::newRow("download link with fields") << int(
        Author::System) << "<a href=\"https://files.example/file-transfer/download/1/a.txt?v=1&amp;name=a\">a.txt</a>"
                                               << "a.txt" << left
                                               << QStringList { "https://files.example/file-transfer/download/1/a.txt?v=1&name=a" };
    // The subject contains the download path although the scheme is mailto. The whole query has to
    // arrive, with "&amp;" turned into "&" so that body stays a separate field.
    QTest::newRow("announced mail link keeps its body")
        << int(Author::System) << "<a href=\"mailto:a@b.test?subject=/file-transfer/download/1&amp;body=hi\">mail</a>"
        << "mail" << left << QStringList { "mailto:a@b.test?subject=/file-transfer/download/1&body=hi" };
}

void tst_TextMessageContentWidget::leftClickOpensOnlyWebAndMailLinks()
{
    QFETCH(int, author);
    QFETCH(QString, text);
    QFETCH(QString, clickOn);
    QFETCH(int, button);
    TranscriptFixture f(QStringLiteral("clicks"));
    f.post(TranscriptFixture::message(1, Author(author), text));
    f.openPane();
    TextMessageContentWidget* content = f.widgets().constFirst()->contentWidget();
    const QPoint point = pointOver(content, clickOn);
    // Also catches text that was not found, because pointOver() then returns (-1, -1).
    QVERIFY(content->rect().contains(point));
    QTest::mouseClick(content, Qt::MouseButton(button), {}, point);
    // The opened URLs are compared as strings, so a changed query or a second opening of the same
    // link fails the row.
    QStringList opened;
    for (const QUrl& url : std::as_const(m_opened))
        opened.append(url.toString());
    QTEST(opened, "opened");
}

void tst_TextMessageContentWidget::fittedImageSize_data()
{
    QTest::addColumn<QSize>("image");
    QTest::addColumn<double>("textWidth");
    QTest::addColumn<QSize>("viewport");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QSize>("shown");
    // The height decides: half of the 500 high viewport is 250, and the pixel ratio of 2 brings
    // that to 125. The width follows from 4:3 as 166.7, rounded to 167.
    QTest::newRow("large photo, double density") << QSize(4000, 3000) << 600.0 << QSize(800, 500) << 2.0 << QSize(167, 125);
    QTest::newRow("small image is not enlarged") << QSize(100, 50) << 600.0 << QSize(800, 500) << 1.0 << QSize(100, 50);
    // The width decides: 300 / 2000 is a factor of 0.15, which makes the height of 100 into 15.
    // That is far below half the viewport, so the height limit plays no part.
    QTest::newRow("wide image takes the text width") << QSize(2000, 100) << 300.0 << QSize(800, 500) << 1.0 << QSize(300, 15);
    // An empty viewport must not count as a limit of zero, which would make the image vanish. The
    // width of 400 fits into 600, so the image keeps its size.
    QTest::newRow("no viewport yet: height not limited") << QSize(400, 1000) << 600.0 << QSize(0, 0) << 1.0 << QSize(400, 1000);
    // Half of 400 is 200, a factor of 0.2 for a height of 1000, so the width of 400 becomes 80.
    QTest::newRow("tall image: half the viewport") << QSize(400, 1000) << 600.0 << QSize(800, 400) << 1.0 << QSize(80, 200);
}

void tst_TextMessageContentWidget::fittedImageSize()
{
    QFETCH(QSize, image);
    QFETCH(double, textWidth);
    QFETCH(QSize, viewport);
    QFETCH(double, ratio);
    QTEST(TextMessageContentWidget::fittedImageSize(image, textWidth, viewport, ratio), "shown");
}

void tst_TextMessageContentWidget::fileImageIsFittedToTheText()
{
    TranscriptFixture f(QStringLiteral("file-image"));
    const QString href = QStringLiteral("https://files.example/file-transfer/download/9/photo.png");
    // The link leads to a PNG below the download path, and the body shows such a file as an image.
    f.post(TranscriptFixture::message(1, Author::System, QStringLiteral("<a href=\"%1\">photo.png</a>").arg(href)));
    f.openPane(QSize(400, 600));
    TextMessageContentWidget* content = f.widgets().constFirst()->contentWidget();
    QImage photo(4000, 3000, QImage::Format_RGB32);
    photo.fill(Qt::darkGreen);
    // A document looks up images by URL, so the photo is registered under the very href of the
    // link. Only then can updateDocument() take it up, and the sizes are read after the layout has
    // settled.
    content->document()->addResource(QTextDocument::ImageResource, QUrl(href), photo);
    content->updateDocument();
    f.settle();
    // This reports the photo's own width and not the width it is shown at.
    QCOMPARE(content->documentImagesMaximumWidth(), 4000);
    QTextImageFormat shown;
    int imagePosition = -1;
    // The image is a fragment like any other and is recognized by its format, which also carries
    // the size it is shown at. Its position is kept to find a point over it later.
    for (QTextBlock block = content->document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().isImageFormat()) {
                shown = it.fragment().charFormat().toImageFormat();
                imagePosition = it.fragment().position();
            }
        }
    }
    QVERIFY(shown.isValid());
    // Never wider than the bubble allows, never higher than half the transcript.
    QVERIFY(shown.width() > 0 && shown.width() <= content->width());
    // The pane is 600 high, so half of it is 300.
    QVERIFY(shown.height() <= 300);
    // The photo is 4:3, so three times the width equals four times the height. The difference of
    // up to 4 allows for rounding either side to whole pixels.
    QVERIFY(qAbs(shown.width() * 3 - shown.height() * 4) <= 4);
    const QPoint overImage = pointAt(content, imagePosition);
    // The image found under the pointer is the full 4000x3000 photo and not the reduced one on
    // display.
    QCOMPARE(content->imageAt(overImage).size(), photo.size());
}

void tst_TextMessageContentWidget::translationIsUnderARule()
{
    TranscriptFixture f(QStringLiteral("translation"));
    f.post(TranscriptFixture::message(1, Author::Visitor, QStringLiteral("Hola"), baseTime(), 0, QStringLiteral("Hello\r\nthere")));
    f.openPane();
    const TextMessageContentWidget* content = f.widgets().constFirst()->contentWidget();
    const QString text = content->plainText();
    // The translation's "\r\n" has to arrive as a single line break, and the original text stays
    // first.
    QVERIFY2(text.startsWith(QLatin1String("Hola")) && text.contains(QLatin1String("Hello\nthere")), qPrintable(text));
    QVERIFY(content->document()->toHtml().contains(QLatin1String("<hr")));
}

void tst_TextMessageContentWidget::paragraphsRunInTheirOwnDirection_data()
{
    QTest::addColumn<bool>("rightToLeftRoom");
    QTest::newRow("right-to-left room") << true;
    QTest::newRow("left-to-right room") << false;
}

void tst_TextMessageContentWidget::paragraphsRunInTheirOwnDirection()
{
    QFETCH(bool, rightToLeftRoom);
    TranscriptFixture f(QStringLiteral("paragraph-direction"));
    f.useRightToLeft(rightToLeftRoom);
    const QString english = QStringLiteral("How much is the shipping?");
    f.post(TranscriptFixture::message(1, Author::Visitor, QStringLiteral("كم تكلفة الشحن؟"), baseTime(), 0, english));
    f.openPane();
    const TextMessageContentWidget* content = f.widgets().constFirst()->contentWidget();

    // Whatever the room's direction, and after it changed: the Arabic line
    // reads right to left, the English one left to right, its question mark
    // at its end on the right.
    for (bool room : { rightToLeftRoom, !rightToLeftRoom }) {
        f.useRightToLeft(room);
        // Waits for the widget to take over the new direction, because the document must not be
        // examined before that.
        QTRY_COMPARE(content->layoutDirection(), room ? Qt::RightToLeft : Qt::LeftToRight);
        const QTextDocument* document = content->document();
        QCOMPARE(document->firstBlock().textDirection(), Qt::RightToLeft);
        const int start = document->toPlainText().indexOf(english);
        // A position above zero means that the translation was found and that it follows the
        // original.
        QVERIFY(start > 0);
        const QTextBlock block = document->findBlock(start);
        QCOMPARE(block.textDirection(), Qt::LeftToRight);
        const QTextLine line = block.layout()->lineForTextPosition(start - block.position());
        const qreal h = line.cursorToX(start - block.position());
        // The text is 25 characters long, so the question mark is at offset 24. In a paragraph
        // running right to left it would move to the left of the "H".
        const qreal mark = line.cursorToX(start - block.position() + english.size() - 1);
        QVERIFY2(mark > h, qPrintable(QStringLiteral("'H' at %1, '?' at %2").arg(h).arg(mark)));
        // Each stands at its own side: the short Arabic line ends where the
        // longer English one does, on the right.
        const QRectF arabic = document->firstBlock().layout()->lineAt(0).naturalTextRect();
        // The natural rectangle covers only the text itself, not the full width available to the
        // line, so the right edges show where the words really end.
        const QRectF translation = line.naturalTextRect();
        QVERIFY2(qAbs(arabic.right() - translation.right()) <= 1,
            qPrintable(QStringLiteral("Arabic ends at %1, English at %2").arg(arabic.right()).arg(translation.right())));
    }
}

void tst_TextMessageContentWidget::imagePlaceholderIsAFaintPicture()
{
    const SvgIcon& placeholder = Resources::instance().imagePreview;
    QVERIFY(!placeholder.isNull());
    const QImage image = placeholder.toImage(QSize(350, 200));
    int drawn = 0;
    int strongest = 0;
    // Every fifth pixel in both directions gives 70 x 40 = 2800 samples, of which more than 100
    // have to show something.
    for (int y = 0; y < image.height(); y += 5) {
        for (int x = 0; x < image.width(); x += 5) {
            const int alpha = qAlpha(image.pixel(x, y));
            drawn += alpha > 0 ? 1 : 0;
            strongest = std::max(strongest, alpha);
        }
    }
    QVERIFY(drawn > 100);
    // One path at 8 % opacity.
    QVERIFY(strongest > 0 && strongest <= 0.08 * 255 + 2);
}

void tst_TextMessageContentWidget::plainLineIsDrawnAsItsDocumentDraws_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("paneWidth");
    QTest::addColumn<bool>("rightToLeftRoom");
    const QString sentence = QStringLiteral("Could you tell me when the order ships and which carrier brings it? ");
    const QString arabic = QStringLiteral("كم تكلفة الشحن إلى مدينتي؟ ");
    QTest::newRow("one word") << "Hello" << 600 << false;
    QTest::newRow("wrapped sentence") << sentence.repeated(4) << 600 << false;
    QTest::newRow("wrapped in a narrow pane") << sentence.repeated(4) << 260 << false;
    // With no blank to break at, the line has to be broken inside the word.
    QTest::newRow("a word wider than the bubble") << QString(300, QLatin1Char('x')) << 400 << false;
    QTest::newRow("paragraphs and an empty one") << "first line\nsecond, a longer line\n\nafter an empty one" << 600 << false;
    QTest::newRow("right to left") << arabic << 600 << false;
    QTest::newRow("right to left, wrapped") << arabic.repeated(8) << 400 << true;
    QTest::newRow("both directions") << arabic + "\nHow much is the shipping?" << 600 << false;
    QTest::newRow("both directions, wrapped") << arabic.repeated(6) + "\n" + sentence.repeated(3) << 500 << true;
    QTest::newRow("tab, line separator, trailing blanks") << QString("a\tb\u2028c and more   ") << 600 << false;
    // Digits and punctuation do not settle the direction of a paragraph, so it comes from the
    // Hebrew letters that follow them.
    QTest::newRow("no strong letter first") << "123 - 456 \u05E9\u05DC\u05D5\u05DD" << 600 << false;
    QTest::newRow("Japanese") << QString("日本語のテキストです。").repeated(6) << 300 << false;
}

void tst_TextMessageContentWidget::plainLineIsDrawnAsItsDocumentDraws()
{
    QFETCH(QString, text);
    QFETCH(int, paneWidth);
    QFETCH(bool, rightToLeftRoom);
    TranscriptFixture f(QStringLiteral("light-line"));
    f.useRightToLeft(rightToLeftRoom);
    f.post(TranscriptFixture::message(1, Author::Visitor, text));
    f.openPane(QSize(paneWidth, 400));
    TextMessageWidget* bubble = f.widgets().constFirst();
    TextMessageContentWidget* content = bubble->contentWidget();
    // The order matters from here on: size and picture are taken while the widget still draws
    // without a document, because calling document() ends that state.
    QVERIFY(!content->usesDocument());
    const QSize size = content->sizeHint();
    const QImage drawn = content->grab().toImage();
    // A visitor's separator shows as its code.
    QCOMPARE(content->plainText(), OutsideText::multiLine(text));

    // The document made on demand lays the text out in the same lines.
    QVERIFY(content->document() != nullptr);
    QVERIFY(content->usesDocument());
    // The size must match before the pictures are compared, as a bubble that changed its size
    // would move the messages around it when a document is made.
    QCOMPARE(content->sizeHint(), size);
    f.settle();
    QCOMPARE(content->size(), size);
    // Pixel for pixel the same, so a reader cannot tell when the widget went over to its document.
    QCOMPARE(content->grab().toImage(), drawn);
    QCOMPARE(content->plainText(), OutsideText::multiLine(text));
}

void tst_TextMessageContentWidget::wrappedTextIsDrawnAsWhenLaidOutAtItsWidestLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("rightToLeftRoom");
    const QString sentence = QStringLiteral("Could you tell me when the order ships and which carrier brings it? ");
    QTest::newRow("plain words") << sentence.repeated(3) << false;
    QTest::newRow("a link and an emoticon") << sentence + QStringLiteral("See www.example.com/order \U0001F642 ") + sentence << false;
    QTest::newRow("paragraphs") << sentence.repeated(2) + QStringLiteral("\nshort\n") + sentence << false;
    QTest::newRow("in a right-to-left room") << sentence.repeated(3) << true;
    QTest::newRow("right to left") << QStringLiteral("كم تكلفة الشحن إلى مدينتي؟ ").repeated(8) << false;
}

void tst_TextMessageContentWidget::wrappedTextIsDrawnAsWhenLaidOutAtItsWidestLine()
{
    QFETCH(QString, text);
    QFETCH(bool, rightToLeftRoom);
    TranscriptFixture f(QStringLiteral("fitted-line"));
    f.useRightToLeft(rightToLeftRoom);
    f.post(TranscriptFixture::message(1, Author::Visitor, text));
    f.openPane(QSize(320, 400));
    TextMessageContentWidget* content = f.widgets().constFirst()->contentWidget();
    QTextDocument* document = content->document();
    // Makes sure that the first paragraph really wraps in the 320 wide pane; a single line would
    // prove nothing about wrapped text.
    QVERIFY(document->firstBlock().layout()->lineCount() > 1);
    const QSize size = content->sizeHint();
    // The ideal width is that of the widest line, which may be fractional, while the size hint is
    // in whole pixels.
    QCOMPARE(size.width(), int(std::round(document->idealWidth())));
    const QImage drawn = content->grab().toImage();
    // As wide as its widest line whether laid out at that width or wider.
    document->setTextWidth(document->idealWidth());
    // Narrowing the layout to its widest line must not move a word to another line, so both the
    // size and the picture have to stay the same.
    QCOMPARE(content->sizeHint(), size);
    QCOMPARE(content->grab().toImage(), drawn);
}

void tst_TextMessageContentWidget::documentKeepsTheLinesAtEveryWidth_data()
{
    QTest::addColumn<QString>("text");
    const QString sentence = QStringLiteral("Could you tell me when the order ships and which carrier brings it? ");
    // Controls written as their codes, the replacement characters of a broken
    // encoding and an Arabic word, without a blank: at some widths the
    // shaping leaves a line a fraction wider than the bubble.
    const QString garbled = QStringLiteral("\u0007\uFFFD\uFFFD\u064A\u0639\u0631\u0628\uFFFD");
    // Forty repeats without a blank force breaks inside the run at all the widths tested, where
    // rounding differences are most likely to show.
    QTest::newRow("codes, replacement characters and Arabic") << garbled.repeated(40);
    QTest::newRow("the same after words") << sentence + garbled.repeated(40) + QLatin1Char(' ') + sentence;
    QTest::newRow("words") << sentence.repeated(4);
    QTest::newRow("right to left words") << QStringLiteral("كم تكلفة الشحن إلى مدينتي؟ ").repeated(8);
    // A tab that starts a line reaches the next tab stop, further than a
    // narrow bubble is wide.
    QTest::newRow("tabs") << QStringLiteral("\t\tif (done)\n\t\t\treturn;\t// a comment\n").repeated(3);
    QTest::newRow("tabs before right to left") << QString(17, QLatin1Char('\t')) + QStringLiteral("q\u05E9\u05D7\u05D5 <i>");
}

void tst_TextMessageContentWidget::documentKeepsTheLinesAtEveryWidth()
{
    QFETCH(QString, text);
    TranscriptFixture f(QStringLiteral("every-width"));
    const TextMessageItem item = TextMessageItem::createFrom(f.context.get(), TranscriptFixture::message(1, Author::Visitor, text));
    // The two widgets are built from the same item and differ only in that the second is made to
    // create its document before the first width is set.
    TextMessageContentWidget light(RoomId, f.context.get(), item, nullptr);
    TextMessageContentWidget withDocument(RoomId, f.context.get(), item, nullptr);
    QVERIFY(withDocument.document() != nullptr);
    // From a bubble narrower than most words to a wide one, and back.
    QList<int> widths;
    // Each width from 40 to 400 is tried going up. The way back down in steps of 7 shows that a
    // layout does not depend on the width set before it.
    for (int width = 40; width <= 400; ++width)
        widths.append(width);
    for (int width = 399; width >= 40; width -= 7)
        widths.append(width);
    for (const int width : std::as_const(widths)) {
        light.setTextWidth(width);
        withDocument.setTextWidth(width);
        // Checked at each width, because setting a width or asking for the size must not create a
        // document; otherwise two documents would be compared.
        QVERIFY(!light.usesDocument());
        const QSize size = withDocument.sizeHint();
        // One pixel more than the width is allowed, since a line can come out a fraction wider and
        // the size is in whole pixels.
        QVERIFY2(size.width() <= width + 1, qPrintable(QStringLiteral("%1 wide at %2").arg(size.width()).arg(width)));
        // The message names both sizes and the width, as a difference may occur at just one of the
        // several hundred widths.
        QVERIFY2(size == light.sizeHint(),
            qPrintable(QStringLiteral("%1x%2 with a document, %3x%4 without, at %5")
                           .arg(size.width())
                           .arg(size.height())
                           .arg(light.sizeHint().width())
                           .arg(light.sizeHint().height())
                           .arg(width)));
    }
}

TALVORA_TEST_CLASS(tst_TextMessageContentWidget)
#include "tst_textmessagecontentwidget.moc"
