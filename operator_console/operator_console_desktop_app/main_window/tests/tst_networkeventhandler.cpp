/*
 * Sends network events and state changes into a main window and checks the answer: a reset model,
 * a logout, a login dialog or an error box. Each test builds its own fixture under its own profile
 * name, emits from the fixture's network object and then looks for widgets by object name below
 * the window. The tests on error texts also pass markup and links through the boxes and record
 * which addresses get requested or opened. Boxes are destroyed late, so tests that close one
 * deliver the deferred deletes before they count dialogs.
 */
#include "mainwindowfixture.h"

#include "live_update/liveupdate.h"
#include "main_window/src/impl/loginerrormessageboxes.h"
#include "network_core/networkevent.h"
#include "qtaux_core_base/outsidetext.h"
#include "qtaux_gui/dpiinfo.h"
#include "test_support/htmlpayloads.h"
#include "test_support/logcapture.h"
#include "test_support/openedlinks.h"
#include "test_support/resourcerequests.h"
#include "test_support/richtextanchors.h"
#include "test_support/testrunner.h"
#include "test_support/widgetinput.h"

#include <QPointer>
#include <QTest>
#include <QTextBrowser>

using main_window_impl::NoSuchAccountMessageBox;
using main_window_test::MainWindowFixture;

class tst_NetworkEventHandler : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void offlineStatesClearTheModel_data();
    void offlineStatesClearTheModel();
    void criticalUpdateLogsOutOfEveryOtherState();
    void invalidLoginInfoOpensTheLoginDialog();
    void otherEventsChangeNothing();
    void loginErrorKeepsMarkupButOpensOnlyWebLinks_data();
    void loginErrorKeepsMarkupButOpensOnlyWebLinks();
    void noSuchAccountShowsOutsideTextLiterally_data();
    void noSuchAccountShowsOutsideTextLiterally();
    void closingABoxSignsInAgain_data();
    void closingABoxSignsInAgain();
    void aSecondErrorRaisesTheOpenBox();
    void eachProfileHasItsOwnBox();

private:
    // Searches the whole tree below the window, hidden widgets included. A closed box is still
    // counted until its deferred delete has run.
    static QList<QWidget*> boxes(const MainWindowFixture& f, const QString& name) { return f.window->findChildren<QWidget*>(name); }
    static int loginDialogs(const MainWindowFixture& f) { return int(boxes(f, QStringLiteral("OperatorLoginDialog")).size()); }
    // Gives null for a box without a text browser. Callers use the result at once, so pass only a
    // box that has one.
    static QTextBrowser* browserOf(QWidget* box) { return box->findChild<QTextBrowser*>(); }
    /// Clicks every link the box shows.
    static void clickEveryLink(QWidget* box)
    {
        // Emits the browser's signal directly, so the box's own link handling runs without mouse
        // positions or scrolling. The links are taken from the document as the browser parsed it,
        // not from the raw message.
        QTextBrowser* browser = browserOf(box);
        for (const QString& href : richTextAnchors(browser->toHtml()))
            Q_EMIT browser->anchorClicked(QUrl(href));
    }
};

void tst_NetworkEventHandler::offlineStatesClearTheModel_data()
{
    QTest::addColumn<int>("state");
    QTest::newRow("steady offline") << int(NetworkState::SteadyOffline);
    QTest::newRow("temporary failure") << int(NetworkState::TemporaryFailureOffline);
}

void tst_NetworkEventHandler::offlineStatesClearTheModel()
{
    QFETCH(int, state);
    MainWindowFixture f(QStringLiteral("handler-offline"));
    // Away and Team differ from the values expected at the end. Without these steps the checks
    // could pass on a fresh fixture that was never reset.
    f.network->setState(NetworkState::LoggedIn);
    f.model->myOperatorPresenceStatus = OperatorPresenceStatus::Away;
    f.viewContext->setCurrentView(CurrentViewIndex::Team);
    f.network->setState(NetworkState::Value(state));
    QCOMPARE(f.model->myOperatorPresenceStatus, OperatorPresenceStatus(OperatorPresenceStatus::Offline));
    QCOMPARE(f.viewContext->currentView, CurrentViewIndex(CurrentViewIndex::Chats));
}

void tst_NetworkEventHandler::criticalUpdateLogsOutOfEveryOtherState()
{
    MainWindowFixture f(QStringLiteral("handler-critical"));
    // The flag belongs to a global instance that outlives this fixture, so it is switched back off
    // after the loop.
    LiveUpdate::globalInstance()->setCriticalUpdateDetectedForTesting(true);
    int expected = 0;
    for (auto state : { NetworkState::GettingChatWebConfig, NetworkState::Connecting, NetworkState::Authenticating, NetworkState::LoggedIn,
             NetworkState::Reconnecting, NetworkState::SteadyOffline, NetworkState::TemporaryFailureOffline }) {
        f.network->setState(state);
        // The count runs on through the loop: a state that is not offline must add exactly one
        // logout, while an offline one must leave the number as it was.
        if (!NetworkState(state).isOffline())
            ++expected;
        QCOMPARE(f.network->logoutCount, expected);
    }
    LiveUpdate::globalInstance()->setCriticalUpdateDetectedForTesting(false);
    // Connecting is entered again, this time with the flag off. The unchanged count shows that the
    // flag, not the state, caused the logouts.
    f.network->setState(NetworkState::Connecting);
    QCOMPARE(f.network->logoutCount, expected);
}

void tst_NetworkEventHandler::invalidLoginInfoOpensTheLoginDialog()
{
    MainWindowFixture f(QStringLiteral("handler-invalid"));
    Q_EMIT f.network->networkEvent(InvalidLoginInfoNetworkEvent());
    QCOMPARE(loginDialogs(f), 1);
}

void tst_NetworkEventHandler::otherEventsChangeNothing()
{
    MainWindowFixture f(QStringLiteral("handler-other"));
    // Going offline switches to Chats, so starting from Team makes an unwanted reset visible.
    f.viewContext->setCurrentView(CurrentViewIndex::Team);
    Q_EMIT f.network->networkEvent(FailToConnectNetworkEvent());
    Q_EMIT f.network->networkEvent(ChannelStateChangedNetworkEvent());
    f.network->requireAuthentication();
    QCOMPARE(f.viewContext->currentView, CurrentViewIndex(CurrentViewIndex::Team));
    QCOMPARE(loginDialogs(f), 0);
    QVERIFY(boxes(f, QStringLiteral("OperatorLoginErrorMessageBox")).isEmpty());
}

void tst_NetworkEventHandler::loginErrorKeepsMarkupButOpensOnlyWebLinks_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QList<QUrl>>("opened");

    // The payloads are expected to open nothing, except those containing a mailto: link, for which
    // one address with only its subject is expected.
    for (const auto& [name, payload] : html_payloads::all()) {
        // A mail link opens, without the file it names.
        const bool mail = payload.contains(QLatin1String("mailto:"));
        QTest::newRow(name) << payload << (mail ? QList<QUrl> { QUrl(QStringLiteral("mailto:a@b.test?subject=s")) } : QList<QUrl>());
    }
    // The target sits inside a quoted attribute, so it is escaped first. A raw quote in it would
    // end the href early, and the row would test a different address than the one listed.
    for (const auto& [name, target] : html_payloads::linkTargets())
        QTest::newRow(name) << QStringLiteral("<a href=\"%1\">x</a>").arg(target.toHtmlEscaped()) << QList<QUrl>();
    // The lists are compared in order, so the web address has to come before the mail address, as
    // in the message.
    QTest::newRow("web and mail links") << "Wrong password. <a href=\"https://x.test/help\">Help</a> <a href=\"mailto:s@x.test\">Mail</a>"
                                        << QList<QUrl> { QUrl(QStringLiteral("https://x.test/help")),
                                               QUrl(QStringLiteral("mailto:s@x.test")) };
    QTest::newRow("mail link with an attachment") << "<a href=\"mailto:s@x.test?attach=/etc/passwd&amp;subject=Login\">Mail</a>"
                                                  << QList<QUrl> { QUrl(QStringLiteral("mailto:s@x.test?subject=Login")) };
}

void tst_NetworkEventHandler::loginErrorKeepsMarkupButOpensOnlyWebLinks()
{
    QFETCH(QString, message);
    QFETCH(QList<QUrl>, opened);

    MainWindowFixture f(QStringLiteral("handler-loginerror"));
    f.window->resize(800, 600);
    // Set up before the event, so that requests made while the box is being built are recorded
    // too.
    ResourceRequests requests;
    Q_EMIT f.network->networkEvent(OperatorLoginErrorNetworkEvent(message));
    const QList<QWidget*> shown = boxes(f, QStringLiteral("OperatorLoginErrorMessageBox"));
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first()->windowTitle(), QStringLiteral("Operator Login Error"));
    // Nothing the text names is loaded: no local file, no FIFO, nothing relative or remote.
    f.window->show();
    // Rendering into a pixmap forces layout and painting, the point at which a document would ask
    // for its images. Checking the requests before this step could miss them.
    f.window->grab();
    QCOMPARE(requests.all(), QStringList());
    QVERIFY(!browserOf(shown.first())->toHtml().contains(QStringLiteral("<img")));

    // Starts recording just before the clicks, so the list below holds what the links opened and
    // nothing earlier.
    OpenedLinks links;
    LogCapture log;
    clickEveryLink(shown.first());
    // Compares the whole list, so an extra, missing or reordered address fails as well.
    QCOMPARE(links.m_urls, opened);
    // The box stays inside its window whatever the text.
    QVERIFY(shown.first()->window() == f.window.data());
}

void tst_NetworkEventHandler::noSuchAccountShowsOutsideTextLiterally_data()
{
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("url");
    // Holds the links expected in the box: the address itself when it may be clicked, or an empty
    // list when it has to appear as plain text.
    QTest::addColumn<QStringList>("anchors");

    QTest::newRow("plain") << "acme"
                           << "https://x.test/info" << QStringList { QStringLiteral("https://x.test/info") };
    // Inserted unescaped, this name would close an attribute and its tag and then start an image.
    // The address is an ordinary one, so its link must survive.
    QTest::newRow("markup in the name") << "a\"><img src=x>"
                                        << "https://x.test/info" << QStringList { QStringLiteral("https://x.test/info") };
    // The quote in this address would end the href and add a second attribute. The whole address
    // is expected as text, with no link made from its first part.
    QTest::newRow("attribute break-out in the address") << "acme"
                                                        << "https://x.test/\" onmouseover=\"y" << QStringList();
    QTest::newRow("script address") << "acme"
                                    << "javascript:x" << QStringList();
    QTest::newRow("file address") << "acme"
                                  << "file:///etc/passwd" << QStringList();
}

void tst_NetworkEventHandler::noSuchAccountShowsOutsideTextLiterally()
{
    QFETCH(QString, account);
    QFETCH(QString, url);
    QFETCH(QStringList, anchors);

    MainWindowFixture f(QStringLiteral("handler-nosuchaccount"));
    f.window->resize(800, 600);
    Q_EMIT f.network->networkEvent(ServerUnavailableErrorNetworkEvent(account, QStringLiteral("explanation"), url));
    const QList<QWidget*> shown = boxes(f, QStringLiteral("NoSuchAccountMessageBox"));
    QCOMPARE(shown.size(), 1);
    QWidget* box = shown.first();
    // The constant is in device-independent units and is converted for this box, so the check
    // holds at other screen scales.
    QCOMPARE(box->width(), DpiInfo(box).dipToLogicalX(NoSuchAccountMessageBox::WidthDip));
    QCOMPARE(box->windowTitle(), QStringLiteral("No such account: \"%1\"").arg(OutsideText::isolated(account)));

    QTextDocument* document = browserOf(box)->document();
    const QString text = document->toPlainText();
    // The account must appear twice, character for character. Had the name been parsed as HTML,
    // its <img src=x> part would be gone from the plain text and the count would fall short.
    QCOMPARE(text.count(account), 2);
    QVERIFY(text.contains(QStringLiteral("Talvora account %1 not found.").arg(OutsideText::isolated(account))));
    QCOMPARE(richTextAnchors(browserOf(box)->toHtml()), anchors);
    // An address that gets no link must still be readable in full.
    if (anchors.isEmpty())
        QVERIFY(text.contains(url));
    QVERIFY(!browserOf(box)->toHtml().contains(QStringLiteral("<img")));
}

void tst_NetworkEventHandler::closingABoxSignsInAgain_data()
{
    // Selects which of the two boxes is opened. They differ in when the login dialog follows, as
    // the row names say.
    QTest::addColumn<bool>("noSuchAccount");
    QTest::newRow("login error: at once") << false;
    QTest::newRow("no such account: a turn later") << true;
}

void tst_NetworkEventHandler::closingABoxSignsInAgain()
{
    QFETCH(bool, noSuchAccount);

    MainWindowFixture f(QStringLiteral("handler-close"));
    if (noSuchAccount)
        Q_EMIT f.network->networkEvent(ServerUnavailableErrorNetworkEvent(QStringLiteral("acme"), QString(), QString()));
    else
        Q_EMIT f.network->networkEvent(OperatorLoginErrorNetworkEvent(QStringLiteral("Wrong password")));
    // The guarded pointer becomes null when the box is destroyed, which is how the test sees that
    // closing also deletes it.
    QPointer<QWidget> box = f.window->findChild<QWidget*>(noSuchAccount ? "NoSuchAccountMessageBox" : "OperatorLoginErrorMessageBox");
    QVERIFY(box);
    box->close();
    // A deferred delete normally waits for the event loop, which has not run here, so it is
    // delivered by hand.
    widget_input::deliverDeferredDeletes();
    QVERIFY(box.isNull());
    // Taken before the event loop turns: the login error box has already opened its dialog, giving
    // 1, while the other box still gives 0.
    QCOMPARE(loginDialogs(f), noSuchAccount ? 0 : 1);
    // Runs the event loop while it waits, which lets the postponed dialog open. For the login
    // error the number is already 1 and must not have grown.
    QTRY_COMPARE(loginDialogs(f), 1);
}

void tst_NetworkEventHandler::aSecondErrorRaisesTheOpenBox()
{
    MainWindowFixture f(QStringLiteral("handler-second"));
    // Two different kinds of error are used on purpose. The second must not open a box of its own
    // kind while the first kind is still open.
    Q_EMIT f.network->networkEvent(ServerUnavailableErrorNetworkEvent(QStringLiteral("acme"), QString(), QString()));
    Q_EMIT f.network->networkEvent(OperatorLoginErrorNetworkEvent(QStringLiteral("Wrong password")));
    QCOMPARE(boxes(f, QStringLiteral("NoSuchAccountMessageBox")).size(), 1);
    QVERIFY(boxes(f, QStringLiteral("OperatorLoginErrorMessageBox")).isEmpty());
}

void tst_NetworkEventHandler::eachProfileHasItsOwnBox()
{
    // Both windows live at the same time under different profile names, so state shared between
    // them would show up here.
    MainWindowFixture first(QStringLiteral("handler-first"));
    MainWindowFixture second(QStringLiteral("handler-second-profile"));
    Q_EMIT first.network->networkEvent(OperatorLoginErrorNetworkEvent(QStringLiteral("first")));
    Q_EMIT second.network->networkEvent(OperatorLoginErrorNetworkEvent(QStringLiteral("second")));
    // The boxes have the same object name in both windows; only the window searched tells them
    // apart.
    QList<QWidget*> firstBoxes = boxes(first, QStringLiteral("OperatorLoginErrorMessageBox"));
    QList<QWidget*> secondBoxes = boxes(second, QStringLiteral("OperatorLoginErrorMessageBox"));
    QCOMPARE(firstBoxes.size(), 1);
    QCOMPARE(secondBoxes.size(), 1);
    // The second box must carry its own message, which rules out a single box reused for both
    // profiles.
    QCOMPARE(browserOf(secondBoxes.first())->toPlainText(), QStringLiteral("second"));

    secondBoxes.first()->close();
    widget_input::deliverDeferredDeletes();
    // Closing one profile's box starts a login in that window alone. The first window gets its
    // dialog only after its own box is closed.
    QCOMPARE(loginDialogs(second), 1);
    QCOMPARE(loginDialogs(first), 0);
    firstBoxes.first()->close();
    widget_input::deliverDeferredDeletes();
    QCOMPARE(loginDialogs(first), 1);
}

TALVORA_TEST_CLASS(tst_NetworkEventHandler)

#include "tst_networkeventhandler.moc"
