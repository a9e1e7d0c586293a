/*
 * Feeds visitors into a real pool, shows one of them in the list and reads the result back from
 * the list's text browser as plain text, HTML and link anchors. ListFixture adds the parent
 * widget, the palette and a clock that the test sets by hand. A test fills the pool and sets the
 * time first, then sets the visitor id; after that, pool updates, deletions and palette changes
 * have to reach the list by themselves. The HTML generator is also called directly where the exact
 * duration or markup matters.
 */
#include "navigationfixture.h"

#include "visitor_navigations_view/src/impl/visitornavigationlist.h"
#include "visitor_navigations_view/src/impl/visitornavigationshtmlgenerator.h"
#include "visitor_navigations_view/visitornavigationsview.h"

#include "qtaux_gui/dpiinfo.h"
#include "qtaux_gui/mpalette.h"
#include "test_support/htmlpayloads.h"
#include "test_support/openedlinks.h"
#include "test_support/richtextanchors.h"
#include "test_support/testrunner.h"

#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>

using namespace navigation_test;
using visitor_navigations_view_impl::VisitorNavigationListViewImpl;
using visitor_navigations_view_impl::VisitorNavigationsHtmlGenerator;

namespace {

constexpr qint64 Minute = 60 * 1000;
constexpr qint64 Hour = 60 * Minute;

struct ListFixture : Fixture
{
    // The palette is put on the parent before the list is created under it, so it is already in
    // place when the list is built.
    explicit ListFixture(const QString& profileName)
        : Fixture(profileName)
    {
        palette.setLightColors(QColor(0x80, 0x80, 0x80));
        palette.setInstanceOn(&parent);
        // The cast is unchecked. It holds only as long as the factory builds this very class,
        // which the tests need for browser(), setClock() and visitorId().
        list = static_cast<VisitorNavigationListViewImpl*>(VisitorNavigationsView::createListView(model, &parent));
        // Reads the member at each call rather than a copy, so a test can change the time after
        // construction.
        list->setClock([this] { return now; });
    }

    QString text() const { return list->browser()->toPlainText(); }
    QString html() const { return list->browser()->toHtml(); }
    QStringList anchors() const { return richTextAnchors(html()); }

    // Members are destroyed before the Fixture base, so the list goes with its parent while the
    // base that holds the model still stands.
    QWidget parent;
    MPalette palette;
    VisitorNavigationListViewImpl* list = nullptr; // Owned by parent.
    qint64 now = 0;
};

// What the list shows with no visitor to describe. The time has no seconds here, whereas a real
// page gives 00:00:00, and the space after "Current page:" stays although no address follows.
QString emptyListText()
{
    return QStringLiteral("Entered at 00:00\nVisited 0 pages in 0 h 00 min\nCurrent page: \nVisited pages:");
}

} // namespace

// The side bar's list of a visitor's pages: its markup, the visit's
// duration in whole hours, following the visitor, and addresses that stay
// text and open only as web addresses.
class tst_VisitorNavigationList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void durationText_data();
    void durationText();
    void pagesAreListedNewestFirst();
    void listWithoutVisitor_data();
    void listWithoutVisitor();
    void followsTheVisitorsPages();
    void paletteChangeRecolours();
    void linesAreSpaced();
    void outsideAddressesStayText_data();
    void outsideAddressesStayText();
    void clickOpensOnlyWebAddresses_data();
    void clickOpensOnlyWebAddresses();
};

void tst_VisitorNavigationList::durationText_data()
{
    QTest::addColumn<qint64>("from");
    QTest::addColumn<qint64>("to");
    QTest::addColumn<QString>("expected");
    // Only the difference between the two times counts; the start just has the size of a
    // present-day time in milliseconds.
    const qint64 start = 1700000000000LL;
    QTest::newRow("none") << start << start << "0 h 00 min";
    // One millisecond short of a minute: minutes are cut off, not rounded up.
    QTest::newRow("under a minute") << start << start + 59999 << "0 h 00 min";
    // 65 minutes are 3,900,000 ms, which split into 1 whole hour and 5 minutes, the minutes padded
    // to two digits.
    QTest::newRow("65 minutes") << start << start + 65 * Minute << "1 h 05 min";
    // Hours do not wrap at 24, so a day, an hour and five minutes read as 25 h 05 min.
    QTest::newRow("a day and more") << start << start + 25 * Hour + 5 * Minute << "25 h 05 min";
    // 30 days are 2,592,000,000 ms, above the signed 32-bit maximum of 2,147,483,647, so a
    // difference narrowed to int would show a wrong time.
    QTest::newRow("beyond 32 bits of milliseconds") << start << start + 30 * 24 * Hour << "720 h 00 min";
    // A negative difference is shown as zero.
    QTest::newRow("end before the start") << start << start - 5 * Minute << "0 h 00 min";
    // The widest difference is 2^64 - 1 ms, which overflows a signed 64-bit number and fits only
    // an unsigned one. Divided by 60,000 it gives 307,445,734,561,825 minutes, so the text is
    // 5124095576030 h 25 min.
    QTest::newRow("whole range") << std::numeric_limits<qint64>::min() << std::numeric_limits<qint64>::max()
                                 << QStringLiteral("%1 h %2 min")
                                        .arg(std::numeric_limits<quint64>::max() / Minute / 60)
                                        .arg(std::numeric_limits<quint64>::max() / Minute % 60, 2, 10, QLatin1Char('0'));
}

void tst_VisitorNavigationList::durationText()
{
    QFETCH(qint64, from);
    QFETCH(qint64, to);
    QFETCH(QString, expected);
    QCOMPARE(VisitorNavigationsHtmlGenerator::utcMillisDiffToTime(from, to), expected);
}

void tst_VisitorNavigationList::pagesAreListedNewestFirst()
{
    ListFixture f(QStringLiteral("nav-list-pages"));
    f.addVisitor(5, pages(3));
    // Page 0 was entered at midnight (the suite runs in UTC and the C locale); 65 minutes have passed since.
    f.now = 65 * Minute;
    // The text is rendered with the clock's value, and nothing later in this test renders it
    // again, so the time has to be set before this call.
    f.list->setVisitorId(5);

    QCOMPARE(f.text(),
        QStringLiteral("Entered at 00:00:00\nVisited 3 pages in 1 h 05 min\nCurrent page: https://shop.example/p2\nVisited pages:\n"
                       "3  https://shop.example/p2\n2  https://shop.example/p1\n1  https://shop.example/p0"));
    // The current page's link and the newest page's line name the same address and count once.
    QCOMPARE(f.anchors(), QStringList({ "https://shop.example/p2", "https://shop.example/p1", "https://shop.example/p0" }));

    const Visitor* visitor = f.model->visitorPool->findVisitorByVisitorId(5);
    // The browser writes its own HTML from the parsed document, so the exact markup can be checked
    // only on the generator's output.
    const QString generated = VisitorNavigationsHtmlGenerator::toHtml(visitor, &f.palette, f.now);
    // The link colour is compared as #RRGGBB, the label colour below as #AARRGGBB, each in the
    // form the generated markup uses.
    const QString link = f.palette.link.name(QColor::HexRgb);
    const QString label = f.palette.text(1).name(QColor::HexArgb);
    QVERIFY(generated.contains(
        QStringLiteral("<div><b>3</b>&nbsp;&nbsp;<a style=\"color:%1\" href=\"https://shop.example/p2\">https://shop.example/p2</a></div>")
            .arg(link)));
    QVERIFY(generated.startsWith(QStringLiteral("<div><div><font color=%1>Entered at </font><b>").arg(label)));
}

void tst_VisitorNavigationList::listWithoutVisitor_data()
{
    QTest::addColumn<qint64>("visitorId");
    QTest::newRow("none") << qint64(0);
    QTest::newRow("unknown to the pool") << qint64(77);
}

void tst_VisitorNavigationList::listWithoutVisitor()
{
    QFETCH(qint64, visitorId);
    ListFixture f(QStringLiteral("nav-list-nobody"));
    f.addVisitor(5, pages(2));
    // A time far from zero shows that the clock does not leak into the duration when there is no
    // visitor: it must still read 0 h 00 min.
    f.now = 500 * Hour;
    f.list->setVisitorId(visitorId);
    QCOMPARE(f.text(), emptyListText());
    // The id is kept even if the pool does not know it, so 77 is still reported beside the empty
    // text.
    QCOMPARE(f.list->visitorId(), visitorId);
}

void tst_VisitorNavigationList::followsTheVisitorsPages()
{
    ListFixture f(QStringLiteral("nav-list-follow"));
    f.addVisitor(5, pages(1));
    f.addVisitor(6, pages(1));
    // Nothing is shown before the first visitor is set.
    QVERIFY(f.text().isEmpty());
    f.list->setVisitorId(5);
    QVERIFY(f.text().contains(QStringLiteral("Visited 1 pages")));

    // Page 0 is sent a second time along with page 1 and counts once, so two pages are expected,
    // not three.
    f.model->visitorPool->updateVisitorNavigations(5, pages(2));
    QVERIFY(f.text().contains(QStringLiteral("Visited 2 pages")));
    QCOMPARE(f.anchors().constFirst(), QStringLiteral("https://shop.example/p1"));

    // Another visitor's pages leave the list as it is, also when the shown visitor's pages changed unseen.
    f.model->visitorPool->findVisitorByVisitorId(5)->m_pages.m_pages = pages(3);
    f.model->visitorPool->updateVisitorNavigations(6, pages(4));
    // The three pages were written straight into the pool without an event. Had the update for
    // visitor 6 rendered the list again, it would now say 3 pages.
    QVERIFY(f.text().contains(QStringLiteral("Visited 2 pages")));

    f.deleteVisitor(5);
    // A deletion clears the list and resets its id to 0.
    QCOMPARE(f.text(), emptyListText());
    QCOMPARE(f.list->visitorId(), 0);
}

void tst_VisitorNavigationList::paletteChangeRecolours()
{
    ListFixture f(QStringLiteral("nav-list-palette"));
    f.addVisitor(5, pages(1));
    f.list->setVisitorId(5);
    const QColor lightLink = f.palette.link;
    f.palette.setDarkColors(QColor(0x80, 0x80, 0x80));
    // Without a real difference between the two link colours, the comparison at the end would pass
    // even if nothing was recoloured.
    QVERIFY(f.palette.link != lightLink);
    QTextCursor cursor(f.list->browser()->document());
    // The document ends with the last page's link, and charFormat() describes the character before
    // the cursor, so this reads the link's colour.
    cursor.movePosition(QTextCursor::End);
    QCOMPARE(cursor.charFormat().foreground().color().rgb(), f.palette.link.rgb());
}

void tst_VisitorNavigationList::linesAreSpaced()
{
    ListFixture f(QStringLiteral("nav-list-spacing"));
    f.addVisitor(5, pages(2));
    f.list->setVisitorId(5);
    const qreal margin = DpiInfo(f.list).dipToLogicalY(4);
    int blocks = 0;
    for (QTextBlock block = f.list->browser()->document()->begin(); block.isValid(); block = block.next(), ++blocks)
        QCOMPARE(block.blockFormat().bottomMargin(), margin);
    // Four fixed lines (entered, visited, current page, the heading) plus one for each of the two
    // pages. The count also proves that the loop above compared something.
    QCOMPARE(blocks, 6);
}

void tst_VisitorNavigationList::outsideAddressesStayText_data()
{
    QTest::addColumn<QString>("url");
    for (const auto& [name, payload] : html_payloads::all() + html_payloads::linkTargets())
        QTest::newRow(name) << payload;
}

void tst_VisitorNavigationList::outsideAddressesStayText()
{
    QFETCH(QString, url);
    ListFixture f(QStringLiteral("nav-list-payload"));
    f.addVisitor(5, { page(0, 1000, url) });
    f.list->setVisitorId(5);
    // The address appears twice, and one arg() call fills both places. If it were read as markup
    // instead of escaped, the plain text would differ from the original.
    QCOMPARE(
        f.text(), QStringLiteral("Entered at 00:00:00\nVisited 1 pages in 0 h 00 min\nCurrent page: %1\nVisited pages:\n1  %1").arg(url));
    // The href must carry the address unchanged as well, and the payload must not add an anchor of
    // its own.
    QCOMPARE(f.anchors(), QStringList({ url }));
}

void tst_VisitorNavigationList::clickOpensOnlyWebAddresses_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("opened");
    QTest::newRow("https") << "https://shop.example/p0" << true;
    QTest::newRow("http") << "http://shop.example/p0" << true;
    QTest::newRow("mail") << "mailto:sales@shop.example" << false;
    for (const auto& [name, target] : html_payloads::linkTargets())
        QTest::newRow(name) << target << false;
}

void tst_VisitorNavigationList::clickOpensOnlyWebAddresses()
{
    QFETCH(QString, url);
    QFETCH(bool, opened);
    ListFixture f(QStringLiteral("nav-list-click"));
    // Created before the click, so that an address opened by it is recorded in m_urls.
    OpenedLinks links;
    f.addVisitor(5, { page(0, 1000, url) });
    f.list->setVisitorId(5);
    // Emitting the signal with the anchor found in the document takes the place of a mouse click,
    // so no link position has to be worked out.
    Q_EMIT f.list->browser()->anchorClicked(QUrl(f.anchors().constFirst()));
    QCOMPARE(links.m_urls, opened ? QList<QUrl>({ QUrl(url) }) : QList<QUrl>());
    // The browser itself follows nothing.
    QVERIFY(!f.list->browser()->openLinks());
    QCOMPARE(f.text().count(QStringLiteral("Visited pages:")), 1);
}

TALVORA_TEST_CLASS(tst_VisitorNavigationList)
#include "tst_visitornavigationlist.moc"
