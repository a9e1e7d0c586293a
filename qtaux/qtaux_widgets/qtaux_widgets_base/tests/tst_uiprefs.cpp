/*
 * Checks UiPrefs, which keeps typed values and window geometry in QSettings under a profile and a
 * sub-group, and WidgetUiPrefsKeeper, which restores a window on its first show and saves it
 * afterwards. Values can be read back at once, while the file on disk is written after a delay, so
 * the tests either read through a settings object or poll the file's text. init() empties the
 * store before each test. Expected positions are relative to the primary screen's available area.
 */
#include "qtaux_widgets_base/uiprefs.h"

#include "application_config_core/applicationconfig.h"
#include "credential_store/memorycredentialstore.h"
#include "qtaux_gui/dpiinfo.h"
#include "test_support/logcapture.h"
#include "test_support/testrunner.h"

#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

namespace {

// Short, so the tests need not wait half a second for each save.
constexpr int TestSaveDelayMillis = 100;

// The store's file as it is on disk. (Opening the store with a settings
// object would write what is pending first.)
QByteArray fileText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Its hints are public fields, so a test can set the size a window falls back to when no default
// is given.
class HintedWindow : public QWidget
{
public:
    QSize hint { 500, 400 };
    QSize minimumHint { 10, 10 };
    QSize sizeHint() const override { return hint; }
    QSize minimumSizeHint() const override { return minimumHint; }
};

// Need not start at (0, 0), for example with a panel at the top or left, so expected positions add
// its left() and top().
QRect available()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

} // namespace

class tst_UiPrefs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void keyPaths_data();
    void keyPaths();
    void typedValuesAndDefaults();
    void profileDeletionTakesItsPrefs();
    void writesReachTheFileAfterABurst();
    void aDeletedProfileStaysOutOfTheFile();
    void nonWindowsAreRefused();
    void storedGeometryIsFitted_data();
    void storedGeometryIsFitted();
    void firstShowCentresTheClampedDefault_data();
    void firstShowCentresTheClampedDefault();
    void aWindowOpenedFromAnotherOpensBesideIt();
    void movesAreSavedOnceAfterTheLast();
    void maximisedKeepsTheNormalGeometry();
    void secondShowRestoresNothing();
};

void tst_UiPrefs::init()
{
    // QSettings() names the same store in every test, so values left by the last test would
    // otherwise be restored in the next one.
    QSettings().clear();
    UiPrefs::setStoreSyncDelayMillis(TestSaveDelayMillis);
}

void tst_UiPrefs::keyPaths_data()
{
    QTest::addColumn<QString>("profile");
    QTest::addColumn<QString>("subGroup");
    QTest::addColumn<QString>("path");

    QTest::newRow("application-wide") << ""
                                      << "X"
                                      << "common/UiPrefs/X/k";
    QTest::newRow("per profile") << "p"
                                 << "X"
                                 << "profile/p/UiPrefs/X/k";
    QTest::newRow("no sub-group") << "p"
                                  << ""
                                  << "profile/p/UiPrefs/k";
}

// Comparing the complete key list also shows that a write leaves no other key behind.
void tst_UiPrefs::keyPaths()
{
    QFETCH(QString, profile);
    QFETCH(QString, subGroup);
    QFETCH(QString, path);

    UiPrefs prefs(profile, subGroup);
    prefs.setInt32(QStringLiteral("k"), 7);
    QCOMPARE(prefs.keyPath(QStringLiteral("k")), path);
    QCOMPARE(QSettings().allKeys(), QStringList { path });
    QCOMPARE(QSettings().value(path).toInt(), 7);
}

void tst_UiPrefs::typedValuesAndDefaults()
{
    UiPrefs prefs(QStringLiteral("p"), QStringLiteral("Splitter"));
    QCOMPARE(prefs.getBool(QStringLiteral("missing"), true), true);
    QCOMPARE(prefs.getInt32(QStringLiteral("missing"), -3), -3);
    QCOMPARE(prefs.getByteArray(QStringLiteral("missing"), "d"), QByteArray("d"));
    prefs.setBool(QStringLiteral("b"), true);
    prefs.setInt32(QStringLiteral("i"), 42);
    // The length is given because the first byte is zero, and a QByteArray made from the bare
    // literal would be empty.
    prefs.setByteArray(QStringLiteral("a"), QByteArray("\x00\x01\xff", 3));
    prefs.setValue(QStringLiteral("text"), QStringLiteral("not a number"));
    // A second object with the same profile and sub-group must see what the first one wrote.
    UiPrefs again(QStringLiteral("p"), QStringLiteral("Splitter"));
    QCOMPARE(again.getBool(QStringLiteral("b"), false), true);
    QCOMPARE(again.getInt32(QStringLiteral("i"), 0), 42);
    QCOMPARE(again.getByteArray(QStringLiteral("a"), QByteArray()), QByteArray("\x00\x01\xff", 3));
    // The default stands in for a missing key only. This key exists, and its text does not convert
    // to a number, so the result is 0 and not 5.
    QCOMPARE(again.getInt32(QStringLiteral("text"), 5), 0);
}

void tst_UiPrefs::profileDeletionTakesItsPrefs()
{
    MemoryCredentialStore credentials;
    // Set before the configuration is created and cleared after the inner scope has destroyed it,
    // so the configuration has this store for its whole life.
    CredentialStore::setGlobal(&credentials);
    {
        ApplicationConfig config(nullptr);
        UiPrefs(QStringLiteral("p"), QStringLiteral("X")).setInt32(QStringLiteral("k"), 1);
        UiPrefs(QStringLiteral("q"), QStringLiteral("X")).setInt32(QStringLiteral("k"), 2);
        UiPrefs(QString(), QStringLiteral("X")).setInt32(QStringLiteral("k"), 3);
        config.deleteProfile(QStringLiteral("p"));
    }
    CredentialStore::setGlobal(nullptr);
    // -1 is the default passed in, so it shows that the key is gone. The same key under another
    // profile and the application-wide one keep their values.
    QCOMPARE(UiPrefs(QStringLiteral("p"), QStringLiteral("X")).getInt32(QStringLiteral("k"), -1), -1);
    QCOMPARE(UiPrefs(QStringLiteral("q"), QStringLiteral("X")).getInt32(QStringLiteral("k"), -1), 2);
    QCOMPARE(UiPrefs(QString(), QStringLiteral("X")).getInt32(QStringLiteral("k"), -1), 3);
}

void tst_UiPrefs::writesReachTheFileAfterABurst()
{
    const QString path = QSettings().fileName();
    UiPrefs prefs(QString(), QStringLiteral("X"));
    // 51 writes in quick succession, of which the file has to end up with the last.
    for (int i = 0; i <= 50; ++i)
        prefs.setInt32(QStringLiteral("k"), i);
    // Read at once, from this object and any other settings object.
    QCOMPARE(prefs.getInt32(QStringLiteral("k"), -1), 50);
    // In the INI format the first part of a key becomes the section, and further slashes are
    // written as backslashes. So common/UiPrefs/X/k stands as UiPrefs\X\k below [common].
    QTRY_VERIFY(fileText(path).contains("UiPrefs\\X\\k=50"));
}

void tst_UiPrefs::aDeletedProfileStaysOutOfTheFile()
{
    const QString path = QSettings().fileName();
    MemoryCredentialStore credentials;
    CredentialStore::setGlobal(&credentials);
    {
        ApplicationConfig config(nullptr);
        UiPrefs(QStringLiteral("p"), QStringLiteral("X")).setInt32(QStringLiteral("k"), 1);
        UiPrefs(QStringLiteral("q"), QStringLiteral("X")).setInt32(QStringLiteral("k"), 2);
        config.deleteProfile(QStringLiteral("p"));
    }
    CredentialStore::setGlobal(nullptr);
    // This later write marks the point to wait for. Once the 3 is in the file, the deletion before
    // it has had its chance to arrive too, so the absence of p means something.
    UiPrefs(QStringLiteral("q"), QStringLiteral("X")).setInt32(QStringLiteral("k"), 3);
    QTRY_VERIFY(fileText(path).contains("q\\UiPrefs\\X\\k=3"));
    QVERIFY(!fileText(path).contains("p\\UiPrefs"));
}

void tst_UiPrefs::nonWindowsAreRefused()
{
    QWidget window;
    // Has a parent and no window flag, so it is not a window. Both calls have to log an error,
    // store nothing and leave its geometry alone.
    auto* child = new QWidget(&window);
    child->setGeometry(1, 2, 3, 4);
    UiPrefs prefs(QString(), QStringLiteral("W"));
    LogCapture log;
    prefs.saveWindowGeometry(child);
    prefs.loadWindowGeometry(QSize(100, 100), QSize(10, 10), child);
    QCOMPARE(log.texts(QtCriticalMsg), QStringList({ QStringLiteral("Window expected"), QStringLiteral("Window expected") }));
    QVERIFY(QSettings().allKeys().isEmpty());
    QCOMPARE(child->geometry(), QRect(1, 2, 3, 4));
}

void tst_UiPrefs::storedGeometryIsFitted_data()
{
    QTest::addColumn<QRect>("stored");
    QTest::addColumn<QRect>("expected");

    const QRect area = available();
    QTest::newRow("kept") << QRect(area.left() + 10, area.top() + 20, 300, 250) << QRect(area.left() + 10, area.top() + 20, 300, 250);
    // Only the size changes, to the minimum of 200 by 150 that the test passes. The corner stays
    // where it was stored.
    QTest::newRow("grown to the minimum") << QRect(area.left() + 10, area.top() + 20, 50, 40)
                                          << QRect(area.left() + 10, area.top() + 20, 200, 150);
    // right() is the last column inside the area, so a 300 wide window that ends there starts at
    // right() - 299.
    QTest::newRow("moved back inside") << QRect(area.right() - 200, area.top() + 5, 300, 200)
                                       << QRect(area.right() - 299, area.top() + 5, 300, 200);
    QTest::newRow("cut to the area") << QRect(area.left(), area.top(), area.width() + 500, area.height() + 10) << area;
    // The stored position lies far from any screen, so it is dropped, but the stored size is kept.
    QTest::newRow("on no screen: centred") << QRect(
        -20000, -20000, 300, 200) << QRect(area.left() + (area.width() - 300) / 2, area.top() + (area.height() - 200) / 2, 300, 200);
}

void tst_UiPrefs::storedGeometryIsFitted()
{
    QFETCH(QRect, stored);
    QFETCH(QRect, expected);

    QWidget window;
    UiPrefs prefs(QString(), QStringLiteral("W"));
    // Written under the key that loadWindowGeometry() reads. As there is a stored value, the
    // default of 400 by 300 passed below must not show up in the result.
    prefs.setValue(QStringLiteral("geometry"), stored);
    prefs.loadWindowGeometry(QSize(400, 300), QSize(200, 150), &window);
    QCOMPARE(window.geometry(), expected);
}

void tst_UiPrefs::firstShowCentresTheClampedDefault_data()
{
    QTest::addColumn<QSize>("defaultInDip");
    QTest::addColumn<QSize>("hint");
    QTest::addColumn<QSize>("expectedInDip");

    QTest::newRow("given default") << QSize(400, 300) << QSize(500, 400) << QSize(400, 300);
    // An invalid default makes the window use its size hint. The invalid expected size tells the
    // test to compare with the hint itself, unscaled.
    QTest::newRow("size hint") << QSize(-1, -1) << QSize(300, 240) << QSize(-1, -1);
    QTest::newRow("raised to 160 dip") << QSize(100, 50) << QSize() << QSize(160, 160);
}

void tst_UiPrefs::firstShowCentresTheClampedDefault()
{
    QFETCH(QSize, defaultInDip);
    QFETCH(QSize, hint);
    QFETCH(QSize, expectedInDip);

    HintedWindow window;
    if (hint.isValid())
        window.hint = hint;
    auto* keeper = new WidgetUiPrefsKeeper(QStringLiteral("p"), QStringLiteral("W"), defaultInDip, QSize(-1, -1), &window);
    // Connected before the first show, since that is when the geometry is loaded and reported.
    QSignalSpy events(keeper, &WidgetUiPrefsKeeper::uiPrefsEvent);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const DpiInfo dpi(&window);
    const QSize expected = expectedInDip.isValid() ? dpi.dipToLogical(expectedInDip) : hint;
    QCOMPARE(window.size(), expected);
    const QRect area = available();
    // In an area of 1920 by 1040 a window of 400 by 300 starts 760 from the left and 370 from the
    // top.
    QCOMPARE(window.geometry().topLeft(),
        QPoint(area.left() + (area.width() - expected.width()) / 2, area.top() + (area.height() - expected.height()) / 2));
    QVERIFY(!events.isEmpty());
    QCOMPARE(events.first().first().value<UiPrefsEvent>().type, UiPrefsEvent::Loaded);
}

void tst_UiPrefs::aWindowOpenedFromAnotherOpensBesideIt()
{
    // Without a window manager both would open centred, one over the other.
    const QRect area = available();
    QWidget opener;
    opener.setGeometry(area.left() + 10, area.top() + 20, 500, 400);
    opener.show();
    QVERIFY(QTest::qWaitForWindowExposed(&opener));
    // Qt::Window makes it a window of its own, while its parent still tells which window opened it
    // and also owns it.
    auto* window = new QWidget(&opener, Qt::Window);
    new WidgetUiPrefsKeeper(QStringLiteral("p"), QStringLiteral("Opened"), QSize(300, 200), QSize(-1, -1), window);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QPoint offset = DpiInfo(window).dipToLogical(QPoint(UiPrefs::OpenerOffsetDip, UiPrefs::OpenerOffsetDip));
    QCOMPARE(window->geometry().topLeft(), opener.geometry().topLeft() + offset);

    // Near the screen's far corner it stays inside the screen.
    UiPrefs prefs(QStringLiteral("p"), QStringLiteral("Corner"));
    // Only about 100 pixels remain to the right and below, too few for a window of 300 by 200
    // beside the opener.
    opener.move(area.right() - 100, area.bottom() - 100);
    // Declared after the opener and so destroyed before it, which keeps the parent from deleting a
    // local object.
    QWidget second(&opener, Qt::Window);
    prefs.loadWindowGeometry(QSize(300, 200), QSize(100, 100), &second);
    QVERIFY2(area.contains(second.geometry()), qPrintable(QStringLiteral("%1,%2").arg(second.x()).arg(second.y())));
}

void tst_UiPrefs::movesAreSavedOnceAfterTheLast()
{
    HintedWindow window;
    auto* keeper = new WidgetUiPrefsKeeper(QString(), QStringLiteral("W"), &window);
    keeper->setSaveDelayMillis(TestSaveDelayMillis);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Lets saves set off by showing the window run out before the spy starts counting.
    QTest::qWait(2 * TestSaveDelayMillis);
    QSignalSpy events(keeper, &WidgetUiPrefsKeeper::uiPrefsEvent);
    for (int i = 1; i <= 10; ++i)
        window.move(window.pos() + QPoint(1, 1));
    QCoreApplication::processEvents();
    // The moves have been delivered but the delay has not run out, so nothing may be saved yet.
    QCOMPARE(events.size(), 0);
    QTRY_COMPARE(events.size(), 1);
    // Waits past another full delay, as one of the ten moves could have left a second save
    // pending.
    QTest::qWait(2 * TestSaveDelayMillis);
    QCOMPARE(events.size(), 1);
    QCOMPARE(events.first().first().value<UiPrefsEvent>().type, UiPrefsEvent::Saved);
    QCOMPARE(UiPrefs(QString(), QStringLiteral("W")).getValue(QStringLiteral("geometry")).toRect(), window.geometry());
}

void tst_UiPrefs::maximisedKeepsTheNormalGeometry()
{
    QRect normal;
    {
        HintedWindow window;
        new WidgetUiPrefsKeeper(QString(), QStringLiteral("W"), &window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.setGeometry(available().left() + 30, available().top() + 40, 320, 240);
        window.hide();
        // Read directly after hide(), so hiding has to save without waiting for the delay.
        normal = UiPrefs(QString(), QStringLiteral("W")).getValue(QStringLiteral("geometry")).toRect();
        QCOMPARE(normal, QRect(available().left() + 30, available().top() + 40, 320, 240));
        window.show();
        window.setWindowState(Qt::WindowMaximized);
        QCOMPARE(UiPrefs(QString(), QStringLiteral("W")).getInt32(QStringLiteral("windowState"), 0) & Qt::WindowMaximized,
            int(Qt::WindowMaximized));
        // The maximized size must not replace the stored rectangle, or the window would have no
        // normal size to return to.
        QCOMPARE(UiPrefs(QString(), QStringLiteral("W")).getValue(QStringLiteral("geometry")).toRect(), normal);
    }
    HintedWindow again;
    new WidgetUiPrefsKeeper(QString(), QStringLiteral("W"), &again);
    again.show();
    QVERIFY(again.windowState() & Qt::WindowMaximized);
    // The window opens maximized, so its normal geometry is the place to find the restored
    // rectangle.
    QCOMPARE(again.normalGeometry(), normal);
}

void tst_UiPrefs::secondShowRestoresNothing()
{
    HintedWindow window;
    auto* keeper = new WidgetUiPrefsKeeper(QString(), QStringLiteral("W"), &window);
    QSignalSpy events(keeper, &WidgetUiPrefsKeeper::uiPrefsEvent);
    window.show();
    window.hide();
    // Differs from the size hint of 500 by 400 that the window had on its first show, so a second
    // restore would change the size and be noticed.
    UiPrefs(QString(), QStringLiteral("W")).setValue(QStringLiteral("geometry"), QRect(available().topLeft(), QSize(600, 500)));
    const QSize before = window.size();
    window.show();
    QCOMPARE(window.size(), before);
    // The spy covers both shows, so exactly one load means that the second show did not trigger
    // another.
    int loads = 0;
    for (const QList<QVariant>& event : events)
        loads += event.first().value<UiPrefsEvent>().type == UiPrefsEvent::Loaded ? 1 : 0;
    QCOMPARE(loads, 1);
}

TALVORA_TEST_CLASS(tst_UiPrefs)

#include "tst_uiprefs.moc"
