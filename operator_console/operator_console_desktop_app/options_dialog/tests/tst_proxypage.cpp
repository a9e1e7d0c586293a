/*
 * Tests the proxy page: the text that describes the system proxy, the fields for a custom server,
 * the port input and the return to defaults. A test first puts its state in place with
 * setSystemProxies() or storeProxy(), then opens the page through the fixture, acts on the
 * controls and compares them with the record in Config::global(). The state has to be there before
 * the page opens, because the page shows what it finds then. The environment and the global record
 * are shared by the whole run, so a test sets up the part it relies on rather than trusting what
 * an earlier one left.
 */
#include "optionsdialogfixture.h"

#include "config/networkproxyconfig.h"
#include "options_dialog/impl/networkproxyoptionspage.h"
#include "options_dialog/impl/systemnetworkproxysettingswatcher.h"
#include "options_dialog/impl/viewoptionspage.h"
#include "options_gui_kit/restoredefaultslabel.h"
#include "qtaux_widgets_base/mcheckbox.h"
#include "qtaux_widgets_base/mlabel.h"
#include "qtaux_widgets_middle/mgroupbox.h"
#include "test_support/testrunner.h"
#include "test_support/widgetinput.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>

using namespace options_dialog_test;
using options_dialog_impl::NetworkProxyOptionsPage;

namespace {

const QString PageName = QStringLiteral("options_dialog_impl::NetworkProxyOptionsPage");

/// The system proxy as the environment gives it to the proxy library.
void setSystemProxies(const QByteArray& http, const QByteArray& https)
{
    // Removes the other proxy variables, so that settings of the machine running the test cannot
    // change the result. This comes before the two lower-case names are set: where variable names
    // ignore case, as on Windows, removing HTTP_PROXY afterwards would take http_proxy away again.
    for (const char* name : { "no_proxy", "NO_PROXY", "all_proxy", "ALL_PROXY", "HTTP_PROXY", "HTTPS_PROXY" })
        qunsetenv(name);
    // Empty means no proxy for this scheme, and the variable is removed rather than set to an
    // empty text.
    if (http.isEmpty())
        qunsetenv("http_proxy");
    else
        qputenv("http_proxy", http);
    if (https.isEmpty())
        qunsetenv("https_proxy");
    else
        qputenv("https_proxy", https);
}

// Overwrites the global proxy record as a whole. The user name and password are fixed, and the
// tests that read the password back expect this very text.
void storeProxy(NetworkProxySettingsSource::Value source, const QString& address, int port)
{
    NetworkProxyConfig config;
    config.m_accessType = source;
    config.m_proxyServerAddress = address;
    config.m_proxyServerPort = port;
    config.m_proxyUserName = QStringLiteral("proxyuser");
    config.m_proxyUserPasswd = QStringLiteral("proxypass");
    config.saveTo(Config::global());
}

} // namespace

class tst_ProxyPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Delivers the deletes left over from the test before, so that its widgets are gone when the
    // next one starts.
    void init() { widget_input::deliverDeferredDeletes(); }
    // The variables belong to the process and would otherwise stay set after the last test.
    void cleanupTestCase() { setSystemProxies(QByteArray(), QByteArray()); }
    void fieldsShowTheirValuesWhole();
    void systemProxyText_data();
    void systemProxyText();
    void systemProxyIsFollowedOnlyWhileShown();
    void customFieldsKeepTheirValuesAndWaitForApply();
    void portAcceptsOnlyPortNumbers_data();
    void portAcceptsOnlyPortNumbers();
    void defaultsWaitForApply();
    void showingThePasswordMarksNothing();
};

void tst_ProxyPage::systemProxyText_data()
{
    QTest::addColumn<QByteArray>("http");
    QTest::addColumn<QByteArray>("https");
    QTest::addColumn<QString>("label");
    QTest::newRow("same") << QByteArray("http://proxy.test:3128") << QByteArray("http://proxy.test:3128")
                          << QStringLiteral("Use system proxy settings - proxy.test:3128 - same for HTTP and HTTPS");
    QTest::newRow("none") << QByteArray() << QByteArray() << QStringLiteral("Use system proxy settings - No Proxy");
    QTest::newRow("two") << QByteArray("http://plain.test:8080") << QByteArray("http://secure.test:8443")
                         << QStringLiteral("Use system proxy settings - HTTP: plain.test:8080, HTTPS: secure.test:8443");
    QTest::newRow("https only") << QByteArray() << QByteArray("http://secure.test:8443")
                                << QStringLiteral("Use system proxy settings - HTTP: No Proxy, HTTPS: secure.test:8443");
}

void tst_ProxyPage::systemProxyText()
{
    QFETCH(QByteArray, http);
    QFETCH(QByteArray, https);
    QFETCH(QString, label);
    // Set before the page opens, so the label is right from the start and needs no polling.
    setSystemProxies(http, https);
    OptionsWidgetFixture fixture;
    // The first page type is the one shown after opening. The second gives the widget another page
    // to switch to.
    fixture.openWith<NetworkProxyOptionsPage, options_dialog_impl::ViewOptionsPage>();
    QCOMPARE(fixture.child<MLabel>("systemProxyLabel")->text(), label);
}

void tst_ProxyPage::systemProxyIsFollowedOnlyWhileShown()
{
    setSystemProxies(QByteArray(), QByteArray());
    OptionsWidgetFixture fixture;
    fixture.openWith<NetworkProxyOptionsPage, options_dialog_impl::ViewOptionsPage>();
    auto* watcher = fixture.page<NetworkProxyOptionsPage>()->watcher();
    QVERIFY(watcher->isActive());
    // A short interval lets the change show up long before QTRY_COMPARE gives up.
    watcher->setPollInterval(20);
    setSystemProxies("http://proxy.test:3128", "http://proxy.test:3128");
    // The page learns of the change by polling, which needs a running event loop. QTRY_COMPARE
    // runs one while it waits; a plain QCOMPARE would still see "No Proxy".
    QTRY_COMPARE(fixture.child<MLabel>("systemProxyLabel")->text(),
        QStringLiteral("Use system proxy settings - proxy.test:3128 - same for HTTP and HTTPS"));
    // A change of the system is no edit of the page.
    QVERIFY(fixture.widget->impl()->optionsPagesWithUnsavedChanges().isEmpty());

    // Leaving the page must stop the polling, and coming back must start it again.
    fixture.widget->setCurrentOptionsPage(QStringLiteral("options_dialog_impl::ViewOptionsPage"));
    QVERIFY(!watcher->isActive());
    fixture.widget->setCurrentOptionsPage(PageName);
    QVERIFY(watcher->isActive());
}

void tst_ProxyPage::customFieldsKeepTheirValuesAndWaitForApply()
{
    storeProxy(NetworkProxySettingsSource::CustomProxyServer, QStringLiteral("gate.test"), 8080);
    OptionsWidgetFixture fixture;
    fixture.openWith<NetworkProxyOptionsPage, options_dialog_impl::ViewOptionsPage>();
    auto* group = fixture.child<MGroupBox>("customProxyGroup");
    QVERIFY(group->isEnabled());
    // The blanks at both ends are part of the title.
    QCOMPARE(group->titleWidget()->label()->text(), QStringLiteral(" Custom Proxy Server Settings "));
    QCOMPARE(fixture.child<QLineEdit>("proxyPort")->text(), QStringLiteral("8080"));
    QCOMPARE(fixture.child<QLineEdit>("proxyPassword")->text(), QStringLiteral("proxypass"));

    // Choosing the direct connection disables the custom fields but neither empties them nor
    // stores the choice.
    widget_input::click(fixture.child<MCheckBox>("directConnection"));
    QVERIFY(!group->isEnabled());
    QCOMPARE(NetworkProxyConfig::getFrom(Config::global()).m_accessType,
        NetworkProxySettingsSource(NetworkProxySettingsSource::CustomProxyServer));
    // The window title starts with an asterisk and a blank while edits wait for Apply.
    QVERIFY(fixture.widget->windowTitle().startsWith(QStringLiteral("* ")));

    fixture.clickButton("applyButton");
    const NetworkProxyConfig& stored = NetworkProxyConfig::getFrom(Config::global());
    QCOMPARE(stored.m_accessType, NetworkProxySettingsSource(NetworkProxySettingsSource::DirectConnection));
    // The disabled fields are saved with their old values, so the user finds the server again when
    // switching back to it.
    QCOMPARE(stored.m_proxyServerAddress, QStringLiteral("gate.test"));
    QCOMPARE(stored.m_proxyServerPort, 8080);
    QCOMPARE(stored.m_proxyUserPasswd, QStringLiteral("proxypass"));
}

void tst_ProxyPage::portAcceptsOnlyPortNumbers_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("stored");
    QTest::newRow("port") << QStringLiteral("3128") << QStringLiteral("3128") << 3128;
    QTest::newRow("highest") << QStringLiteral("65535") << QStringLiteral("65535") << 65535;
    // The digits arrive one at a time: 7, 70, 700 and 7000 are accepted, but the last 0 would make
    // 70000, above 65535, and is refused. The field keeps 7000.
    QTest::newRow("too large") << QStringLiteral("70000") << QStringLiteral("7000") << 7000;
    // Letters are dropped while the digits around them are kept, so 8o8o leaves 88.
    QTest::newRow("letters") << QStringLiteral("8o8o") << QStringLiteral("88") << 88;
    // An empty field is allowed and is stored as port 0.
    QTest::newRow("nothing") << QString() << QString() << 0;
}

void tst_ProxyPage::portAcceptsOnlyPortNumbers()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, stored);
    // No row expects port 1, so a row cannot pass merely because Apply stored nothing.
    storeProxy(NetworkProxySettingsSource::CustomProxyServer, QStringLiteral("gate.test"), 1);
    OptionsWidgetFixture fixture;
    fixture.openWith<NetworkProxyOptionsPage, options_dialog_impl::ViewOptionsPage>();
    auto* port = fixture.child<QLineEdit>("proxyPort");
    port->clear();
    // Real key presses are needed, since QLineEdit does not check a text given to setText()
    // against its validator.
    QTest::keyClicks(port, typed);
    QCOMPARE(port->text(), shown);
    fixture.clickButton("applyButton");
    QCOMPARE(NetworkProxyConfig::getFrom(Config::global()).m_proxyServerPort, stored);
}

// The fields are as wide as their texts need inside the frame and padding:
// a port that loses a digit reads as another port.
void tst_ProxyPage::fieldsShowTheirValuesWhole()
{
    // A long host name and a port of five digits, the longest there is, put the field widths to
    // the test.
    storeProxy(NetworkProxySettingsSource::CustomProxyServer, QStringLiteral("proxy.northwind.example"), 65535);
    OptionsWidgetFixture fixture;
    fixture.openWith<NetworkProxyOptionsPage, options_dialog_impl::ViewOptionsPage>();
    for (const char* name : { "proxyAddress", "proxyPort" }) {
        auto* edit = fixture.child<QLineEdit>(name);
        // Rebuilds the style's view of the field to learn how much room it leaves for text. The
        // line width must be set before the contents rectangle is asked for, because styles take
        // the frame off by it.
        QStyleOptionFrame option;
        option.initFrom(edit);
        option.rect = edit->rect();
        option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
        // Four pixels less than the contents rectangle count as room: with 50 pixels of contents,
        // a text 47 pixels wide already fails against 46.
        const int room = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit).width() - 4;
        const int text = edit->fontMetrics().horizontalAdvance(edit->text());
        // The message names the text, its width and the room, so a failure on another style or
        // font can be understood from the log.
        QVERIFY2(text <= room, qPrintable(QStringLiteral("%1: %2 in %3").arg(edit->text()).arg(text).arg(room)));
    }
}

void tst_ProxyPage::defaultsWaitForApply()
{
    storeProxy(NetworkProxySettingsSource::CustomProxyServer, QStringLiteral("gate.test"), 8080);
    OptionsWidgetFixture fixture;
    fixture.openWith<NetworkProxyOptionsPage, options_dialog_impl::ViewOptionsPage>();
    // Restoring the defaults changes only the controls; the stored record follows with Apply.
    widget_input::click(fixture.page<NetworkProxyOptionsPage>()->restoreDefaultsLabel());
    QVERIFY(fixture.child<MCheckBox>("systemProxy")->isChecked());
    QCOMPARE(fixture.child<QLineEdit>("proxyAddress")->text(), QString());
    // The default port is shown as 0, while a field emptied by hand stays empty. Both are stored
    // as 0.
    QCOMPARE(fixture.child<QLineEdit>("proxyPort")->text(), QStringLiteral("0"));
    QCOMPARE(fixture.child<QLineEdit>("proxyUserName")->text(), QString());
    // The old server is still stored, which proves that the click alone wrote nothing.
    QCOMPARE(NetworkProxyConfig::getFrom(Config::global()).m_proxyServerAddress, QStringLiteral("gate.test"));
    fixture.clickButton("applyButton");
    const NetworkProxyConfig& stored = NetworkProxyConfig::getFrom(Config::global());
    QCOMPARE(stored.m_accessType, NetworkProxySettingsSource(NetworkProxySettingsSource::SystemSettings));
    QCOMPARE(stored.m_proxyServerAddress, QString());
    QCOMPARE(stored.m_proxyServerPort, 0);
}

void tst_ProxyPage::showingThePasswordMarksNothing()
{
    storeProxy(NetworkProxySettingsSource::CustomProxyServer, QStringLiteral("gate.test"), 8080);
    OptionsWidgetFixture fixture;
    fixture.openWith<NetworkProxyOptionsPage, options_dialog_impl::ViewOptionsPage>();
    auto* password = fixture.child<QLineEdit>("proxyPassword");
    QCOMPARE(password->echoMode(), QLineEdit::Password);
    // The check box changes only how the password is displayed. It is no setting, so it must
    // neither mark the page nor call for Apply.
    widget_input::click(fixture.child<MCheckBox>("showProxyPassword"));
    QCOMPARE(password->echoMode(), QLineEdit::Normal);
    QVERIFY(fixture.widget->impl()->optionsPagesWithUnsavedChanges().isEmpty());
}

TALVORA_TEST_CLASS(tst_ProxyPage)

#include "tst_proxypage.moc"
