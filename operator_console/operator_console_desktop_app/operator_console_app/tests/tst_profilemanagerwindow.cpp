/*
 * Checks the window that Application builds around a ProfileManager: it takes its colours from the
 * console window already open, and Escape closes it. Both tests need the registry, the needs
 * object and the manager alive for as long as the window, so these are declared before it.
 */
#include "registryfixture.h"

#include "operator_console_app/src/impl/application.h"
#include "operator_console_app/src/impl/profilemanagerneedsimpl.h"
#include "palette_settings/paletteconfig.h"
#include "profile_manager/profilemanager.h"
#include "qtaux_gui/mpalette.h"
#include "test_support/testrunner.h"

#include <QPointer>
#include <QTest>

using namespace operator_console_app_test;
using operator_console_app_impl::Application;
using operator_console_app_impl::ProfileManagerNeedsImpl;

// The profile manager's own window: the colours of the console beside it and
// a way out by keyboard.
class tst_ProfileManagerWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void takesTheColoursOfTheConsoleWindow_data();
    void takesTheColoursOfTheConsoleWindow();
    void escapeClosesIt();
};

void tst_ProfileManagerWindow::takesTheColoursOfTheConsoleWindow_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("dark") << true;
    QTest::newRow("light") << false;
}

void tst_ProfileManagerWindow::takesTheColoursOfTheConsoleWindow()
{
    QFETCH(bool, dark);
    RegistryFixture f;
    Profile* profile = RegistryFixture::profile(QStringLiteral("managerColours"));
    PaletteConfig palette = PaletteConfig::getFrom(profile);
    // With the system mode on, the desktop's setting could decide instead of the row's value.
    palette.m_useSystemMode = false;
    palette.m_isDarkMode = dark;
    // Saved before the console window is created, so that it comes up in these colours.
    palette.saveTo(profile);
    MainWindow* console = f.registry.getOrCreateMainWindow(profile);
    console->show();
    QVERIFY(QTest::qWaitForWindowExposed(console));

    ProfileManagerNeedsImpl needs(&f.registry, nullptr);
    ProfileManager manager(&needs, nullptr);
    QPointer<QWidget> window = Application::createProfileManagerWindow(&manager);
    QCOMPARE(MPalette::instance(window)->isDark(), dark);
    // Compares the colour actually set on the window with the console's, beyond the dark flag
    // alone.
    QCOMPARE(window->palette().color(QPalette::Window), MPalette::instance(console)->qpalette().color(QPalette::Window));
    // Nothing closes the window in this test, so it is deleted here, ahead of the manager it was
    // built on.
    delete window;
}

void tst_ProfileManagerWindow::escapeClosesIt()
{
    RegistryFixture f;
    ProfileManagerNeedsImpl needs(&f.registry, nullptr);
    ProfileManager manager(&needs, nullptr);
    QPointer<QWidget> window = Application::createProfileManagerWindow(&manager);
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    // Sent to the child that has the focus, if any, so that the key has to work from there and not
    // just on the window itself.
    QTest::keyClick(window->focusWidget() != nullptr ? window->focusWidget() : window.data(), Qt::Key_Escape);
    // Closing must also destroy the window, perhaps only in a later turn of the event loop; the
    // QPointer turns null then.
    QTRY_VERIFY(window.isNull());
}

TALVORA_TEST_CLASS(tst_ProfileManagerWindow)
#include "tst_profilemanagerwindow.moc"
