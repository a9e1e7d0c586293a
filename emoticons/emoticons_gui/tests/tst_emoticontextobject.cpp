/*
 * Tests how an emoticon object inside a text document is measured and painted. The first tests
 * call the text object handler directly with a hand-made character format: its size must follow
 * the font's line height, and its picture must be centred and sharp at the target's device pixel
 * ratio. Another passes a format that carries no emoticon and expects logged errors instead of
 * output. The last one goes through a prepared document, so that Qt's own layout calls the
 * handler.
 */
#include "emoticon.h"
#include "emoticonlist.h"
#include "emoticonutils.h"
#include "impl/emoticonrendererimpl.h"
#include "impl/emoticontextobject.h"
#include "impl/emoticonutilsimpl.h"

#include "test_support/logcapture.h"
#include "test_support/testrunner.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPainter>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

#include <memory>

using emoticons_impl::EmoticonRendererImpl;
using emoticons_impl::EmoticonTextObject;
using emoticons_impl::EmoticonUtilsImpl;

namespace {

// Fully green 36 x 36 artwork, so the drawn area shows exactly.
const Emoticon* greenSquare()
{
    static const Emoticon emoticon(QStringLiteral("?"), QStringLiteral("tst"), QStringLiteral("tst-text-object-square"),
        QStringLiteral("tst/full-square.svg"), EmoticonSignInfo());
    return &emoticon;
}

QTextCharFormat emoticonFormat(const Emoticon* emoticon, int pixelSize)
{
    QTextCharFormat format;
    QFont font;
    font.setPixelSize(pixelSize);
    format.setFont(font);
    EmoticonUtilsImpl::setEmoticonFormat(&format, emoticon, QStringLiteral("?"));
    return format;
}

// Counts the pixels of one row that are not fully transparent, which on a transparent image is the
// width of what was painted there.
int opaqueColumns(const QImage& image, int row)
{
    int count = 0;
    for (int x = 0; x < image.width(); ++x) {
        if (qAlpha(image.pixel(x, row)) != 0)
            ++count;
    }
    return count;
}

} // namespace

class tst_EmoticonTextObject : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void intrinsicSizeIsOneLineHigh_data();
    void intrinsicSizeIsOneLineHigh();
    void drawsCentredAtTheDevicePixelRatio_data();
    void drawsCentredAtTheDevicePixelRatio();
    void formatWithoutEmoticon();
    void documentDrawsItsEmoticons();
};

void tst_EmoticonTextObject::intrinsicSizeIsOneLineHigh_data()
{
    QTest::addColumn<int>("fontPixelSize");
    QTest::newRow("12 px") << 12;
    QTest::newRow("20 px") << 20;
}

void tst_EmoticonTextObject::intrinsicSizeIsOneLineHigh()
{
    QFETCH(int, fontPixelSize);
    const QTextCharFormat format = emoticonFormat(EmoticonList::instance()->emoticonsAll().first(), fontPixelSize);
    const qreal lineHeight = QFontMetricsF(format.font()).height();
    // Makes sure the two measures differ, so that a handler using the font's pixel size instead of
    // its line height would fail the comparison below.
    QVERIFY(lineHeight > fontPixelSize);

    // The handler is a child of the application, yet deleting it here is fine: a QObject takes
    // itself out of its parent's list when it is destroyed.
    std::unique_ptr<EmoticonTextObject> handler(EmoticonTextObject::instance());
    QCOMPARE(handler->parent(), QCoreApplication::instance());
    // The extra 4 px of width are 2 px of space on each side of a square picture.
    QCOMPARE(handler->intrinsicSize(nullptr, 0, format), QSizeF(lineHeight + 4, lineHeight));
}

void tst_EmoticonTextObject::drawsCentredAtTheDevicePixelRatio_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("ratio 1") << 1.0;
    QTest::newRow("ratio 2") << 2.0;
}

void tst_EmoticonTextObject::drawsCentredAtTheDevicePixelRatio()
{
    QFETCH(qreal, ratio);
    // A 20 x 16 object: the 16 px picture stands 2 px in from each side.
    QImage target(int(20 * ratio), int(16 * ratio), QImage::Format_ARGB32_Premultiplied);
    // At ratio 2 the image has 40 x 32 pixels, but the painter still works in 20 x 16 logical
    // units, so the rectangle passed to drawObject() is the same for both rows.
    target.setDevicePixelRatio(ratio);
    target.fill(Qt::transparent);
    QTextDocument document;
    EmoticonUtils::prepareDocument(&document, &target);

    std::unique_ptr<EmoticonTextObject> handler(EmoticonTextObject::instance());
    QPainter painter(&target);
    handler->drawObject(&painter, QRectF(0, 0, 20, 16), &document, 0, emoticonFormat(greenSquare(), 12));
    painter.end();

    const auto* renderer = static_cast<EmoticonRendererImpl*>(EmoticonRenderer::instance());
    // The cache key ends in the size in device pixels, "#16" at ratio 1 and "#32" at ratio 2. This
    // shows that the artwork was rendered at the full resolution and not scaled up.
    QVERIFY(renderer->hasCachedImage(QStringLiteral("tst-text-object-square#%1").arg(int(16 * ratio))));
    // At ratio 2 the picture covers columns 4 to 35, which is 32 opaque columns: column 3 is still
    // transparent, 4 and 35 are green. At ratio 1 it covers columns 2 to 17.
    for (int y = 0; y < target.height(); ++y) {
        QCOMPARE(opaqueColumns(target, y), int(16 * ratio));
        QCOMPARE(qAlpha(target.pixel(int(2 * ratio) - 1, y)), 0);
        QCOMPARE(target.pixelColor(int(2 * ratio), y), QColor(0, 255, 0));
        QCOMPARE(target.pixelColor(int(18 * ratio) - 1, y), QColor(0, 255, 0));
    }
}

void tst_EmoticonTextObject::formatWithoutEmoticon()
{
    QTextCharFormat format;
    format.setObjectType(emoticons_impl::EmoticonObjectType);
    std::unique_ptr<EmoticonTextObject> handler(EmoticonTextObject::instance());

    LogCapture log;
    QCOMPARE(handler->intrinsicSize(nullptr, 0, format), QSizeF(0, 0));
    QImage target(20, 16, QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::transparent);
    QPainter painter(&target);
    handler->drawObject(&painter, QRectF(0, 0, 20, 16), nullptr, 0, format);
    painter.end();

    QCOMPARE(opaqueColumns(target, 8), 0);
    const QStringList lines = log.texts(QtCriticalMsg);
    // One message comes from intrinsicSize() and one from drawObject().
    QCOMPARE(lines.size(), 2);
    for (const QString& line : lines)
        QVERIFY2(line.startsWith(QStringLiteral("Can't extract Emoticon from QTextFormat: QTextFormat(")), qPrintable(line));
}

void tst_EmoticonTextObject::documentDrawsItsEmoticons()
{
    // The whole road: a prepared document lays out and draws its objects.
    QImage target(200, 40, QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::transparent);
    QTextDocument document;
    QFont font;
    font.setPixelSize(16);
    document.setDefaultFont(font);
    // Without the margin, the document's size is that of its single line and the first object
    // starts at x = 0.
    document.setDocumentMargin(0);
    EmoticonUtils::prepareDocument(&document, &target);
    QTextCursor cursor(&document);
    cursor.insertText(QString::fromUcs4(U"\U0001F600\U0001F600"));
    EmoticonUtils::substituteAll(&document);

    const qreal lineHeight = QFontMetricsF(font).height();
    // The layout rounds line heights up to whole pixels.
    QVERIFY(qAbs(document.documentLayout()->documentSize().height() - lineHeight) < 1);
    QVERIFY(qAbs(document.idealWidth() - 2 * (lineHeight + 4)) < 1);

    QPainter painter(&target);
    document.drawContents(&painter);
    painter.end();
    const int row = int(lineHeight / 2);
    // One picture is no wider than the line height, so more opaque columns than that mean that
    // both were drawn.
    QVERIFY(opaqueColumns(target, row) > int(lineHeight));
    // Looks 2 px past the right edge of the second object, where nothing may be painted.
    QCOMPARE(qAlpha(target.pixel(int(2 * (lineHeight + 4)) + 2, row)), 0);
}

TALVORA_TEST_CLASS(tst_EmoticonTextObject)

#include "tst_emoticontextobject.moc"
