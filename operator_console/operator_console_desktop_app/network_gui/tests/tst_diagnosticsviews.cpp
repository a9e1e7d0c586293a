/*
 * Checks the three views through the text they produce from fake diagnostics. Rich text is parsed
 * by a QTextDocument and compared as text, weight and colour, so the tests do not depend on the
 * exact markup. Some values are set before a view is created, which tests the first fill; others
 * are set afterwards and followed by changed(), which tests the connection. The diagnostics are
 * declared before the views that point to them, so they are destroyed last.
 */
#include "network_gui/src/impl/diagnosticsviews.h"

#include "fakenetworkdiagnostics.h"
#include "qtaux_gui/colorutil.h"
#include "qtaux_gui/mpalette.h"
#include "test_support/htmlpayloads.h"
#include "test_support/richtextanchors.h"
#include "test_support/testrunner.h"

#include <QLabel>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

using network_gui_impl::ChatWebIdsView;
using network_gui_impl::InProgressNetworkRepliesView;
using network_gui_impl::TimeoutsView;

/// The chat webs, the time-outs and the requests in flight, as the
/// diagnostics report them.
class tst_DiagnosticsViews : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void chatWebIds();
    void chatWebIdsReadableOnADarkPalette();
    // Qt Test calls the function with the _data suffix first, then runs the test of the same name
    // once per row.
    void outsideTextShowsLiterally_data();
    void outsideTextShowsLiterally();
    void timeouts_data();
    void timeouts();
    void repliesBoxFollowsTheList();
};

namespace {

// A stretch of text with one format; the colour is the one the parser resolved, including that
// inherited from the enclosing div.
struct Run
{
    QString text;
    bool bold;
    QColor colour;
};

/// The text runs of rich text, each with its weight and colour.
QList<Run> runsOf(const QString& html)
{
    QTextDocument document;
    document.setHtml(html);
    QList<Run> runs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // Neighbouring text of one format is a single fragment, so two unselected ids in a row
        // would come out as one run, "web1web2".
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            // A line break inside a block is a line separator of the text.
            const QString text = it.fragment().text().remove(QChar::LineSeparator);
            // A fragment that held nothing but line separators is empty by now and must not count
            // as a run.
            if (!text.isEmpty())
                runs.append(Run { text, format.fontWeight() >= QFont::Bold, format.foreground().color() });
        }
    }
    return runs;
}

// Line breaks and block boundaries both come out as "\n", so ids are separated alike within a list
// and between the two lists.
QString plainText(const QString& html)
{
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText();
}

} // namespace

void tst_DiagnosticsViews::chatWebIds()
{
    FakeNetworkDiagnostics diagnostics;
    diagnostics.good = QStringList { "web1", "web2", "web3" };
    diagnostics.bad = QStringList { "web9" };
    // The selected id stands in the middle, so its different format keeps web1 and web3 in
    // separate runs.
    diagnostics.selected = QStringLiteral("web2");
    ChatWebIdsView view(&diagnostics, nullptr);
    QCOMPARE(view.title(), QStringLiteral(" ChatWebIds "));

    const QList<Run> runs = runsOf(view.label()->text());
    // Three runs come from the good list and one from the bad list.
    QCOMPARE(runs.size(), 4);
    QCOMPARE(runs[0].text, QStringLiteral("web1"));
    QVERIFY(!runs[0].bold);
    QCOMPARE(runs[1].text, QStringLiteral("web2"));
    QVERIFY(runs[1].bold);
    QCOMPARE(runs[2].text, QStringLiteral("web3"));
    QVERIFY(!runs[2].bold);
    QCOMPARE(runs[3].text, QStringLiteral("web9"));
    // Good ids green, the selected one a darker green, bad ones red: each readable on the window.
    const QColor window = MPalette::instance(&view)->qpalette().color(QPalette::Window);
    for (const Run& run : runs) {
        // The same ratio that html() asks of ColorUtil::withContrast().
        QVERIFY2(ColorUtil::contrastRatio(run.colour, window) >= 4.5, qPrintable(run.text + QLatin1Char(' ') + run.colour.name()));
        // The hue is compared, not the exact colour, since the contrast step may change the shade:
        // 120 is green and 0 is red.
        QCOMPARE(run.colour.hslHue(), run.text == QLatin1String("web9") ? 0 : 120);
    }
    QCOMPARE(runs[2].colour, runs[0].colour);
    // This is the order for a light palette; the dark palette test expects the reverse.
    QVERIFY(runs[1].colour.lightness() < runs[0].colour.lightness());

    // Every change of the connection is shown: no chat web selector any more.
    diagnostics.good.clear();
    diagnostics.bad.clear();
    diagnostics.selected.clear();
    Q_EMIT diagnostics.changed();
    // The two empty divs may still leave a line break, which trimmed() removes.
    QCOMPARE(plainText(view.label()->text()).trimmed(), QString());
}

void tst_DiagnosticsViews::chatWebIdsReadableOnADarkPalette()
{
    FakeNetworkDiagnostics diagnostics;
    diagnostics.good = QStringList { "web1", "web2" };
    diagnostics.bad = QStringList { "web9" };
    diagnostics.selected = QStringLiteral("web2");
    QWidget window;
    MPalette palette;
    palette.setDarkColors(QColor(0x30, 0x60, 0xA0));
    // Must precede the view, whose constructor picks its colours at once; no changed() follows to
    // choose them again.
    palette.setInstanceOn(&window);
    auto* view = new ChatWebIdsView(&diagnostics, &window);

    const QList<Run> runs = runsOf(view->label()->text());
    QCOMPARE(runs.size(), 3);
    // QColor::lightness() is the mean of the largest and smallest channel. The dark palette's
    // plain green starts at (200 + 92) / 2 = 146, the selected green at 198 and the red at 182,
    // before any contrast adjustment.
    for (const Run& run : runs)
        QVERIFY2(run.colour.lightness() >= 140, qPrintable(run.text + QLatin1Char(' ') + run.colour.name()));
    QVERIFY(runs[1].bold);
    QVERIFY(runs[1].colour.lightness() > runs[0].colour.lightness());
}

void tst_DiagnosticsViews::outsideTextShowsLiterally_data()
{
    QTest::addColumn<QString>("payload");
    // One row per payload, so a failure names the payload that caused it.
    for (const auto& [name, text] : html_payloads::all() + html_payloads::linkTargets())
        QTest::newRow(name) << text;
}

void tst_DiagnosticsViews::outsideTextShowsLiterally()
{
    QFETCH(QString, payload);

    // The ids come from the dispatch document and the URLs from the requests.
    FakeNetworkDiagnostics diagnostics;
    diagnostics.good = QStringList { payload, QStringLiteral("web1") };
    // Being selected as well as good, the payload takes the bold branch; the bad list and the
    // replies cover the other places where text is escaped.
    diagnostics.selected = payload;
    diagnostics.bad = QStringList { payload };
    diagnostics.replies = QStringList { payload };
    ChatWebIdsView ids(&diagnostics, nullptr);
    InProgressNetworkRepliesView replies(&diagnostics, nullptr);

    const QString idsHtml = ids.label()->text();
    // The first line break comes from the <br/> after the payload, the second from the boundary
    // between the two divs. The plain "web1" shows that the payload does not swallow what follows
    // it.
    QCOMPARE(plainText(idsHtml), payload + QStringLiteral("\nweb1\n") + payload);
    // Matching text is not enough, because a link can display the same characters and still be a
    // link.
    QVERIFY(richTextAnchors(idsHtml).isEmpty());
    QCOMPARE(replies.browser()->toPlainText(), payload);
    QVERIFY(richTextAnchors(replies.browser()->toHtml()).isEmpty());
}

void tst_DiagnosticsViews::timeouts_data()
{
    QTest::addColumn<int>("dispatchPoll");
    QTest::addColumn<int>("badChatWebsCheck");
    QTest::addColumn<int>("selectChatWeb");
    QTest::addColumn<QString>("text");

    QTest::newRow("all timers running") << 170 << 25 << 3 << "Dispatch Poll: 170\nBad ChatWebs Check: 25\nSelect ChatWeb: 3";
    // A -1 reaches the label as a number, distinct from the 0 of a timer that is due.
    QTest::newRow("no dispatch poller, no selector") << -1 << -1 << -1 << "Dispatch Poll: -1\nBad ChatWebs Check: -1\nSelect ChatWeb: -1";
    QTest::newRow("due now") << 0 << 0 << 0 << "Dispatch Poll: 0\nBad ChatWebs Check: 0\nSelect ChatWeb: 0";
}

void tst_DiagnosticsViews::timeouts()
{
    QFETCH(int, dispatchPoll);
    QFETCH(int, badChatWebsCheck);
    QFETCH(int, selectChatWeb);
    QFETCH(QString, text);

    FakeNetworkDiagnostics diagnostics;
    // Created before the row's values are set, so it first shows the fake's -1 defaults and relies
    // on changed() for the rest.
    TimeoutsView view(&diagnostics, nullptr);
    QCOMPARE(view.title(), QStringLiteral(" Time Until "));
    diagnostics.dispatchPollSeconds = dispatchPoll;
    diagnostics.badChatWebsCheckSeconds = badChatWebsCheck;
    diagnostics.selectChatWebSeconds = selectChatWeb;
    Q_EMIT diagnostics.changed();
    QCOMPARE(plainText(view.label()->text()), text);
}

void tst_DiagnosticsViews::repliesBoxFollowsTheList()
{
    FakeNetworkDiagnostics diagnostics;
    InProgressNetworkRepliesView view(&diagnostics, nullptr);
    QCOMPARE(view.title(), QStringLiteral(" In Progress Network Replies "));
    // The browser is limited to exactly its document's height, so a frame would take room away
    // from the text.
    QCOMPARE(view.browser()->frameShape(), QFrame::NoFrame);
    QCOMPARE(view.browser()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(view.browser()->lineWrapMode(), QTextEdit::NoWrap);
    QVERIFY(view.browser()->toPlainText().isEmpty());
    // An empty document still has the height of one line, so this is the baseline for one line and
    // not zero.
    const int emptyHeight = view.browser()->maximumHeight();

    for (int i = 0; i < 12; ++i)
        diagnostics.replies.append(QStringLiteral("https://web%1.chat.test/chat/acme/stream").arg(i));
    Q_EMIT diagnostics.changed();
    const int longHeight = view.browser()->maximumHeight();
    QCOMPARE(longHeight, qRound(view.browser()->document()->size().height()));
    // Twelve lines are eleven more than the baseline; asking for eight leaves slack for
    // differences in font metrics.
    QVERIFY2(longHeight > emptyHeight + 8 * view.fontMetrics().height(), "twelve lines need room for at least eight more");
    // Only the height follows the list; the width stays unlimited.
    QCOMPARE(view.browser()->maximumWidth(), QWIDGETSIZE_MAX);

    diagnostics.replies.clear();
    Q_EMIT diagnostics.changed();
    // The empty text differs from the twelve addresses last shown, so the refresh is not skipped
    // and the box shrinks back.
    QCOMPARE(view.browser()->maximumHeight(), emptyHeight);
}

TALVORA_TEST_CLASS(tst_DiagnosticsViews)

#include "tst_diagnosticsviews.moc"
