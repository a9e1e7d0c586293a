/*
 * Checks that ToolTipText::plain() turns arbitrary text into a tip that shows it literally,
 * without markup taking effect or resources being loaded, and that short lines are not wrapped.
 * The first test compares what a tip displays with the expected characters, and the second opens a
 * real QToolTip and derives the line count from the label's height.
 */
#include "qtaux_widgets_base/tooltiptext.h"

#include "qtaux_core_base/outsidetext.h"
#include "test_support/htmlpayloads.h"
#include "test_support/resourcerequests.h"
#include "test_support/showntooltip.h"
#include "test_support/testrunner.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QToolTip>

class tst_ToolTipText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void showsTheTextLiterally_data();
    void showsTheTextLiterally();
    void shortLinesShowWhole_data();
    void shortLinesShowWhole();
};

void tst_ToolTipText::showsTheTextLiterally_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("shown");
    // An image tag that points to a local file. If it were treated as markup, showing the tip
    // would try to load that file.
    const QString localImage = QStringLiteral("<img src=\"%1\">").arg(QUrl::fromLocalFile(html_payloads::fifoPath()).toString());
    QTest::newRow("tag") << "<b>Bob</b>" << 1000 << "<b>Bob</b>";
    QTest::newRow("local image") << localImage << 1000 << localImage;
    QTest::newRow("escaped less-than") << "&lt;" << 1000 << "&lt;";
    QTest::newRow("tag after a line break") << "Bob\n<b>Ann</b> & Co" << 1000 << "Bob\n<b>Ann</b> & Co";
    QTest::newRow("plain") << "Bob" << 1000 << "Bob";
    // What plain text keeps: the blanks of an aligned text and its empty lines.
    QTest::newRow("blanks and empty lines") << "  a   b\n\n\tc" << 1000 << "  a   b\n\n\tc";
    // 30 characters with a limit of 10 give the first 10 and an ellipsis, which comes on top of
    // the limit.
    QTest::newRow("cut at the limit") << QString(30, QLatin1Char('x')) << 10 << QString(10, QLatin1Char('x')) + QChar(0x2026);
    // Left as it is, the override would reverse what follows, and the name would read as
    // "setupexe.png". It is shown as a visible code instead.
    QTest::newRow("override") << "setup\u202Egnp.exe" << 1000 << "setup<U+202E>gnp.exe";
    QTest::newRow("empty") << "" << 1000 << "";
}

void tst_ToolTipText::showsTheTextLiterally()
{
    QFETCH(QString, text);
    QFETCH(int, limit);
    QFETCH(QString, shown);
    // Created before the tip, so that requests made while it is built and shown are recorded.
    ResourceRequests requests;
    const QString tip = ToolTipText::plain(text, limit);
    QCOMPARE(shownToolTip(tip), shown);
    // An empty text has to give an empty tip and not empty markup, because QToolTip shows nothing
    // for an empty string.
    QCOMPARE(tip.isEmpty(), text.isEmpty());
    QCOMPARE(requests.all(), QStringList());
}

void tst_ToolTipText::shortLinesShowWhole_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("lines");
    // -1: more lines than the text has, none wider than a tip's usual width.
    QTest::newRow("a sentence") << "Cannot invite operator Lee to current room because Lee is already in current room" << 1;
    QTest::newRow("two short lines") << "Bob\nwaits since 10:42" << 2;
    QTest::newRow("a long one") << QStringLiteral("word ").repeated(60).trimmed() << -1;
}

void tst_ToolTipText::shortLinesShowWhole()
{
    QFETCH(QString, text);
    QFETCH(int, lines);
    QWidget owner;
    owner.resize(200, 100);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    QToolTip::showText(owner.mapToGlobal(QPoint(10, 10)), ToolTipText::plain(text, OutsideText::LongestLine), &owner);
    const QLabel* tip = nullptr;
    // Qt offers no access to the tip's label, so it is looked up among the top-level widgets by
    // its object name.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("qtooltip_label") && widget->isVisible())
            tip = qobject_cast<const QLabel*>(widget);
    }
    QVERIFY(tip != nullptr);
    const QFontMetrics metrics = tip->fontMetrics();
    const int textHeight = tip->contentsRect().height() - 2 * tip->margin();
    // The last line has no leading below it, so one leading is added before dividing. With a line
    // height of 14 and a leading of 2, two lines take 30, and (30 + 2) / 16 = 2.
    const int shownLines = (textHeight + metrics.leading()) / metrics.lineSpacing();
    QToolTip::hideText();
    if (lines > 0) {
        QCOMPARE(shownLines, lines);
    } else {
        QVERIFY2(shownLines > 1, qPrintable(QString::number(shownLines)));
        // The tip has to be narrower than the text set on a single line, which proves that it was
        // wrapped.
        QVERIFY(tip->width() < metrics.horizontalAdvance(text));
    }
}

TALVORA_TEST_CLASS(tst_ToolTipText)

#include "tst_tooltiptext.moc"
