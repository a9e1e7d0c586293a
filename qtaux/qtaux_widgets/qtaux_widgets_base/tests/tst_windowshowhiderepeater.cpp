/*
 * Checks that slave windows follow their master when it is hidden and shown, in the order of their
 * last activation, and that dock icon clicks reach MacDockPanel. For the repeater, init() builds a
 * fresh master and fetches its repeater, window() makes the slaves, and cleanup() destroys them
 * all. A CallRecorder filters the events of these windows into one list, from which the order
 * across windows can be read. The dock tests put a fake platform in place for the whole class.
 */
#include "qtaux_widgets_base/windowshowhiderepeater.h"

#include "dock/tests/fakedockplatform.h"
#include "qtaux_widgets_base/macdockpanel.h"
#include "test_support/logcapture.h"
#include "test_support/testrunner.h"

#include <QApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <memory>

namespace {

/// Records, per window, the show, raise and activation events in one shared list.
class CallRecorder : public QObject
{
public:
    // The object name becomes the prefix of the recorded entries, so it has to be unique among the
    // watched windows.
    void watch(QWidget* window, const QString& name)
    {
        window->setObjectName(name);
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QString name = watched->objectName();
        switch (event->type()) {
        case QEvent::Show:
            calls.append(name + QStringLiteral(".show"));
            break;
        // Qt sends this event from raise(), but also from lower(), so the entry means a raise only
        // as long as nothing lowers a watched window.
        case QEvent::ZOrderChange:
            calls.append(name + QStringLiteral(".raise"));
            break;
        case QEvent::WindowActivate:
            calls.append(name + QStringLiteral(".activate"));
            break;
        default:
            break;
        }
        // Returning false lets the event go on to the window; the recorder only listens.
        return false;
    }

    // Entries such as "A.show" in order of arrival. A test clears the list when only later events
    // matter.
    QStringList calls;
};

} // namespace

class tst_WindowShowHideRepeater : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void oneRepeaterPerMaster();
    void hidingTheMasterHidesSlavesMinimisingDoesNot();
    void showingTheMasterShowsSlavesInActivationOrder();
    void aDestroyedSlaveIsNotShownAgain();
    void aSlaveAddedTwiceIsRefused();

private:
    QWidget* window(const QString& name);

    std::unique_ptr<QWidget> m_master;
    // These windows have no parent, so this list owns them. A test that deletes one itself must
    // take it out first.
    QList<QWidget*> m_slaves;
    // A child of the master that lives exactly as long as it does; init() fetches a new one for
    // each test.
    WindowShowHideRepeater* m_repeater = nullptr;
    CallRecorder m_recorder;
};

QWidget* tst_WindowShowHideRepeater::window(const QString& name)
{
    auto* window = new QWidget;
    window->resize(120, 80);
    // Watched before show(), so the first show is recorded as well.
    m_recorder.watch(window, name);
    window->show();
    m_slaves.append(window);
    return window;
}

void tst_WindowShowHideRepeater::init()
{
    m_master = std::make_unique<QWidget>();
    m_master->resize(300, 200);
    m_recorder.watch(m_master.get(), QStringLiteral("M"));
    m_master->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_master.get()));
    m_repeater = WindowShowHideRepeater::instance(m_master.get());
}

void tst_WindowShowHideRepeater::cleanup()
{
    // The slaves go while the master and its repeater still exist; resetting the master then
    // deletes the repeater with it.
    qDeleteAll(m_slaves);
    m_slaves.clear();
    m_master.reset();
    // Cleared last, because destroying the windows can still send events to the recorder.
    m_recorder.calls.clear();
}

void tst_WindowShowHideRepeater::oneRepeaterPerMaster()
{
    QCOMPARE(WindowShowHideRepeater::instance(m_master.get()), m_repeater);
    QCOMPARE(m_repeater->parent(), m_master.get());
    // The list starts with the master itself, before any slave is added.
    QCOMPARE(m_repeater->windows(), QList<QWidget*> { m_master.get() });
    QWidget other;
    QVERIFY(WindowShowHideRepeater::instance(&other) != m_repeater);
}

void tst_WindowShowHideRepeater::hidingTheMasterHidesSlavesMinimisingDoesNot()
{
    QWidget* a = window(QStringLiteral("A"));
    QWidget* b = window(QStringLiteral("B"));
    m_repeater->addSlaveWindow(a);
    m_repeater->addSlaveWindow(b);

    // A window manager reports minimising with a spontaneous hide.
    m_master->setWindowState(Qt::WindowMinimized);
    QHideEvent minimised;
    // The event is sent by hand, so no window manager is needed. The minimised state is set first
    // because it has to be in place when the event arrives.
    QCoreApplication::sendEvent(m_master.get(), &minimised);
    QVERIFY(a->isVisible());
    QVERIFY(b->isVisible());

    m_master->setWindowState(Qt::WindowNoState);
    // With the state back to normal the same kind of event is a real hide, and the slaves must be
    // gone without a turn of the event loop.
    m_master->hide();
    QVERIFY(!a->isVisible());
    QVERIFY(!b->isVisible());

    m_master->show();
    // The slaves come back on the next turn of the event loop, not at once.
    QVERIFY(!a->isVisible());
    QTRY_VERIFY(a->isVisible() && b->isVisible());
}

void tst_WindowShowHideRepeater::showingTheMasterShowsSlavesInActivationOrder()
{
    QWidget* a = window(QStringLiteral("A"));
    QWidget* b = window(QStringLiteral("B"));
    m_repeater->addSlaveWindow(a);
    m_repeater->addSlaveWindow(b);
    QCOMPARE(m_repeater->windows(), (QList<QWidget*> { m_master.get(), a, b }));

    // Activation moves a slave to the end of the list: from M, a, b, activating b changes nothing
    // and activating a then gives M, b, a. The master stays in front.
    QApplication::setActiveWindow(b);
    QApplication::setActiveWindow(a);
    QCOMPARE(m_repeater->windows(), (QList<QWidget*> { m_master.get(), b, a }));

    m_master->hide();
    // Cleared after the hide, so the list holds only what showing the master again causes.
    m_recorder.calls.clear();
    m_master->show();
    // The activation of A is the last step of the repeated show, so waiting for it covers the
    // earlier ones.
    QTRY_COMPARE(QApplication::activeWindow(), a);
    QVERIFY(b->isVisible());
    // Shown and raised in list order, the window active last ends on top and active.
    const QStringList calls = m_recorder.calls;
    const auto at = [&](const QString& call) { return calls.indexOf(call); };
    // indexOf() gives -1 for a missing entry, which would pass the comparison alone, so B.show
    // must first be found.
    QVERIFY2(at(QStringLiteral("B.show")) >= 0 && at(QStringLiteral("B.show")) < at(QStringLiteral("A.show")), qPrintable(calls.join(' ')));
    QVERIFY2(at(QStringLiteral("B.raise")) < at(QStringLiteral("A.raise")), qPrintable(calls.join(' ')));
    QCOMPARE(calls.filter(QStringLiteral(".activate")).last(), QStringLiteral("A.activate"));
    // Activations caused by the repeated show do not reorder the list.
    QCOMPARE(m_repeater->windows(), (QList<QWidget*> { m_master.get(), b, a }));
}

void tst_WindowShowHideRepeater::aDestroyedSlaveIsNotShownAgain()
{
    QWidget* a = window(QStringLiteral("A"));
    QWidget* b = window(QStringLiteral("B"));
    m_repeater->addSlaveWindow(a);
    m_repeater->addSlaveWindow(b);
    m_master->hide();
    // Taken out of the list before the delete, or cleanup() would delete it a second time.
    m_slaves.removeAll(a);
    delete a;
    QCOMPARE(m_repeater->windows(), (QList<QWidget*> { m_master.get(), b }));
    m_master->show();
    // B coming back shows that the repeated show gets through the list after A is gone.
    QTRY_VERIFY(b->isVisible());
}

void tst_WindowShowHideRepeater::aSlaveAddedTwiceIsRefused()
{
    QWidget* a = window(QStringLiteral("A"));
    LogCapture log;
    m_repeater->addSlaveWindow(a);
    m_repeater->addSlaveWindow(a);
    // Two calls give one message: the first add is accepted, the second is logged and leaves the
    // list unchanged.
    QCOMPARE(log.texts(QtCriticalMsg), QStringList { QStringLiteral("This slaveWindow already added") });
    QCOMPARE(m_repeater->windows(), (QList<QWidget*> { m_master.get(), a }));
}

class tst_MacDockPanel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void dockClicksAreReported_data();
    void dockClicksAreReported();

private:
    FakeDockPlatform m_dock;
};

void tst_MacDockPanel::initTestCase()
{
    DockPlatform::setInstance(&m_dock);
}

void tst_MacDockPanel::cleanupTestCase()
{
    // The fake is a member and dies with the test object, so it is withdrawn before that.
    DockPlatform::setInstance(nullptr);
}

void tst_MacDockPanel::dockClicksAreReported_data()
{
    QTest::addColumn<bool>("hasVisibleWindows");
    QTest::newRow("windows visible") << true;
    QTest::newRow("no window visible") << false;
}

void tst_MacDockPanel::dockClicksAreReported()
{
    QFETCH(bool, hasVisibleWindows);
    // The spy has to be connected before the click, since the signal is expected during the call
    // and no event loop runs before the count is checked.
    QSignalSpy clicked(MacDockPanel::global(), &MacDockPanel::dockIconClicked);
    m_dock.clickDockIcon(hasVisibleWindows);
    QCOMPARE(clicked.size(), 1);
    QCOMPARE(clicked.at(0).at(0).toBool(), hasVisibleWindows);
    QCOMPARE(MacDockPanel::global(), MacDockPanel::global());
}

TALVORA_TEST_CLASS(tst_WindowShowHideRepeater)
TALVORA_TEST_CLASS(tst_MacDockPanel)

#include "tst_windowshowhiderepeater.moc"
