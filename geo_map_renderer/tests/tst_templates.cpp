/*
 * Checks the SVG templates built into the program against what the layers and Qt's SVG parser need
 * of them. Resources hands out each template as a parsed document, and the tests look at its size,
 * path lengths, compression, ids and groups. The last test joins all layers as the program does
 * and loads the result, which shows whether the parts also work together. An edited template that
 * breaks one of these rules fails here.
 */
#include "geo_map_renderer/geomaprenderingoptions.h"
#include "geo_map_renderer/src/impl/renderer.h"
#include "geo_map_renderer/src/impl/resources.h"
#include "geo_map_renderer/src/impl/svglayer.h"
#include "test_support/logcapture.h"
#include "test_support/testrunner.h"

#include <QRegularExpression>
#include <QResource>
#include <QSvgRenderer>
#include <QTest>

using namespace geo_map_renderer_impl;

namespace {

// Qt's SVG parser cuts a path's data after this many numbers.
constexpr int MaxPathNumbers = 65536;

// Counts the numbers the way SVG path data allows them to be packed, where a sign or a second dot
// starts a new number without a separator: 10-20.5.5 holds three, namely 10, -20.5 and .5.
int countNumbers(const QString& pathData)
{
    static const QRegularExpression number(QStringLiteral("[-+]?(\\d+\\.?\\d*|\\.\\d+)([eE][-+]?\\d+)?"));
    int count = 0;
    // The loop body only counts; the match itself is consumed by it.next() in the loop header.
    for (auto it = number.globalMatch(pathData); it.hasNext(); it.next())
        ++count;
    return count;
}

// Appends paths in document order at any depth, since a template may keep them inside groups.
void collectPaths(const QDomNode& node, QList<QDomElement>* paths)
{
    for (QDomElement e = node.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.tagName() == QLatin1String("path"))
            paths->append(e);
        // Also descends into path elements, which is harmless because an element without child
        // elements ends the recursion.
        collectPaths(e, paths);
    }
}

} // namespace

class tst_Templates : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyTemplateParsesAsTheCanvas_data();
    void everyTemplateParsesAsTheCanvas();
    void pathsStayWithinTheParserLimit_data();
    void pathsStayWithinTheParserLimit();
    void onlyGridAndClocksAreCompressed();
    void timeZonesHaveTheirIdsAndGroups();
    void clocksHaveTheirTexts();
    void theWholeMapLoadsWithoutComplaint();
};

void tst_Templates::everyTemplateParsesAsTheCanvas_data()
{
    QTest::addColumn<int>("which");
    // Goes through the enum by number, so a template added before TemplateCount is tested without
    // a change here.
    for (int i = 0; i < Resources::TemplateCount; ++i)
        QTest::newRow(qPrintable(Resources::path(Resources::Template(i)))) << i;
}

void tst_Templates::everyTemplateParsesAsTheCanvas()
{
    QFETCH(int, which);
    const QDomElement root = Resources::global().document(Resources::Template(which)).documentElement();
    QCOMPARE(root.tagName(), QString("svg"));
    QCOMPARE(root.attribute("width"), QString("2404px"));
    QCOMPARE(root.attribute("height"), QString("1207px"));
    // A viewBox could scale or shift the content. Without one, coordinates are canvas pixels in
    // every template, and the joined layers line up.
    QVERIFY(!root.hasAttribute("viewBox"));
    // The wrapper is the one template without content.
    QCOMPARE(root.hasChildNodes(), which != Resources::Wrapper);
}

void tst_Templates::pathsStayWithinTheParserLimit_data()
{
    QTest::addColumn<int>("which");
    QTest::newRow("land") << int(Resources::Land);
    QTest::newRow("lakes") << int(Resources::Lakes);
    QTest::newRow("countries") << int(Resources::Countries);
    QTest::newRow("time zones") << int(Resources::TimeZones);
}

void tst_Templates::pathsStayWithinTheParserLimit()
{
    QFETCH(int, which);
    QList<QDomElement> paths;
    collectPaths(Resources::global().document(Resources::Template(which)), &paths);
    // Guards the loop below, which would pass without checking anything if no path were found.
    QVERIFY(!paths.isEmpty());
    for (const QDomElement& path : paths) {
        const int numbers = countNumbers(path.attribute("d"));
        // The id in the message tells which path has grown too long, as a template can hold many.
        QVERIFY2(numbers <= MaxPathNumbers, qPrintable(path.attribute("id") + ": " + QString::number(numbers)));
    }
}

void tst_Templates::onlyGridAndClocksAreCompressed()
{
    // The result is not needed; the call makes sure that the Resources object exists before
    // QResource looks up the paths.
    Resources::global();
    for (int i = 0; i < Resources::TemplateCount; ++i) {
        const Resources::Template which = Resources::Template(i);
        const QResource resource(Resources::path(which));
        QVERIFY2(resource.isValid(), qPrintable(resource.fileName()));
        const bool compressed = which == Resources::Grid || which == Resources::Clocks;
        const QResource::Compression expected = compressed ? QResource::ZlibCompression : QResource::NoCompression;
        QVERIFY2(resource.compressionAlgorithm() == expected, qPrintable(resource.fileName()));
    }
}

void tst_Templates::timeZonesHaveTheirIdsAndGroups()
{
    const QDomDocument& zones = Resources::global().document(Resources::TimeZones);
    // The first three groups each take every third hour, starting at -11, -10 and -9, so zones one
    // hour apart fall into different groups and get different colours. Grinvich fills the place of
    // hour 0. The fourth group holds the special zones.
    const QStringList groups[] = {
        { "Min11", "Min8", "Min5", "Min2", "Plus1", "Plus4", "Plus7", "Plus10" },
        { "Min10", "Min7", "Min4", "Min1", "Plus2", "Plus5", "Plus8", "Plus11" },
        { "Min9", "Min6", "Min3", "Grinvich", "Plus3", "Plus6", "Plus9", "Plus12" },
        { "FrenchPolynesia", "Venezuela", "NewFoundLand", "Danmarkshavn", "AndamanIslands", "Burma", "Nepal", "India", "Afganistan", "Iran",
            "Australia" },
    };
    for (int g = 0; g < 4; ++g) {
        const QDomElement group = SvgLayer::findElementById(QStringLiteral("timeZoneGroup%1").arg(g + 1), zones);
        QCOMPARE(group.tagName(), QString("g"));
        QStringList ids;
        for (QDomElement e = group.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
            ids << e.attribute("id").chopped(QStringLiteral("TimeZone").size());
        QCOMPARE(ids, groups[g]);
        // The hourly groups take their colour from the group.
        for (QDomElement e = group.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
            QCOMPARE(e.hasAttribute("fill"), g == 3);
    }
}

void tst_Templates::clocksHaveTheirTexts()
{
    const QDomDocument& clocks = Resources::global().document(Resources::Clocks);
    for (int offset = -11; offset <= 12; ++offset) {
        // Zero takes the plus sign, so the id for UTC itself is UTC+0.
        const QString id = QStringLiteral("UTC%1%2").arg(offset < 0 ? "-" : "+").arg(qAbs(offset));
        const QDomElement text = SvgLayer::findElementById(id, clocks);
        QCOMPARE(text.tagName(), QString("text"));
        // Tests for a non-zero remainder and not for 1, because in C++ -11 % 2 is -1.
        const QString group = offset % 2 != 0 ? "clocksNumbers1" : "clocksNumbers2";
        QCOMPARE(text.parentNode().toElement().attribute("id"), group);
    }
    QCOMPARE(SvgLayer::findElementById("clocksOddCells", clocks).childNodes().size(), 13);
}

void tst_Templates::theWholeMapLoadsWithoutComplaint()
{
    const Renderer mapRenderer;
    const QByteArray svg = Renderer::buildSvg(mapRenderer.layers(), GeoMapRenderingOptions());

    // Starts after the SVG has been built, so that only messages from loading it are counted.
    const LogCapture log;
    QSvgRenderer renderer;
    QVERIFY(renderer.load(svg));
    QCOMPARE(renderer.defaultSize(), QSize(2404, 1207));
    // Qt's SVG parser can log a warning about content it skips and still report success, so the
    // log must be empty as well. The condition keeps first() away from an empty list, since the
    // message may be evaluated even when the check holds.
    QVERIFY2(log.count() == 0, qPrintable(log.count() ? log.all().first().text : QString()));
}

TALVORA_TEST_CLASS(tst_Templates)
#include "tst_templates.moc"
