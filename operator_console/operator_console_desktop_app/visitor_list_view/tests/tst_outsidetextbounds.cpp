/*
 * Feeds the visitor table and its tooltip card with visitors whose texts come from the layout
 * flood payloads, then checks both the cost and the result. Each test first shows the table with a
 * harmless visitor, so that setup is paid for, and then measures the CPU time of bringing up and
 * painting one hostile visitor's row or card. After the time check it reads back the shown text
 * and looks for raw control characters, for length limits and, in the row, for isolated parts.
 */
#include "visitor_list_view/src/impl/visitorlisttooltip.h"
#include "visitor_list_view/tests/visitortablefixture.h"

#include "qtaux_core_base/outsidetext.h"
#include "test_support/cputime.h"
#include "test_support/htmlpayloads.h"
#include "test_support/testrunner.h"
#include "view_commons/tests/shownitemtext.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

using namespace visitor_table_test;
using visitor_list_view_impl::VisitorListToolTip;
using visitor_list_view_impl::VisitorTableColumn;

// A visitor whose every value is hostile: the row and the card show within a
// frame, with an override as its code and each joined value isolated.
class tst_OutsideTextBounds : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void rowShowsWithinAFrame_data();
    void rowShowsWithinAFrame();
    void cardShowsWithinAFrame_data();
    void cardShowsWithinAFrame();
};

namespace {

// The id is left at the seed's default, and the tests then find this visitor as 1. A second such
// visitor needs another id first, as the card test does with 3.
VisitorSeed hostileSeed(const QString& payload)
{
    VisitorSeed seed;
    seed.ipAddress = payload;
    seed.hostName = payload;
    seed.referrer = payload;
    seed.userAgent = payload;
    seed.pages = { WebPage(1, payload, 1000, 2000), WebPage(2, payload, 2000, 3000) };
    seed.customFields.append(payload, payload);
    seed.location = location(QStringLiteral("US"), payload, payload, payload, 0, 0, payload);
    seed.userAgentInfo = UserAgentInfo(payload, QImage(), payload, QImage());
    return seed;
}

// Country name, region, city and zip code make up the four parts of the Location cell that the row
// test compares. With one of them off, its part would be missing there.
VisitorTableConfig everyColumn()
{
    VisitorTableConfig config;
    config.m_showCountryName = true;
    config.m_showRegion = true;
    config.m_showCity = true;
    config.m_showZipCode = true;
    return config;
}

} // namespace

void tst_OutsideTextBounds::initTestCase()
{
    cpu_time::keepFreedMemory();
    // The first table of the process loads its fonts and icons.
    Fixture f(QStringLiteral("table-warm"), everyColumn());
    f.addVisitors({ 1 });
    f.makeView();
    f.host.show();
    f.host.grab();
}

void tst_OutsideTextBounds::rowShowsWithinAFrame_data()
{
    html_payloads::addLayoutFloodRows();
}

void tst_OutsideTextBounds::rowShowsWithinAFrame()
{
    QFETCH(QString, payload);
    Fixture f(QStringLiteral("table-floods"), everyColumn());
    VisitorSeed plain;
    plain.id = 2;
    f.addVisitor(plain);
    f.makeView();
    f.host.show();
    // Pending layout and the first paint are finished here, outside the measured block, which
    // should count the hostile row alone.
    QCoreApplication::processEvents();
    f.host.grab();
    const double cpuMs = cpu_time::of([&] {
        f.addVisitor(hostileSeed(payload));
        QCoreApplication::processEvents();
        f.view->viewport()->grab();
    });
    TALVORA_VERIFY_WITHIN_FRAME(cpuMs, nullptr);

    ShownItemText shown;
    QStringList cells;
    for (int column = 0; column < VisitorTableColumn::Count; ++column)
        cells.append(shown.of(f.tableModel()->index(f.rowOf(1), column)));
    const QString all = cells.join(QLatin1Char('\n'));
    QVERIFY(!all.contains(QChar(0x202E)));
    for (const QString& cell : std::as_const(cells))
        QVERIFY(cell.size() <= OutsideText::LongestLine + 1);
    // Left raw, U+202E turns the direction of what follows, so "setup", the override and "gnp.exe"
    // would read as "setupexe.png". The code in its place keeps the true order visible. Payloads
    // without the character skip this check.
    if (payload.contains(QChar(0x202E)))
        QVERIFY2(all.contains(QStringLiteral("setup<U+202E>gnp.exe")), qPrintable(all));
    if (payload.contains(QChar(0x2028)))
        QVERIFY(all.contains(QStringLiteral("<U+0007>")) && !all.contains(QChar(0x2028)));
    // Each part of the place isolated: none turns the commas or the next part around.
    const QString place = f.cell(1, VisitorTableColumn::Location);
    const QString part = OutsideText::isolated(payload);
    QCOMPARE(place, QStringLiteral("United States, ") + part + QStringLiteral(", ") + part + QStringLiteral(", ") + part);
}

void tst_OutsideTextBounds::cardShowsWithinAFrame_data()
{
    html_payloads::addLayoutFloodRows();
}

void tst_OutsideTextBounds::cardShowsWithinAFrame()
{
    QFETCH(QString, payload);
    Fixture f(QStringLiteral("card-floods"), everyColumn());
    VisitorSeed plain;
    plain.id = 2;
    plain.location = location(QStringLiteral("US"), QStringLiteral("New York"), QStringLiteral("New York"), QStringLiteral("10001"));
    f.addVisitor(plain);
    f.addVisitor(hostileSeed(payload));
    VisitorSeed other = hostileSeed(payload);
    other.id = 3;
    f.addVisitor(other);
    f.makeView();
    f.host.show();
    QCoreApplication::processEvents();
    // visualRect expects an index of the model the view shows, so the source index is mapped
    // through the sort and filter model first. The result is in global coordinates, as the screen
    // lookup below needs.
    const auto pointAt = [&f](qint64 visitorId) {
        const QModelIndex index
            = f.view->sortFilterModel()->mapFromSource(f.tableModel()->index(f.rowOf(visitorId), VisitorTableColumn::Location));
        return f.view->viewport()->mapToGlobal(f.view->visualRect(index).center());
    };
    // The card follows the pointer from row to row. The first card of such
    // values pays once for what later ones find ready (the fonts of their
    // characters, the memory of their lines); a harmless visitor's comes
    // between.
    VisitorListToolTip* card = f.view->toolTipWindow();
    // Visitor 3 has the same values as visitor 1, and visitor 2 in between leaves the card with
    // other content, so the measured update cannot simply find its own text already there.
    for (const qint64 visitorId : { 3, 2 }) {
        card->updateView(pointAt(visitorId));
        card->grab();
    }
    const double cpuMs = cpu_time::of([&] {
        card->updateView(pointAt(1));
        card->grab();
    });
    TALVORA_VERIFY_WITHIN_FRAME(cpuMs, nullptr);

    // Shown, within the screen, however long the values.
    const QString shown = card->toPlainText();
    QVERIFY(!shown.isEmpty());
    // screenAt gives null for a point on no screen, so the check has to come before the geometry
    // is read.
    const QScreen* screen = QGuiApplication::screenAt(pointAt(1));
    QVERIFY(screen != nullptr);
    QVERIFY(screen->geometry().contains(card->geometry()));
    QVERIFY(!shown.contains(QChar(0x202E)));
    if (payload.contains(QChar(0x202E)))
        QVERIFY2(shown.contains(QStringLiteral("setup<U+202E>gnp.exe")), qPrintable(shown));
    if (payload.contains(QChar(0x2028)))
        QVERIFY(shown.contains(QStringLiteral("<U+0007>")) && !shown.contains(QChar(0x2028)));
    // Bounds the card as a whole, since a limit on single lines would still let their number grow.
    QVERIFY(shown.size() < 20 * OutsideText::LongestLine);
}

TALVORA_TEST_CLASS(tst_OutsideTextBounds)
#include "tst_outsidetextbounds.moc"
