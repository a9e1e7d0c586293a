/*
 * Renders emoticons through the shared renderer and checks image size, transparency, caching and
 * failure handling. Two caches are involved: finished images, keyed by emoticon name and pixel
 * size, and parsed SVG documents, kept per emoticon. The source-changed signal clears the images
 * but keeps the documents, and init() sends it before each test. Since the renderer is shared by
 * the whole process, a document parsed in one test may still be there in the next.
 */
#include "emoticon.h"
#include "emoticonconfig.h"
#include "emoticonlist.h"
#include "emoticonrenderer.h"
#include "impl/emoticonrendererimpl.h"

#include "test_support/logcapture.h"
#include "test_support/testrunner.h"

#include <QSvgRenderer>
#include <QTest>

using emoticons_impl::EmoticonRendererImpl;

namespace {

// Emoticons drawn from the test artwork (tests/data/tst/). They live as long
// as the process, as the table's own do: the renderer keys its caches by them.
const Emoticon* fixture(const QString& name)
{
    // Never destroyed, so the emoticons stay reachable to the very end.
    static auto* fixtures = new QHash<QString, const Emoticon*>;
    // operator[] adds a null entry for a new name, and the reference lets the assignment below
    // fill that entry in place. It stays valid because nothing else is inserted in between.
    const Emoticon*& emoticon = (*fixtures)[name];
    // One object per name: "full-square" gives the emoticon "tst-full-square" with the file
    // "tst/full-square.svg", and later calls return the same pointer. The document cache would
    // otherwise see a new emoticon each time.
    if (!emoticon)
        emoticon = new Emoticon(QStringLiteral("?"), QStringLiteral("tst"), QStringLiteral("tst-") + name,
            QStringLiteral("tst/%1.svg").arg(name), EmoticonSignInfo());
    return emoticon;
}

EmoticonRendererImpl* renderer()
{
    // The cache queries used below are called on the implementation class. The cast is unchecked
    // and relies on instance() being of that type.
    return static_cast<EmoticonRendererImpl*>(EmoticonRenderer::instance());
}

const Emoticon* smile()
{
    return EmoticonList::instance()->emoticonBySign(QStringLiteral(":-)"));
}

} // namespace

class tst_EmoticonRenderer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void sizeFollowsTheArtwork_data();
    void sizeFollowsTheArtwork();
    void outsideTheArtworkIsTransparent();
    void sameKeySharesOneImage();
    void otherSizeReusesTheParsedDocument();
    void notPositiveSizeIsNullAndNotCached_data();
    void notPositiveSizeIsNullAndNotCached();
    void unloadableArtwork_data();
    void unloadableArtwork();
    void sourceChangeRendersAnew();
};

// Qt Test calls this before each test function and each data row.
void tst_EmoticonRenderer::init()
{
    // Every test starts without cached images.
    emit EmoticonConfig::instance()->emoticonsSourceChanged();
}

void tst_EmoticonRenderer::sizeFollowsTheArtwork_data()
{
    QTest::addColumn<QString>("fixtureName");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<QSize>("size");

    // The pixel size sets the height, and the width follows the artwork: 24 * 20 / 10 = 48.
    QTest::newRow("2:1 at 24") << "wide-2-1" << 24 << QSize(48, 24);
    QTest::newRow("2:1 at 1") << "wide-2-1" << 1 << QSize(2, 1);
    // 25 * 100 / 30 = 83.3: the width is truncated.
    QTest::newRow("100x30 at 25") << "uneven-100-30" << 25 << QSize(83, 25);
    QTest::newRow("square at 37") << "full-square" << 37 << QSize(37, 37);
    // The blank fixture name selects smile() from the real table.
    QTest::newRow("table emoticon at 24") << "" << 24 << QSize(24, 24);
}

void tst_EmoticonRenderer::sizeFollowsTheArtwork()
{
    QFETCH(QString, fixtureName);
    QFETCH(int, pixelSize);
    QFETCH(QSize, size);

    const Emoticon* emoticon = fixtureName.isEmpty() ? smile() : fixture(fixtureName);
    const QImage image = EmoticonRenderer::instance()->render(emoticon, pixelSize);
    QCOMPARE(image.size(), size);
    QCOMPARE(image.format(), QImage::Format_ARGB32_Premultiplied);
}

void tst_EmoticonRenderer::outsideTheArtworkIsTransparent()
{
    // The artwork is 20 x 10 with a red square in its middle third.
    const QImage image = EmoticonRenderer::instance()->render(fixture(QStringLiteral("wide-2-1")), 24);
    QCOMPARE(image.size(), QSize(48, 24));
    for (int y = 0; y < image.height(); ++y) {
        // Columns on both sides of the square. In a premultiplied format a fully transparent pixel
        // has all channels at zero, so the whole value can be compared with 0.
        for (int x : { 0, 5, 10, 37, 42, 47 })
            QCOMPARE(image.pixel(x, y), 0u);
        QCOMPARE(image.pixelColor(24, y), QColor(255, 0, 0));
    }

    // A real emoticon leaves its corners transparent too.
    const QImage face = EmoticonRenderer::instance()->render(smile(), 36);
    QCOMPARE(qAlpha(face.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(face.pixel(35, 35)), 0);
    // The centre of the 36-pixel image must be opaque, otherwise an entirely empty image would
    // pass the corner checks.
    QCOMPARE(qAlpha(face.pixel(18, 18)), 255);
}

void tst_EmoticonRenderer::sameKeySharesOneImage()
{
    const Emoticon* emoticon = smile();
    const QImage first = EmoticonRenderer::instance()->render(emoticon, 24);
    // The key is the emoticon name, "#" and the pixel size.
    QVERIFY(renderer()->hasCachedImage(QStringLiteral("slightly-smiling-face#24")));
    const QImage second = EmoticonRenderer::instance()->render(emoticon, 24);
    // Two null images would also agree in key and data pointer, so this keeps the comparisons
    // below meaningful.
    QVERIFY(!first.isNull());
    QCOMPARE(second.cacheKey(), first.cacheKey());
    // constBits() does not detach; bits() could make a private copy and the addresses would then
    // differ.
    QCOMPARE(second.constBits(), first.constBits());
}

void tst_EmoticonRenderer::otherSizeReusesTheParsedDocument()
{
    const Emoticon* emoticon = fixture(QStringLiteral("full-square"));
    const QImage small = EmoticonRenderer::instance()->render(emoticon, 16);
    // Holding the shared pointer keeps the document alive, so the address compared at the end
    // cannot have been reused for a new one.
    const std::shared_ptr<QSvgRenderer> parsed = renderer()->getOrCreateRenderer(emoticon);
    QVERIFY(parsed);
    const QImage large = EmoticonRenderer::instance()->render(emoticon, 32);
    QCOMPARE(large.size(), QSize(32, 32));
    QVERIFY(large.cacheKey() != small.cacheKey());
    QCOMPARE(renderer()->getOrCreateRenderer(emoticon).get(), parsed.get());
}

void tst_EmoticonRenderer::notPositiveSizeIsNullAndNotCached_data()
{
    QTest::addColumn<int>("pixelSize");
    QTest::newRow("0") << 0;
    QTest::newRow("-5") << -5;
}

// A size of 0 or below gives a null image, no cache entry and no log line, unlike artwork that
// cannot be loaded.
void tst_EmoticonRenderer::notPositiveSizeIsNullAndNotCached()
{
    QFETCH(int, pixelSize);
    LogCapture log;
    QVERIFY(EmoticonRenderer::instance()->render(smile(), pixelSize).isNull());
    QVERIFY(!renderer()->hasCachedImage(QStringLiteral("slightly-smiling-face#%1").arg(pixelSize)));
    QCOMPARE(log.count(), 0);
}

void tst_EmoticonRenderer::unloadableArtwork_data()
{
    QTest::addColumn<QString>("fixtureName");
    QTest::newRow("missing file") << "missing";
    QTest::newRow("not an SVG") << "not-svg";
}

// A missing file and one that is not an SVG are handled alike: a null image and one critical
// message per attempt.
void tst_EmoticonRenderer::unloadableArtwork()
{
    QFETCH(QString, fixtureName);
    const Emoticon* emoticon = fixture(fixtureName);
    const QString line = QStringLiteral("Failed to create valid SVG renderer from file: :/svg_emoticons_impl/tst/%1.svg").arg(fixtureName);

    LogCapture log;
    QVERIFY(EmoticonRenderer::instance()->render(emoticon, 24).isNull());
    QVERIFY(EmoticonRenderer::instance()->render(emoticon, 24).isNull());
    // Failures are kept nowhere, so each attempt tries (and reports) again.
    QCOMPARE(log.texts(QtCriticalMsg), QStringList({ line, line }));
    QVERIFY(!renderer()->hasCachedImage(emoticon->name() + "#24"));
    // The failed document must not be kept either, or the second attempt would not report again.
    QVERIFY(!renderer()->hasCachedRenderer(emoticon));
}

void tst_EmoticonRenderer::sourceChangeRendersAnew()
{
    const Emoticon* emoticon = smile();
    const QImage before = EmoticonRenderer::instance()->render(emoticon, 20);
    QVERIFY(renderer()->hasCachedImage(QStringLiteral("slightly-smiling-face#20")));

    emit EmoticonConfig::instance()->emoticonsSourceChanged();
    QVERIFY(!renderer()->hasCachedImage(QStringLiteral("slightly-smiling-face#20")));
    // The parsed document survives the signal, so rendering again does not need to read the file.
    QVERIFY(renderer()->hasCachedRenderer(emoticon));

    const QImage after = EmoticonRenderer::instance()->render(emoticon, 20);
    // A different key shows that the image was made anew, and the equal pixels checked next show
    // that the result is the same.
    QVERIFY(after.cacheKey() != before.cacheKey());
    QCOMPARE(after, before);
    // The signal was sent by hand, so the configured source itself has not changed.
    QCOMPARE(EmoticonConfig::instance()->emoticonsSource(), 0);
}

TALVORA_TEST_CLASS(tst_EmoticonRenderer)

#include "tst_emoticonrenderer.moc"
