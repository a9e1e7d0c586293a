/*
 * Tests the intro page on a fake network whose state and remaining time are set by hand; a single
 * test sends a real request, to a closed local port. Many tests build a PageFixture in a chosen
 * state, change the state and look up the current page's children by object name, so those names
 * must stay in step with the page classes. Others call the static HTML functions and check the
 * text they return. Expected texts are literal English, so a reworded Msg text has to be changed
 * here as well.
 */
#include "intro_page/src/impl/intropageimpl.h"
#include "intro_page/src/impl/msg.h"
#include "intro_page/src/impl/pages.h"
#include "intro_page/src/impl/resources.h"
#include "intro_page/src/impl/widgets.h"
#include "intro_page/tests/introfixture.h"

#include "model_core/model.h"
#include "model_core/operatorpool.h"
#include "model_entities/operator.h"
#include "qtaux_core_base/outsidetext.h"
#include "qtaux_gui/colorutil.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_network/loggednetworkaccessmanager.h"
#include "qtaux_network/networkutil.h"
#include "qtaux_widgets_base/mlabel.h"
#include "service_urls/serviceurls.h"
#include "test_support/htmlpayloads.h"
#include "test_support/imagecontrast.h"
#include "test_support/logcapture.h"
#include "test_support/loopbackpeer.h"
#include "test_support/openedlinks.h"
#include "test_support/resourcerequests.h"
#include "test_support/testrunner.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QLabel>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QPointer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextLayout>
#include <QTimer>

#include <memory>

using namespace intro_page_impl;
using intro_page_test::IntroFixture;

namespace {

// Adds the page under test to the profile, network and context of the base, which is fully built
// before this constructor's body runs.
struct PageFixture : IntroFixture
{
    explicit PageFixture(NetworkState::Value state, int remainingMillis = -1)
        : IntroFixture(QStringLiteral("IntroPageTest"))
    {
        // Set before the page exists, so the page finds this state when it is built and is not
        // told of a change.
        network->setStateSilently(state);
        network->remainingMillis = remainingMillis;
        page = new IntroPageImpl(context.get(), nullptr);
        page->resize(700, 600);
    }
    // This runs before the base destroys the context, to which the page's widgets hold plain
    // pointers.
    ~PageFixture() { delete page; }

    // The search starts at the current page and not at the whole intro page, so that a replaced
    // page still waiting for deletion cannot supply the button. It gives null on a page that has
    // none.
    LoginButton* loginButton() const { return page->currentPage()->findChild<LoginButton*>(QStringLiteral("loginButton")); }
    TextBrowser* browser() const { return page->currentPage()->findChild<TextBrowser*>(QStringLiteral("introTextBrowser")); }

    IntroPageImpl* page = nullptr;
};

} // namespace

// The page follows the connection: which page, what the login button says and
// where the links lead.
class tst_IntroPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pageFollowsTheState_data()
    {
        // The state travels as int, which QtTest can store without registering the enum, and is
        // cast back in the test.
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("page");
        QTest::newRow("steady offline") << int(NetworkState::SteadyOffline) << "steadyOfflinePage";
        QTest::newRow("failure") << int(NetworkState::TemporaryFailureOffline) << "temporaryFailureOfflinePage";
        QTest::newRow("choosing server") << int(NetworkState::GettingChatWebConfig) << "connectingPage";
        QTest::newRow("connecting") << int(NetworkState::Connecting) << "connectingPage";
        QTest::newRow("authenticating") << int(NetworkState::Authenticating) << "connectingPage";
        QTest::newRow("logged in") << int(NetworkState::LoggedIn) << "onlinePage";
        // Reconnecting keeps the online page, although it counts as a step of connecting
        // elsewhere: the login button then reads "Cancel Login".
        QTest::newRow("reconnecting") << int(NetworkState::Reconnecting) << "onlinePage";
    }
    void pageFollowsTheState()
    {
        QFETCH(int, state);
        QFETCH(QString, page);
        // Built at once in the state, and reached from another state.
        PageFixture f { NetworkState::Value(state) };
        QCOMPARE(f.page->currentPage()->objectName(), page);
        // The start must differ from the target, or setState would bring no change of page; that
        // is why steady offline is reached from logged in.
        PageFixture g(state == NetworkState::SteadyOffline ? NetworkState::LoggedIn : NetworkState::SteadyOffline);
        // The pointer turns null when the old page is destroyed, which the check below relies on.
        QPointer<QWidget> before = g.page->currentPage();
        g.network->setState(NetworkState::Value(state));
        QCOMPARE(g.page->currentPage()->objectName(), page);
        // The old page is expected to go by deferred deletion. No event loop runs here to deliver
        // it, so it is delivered by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!before);
        // One direct child means that replaced pages do not pile up under the intro page.
        QCOMPARE(g.page->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
    }

    // Away, the empty page says so beside its cup; back online, it is empty.
    void onlinePageSaysWhenAway()
    {
        PageFixture f(NetworkState::LoggedIn);
        // isVisible() is false for a child while its window is hidden, so the page has to be shown
        // for the checks below to mean anything.
        f.page->show();
        Model* model = f.context->model;
        model->onStartOperatorConsoleStateLoading(1, 100, QStringLiteral("Me"), QStringLiteral("up"), false);
        Operator me(1, 100, QString(), QStringLiteral("Me"), QStringLiteral("Me"), QString(), QString(), 0, OperatorPresenceStatus::Away);
        // The operator is added between the start and the end of loading, with the same 1 and 100
        // as the start call, before a presence is set for it.
        model->operatorPool->update(QList<Operator*> { &me });
        model->onEndOperatorConsoleStateLoading();
        auto* label = f.page->currentPage()->findChild<QLabel*>(QStringLiteral("awayLabel"));
        QVERIFY(label);
        model->setMyOperatorPresenceStatus(OperatorPresenceStatus::Away);
        // The wait runs the event loop until the label shows, so the test holds whether the
        // presence change is reported at once or later.
        QTRY_VERIFY(label->isVisible());
        QCOMPARE(label->text(), Msg::you_are_away());
        model->setMyOperatorPresenceStatus(OperatorPresenceStatus::Online);
        QTRY_VERIFY(!label->isVisible());
    }

    void connectingStepsKeepOnePage()
    {
        PageFixture f(NetworkState::GettingChatWebConfig);
        QWidget* page = f.page->currentPage();
        // The label and the picture are looked up once and used after both state changes. That
        // works only because the connecting states share one page, which the comparison of the
        // page below confirms.
        auto* label = page->findChild<MLabel*>(QStringLiteral("networkStateLabel"));
        auto* indicator = page->findChild<NetworkStateIndicatorWidget*>(QStringLiteral("networkStateIndicator"));
        QCOMPARE(label->text(), QStringLiteral("Choosing server..."));
        f.network->setState(NetworkState::Connecting);
        QCOMPARE(label->text(), QStringLiteral("Connecting..."));
        // Addresses are compared: the widget must hand out the shared icon itself, not a copy.
        QCOMPARE(indicator->icon(), &Resources::global().connecting);
        f.network->setState(NetworkState::Authenticating);
        QCOMPARE(f.page->currentPage(), page);
        QCOMPARE(label->text(), QStringLiteral("Authenticating..."));
        QCOMPARE(indicator->icon(), &Resources::global().authenticating);
    }

    void connectingStatusReadsOnThePage_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    // The step of the sign-in is live status, not a disabled control: its
    // words read at 4.5:1 on the page.
    void connectingStatusReadsOnThePage()
    {
        QFETCH(bool, dark);
        IntroFixture f(QStringLiteral("IntroPageTest"));
        // The label is built without the intro page, so that a palette of the test's choice can be
        // put on a plain host widget.
        f.network->setStateSilently(NetworkState::Authenticating);
        QWidget host;
        MPalette palette;
        if (dark)
            palette.setDarkColors(QColor(0x80, 0x80, 0x80));
        // This must precede the label, whose constructor already takes its text colour from
        // MPalette::instance.
        palette.setInstanceOn(&host);
        auto* label = new NetworkStateLabel(f.network, &host);
        // No layout manages the label, so it needs a size before it is drawn.
        label->resize(label->sizeHint());
        const QColor window = palette.qpalette().color(QPalette::Window);
        QImage image(label->size(), QImage::Format_ARGB32);
        image.fill(window);
        // Only children are drawn, not the window background, so the words lie on exactly the
        // colour the image was filled with.
        label->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        // The strongest contrast counts, because the smoothed edges of letters are mixtures with
        // the background and would read lower.
        const double best = test_support::strongestContrast(image, window, ColorUtil::contrastRatio);
        QVERIFY2(best >= 4.5, qPrintable(QString::number(best)));
    }

    void paletteChangeBuildsThePageAgain()
    {
        PageFixture f(NetworkState::SteadyOffline);
        QWidget* before = f.page->currentPage();
        // The signal is emitted directly, without a real change of colours. The new page must be
        // in place on return, as no event loop runs before the check.
        Q_EMIT MPalette::instance(f.page)->changed();
        // The old pointer is compared but not followed, since its page is on the way out.
        QVERIFY(f.page->currentPage() != before);
        QCOMPARE(f.page->currentPage()->objectName(), QStringLiteral("steadyOfflinePage"));
    }

    void loginButtonNamesWhatItDoes_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("remainingMillis");
        QTest::addColumn<QString>("text");
        QTest::newRow("steady offline") << int(NetworkState::SteadyOffline) << -1 << "Login";
        // Seconds are cut, not rounded: 59500 / 1000 gives 59, where rounding would give 60.
        QTest::newRow("failure, 59.5 s left") << int(NetworkState::TemporaryFailureOffline) << 59500 << "Login 59";
        // The value -1 stands for no running time-out and must not appear as a negative count.
        QTest::newRow("failure, no time-out") << int(NetworkState::TemporaryFailureOffline) << -1 << "Login 0";
        QTest::newRow("choosing server") << int(NetworkState::GettingChatWebConfig) << -1 << "Cancel Login";
        QTest::newRow("connecting") << int(NetworkState::Connecting) << -1 << "Cancel Login";
        QTest::newRow("authenticating") << int(NetworkState::Authenticating) << -1 << "Cancel Login";
        QTest::newRow("logged in") << int(NetworkState::LoggedIn) << -1 << "Logout";
        QTest::newRow("reconnecting") << int(NetworkState::Reconnecting) << -1 << "Cancel Login";
    }
    void loginButtonNamesWhatItDoes()
    {
        QFETCH(int, state);
        QFETCH(int, remainingMillis);
        QFETCH(QString, text);
        PageFixture f(NetworkState::SteadyOffline, remainingMillis);
        // The button is a child of the intro page and not of the current page, so it survives the
        // change of page that setState causes. The page's own button would go with its page.
        auto* button = new LoginButton(f.context.get(), f.page);
        // In the steady offline row this is no change, so that row checks the text set by the
        // constructor.
        f.network->setState(NetworkState::Value(state));
        QCOMPARE(button->text(), text);
        // One comparison covers both directions: a timer in the failure state and none in the
        // others.
        QCOMPARE(button->refreshTimer() != nullptr, state == NetworkState::TemporaryFailureOffline);
        QCOMPARE(button->action(), f.actions->loginLogoutAction());
    }

    void countdownFallsAndStopsOnLeavingTheFailure()
    {
        PageFixture f(NetworkState::TemporaryFailureOffline, 59500);
        LoginButton* button = f.loginButton();
        QCOMPARE(button->text(), QStringLiteral("Login 59"));
        QVERIFY(button->refreshTimer());
        QCOMPARE(button->refreshTimer()->interval(), LoginButton::RefreshIntervalMillis);
        // The interval drops from 1000 to 5 ms so that the test need not wait a whole second.
        button->refreshTimer()->setInterval(5);
        // Changing the remaining time sends no event, so the new text can only come from the
        // timer; 58400 ms reads as 58.
        f.network->remainingMillis = 58400;
        QTRY_COMPARE(button->text(), QStringLiteral("Login 58"));

        // A fresh button outside the current page is needed, because leaving the failure state
        // replaces the page together with its button. It starts with a timer, as the network is
        // still in the failure state.
        button = new LoginButton(f.context.get(), f.page);
        f.network->setState(NetworkState::Connecting);
        QVERIFY(!button->refreshTimer());
        // Counting the children shows that the timer was really deleted and not just dropped from
        // the member.
        QCOMPARE(button->findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly).size(), 0);
    }

    void heroTurnsLightInDarkMode()
    {
        const QByteArray light = SteadyOfflinePage::heroSvg(false);
        const QByteArray dark = SteadyOfflinePage::heroSvg(true);
        // Without this check a picture that lacks the grey would let the next two pass: nothing to
        // find, and 0 equal to 0.
        QVERIFY(light.contains("#202020"));
        QVERIFY(!dark.contains("#202020"));
        // Equal counts show that each grey was replaced. This holds as long as the light picture
        // has no #f0f0f0 of its own.
        QCOMPARE(dark.count("#f0f0f0"), light.count("#202020"));
    }

    void appStoreWelcomeHasNoSignUpLink()
    {
        const QString web = SteadyOfflinePage::createHtmlBody(false);
        const QString store = SteadyOfflinePage::createHtmlBody(true);
        // The expected address is put together in the same way as in createHtmlBody, so the test
        // does not depend on which site is configured.
        QUrl signUp = ServiceUrls::webSiteUrl();
        signUp.setPath(signUp.path() + QStringLiteral("/signup"));
        // The whole anchor is matched, quotes included. The plain toString() equals the page's
        // escaped address while the address has nothing to encode or escape.
        QVERIFY(web.contains(QStringLiteral("<a href='") + signUp.toString() + QStringLiteral("'>signup for a free 10-day trial</a>")));
        QVERIFY(!store.contains(signUp.toString()));
        QVERIFY(store.contains(QStringLiteral("welcome to signup for a free 10-day trial and")));
        QCOMPARE(store.count(QStringLiteral("<li>")), 3);
        // The two links are the site and the sign-up page; the store variant keeps just the site.
        QCOMPARE(web.count(QStringLiteral("<a ")), 2);
        QCOMPARE(store.count(QStringLiteral("<a ")), 1);
    }

    void problemPageShowsErrorsLiterally_data()
    {
        QTest::addColumn<QString>("error");
        QTest::newRow("less-than") << QStringLiteral("a < b");
        // The text holds a bare ampersand and a ready-made entity. The reader must see both as
        // written, so a missing escape and a doubled one would each fail.
        QTest::newRow("ampersand") << QStringLiteral("Tom & Jerry &amp;");
        for (const auto& [name, payload] : html_payloads::all())
            QTest::newRow(name) << payload;
    }
    void problemPageShowsErrorsLiterally()
    {
        QFETCH(QString, error);
        NetworkAccessErrorList errors;
        // An ordinary failure comes first, so the one under test is the last in the list.
        errors.append(NetworkAccessError(QStringLiteral("chat.test"), QNetworkReply::ConnectionRefusedError, 0, QString(), 1000));
        // A server's name and the network library's words come from outside.
        errors.append(NetworkAccessError(error, QNetworkReply::UnknownNetworkError, 0, error, 2000));
        const QDateTime now(QDate(2026, 3, 5), QTime(14, 7, 9));
        const QString body = TemporaryFailureOfflinePage::createHtmlBody(errors, now);
        // The fixed date and time above make the start of the page predictable; the list must
        // follow the time directly.
        QVERIFY(body.startsWith(QStringLiteral("<h3>Cannot connect to the Talvora Chat Server</h3><code>") + now.toString(Qt::TextDate)
            + QStringLiteral("</code><ul><li>")));
        // This is the expected plain text, with isolation marks and without HTML escapes, because
        // it is compared with what the browser shows. An unknown error with status 0 matches
        // neither a case nor a status, so the library's own words appear.
        const QString shown = errors.last().timeText() + QStringLiteral(" - Request to ") + OutsideText::isolated(error)
            + QStringLiteral(" failed: the connection failed (") + OutsideText::isolated(error) + QStringLiteral(").");

        // What a reader sees is the text itself, and the only links are the page's own.
        PageFixture f(NetworkState::TemporaryFailureOffline);
        TextBrowser* browser = f.browser();
        // Created before the body is set, so that loads started by parsing are recorded too.
        ResourceRequests requests;
        browser->setHtmlBody(body);
        // Drawing the browser forces layout and painting, which is when pictures named in the text
        // would be asked for.
        browser->grab();
        QVERIFY2(browser->toPlainText().contains(shown), qPrintable(browser->toPlainText()));
        // Three links belong to the page's advice; a fourth would have come from the error text.
        // Literal text is written escaped by toHtml(), so a visible "<a href" is not counted.
        QCOMPARE(browser->toHtml().count(QStringLiteral("<a href")), 3);
        // The page asks for nothing its text names.
        QCOMPARE(requests.all(), QStringList());
    }

    void problemPageSaysWhatFailed_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<int>("httpStatus");
        QTest::addColumn<QString>("reason");

        QTest::newRow("refused") << int(QNetworkReply::ConnectionRefusedError) << 0 << "the server refused the connection";
        QTest::newRow("closed") << int(QNetworkReply::RemoteHostClosedError) << 0 << "the server closed the connection";
        QTest::newRow("unknown host") << int(QNetworkReply::HostNotFoundError) << 0 << "the server's address was not found";
        QTest::newRow("time-out") << int(QNetworkReply::TimeoutError) << 0 << "the server did not answer in time";
        QTest::newRow("cancelled") << int(QNetworkReply::OperationCanceledError) << 0 << "the request was cancelled";
        QTest::newRow("TLS") << int(QNetworkReply::SslHandshakeFailedError) << 0 << "no secure connection could be made";
        QTest::newRow("proxy refused") << int(QNetworkReply::ProxyConnectionRefusedError) << 0 << "the proxy server could not be reached";
        // This row has both a known error code and a status, and shows that the code wins: the
        // reason does not mention 407.
        QTest::newRow("proxy login") << int(QNetworkReply::ProxyAuthenticationRequiredError) << 407
                                     << "the proxy server asks for a valid login";
        QTest::newRow("no network") << int(QNetworkReply::TemporaryNetworkFailureError) << 0 << "the network is not available";
        // The codes of this row and the next have no text of their own, so the status supplies the
        // reason.
        QTest::newRow("HTTP 503") << int(QNetworkReply::ServiceUnavailableError) << 503 << "the server answered with error 503";
        QTest::newRow("HTTP 404") << int(QNetworkReply::ContentNotFoundError) << 404 << "the server answered with error 404";
        // With neither a known code nor a status, the library's text appears between the isolation
        // marks U+2068 and U+2069.
        QTest::newRow("other") << int(QNetworkReply::UnknownNetworkError) << 0 << "the connection failed (\u2068Network unreachable\u2069)";
    }
    void problemPageSaysWhatFailed()
    {
        QFETCH(int, error);
        QFETCH(int, httpStatus);
        QFETCH(QString, reason);
        NetworkAccessErrorList errors;
        errors.append(NetworkAccessError(QStringLiteral("chat.example.com:8443"), QNetworkReply::NetworkError(error), httpStatus,
            QStringLiteral("Network unreachable"), 2000));
        // This entry is made from a log text alone and names no server.
        errors.append(NetworkAccessError(
            QStringLiteral("reply=QNetworkReply[request=QNetworkRequest[id=212, url=https://chat.example.com:8443/]]"), 2000));
        const QString body = TemporaryFailureOfflinePage::createHtmlBody(errors, QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9)));
        // The list must close straight after the first item, which shows that the second entry was
        // left out.
        QVERIFY2(body.contains(QStringLiteral("<ul><li>") + errors.first().timeText()
                     + QStringLiteral(" - Request to \u2068chat.example.com:8443\u2069 failed: ") + reason + QStringLiteral(".</li></ul>")),
            qPrintable(body));
    }

    // A real failure reads as the server and the reason, without the request
    // and reply objects the log keeps.
    void problemPageNamesTheServerNotTheRequest()
    {
        LoggedNetworkAccessManager manager;
        // A proxy set on the test machine could answer in place of the closed port and change the
        // error.
        manager.setProxy(QNetworkProxy::NoProxy);
        // Nothing listens on this port, so the connection is refused at once and no outside server
        // is needed.
        const quint16 port = LoopbackPeer::closedPort();
        // The query carries a word that is looked for later, to show that the request's address
        // stays off the page.
        QNetworkRequest request(QUrl(QStringLiteral("http://127.0.0.1:%1/probe?frame=secret").arg(port)));
        NetworkUtil::setNetworkRequestId(&request);
        // Capturing starts before the request is sent, so that none of its log lines is missed.
        LogCapture log;
        // The caller owns the reply that get() returns.
        std::unique_ptr<QNetworkReply> reply(manager.get(request));
        // The reply finishes only once the event loop runs, so a spy connected here is in time.
        QSignalSpy finished(reply.get(), &QNetworkReply::finished);
        QVERIFY(finished.wait(test_time::scaled(5000)));
        QCOMPARE(reply->error(), QNetworkReply::ConnectionRefusedError);

        const QString body = TemporaryFailureOfflinePage::createHtmlBody(manager.lastErrors(), QDateTime::currentDateTime());
        QVERIFY2(body.contains(
                     QStringLiteral(" - Request to \u2068127.0.0.1:%1\u2069 failed: the server refused the connection.</li>").arg(port)),
            qPrintable(body));
        // One item for the failure and six for the advice.
        QCOMPARE(body.count(QStringLiteral("<li>")), 7);
        // The page must name neither Qt's classes and error codes nor the query of the request.
        for (const QString& internal : { "QNetworkReply", "QNetworkRequest", "RemoteHostClosedError", "ConnectionRefusedError", "secret" })
            QVERIFY2(!body.contains(internal), qPrintable(internal));
        // The log still has the whole of it.
        QVERIFY(log.anyLineContains(QStringLiteral("reply=QNetworkReply[request=QNetworkRequest[id=")));
    }

    void problemPageWithoutErrorsHasNoEmptyList()
    {
        const QDateTime now(QDate(2026, 3, 5), QTime(14, 7, 9));
        const QString body = TemporaryFailureOfflinePage::createHtmlBody(NetworkAccessErrorList(), now);
        // The paragraph must follow the time directly, with no list of failures between them.
        QVERIFY(body.contains(QStringLiteral("</code><p>To resolve the connection problem, try the following:</p><ul><li>Make sure")));
        QCOMPARE(body.count(QStringLiteral("<ul>")), 1);
        // Just the six items of advice are left when nothing has failed.
        QCOMPARE(body.count(QStringLiteral("<li>")), 6);
        const QString address = ServiceUrls::browserConsoleUrl().toString();
        const int link = body.indexOf(QStringLiteral("<a href='") + address + QStringLiteral("'>"));
        QVERIFY(link >= 0);
        // What the link shows is the address, with no break allowed inside it.
        const int textStart = body.indexOf(QLatin1Char('>'), link) + 1;
        // The word joiners U+2060, which forbid a break, are taken out before the comparison; the
        // link's target is compared with the plain address above.
        QCOMPARE(body.mid(textStart, body.indexOf(QStringLiteral("</a>"), textStart) - textStart).remove(QChar(0x2060)), address);
    }

    // In a narrow page the browser console's address moves to a line of its
    // own instead of breaking after "https://".
    void problemPageKeepsTheConsoleAddressOnOneLine()
    {
        PageFixture f(NetworkState::TemporaryFailureOffline);
        // Narrow enough for the paragraph with the address to wrap.
        f.page->resize(360, 600);
        f.page->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.page));
        TextBrowser* browser = f.browser();
        const QString address = ServiceUrls::browserConsoleUrl().toString();
        bool seen = false;
        for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                // A fragment is a run of text in one format, so the link's target picks out the
                // fragment that shows the address.
                if (fragment.charFormat().anchorHref() != address)
                    continue;
                seen = true;
                const QTextLayout* layout = block.layout();
                // A fragment counts positions from the start of the document, a layout from the
                // start of its block. A fragment at 120 in a block that begins at 100 starts at
                // 20, and with a length of 30 it ends at 49.
                const int start = fragment.position() - block.position();
                const int end = start + fragment.length() - 1;
                // With a single line the next check would hold whatever the address does.
                QVERIFY(layout->lineCount() > 1);
                QCOMPARE(layout->lineForTextPosition(start).lineNumber(), layout->lineForTextPosition(end).lineNumber());
            }
        }
        // If no link matched, the loops would end without having checked anything.
        QVERIFY(seen);
    }

    // The thin scroll bar lies over the browser's text: in a narrow welcome
    // page, where it shows, no line runs under it.
    void narrowWelcomeTextEndsBeforeTheScrollBar()
    {
        PageFixture f(NetworkState::SteadyOffline);
        // Small enough for the text to need scrolling, so that the bar appears.
        f.page->resize(320, 360);
        f.page->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.page));
        TextBrowser* browser = f.browser();
        QScrollBar* bar = browser->verticalScrollBar();
        QVERIFY(bar->isVisible());
        // The bar's left edge is turned into viewport coordinates, so that it can be compared with
        // the ends of the lines.
        const int barLeft = bar->mapTo(browser, QPoint(0, 0)).x() - browser->viewport()->x();
        QTextDocument* document = browser->document();
        qreal rightmost = 0;
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            const QRectF box = document->documentLayout()->blockBoundingRect(block);
            const QTextLayout* layout = block.layout();
            // The natural width ends with the last letter, whereas the width of the line would
            // reach to the margin even when the text is short.
            for (int i = 0; i < layout->lineCount(); ++i)
                rightmost = qMax(rightmost, box.left() + layout->lineAt(i).x() + layout->lineAt(i).naturalTextWidth());
        }
        // Guards the next check: with very short lines it would pass without any margin for the
        // bar.
        QVERIFY2(rightmost > barLeft / 2, "the text fills the page's width");
        QVERIFY2(rightmost <= barLeft, qPrintable(QStringLiteral("line ends at %1, bar starts at %2").arg(rightmost).arg(barLeft)));
    }

    void linksRunCommandsOrOpenOutside_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<int>("logins");
        QTest::addColumn<int>("updateChecks");
        QTest::addColumn<QString>("optionsPage");
        QTest::addColumn<bool>("opened");
        QTest::newRow("login") << "http://cmd/login" << 1 << 0 << "" << false;
        QTest::newRow("live update") << "http://cmd/live-update" << 0 << 1 << "" << false;
        QTest::newRow("proxy settings") << "http://cmd/check-proxy-settings" << 0 << 0 << "options_dialog_impl::NetworkProxyOptionsPage"
                                        << false;
        QTest::newRow("other command") << "http://cmd/other" << 0 << 0 << "" << true;
        QTest::newRow("https") << "https://www.talvora.com/signup" << 0 << 0 << "" << true;
        QTest::newRow("mailto") << "mailto:help@talvora.com" << 0 << 0 << "" << true;
        // This scheme and the two after it must be dropped by the link opener: no command runs and
        // nothing is opened.
        QTest::newRow("javascript") << "javascript:alert(1)" << 0 << 0 << "" << false;
        QTest::newRow("file") << "file:///etc/passwd" << 0 << 0 << "" << false;
        QTest::newRow("data") << "data:text/html,<b>x</b>" << 0 << 0 << "" << false;
    }
    void linksRunCommandsOrOpenOutside()
    {
        QFETCH(QString, link);
        QFETCH(int, logins);
        QFETCH(int, updateChecks);
        QFETCH(QString, optionsPage);
        QFETCH(bool, opened);
        // Created before the click, so that the links opened by it are recorded here.
        OpenedLinks links;
        PageFixture f(NetworkState::TemporaryFailureOffline);
        // The spies watch the actions' own signals, so a command counts only when its action
        // really fires.
        QSignalSpy loginSpy(f.actions->loginLogoutAction(), &QAction::triggered);
        QSignalSpy updateSpy(f.actions->checkForNewVersionAction(), &QAction::triggered);
        QSignalSpy optionsSpy(f.profile, &Profile::showOptionsWidgetRequested);
        // Emitting the signal stands in for a click, so the link need not occur in the page's
        // text.
        Q_EMIT f.browser()->anchorClicked(QUrl(link));
        QCOMPARE(loginSpy.size(), logins);
        QCOMPARE(updateSpy.size(), updateChecks);
        QCOMPARE(optionsSpy.size(), optionsPage.isEmpty() ? 0 : 1);
        // The signal's second argument names the options page to open.
        if (!optionsPage.isEmpty())
            QCOMPARE(optionsSpy.first().at(1).toString(), optionsPage);
        // The whole list is compared, so a link opened twice fails as much as one that is missing.
        QCOMPARE(links.m_urls, opened ? QList<QUrl> { QUrl(link) } : QList<QUrl>());
    }
};

// The generated .moc file is included below because the class with Q_OBJECT is declared in this
// source file and not in a header.
TALVORA_TEST_CLASS(tst_IntroPage)
#include "tst_intropage.moc"
