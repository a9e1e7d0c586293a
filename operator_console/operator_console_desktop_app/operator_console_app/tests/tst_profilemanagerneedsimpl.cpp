/*
 * Checks what the profile manager gets from the console through ProfileManagerNeedsImpl: the line
 * of text about a profile, the opening of its window, clicks and the description. Each test puts
 * the object on a fresh registry and looks at the result in the registry, the profile or the
 * returned text.
 */
#include "registryfixture.h"

#include "config/loginconfig.h"
#include "operator_console_app/src/impl/msg.h"
#include "operator_console_app/src/impl/profilemanagerneedsimpl.h"
#include "test_support/testrunner.h"

#include <QCursor>
#include <QSignalSpy>
#include <QTest>

using namespace operator_console_app_test;
using operator_console_app_impl::ProfileManagerNeedsImpl;

class tst_ProfileManagerNeedsImpl : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void infoText_data();
    void infoText();
    void showMainWindowOpensOnlyWhenThereIsNone();
    void clickOverNoWindowDoesNothing();
    void description();
};

void tst_ProfileManagerNeedsImpl::infoText_data()
{
    QTest::addColumn<QString>("company");
    QTest::addColumn<QString>("operatorLogin");
    QTest::addColumn<QString>("expected");
    QTest::newRow("both") << "acme" << "op" << "acme - op";
    QTest::newRow("account only, the blank stays") << "acme" << "" << "acme - ";
    QTest::newRow("operator only") << "" << "op" << " - op";
    // With both names empty the separator goes too; with one of them it stays, as the rows above
    // show.
    QTest::newRow("neither") << "" << "" << "";
}

void tst_ProfileManagerNeedsImpl::infoText()
{
    QFETCH(QString, company);
    QFETCH(QString, operatorLogin);
    QFETCH(QString, expected);
    RegistryFixture f;
    ProfileManagerNeedsImpl needs(&f.registry, nullptr);
    Profile* profile = RegistryFixture::profile(QStringLiteral("needsInfo"));
    LoginConfig login = LoginConfig::getFrom(profile);
    login.setCompanyLogin(company);
    login.setOperatorLogin(operatorLogin);
    login.saveTo(profile);
    QCOMPARE(needs.infoText(profile), expected);
}

// The first call creates the window and activates the profile; the second finds the window hidden
// and only shows it again.
void tst_ProfileManagerNeedsImpl::showMainWindowOpensOnlyWhenThereIsNone()
{
    RegistryFixture f;
    ProfileManagerNeedsImpl needs(&f.registry, nullptr);
    Profile* profile = RegistryFixture::profile(QStringLiteral("needsShow"));
    // Switched off first, so that the active flag seen below can only come from the call.
    profile->setActive(false);
    QSignalSpy created(&f.registry, &operator_console_app_impl::MainWindowRegistry::mainWindowCreated);
    needs.showMainWindow(profile);
    QCOMPARE(created.count(), 1);
    MainWindow* window = f.registry.findMainWindowByProfile(profile);
    QVERIFY(window != nullptr && window->isVisible());
    QVERIFY(profile->isActive());
    window->hide();
    needs.showMainWindow(profile);
    // Still 1: hiding left the window in the registry, and no second one was made.
    QCOMPARE(created.count(), 1);
    QVERIFY(window->isVisible());
}

void tst_ProfileManagerNeedsImpl::clickOverNoWindowDoesNothing()
{
    RegistryFixture f;
    ProfileManagerNeedsImpl needs(&f.registry, nullptr);
    // A point over which this test has opened no window.
    QCursor::setPos(QPoint(5, 5));
    needs.clicked(nullptr);
    // Lets anything the click has queued run while the registry still exists. The test passes if
    // this goes through without a crash.
    QCoreApplication::processEvents();
}

void tst_ProfileManagerNeedsImpl::description()
{
    RegistryFixture f;
    ProfileManagerNeedsImpl needs(&f.registry, nullptr);
    QCOMPARE(needs.createProfileDescription(), operator_console_app_impl::Msg::profileManagerFAQ());
    QVERIFY(!needs.createProfileDescription().endsWith(QLatin1Char('.')));
}

TALVORA_TEST_CLASS(tst_ProfileManagerNeedsImpl)

#include "tst_profilemanagerneedsimpl.moc"
