/*
 * Checks MMessageBox and the LinkOpener that its links go through. Links are tested by putting
 * UrlCapture in the place of the desktop's URL handlers and reading LogCapture for what was
 * refused. The other tests build a box, hand it HTML, buttons, widgets or a busy state, and look
 * at its children, layout and focus. A box normally deletes itself when closed, so tests that keep
 * one on the stack and might close it turn WA_DeleteOnClose off first. Buttons and widgets handed
 * to a box belong to it and are deleted when they are replaced.
 */
#include "qtaux_widgets_base/glyphs.h"
#include "qtaux_widgets_base/linkopener.h"
#include "qtaux_widgets_base/mbutton.h"
#include "qtaux_widgets_base/mmessagebox.h"
#include "qtaux_widgets_base/progressspinner.h"
#include "qtaux_widgets_base/svgiconwidget.h"

#include "qtaux_gui/mpalette.h"
#include "test_support/logcapture.h"
#include "test_support/testrunner.h"

#include <QApplication>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QPointer>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>

#include <memory>

namespace {

// The list also holds schemes that must not open. If one got through, it would land in the capture
// and be counted, and would not start a program on the machine running the tests.
const QStringList CapturedSchemes { "http", "https", "mailto", "javascript", "file", "data", "custom" };

} // namespace

/// Receives what QDesktopServices would open.
class UrlCapture : public QObject
{
    Q_OBJECT

public:
    // The handlers hold for the whole process, so a capture has to exist before the link is
    // opened.
    UrlCapture()
    {
        for (const QString& scheme : CapturedSchemes)
            QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    // Taking the handlers off again keeps the capture within its own scope; a later test gets the
    // usual handling back.
    ~UrlCapture() override
    {
        for (const QString& scheme : CapturedSchemes)
            QDesktopServices::unsetUrlHandler(scheme);
    }

    QList<QUrl> opened;

public Q_SLOTS:
    // QDesktopServices calls this by the name given to setUrlHandler, so it has to stay a slot
    // called "open" that takes a QUrl.
    void open(const QUrl& url) { opened.append(url); }
};

class tst_MMessageBox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void onlyWebAndMailLinksOpen_data();
    void onlyWebAndMailLinksOpen();
    void boxLinksGoThroughTheHelper();
    void okClosesAndDeletes();
    void buttonsAndWidgetsAreReplaced();
    void oneRuleChoosesTheDefault_data();
    void oneRuleChoosesTheDefault();
    void htmlCarriesTheLinkColour();
    void busyShowsASpinnerInTheGlyphsPlace();
    void textAndMarkStayInTheMiddleOfAWideBox_data();
    void textAndMarkStayInTheMiddleOfAWideBox();
};

void tst_MMessageBox::onlyWebAndMailLinksOpen_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("opens");

    QTest::newRow("https") << "https://a.test/x" << true;
    QTest::newRow("http") << "http://a.test/x?y=1" << true;
    QTest::newRow("mailto") << "mailto:x@y.test" << true;
    // QUrl turns the scheme into lower case, so the capital letters make no difference.
    QTest::newRow("upper-case scheme") << "HTTPS://a.test/" << true;
    QTest::newRow("javascript") << "javascript:alert(1)" << false;
    QTest::newRow("file") << "file:///etc/passwd" << false;
    QTest::newRow("data") << "data:text/html,x" << false;
    QTest::newRow("custom") << "custom:x" << false;
    QTest::newRow("relative") << "x/y.html" << false;
    // The scheme is an allowed one, but "x" is parsed as a path and the host is empty. A check of
    // the scheme alone would let it through.
    QTest::newRow("https without host") << "https:x" << false;
}

void tst_MMessageBox::onlyWebAndMailLinksOpen()
{
    QFETCH(QString, link);
    QFETCH(bool, opens);

    UrlCapture capture;
    LogCapture log;
    // The return value, the captured links and the warnings must agree: an opened link gives true,
    // 1 and 0, a refused one false, 0 and 1.
    QCOMPARE(LinkOpener::open(QUrl(link)), opens);
    QCOMPARE(capture.opened.size(), opens ? 1 : 0);
    QCOMPARE(log.texts(QtWarningMsg).size(), opens ? 0 : 1);
    if (opens)
        return;
    // The refused link is outside text: named by its kind and size, written whole at the debug level only.
    const QString whole = QUrl(link).toDisplayString();
    QVERIFY2(!log.texts(QtWarningMsg).first().contains(whole), qPrintable(log.texts(QtWarningMsg).first()));
    // The size is counted on the displayed form of the link: "custom:x" must end the warning with
    // " link of 8 characters".
    QVERIFY(log.texts(QtWarningMsg).first().endsWith(QStringLiteral(" link of %1 characters").arg(whole.size())));
    QVERIFY(log.texts(QtDebugMsg).join(QLatin1Char('\n')).contains(whole));
    QCOMPARE(log.texts(QtCriticalMsg), QStringList());
}

void tst_MMessageBox::boxLinksGoThroughTheHelper()
{
    UrlCapture capture;
    auto* box = new MMessageBox;
    box->setHtml(QStringLiteral("<a href=\"javascript:alert(1)\">bad</a> <a href=\"https://a.test/x\">good</a>"));
    auto* browser = box->findChild<QTextBrowser*>(QStringLiteral("MessageBoxTextBrowser"));
    QVERIFY(browser != nullptr);
    // Both must be off: otherwise the browser would act on a click itself, and the link would not
    // pass through the check.
    QVERIFY(!browser->openExternalLinks());
    QVERIFY(!browser->openLinks());
    LogCapture log;
    // Emitting the signal stands for a click on the link, so no position in the text has to be
    // found. Of the two links one is opened and the other leaves one warning.
    Q_EMIT browser->anchorClicked(QUrl(QStringLiteral("javascript:alert(1)")));
    Q_EMIT browser->anchorClicked(QUrl(QStringLiteral("https://a.test/x")));
    QCOMPARE(capture.opened, QList<QUrl> { QUrl(QStringLiteral("https://a.test/x")) });
    QCOMPARE(log.texts(QtWarningMsg).size(), 1);
    // This box is never closed, so it does not delete itself.
    delete box;
}

void tst_MMessageBox::okClosesAndDeletes()
{
    // The box is on the heap because the click closes and deletes it; one on the stack would be
    // destroyed twice. The QPointer turns null when that happens.
    QPointer<MMessageBox> box = new MMessageBox;
    box->setHtml(QStringLiteral("Done."));
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box));
    QCOMPARE(box->buttons().size(), 1);
    auto* ok = box->findChild<MButton*>(QStringLiteral("OkButton"));
    QVERIFY(ok != nullptr);
    QCOMPARE(ok->text(), QStringLiteral("Ok"));
    ok->click();
    // The deletion waits for the event loop, so the check is repeated until it holds or the time
    // runs out.
    QTRY_VERIFY(box.isNull());
}

void tst_MMessageBox::buttonsAndWidgetsAreReplaced()
{
    MMessageBox box;
    // The box is on the stack, so closing it must not delete it.
    box.setAttribute(Qt::WA_DeleteOnClose, false);
    QPointer<QPushButton> ok = box.buttons().first();
    QPointer<QPushButton> first = new MButton(QStringLiteral("First"), nullptr);
    box.setButtons({ first });
    // No events are processed between the calls, so the replaced button must be deleted within
    // setButtons and not later.
    QVERIFY(ok.isNull());
    auto* yes = new MButton(QStringLiteral("Yes"), nullptr);
    auto* no = new MButton(QStringLiteral("No"), nullptr);
    box.setButtons({ yes, no });
    QVERIFY(first.isNull());
    QCOMPARE(box.buttons(), QList<QPushButton*>({ yes, no }));
    // The row is the last item of the box: stretch, the two buttons, stretch.
    auto* mainLayout = qobject_cast<QBoxLayout*>(box.layout());
    // Items 0 and 3 of the row are the stretches, which is why the buttons are looked for at 1 and
    // 2.
    auto* row = qobject_cast<QHBoxLayout*>(mainLayout->itemAt(mainLayout->count() - 1)->layout());
    QVERIFY(row != nullptr);
    QCOMPARE(row->count(), 4);
    QCOMPARE(row->itemAt(1)->widget(), yes);
    QCOMPARE(row->itemAt(2)->widget(), no);

    QPointer<QWidget> extra = new QWidget;
    box.setWidgets({ extra });
    // The box becomes the parent of the widget, and so its owner. The empty list below deletes it
    // at once.
    QCOMPARE(extra->parentWidget(), &box);
    box.setWidgets({});
    QVERIFY(extra.isNull());
    auto* widgetsLayout = mainLayout->itemAt(2)->layout();
    // With no widgets left their layout must have no margins either, or an empty strip would
    // remain in the box.
    QCOMPARE(widgetsLayout->contentsMargins(), QMargins());
}

void tst_MMessageBox::oneRuleChoosesTheDefault_data()
{
    // The buttons in their order: "!" marks a destructive one, "*" one the
    // box made the default itself.
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QString>("expectedDefault");

    QTest::newRow("the action, listed first") << QStringList { "Restart", "Later" } << "Restart";
    QTest::newRow("another made the default") << QStringList { "Stay", "*Close" } << "Close";
    QTest::newRow("destructive action first") << QStringList { "!Delete", "Cancel" } << "Cancel";
    QTest::newRow("destructive action last") << QStringList { "Cancel", "!Leave" } << "Cancel";
    QTest::newRow("destructive action made the default") << QStringList { "*!Yes", "No" } << "No";
    QTest::newRow("destructive action alone") << QStringList { "!Delete" } << "";
}

// A destructive action is never the default; where a box has one, the
// answer that keeps things as they are is. The default takes the box's
// focus, so Return presses it and nothing else.
void tst_MMessageBox::oneRuleChoosesTheDefault()
{
    QFETCH(QStringList, buttons);
    QFETCH(QString, expectedDefault);

    MMessageBox box;
    box.setAttribute(Qt::WA_DeleteOnClose, false);
    // A new box already has one button, and it is the default; the rule under test starts with
    // setButtons.
    QVERIFY(box.buttons().first()->isDefault());
    QList<QPushButton*> made;
    QStringList clicked;
    for (QString name : std::as_const(buttons)) {
        // The marks are taken off in this order, "*" first and then "!". "*!Yes" gives a chosen,
        // destructive button named "Yes", while "!*Yes" would keep the star in its name.
        const bool chosen = name.startsWith(u'*');
        if (chosen)
            name.remove(0, 1);
        const bool destructive = name.startsWith(u'!');
        if (destructive)
            name.remove(0, 1);
        auto* button = new MButton(name, nullptr);
        // Both properties are set before setButtons, so the box has them at hand when it chooses
        // the default.
        button->setDestructive(destructive);
        button->setDefault(chosen);
        // The name is captured by value, since the loop variable is gone by the time of the click.
        QObject::connect(button, &QPushButton::clicked, &box, [&clicked, name] { clicked.append(name); });
        made.append(button);
    }
    box.setButtons(made);
    // The defaults are collected in a list, so two default buttons at once would fail the
    // comparison as well as none.
    QStringList defaults;
    for (const QPushButton* button : std::as_const(made)) {
        if (button->isDefault())
            defaults.append(button->text());
    }
    QCOMPARE(defaults, expectedDefault.isEmpty() ? QStringList() : QStringList { expectedDefault });
    QCOMPARE(box.defaultButton() != nullptr ? box.defaultButton()->text() : QString(), expectedDefault);

    box.show();
    box.activateWindow();
    // Keys and focus depend on the active window, so the test waits for that and not just for the
    // box to be visible.
    QVERIFY(QTest::qWaitForWindowActive(&box));
    // Hosts give the box the focus as a whole.
    box.setFocus();
    // Some widget must have the focus even where there is no default button. Return then presses
    // nothing, as the row with "!Delete" alone expects.
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus != nullptr);
    QTest::keyClick(focus, Qt::Key_Return);
    QCOMPARE(clicked, expectedDefault.isEmpty() ? QStringList() : QStringList { expectedDefault });
}

void tst_MMessageBox::htmlCarriesTheLinkColour()
{
    MMessageBox box;
    box.setAttribute(Qt::WA_DeleteOnClose, false);
    auto* browser = box.findChild<QTextBrowser*>(QStringLiteral("MessageBoxTextBrowser"));
    // Before any text is set the browser asks for no room.
    QCOMPARE(browser->sizeHint(), QSize(0, 0));
    box.setHtml(QStringLiteral("<a href=\"https://a.test\">l</a>"));
    // The link colour of the palette's mode, readable on the box.
    QVERIFY(
        browser->toHtml().contains(MPalette::instance(&box)->qpalette().color(QPalette::Link).name(QColor::HexRgb), Qt::CaseInsensitive));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // The height follows the text after events have been handled, so it is waited for. The
    // smallest size equals the hint, which keeps a layout from squeezing the text.
    QTRY_VERIFY(browser->sizeHint().height() > 0);
    QCOMPARE(browser->minimumSizeHint(), browser->sizeHint());
}

void tst_MMessageBox::busyShowsASpinnerInTheGlyphsPlace()
{
    MMessageBox box;
    box.setHtml(QStringLiteral("Unblocking 192.0.2.7..."));
    box.setButtons({});
    box.setIcon(Glyphs::information());
    // The icon is set before the busy state, so the box holds both and has to choose: while busy,
    // the spinner shows and the glyph stays hidden.
    box.setBusy(true);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    auto* spinner = box.findChild<ProgressSpinner*>(QStringLiteral("MessageBoxSpinner"));
    auto* glyph = box.findChild<SvgIconWidget*>(QStringLiteral("MessageBoxGlyph"));
    auto* text = box.findChild<QTextBrowser*>();
    QVERIFY(spinner != nullptr && glyph != nullptr);
    QVERIFY(box.isBusy());
    QVERIFY(spinner->isVisible());
    QVERIFY(!glyph->isVisible());
    // Beside the text, not over it.
    QVERIFY(spinner->geometry().right() < text->geometry().left());

    // Done: the glyph says how it ended.
    box.setBusy(false);
    QVERIFY(!box.isBusy());
    QVERIFY(!spinner->isVisible());
    QVERIFY(glyph->isVisible());
    // The glyph gets its place when the layout is worked out again, so this check is repeated,
    // unlike the visibility above.
    QTRY_VERIFY(glyph->geometry().right() < text->geometry().left());
    box.setIcon(SvgIcon());
    // An empty icon removes the glyph widget itself, at once; it is not merely hidden.
    QVERIFY(box.findChild<SvgIconWidget*>(QStringLiteral("MessageBoxGlyph")) == nullptr);
}

void tst_MMessageBox::textAndMarkStayInTheMiddleOfAWideBox_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("wraps");
    QTest::newRow("one short line") << QStringLiteral("Sending error report...") << false;
    // Two hundred times "word " is 1000 characters, far more than fit on one line of a box 900
    // pixels wide.
    QTest::newRow("longer than the box") << QStringLiteral("word ").repeated(200) << true;
}

void tst_MMessageBox::textAndMarkStayInTheMiddleOfAWideBox()
{
    QFETCH(QString, text);
    QFETCH(bool, wraps);
    // As a box that covers a whole form is: far wider and taller than its text.
    MMessageBox box;
    box.setHtml(text);
    box.setButtons({});
    box.setBusy(true);
    box.resize(900, 500);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    auto* spinner = box.findChild<ProgressSpinner*>(QStringLiteral("MessageBoxSpinner"));
    auto* browser = box.findChild<QTextBrowser*>();
    QVERIFY(spinner->geometry().right() < browser->geometry().left());
    const int left = spinner->geometry().left();
    // QRect's right() is the last pixel inside, hence the 1. With a box 900 wide and a right edge
    // at 869, the free space is 900 - 1 - 869 = 30, counted as "left" is.
    const int right = box.width() - 1 - browser->geometry().right();
    // The wrapping is switched off on a copy, so the browser's own layout stays as it is. The copy
    // has no parent, and the unique_ptr deletes it.
    const std::unique_ptr<QTextDocument> unwrapped(browser->document()->clone());
    // A width of -1 means no wrapping, so the height that follows is that of one line, document
    // margins included.
    unwrapped->setTextWidth(-1);
    const qreal oneLine = unwrapped->size().height();
    if (wraps) {
        // A text that needs the room gets all of it.
        QCOMPARE(left, box.layout()->contentsMargins().left());
        QCOMPARE(right, box.layout()->contentsMargins().right());
        QVERIFY(browser->document()->size().height() > 3 * oneLine);
    } else {
        QVERIFY2(std::abs(left - right) <= 2, qPrintable(QStringLiteral("%1 / %2").arg(left).arg(right)));
        // Equal margins alone would also hold for a browser stretched across the box. A wide space
        // at the left shows that the spinner and the text were drawn together to the middle.
        QVERIFY(left > 200);
        const int above = browser->geometry().top();
        const int below = box.height() - 1 - browser->geometry().bottom();
        // The vertical limit is looser, 20 pixels against 2 across.
        QVERIFY2(std::abs(above - below) <= 20, qPrintable(QStringLiteral("%1 / %2").arg(above).arg(below)));
        // Capped at its line, the text still fits on it.
        QCOMPARE(browser->document()->size().height(), oneLine);
    }
}

TALVORA_TEST_CLASS(tst_MMessageBox)

#include "tst_mmessagebox.moc"
