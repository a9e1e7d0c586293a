/*
 * Checks the notification widget and the facade that creates it: window flags, cutting of long
 * text, links, placement, closing and the limit of eight. A small subclass opens up the protected
 * setters, so text and buttons can be tested without a particular event. Creating a notification
 * does not show it; tests that need placement call placeNotifications() and then look at the
 * manager's stacks or the global parent's children. Those are shared by the tests, so each one
 * must leave no widget behind. Deletions may be deferred, so they are delivered or waited for
 * before survivors are counted.
 */
#include "corner_notifications/cornernotifications.h"
#include "corner_notifications/tests/notificationfixture.h"
#include "test_support/logcapture.h"
#include "test_support/testrunner.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

using namespace notification_test;

namespace {

/// A notification of no kind: the text it is given, the settings of new visitors.
class ProbeNotification : public NotificationWidget
{
public:
    explicit ProbeNotification(ViewContext* viewContext)
        : NotificationWidget(viewContext)
    { }

    EventConfig eventConfig() const override { return EventsConfig::getFrom(m_viewContext->profile).m_newVisitor; }

    using NotificationWidget::addButton;
    using NotificationWidget::setHtml;
};

/// The end of the last line of the laid-out text that ends above `available`.
int endOfLastFittingLine(QTextDocument* document, double available)
{
    // Counts in document positions, like the plain text it is compared with. A line's y is
    // relative to its block, so the block's top is added first. For "short" followed by a second
    // paragraph, the first line ends at 0 + 0 + 5 = 5 and the next block starts at 6, after the
    // separator. The result is 0 when not even the first line fits.
    int end = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QRectF blockRect = document->documentLayout()->blockBoundingRect(block);
        for (int i = 0; i < block.layout()->lineCount(); ++i) {
            const QTextLine line = block.layout()->lineAt(i);
            if (blockRect.top() + line.y() + line.height() > available)
                return end;
            end = block.position() + line.textStart() + line.textLength();
        }
    }
    return end;
}

QString numberedLines(int count)
{
    // The <br> joins keep the lines in a single block, so a cut has to be found between lines of a
    // block and not just between blocks.
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines.append(QStringLiteral("line %1").arg(i));
    return lines.join(QStringLiteral("<br>"));
}

} // namespace

class tst_NotificationWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void windowAndLayout();
    void elidedText_data();
    void elidedText();
    void elidingFollowsResize();
    void escapedAmpersandReachesTheBrowserOnce();
    void linksOpenOnlyThroughTheLinkHelper();
    void placedInTheConfiguredCornerForItsLifetime();
    void closesWhenTheMainWindowComesToTheForeground_data();
    void closesWhenTheMainWindowComesToTheForeground();
    void watcherEndsWithItsMainWindow();
    void facadeTakesItsNotificationsAlong();
    void aNinthNotificationIsNeverShown();
};

void tst_NotificationWidget::initTestCase()
{
    // Ten milliseconds instead of the default keeps the foreground tests short; their 50 ms wait
    // then spans about five intervals.
    corner_notifications_impl::MainWindowForegroundStateWatcher::setServiceIntervalMillis(10);
}

void tst_NotificationWidget::windowAndLayout()
{
    NotificationFixture f(QStringLiteral("notifyWindow"));
    // Its parent is the shared global parent widget, not the fixture, so the test deletes it at
    // the end.
    auto* notification = new ProbeNotification(f.context.get());
    auto* first = new QPushButton(QStringLiteral("First"));
    auto* second = new QPushButton(QStringLiteral("Second"));
    notification->addButton(first);
    notification->addButton(second);

    QCOMPARE(notification->parentWidget(), NotificationWidget::globalParentWidget());
    QVERIFY(notification->isWindow());
    const Qt::WindowFlags flags = notification->windowFlags();
    // The window type is a value of several bits, not a single flag: Qt::Tool shares bits with
    // Popup and Dialog. The masked value is therefore compared whole, while the hints below are
    // tested one by one.
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);
    for (Qt::WindowType flag : { Qt::WindowStaysOnTopHint, Qt::WindowDoesNotAcceptFocus, Qt::WindowCloseButtonHint, Qt::WindowTitleHint })
        QVERIFY(flags.testFlag(flag));
    QVERIFY(notification->testAttribute(Qt::WA_ShowWithoutActivating));
    QVERIFY(notification->testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(notification->focusPolicy(), Qt::NoFocus);
    QCOMPARE(notification->size(), DpiInfo(notification).dipToLogicalSize(260, 150));
    // The palette is the main window's.
    QCOMPARE(MPalette::instance(notification), MPalette::instance(f.mainWindow.get()));

    // Buttons in the order added, between the row's two stretches.
    auto* row = qobject_cast<QBoxLayout*>(notification->layout()->itemAt(1)->layout());
    // Item 1 of the outer layout must be the button row. Two buttons and a stretch at either end
    // make the four items expected next.
    QVERIFY(row != nullptr);
    QCOMPARE(row->count(), 4);
    QVERIFY(row->itemAt(0)->spacerItem() != nullptr);
    QCOMPARE(row->itemAt(1)->widget(), first);
    QCOMPARE(row->itemAt(2)->widget(), second);
    QVERIFY(row->itemAt(3)->spacerItem() != nullptr);
    // The button was created without a parent, so addButton() must have given it one; deleting the
    // notification then deletes the buttons too.
    QCOMPARE(first->parentWidget(), notification);
    delete notification;
}

void tst_NotificationWidget::elidedText_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<bool>("isCut");
    // The rows cut in different places: between forced lines, inside one wrapped paragraph, inside
    // a word with no blank to break at, and in a second block after one that fits.
    QTest::newRow("fits") << QStringLiteral("Visitor <b>Anna</b> is calling...") << false;
    QTest::newRow("forty lines") << numberedLines(40) << true;
    QTest::newRow("one long paragraph") << QStringLiteral("word ").repeated(200) << true;
    QTest::newRow("long words without blanks") << QString(600, QLatin1Char('W')) << true;
    QTest::newRow("a paragraph after one that fits")
        << QStringLiteral("<p>short</p><p>%1</p>").arg(QStringLiteral("more ").repeated(150)) << true;
}

void tst_NotificationWidget::elidedText()
{
    QFETCH(QString, html);
    QFETCH(bool, isCut);
    NotificationFixture f(QStringLiteral("notifyElide"));
    ProbeNotification notification(f.context.get());
    notification.show();
    notification.setHtml(html);
    QTextBrowser* browser = notification.textBrowser();

    // An uncut copy with the browser's font and margin is the yardstick: it gives the full plain
    // text, and its layout shows where the cut belongs.
    QTextDocument original;
    original.setDefaultFont(browser->document()->defaultFont());
    original.setDocumentMargin(browser->document()->documentMargin());
    original.setHtml(html);
    const QString text = browser->document()->toPlainText();
    // Text that fits must come through whole, without dots; the checks below apply to cut text
    // only.
    if (!isCut) {
        QCOMPARE(text, original.toPlainText());
        return;
    }

    // It ends in "...", right after the last line that fits whole (or a few
    // characters earlier, to make room), and the cut text fits.
    QVERIFY2(text.endsWith(QStringLiteral("...")), qPrintable(text));
    // Dropping the three dots leaves the kept text, which must be an unchanged beginning of the
    // original.
    const QString kept = text.chopped(3);
    QVERIFY(original.toPlainText().startsWith(kept));
    // The last line ends above the bottom margin, which may be cut off.
    QVERIFY(browser->document()->size().height() <= browser->height());
    const double margin = std::ceil(original.documentMargin());
    original.setTextWidth(browser->width() - 2 * margin);
    const int fittingEnd = endOfLastFittingLine(&original, browser->height() - margin);
    // The two checks allow a span of seven lengths: with a fitting end at 100, kept text of 94 to
    // 100 characters passes. More would run past the last whole line, and less would throw away
    // text that had room.
    QVERIFY2(kept.size() <= fittingEnd, qPrintable(QString("%1 > %2").arg(kept.size()).arg(fittingEnd)));
    QVERIFY2(kept.size() >= fittingEnd - 6, qPrintable(QString("%1 < %2 - 6").arg(kept.size()).arg(fittingEnd)));
}

void tst_NotificationWidget::elidingFollowsResize()
{
    NotificationFixture f(QStringLiteral("notifyResize"));
    ProbeNotification notification(f.context.get());
    notification.show();
    notification.setHtml(numberedLines(8));
    const QString tall = plainText(&notification);
    // The text is not set again after this, so a shorter result must come from the resize alone.
    notification.setFixedHeight(80);
    // Applies the pending layout now; otherwise the browser could still have its old height when
    // the text is read.
    notification.layout()->activate();
    const QString shorter = plainText(&notification);
    QVERIFY(shorter.endsWith(QStringLiteral("...")));
    QVERIFY2(shorter.size() < tall.size(), qPrintable(shorter + " / " + tall));
}

void tst_NotificationWidget::escapedAmpersandReachesTheBrowserOnce()
{
    NotificationFixture f(QStringLiteral("notifyAmp"));
    ProbeNotification notification(f.context.get());
    notification.show();
    // One level of escaping goes at each step. "&amp;lt;3" becomes "&lt;3" in html(), and the
    // document then shows "<3". Unescaping twice before the browser would hand it a bare "<",
    // which could start a tag.
    notification.setHtml(QStringLiteral("Tom &amp; Jerry &amp;lt;3"));
    QCOMPARE(notification.html(), QStringLiteral("Tom & Jerry &lt;3"));
    QCOMPARE(plainText(&notification), QStringLiteral("Tom & Jerry <3"));
}

void tst_NotificationWidget::linksOpenOnlyThroughTheLinkHelper()
{
    NotificationFixture f(QStringLiteral("notifyLinks"));
    ProbeNotification notification(f.context.get());
    notification.show();
    notification.setHtml(NotificationWidget::toHtml(QStringLiteral("see www.example.com or mail help@example.com")));
    QCOMPARE(anchors(notification.textBrowser()->document()),
        (QStringList { QStringLiteral("http://www.example.com"), QStringLiteral("mailto:help@example.com") }));
    // With both settings off, QTextBrowser neither navigates nor opens anything itself; a click
    // only emits anchorClicked.
    QVERIFY(!notification.textBrowser()->openLinks());
    QVERIFY(!notification.textBrowser()->openExternalLinks());

    // Both recorders have to exist before the clicks, or the opened addresses and the warnings
    // would be missed.
    OpenedLinks opened;
    LogCapture log;
    // Emitting the signal directly stands for a click and needs no mouse position. Of the four
    // schemes, http and mailto are opened, while javascript and file are refused with a warning
    // each.
    for (const QString& href : { "http://www.example.com", "mailto:help@example.com", "javascript:alert(1)", "file:///etc/passwd" })
        Q_EMIT notification.textBrowser()->anchorClicked(QUrl(href));
    QCOMPARE(opened.m_urls, (QList<QUrl> { QUrl("http://www.example.com"), QUrl("mailto:help@example.com") }));
    // The refused ones are told at the warning level.
    QCOMPARE(log.texts(QtWarningMsg).filter(QStringLiteral("Link not opened")).size(), 2);
    // A click on a link leaves the notification where it is.
    QVERIFY(!isFading(&notification));
}

void tst_NotificationWidget::placedInTheConfiguredCornerForItsLifetime()
{
    NotificationFixture f(QStringLiteral("notifyCorner"));
    // The corner and the duration are edited before the widget is made, so it is built and placed
    // with them in force.
    f.editEvents([](EventsConfig* events) {
        events->m_notificationsCorner = Qt::BottomLeftCorner;
        events->m_newVisitor.m_notificationDurationInSeconds = 7;
    });
    auto* notification = new ProbeNotification(f.context.get());
    // Creation alone shows nothing; the notification becomes visible in the placing step.
    QVERIFY(shownNotifications().isEmpty());
    placeNotifications();
    // Handlers are kept per corner, so finding the widget in the bottom left stack shows that the
    // configured corner was used.
    const auto& handlers = NotificationManager::global()->impl()->stack(Qt::BottomLeftCorner)->handlers();
    QCOMPARE(handlers.size(), 1);
    QCOMPARE(handlers.first()->widget(), notification);
    QVERIFY(notification->isVisible());
    QVERIFY(!handlers.first()->isFading());
}

void tst_NotificationWidget::closesWhenTheMainWindowComesToTheForeground_data()
{
    QTest::addColumn<bool>("doNotShowIfActive");
    QTest::newRow("closes") << true;
    QTest::newRow("lives its lifetime") << false;
}

void tst_NotificationWidget::closesWhenTheMainWindowComesToTheForeground()
{
    QFETCH(bool, doNotShowIfActive);
    NotificationFixture f(QStringLiteral("notifyForeground"));
    // The setting is written before the facade makes the notification, so it already holds when
    // the main window comes forward.
    f.editEvents([&](EventsConfig* events) { events->m_newVisitor.m_doNotShowNotificationIfActive = doNotShowIfActive; });
    auto notifications = std::unique_ptr<CornerNotifications>(CornerNotifications::createImpl(f.context.get(), nullptr));
    f.addVisitor(41, QStringLiteral("10.0.0.1"));
    notifications->showNewVisitorNotification({ 41 });
    placeNotifications();
    QCOMPARE(shownNotifications().size(), 1);
    NotificationWidget* notification = shownNotifications().first();

    // Not while the window stays in the background.
    QTest::qWait(50);
    QVERIFY(!isFading(notification));
    f.mainWindow->show();
    // Sets the active window inside Qt, without depending on a window manager to grant the
    // request.
    QApplication::setActiveWindow(f.mainWindow.get());
    QVERIFY(f.mainWindow->isActiveWindow());
    if (doNotShowIfActive) {
        QTRY_VERIFY(isFading(notification));
    } else {
        // The watcher has told once and gone.
        QTRY_VERIFY(notification->findChildren<corner_notifications_impl::MainWindowForegroundStateWatcher*>().isEmpty());
        // The watcher has already reported by now, so this check cannot pass merely because it
        // came too early.
        QVERIFY(!isFading(notification));
    }
}

void tst_NotificationWidget::watcherEndsWithItsMainWindow()
{
    auto* window = new QMainWindow;
    // The watcher belongs to this object and not to the window, so deleting the window does not
    // delete it as a child; it has to end itself.
    QObject owner;
    auto* watcher = new corner_notifications_impl::MainWindowForegroundStateWatcher(window, &owner);
    QSignalSpy told(watcher, &corner_notifications_impl::MainWindowForegroundStateWatcher::mainWindowRaisedToForeground);
    QPointer<QObject> guard(watcher);
    delete window;
    // The pointer may clear only after the event loop has run. The signal count after it confirms
    // that a destroyed window is not taken for a raised one.
    QTRY_VERIFY(guard.isNull());
    QCOMPARE(told.count(), 0);
}

void tst_NotificationWidget::facadeTakesItsNotificationsAlong()
{
    NotificationFixture f(QStringLiteral("notifyFacade"));
    auto* notifications = CornerNotifications::createImpl(f.context.get(), nullptr);
    f.addVisitor(41, QStringLiteral("10.0.0.1"));
    notifications->showNewVisitorNotification({ 41 });
    notifications->showNewVisitorNotification({ 41, 42 });
    placeNotifications();
    QCOMPARE(shownNotifications().size(), 2);
    // One made in the same turn as the facade goes is never shown.
    notifications->showNewVisitorNotification({ 41 });
    // Deleted before the placing step, so the third notification is still waiting while the first
    // two are on screen; both cases must end with the facade.
    delete notifications;
    placeNotifications();
    // Runs the pending deleteLater() calls, so the search for children at the end does not find
    // widgets already due to go.
    widget_input::deliverDeferredDeletes();
    QTRY_COMPARE(NotificationManager::global()->impl()->notificationCount(), 0);
    QVERIFY(NotificationWidget::globalParentWidget()->findChildren<NotificationWidget*>().isEmpty());
}

void tst_NotificationWidget::aNinthNotificationIsNeverShown()
{
    NotificationFixture f(QStringLiteral("notifyNinth"));
    auto notifications = std::unique_ptr<CornerNotifications>(CornerNotifications::createImpl(f.context.get(), nullptr));
    // All nine are requested before any is placed, so the limit has to hold within a single
    // placing step and not just against notifications already shown.
    for (int i = 0; i < 9; ++i)
        notifications->showNewVisitorNotification({ 1, 2 });
    placeNotifications();
    QCOMPARE(NotificationManager::global()->impl()->notificationCount(), 8);
    // The surplus widget goes by deferred deletion. Without this step the search below could still
    // find nine.
    widget_input::deliverDeferredDeletes();
    const QList<NotificationWidget*> alive = NotificationWidget::globalParentWidget()->findChildren<NotificationWidget*>();
    QCOMPARE(alive.size(), 8);
    for (NotificationWidget* notification : alive)
        QVERIFY(notification->isVisible());
}

TALVORA_TEST_CLASS(tst_NotificationWidget)

#include "tst_notificationwidget.moc"
