/*
 * Pairs each value with a field width and checks what MValueField shows, what it puts in its tip
 * and what it gives back as its text. The displayed form may be cut or have characters replaced,
 * yet text() must return the value unchanged. The second test works on pictures: it grabs the
 * field before and after focus and expects them to differ.
 */
#include "qtaux_core_base/outsidetext.h"
#include "qtaux_widgets_base/mvaluefield.h"
#include "test_support/testrunner.h"

#include <QTest>

// A value shown whole, or cut with a mark and whole in its tip, on one line.
class tst_MValueField : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shownWholeOrMarked_data();
    void shownWholeOrMarked();
    void theFocusShowsTheValueToSelect();
};

void tst_MValueField::shownWholeOrMarked_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("shown");
    const QString ellipsis(QChar(0x2026));
    QTest::newRow("fits") << "192.0.2.1" << 300 << "192.0.2.1";
    // An empty "shown" picks the branch for cut text, as where the cut falls depends on the font.
    QTest::newRow("too narrow") << "2001:db8:85a3::8a2e:370:7334" << 90 << QString();
    QTest::newRow("a line break") << "spam\nagain" << 300 << "spam" + QString(QChar(OutsideText::LineBreakMark)) + "again";
    QTest::newRow("a control") << QStringLiteral("a\u0007b") << 300 << "a<U+0007>b";
}

void tst_MValueField::shownWholeOrMarked()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(QString, shown);
    MValueField field(text, nullptr);
    field.resize(width, 24);
    QVERIFY(field.isReadOnly());
    if (shown.isEmpty()) {
        QVERIFY2(field.shownText().endsWith(QChar(0x2026)), qPrintable(field.shownText()));
        // Without its last character, the ellipsis, the shown text must be a beginning of the
        // value.
        QVERIFY(text.startsWith(field.shownText().chopped(1)));
        QCOMPARE(field.toolTipText(), text);
        QVERIFY(field.wholeTextWidth() > width);
        // The reported width must be enough for the widget as a whole, so the cut and the tip both
        // go.
        field.resize(field.wholeTextWidth(), 24);
        QCOMPARE(field.shownText(), text);
        QCOMPARE(field.toolTipText(), QString());
    } else {
        QCOMPARE(field.shownText(), shown);
        QCOMPARE(field.toolTipText(), QString());
    }
    QCOMPARE(field.text(), text);
}

void tst_MValueField::theFocusShowsTheValueToSelect()
{
    QWidget window;
    auto* field = new MValueField(QStringLiteral("2001:db8:85a3::8a2e:370:7334"), &window);
    field->resize(90, 24);
    window.show();
    window.activateWindow();
    // A widget gets keyboard focus only in an active window, so setFocus() has to wait for this.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const QImage unfocused = field->grab().toImage();
    field->setFocus();
    field->selectAll();
    QCOMPARE(field->selectedText(), field->text());
    QVERIFY(field->grab().toImage() != unfocused);
}

TALVORA_TEST_CLASS(tst_MValueField)
#include "tst_mvaluefield.moc"
