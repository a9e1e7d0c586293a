/*
 * Stores user-interface preferences and restores window placement. UiPrefs turns a profile, a
 * sub-group and a key into a settings path and passes reads and writes to one process-wide
 * KeptStore, which delays the file sync. WidgetUiPrefsKeeper filters its window's events, loads at
 * the first show and saves through a short-lived UiPrefs, announcing both with a signal. Saving
 * stays off until a load has finished, so a window that was never shown cannot overwrite the
 * stored placement.
 */
#include "qtaux_widgets_base/uiprefs.h"

#include "qtaux_gui/dpiinfo.h"
#include "qtaux_widgets_base/widgetutil.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QSettings>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <memory>

namespace {

int s_storeSyncDelayMillis = UiPrefs::StoreSyncDelayMillis;

/// The settings store, kept open for the preferences. A store written through
/// rewrites its whole file when it is synced, so the writes stay in memory,
/// where every settings object of the process reads them (the profile's
/// removal included), and reach the file once a burst of them is over, or
/// when the application ends. Any other settings object that opens the store
/// before then writes them too.
class KeptStore
{
public:
    static QSettings* settings()
    {
        KeptStore& store = instance();
        // A store opened under other names is another file.
        if (store.m_settings
            && (store.m_organization != QCoreApplication::organizationName() || store.m_application != QCoreApplication::applicationName()))
            store.close();
        if (!store.m_settings) {
            store.m_settings = std::make_unique<QSettings>();
            store.m_organization = QCoreApplication::organizationName();
            store.m_application = QCoreApplication::applicationName();
        }
        return store.m_settings.get();
    }

    // Has to follow a write. Each call restarts the single-shot timer, so a burst costs one sync,
    // and writes closer together than the delay keep postponing it.
    static void written()
    {
        KeptStore& store = instance();
        // No event loop to sync later.
        if (QCoreApplication::instance() == nullptr) {
            store.sync();
            return;
        }
        if (!store.m_syncTimer) {
            store.m_syncTimer = std::make_unique<QTimer>();
            store.m_syncTimer->setSingleShot(true);
            QObject::connect(store.m_syncTimer.get(), &QTimer::timeout, [] { instance().sync(); });
        }
        store.m_syncTimer->start(s_storeSyncDelayMillis);
    }

private:
    static KeptStore& instance()
    {
        // Allocated once and never deleted, so no static destructor touches Qt objects after the
        // application has gone; the post routine releases the contents instead.
        static KeptStore* store = [] {
            auto* created = new KeptStore;
            // Before the application object goes, while the store's folder is still there.
            qAddPostRoutine([] {
                instance().close();
                instance().m_syncTimer.reset();
            });
            return created;
        }();
        return *store;
    }

    void sync()
    {
        if (m_settings)
            m_settings->sync();
    }

    // Destroying the QSettings object writes its pending changes, so nothing is lost by stopping
    // the timer first. The next settings() call opens a new store.
    void close()
    {
        if (m_syncTimer)
            m_syncTimer->stop();
        m_settings.reset();
    }

    std::unique_ptr<QSettings> m_settings;
    QString m_organization;
    QString m_application;
    std::unique_ptr<QTimer> m_syncTimer;
};

const QString GeometryKey = QStringLiteral("geometry");
const QString WindowStateKey = QStringLiteral("windowState");

} // namespace

UiPrefs::UiPrefs(const QString& profileName, const QString& subGroup)
    : m_profileName(profileName)
    , m_subGroup(subGroup)
{ }

// Profile "a", sub-group "main" and key "geometry" give profile/a/UiPrefs/main/geometry; with both
// names empty the path is common/UiPrefs/geometry. A slash inside a name adds a further level.
QString UiPrefs::keyPath(const QString& key) const
{
    QStringList parts;
    if (m_profileName.isEmpty())
        parts << QStringLiteral("common");
    else
        parts << QStringLiteral("profile") << m_profileName;
    parts << QStringLiteral("UiPrefs");
    if (!m_subGroup.isEmpty())
        parts << m_subGroup;
    parts << key;
    return parts.join(QLatin1Char('/'));
}

void UiPrefs::setValue(const QString& key, const QVariant& value)
{
    KeptStore::settings()->setValue(keyPath(key), value);
    KeptStore::written();
}

QVariant UiPrefs::getValue(const QString& key, const QVariant& defaultValue)
{
    return KeptStore::settings()->value(keyPath(key), defaultValue);
}

void UiPrefs::setStoreSyncDelayMillis(int millis)
{
    s_storeSyncDelayMillis = millis;
}

void UiPrefs::setBool(const QString& key, bool value)
{
    setValue(key, value);
}

bool UiPrefs::getBool(const QString& key, bool defaultValue)
{
    return getValue(key, defaultValue).toBool();
}

void UiPrefs::setInt32(const QString& key, int value)
{
    setValue(key, value);
}

int UiPrefs::getInt32(const QString& key, int defaultValue)
{
    return getValue(key, defaultValue).toInt();
}

void UiPrefs::setByteArray(const QString& key, const QByteArray& value)
{
    setValue(key, value);
}

QByteArray UiPrefs::getByteArray(const QString& key, const QByteArray& defaultValue)
{
    return getValue(key, defaultValue).toByteArray();
}

void UiPrefs::saveWindowGeometry(const QWidget* window)
{
    if (!window->isWindow()) {
        qCritical() << "Window expected";
        return;
    }
    // This is the rectangle without the window frame, which matches the setGeometry() call that
    // restores it.
    setValue(GeometryKey, window->geometry());
}

// Works in a fixed order: choose a rectangle, grow it to the minimum, find its screen, cut it to
// that screen, then place it. The screen has the last word, so a minimum larger than the available
// area is not kept.
void UiPrefs::loadWindowGeometry(const QSize& defaultSize, const QSize& minimumSize, QWidget* window)
{
    if (!window->isWindow()) {
        qCritical() << "Window expected";
        return;
    }
    QSize minimum = minimumSize;
    // One negative component discards the whole size, not just that component. The same holds for
    // the preferred size below.
    if (minimum.width() < 0 || minimum.height() < 0)
        minimum = DpiInfo(window).dipToLogicalSize(320, 200);
    QSize preferred = defaultSize;
    if (preferred.width() < 0 || preferred.height() < 0)
        preferred = minimum;
    preferred = preferred.expandedTo(minimum);

    QRect rect = getValue(GeometryKey).toRect();
    // A missing or unconvertible value yields a null rectangle, which stands for nothing stored.
    bool centre = rect.isNull();
    if (rect.isNull()) {
        rect = QRect(QPoint(0, 0), preferred);
        // Opened from another window, it comes down and to the right of that
        // one, so that both show even where no window manager places them.
        const QWidget* opener = window->parentWidget() != nullptr ? window->parentWidget()->window() : nullptr;
        if (opener != nullptr && opener->isVisible()) {
            rect.moveTopLeft(opener->geometry().topLeft() + DpiInfo(window).dipToLogical(QPoint(OpenerOffsetDip, OpenerOffsetDip)));
            centre = false;
        }
    }
    if (rect.width() < minimum.width())
        rect.setWidth(minimum.width());
    if (rect.height() < minimum.height())
        rect.setHeight(minimum.height());

    QScreen* screen = nullptr;
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (QScreen* candidate : screens) {
        // The centre decides, so a window straddling two screens goes to the one that holds its
        // middle. If no screen holds it, for example after a monitor was unplugged, the window is
        // centred on the primary one.
        if (candidate->geometry().contains(rect.center())) {
            screen = candidate;
            break;
        }
    }
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
        centre = true;
    }
    if (screen == nullptr)
        return;
    // The handle exists only once the native window has been created; before that there is nothing
    // to assign to a screen.
    if (QWindow* handle = window->windowHandle())
        handle->setScreen(screen);

    // The rectangle excludes the frame, so the area shrinks by the frame's margins; otherwise the
    // title bar could end up outside the screen.
    const QMargins margins = WidgetUtil::frameMargins(window);
    const QRect area = screen->availableGeometry().adjusted(margins.left(), margins.top(), -margins.right(), -margins.bottom());
    if (rect.width() > area.width())
        rect.setWidth(area.width());
    if (rect.height() > area.height())
        rect.setHeight(area.height());
    if (centre) {
        rect.moveTo(area.left() + (area.width() - rect.width()) / 2, area.top() + (area.height() - rect.height()) / 2);
    } else {
        // The size was cut to the area before, so moving the rectangle to one edge cannot push it
        // past the opposite one.
        if (rect.left() < area.left())
            rect.moveLeft(area.left());
        else if (rect.right() > area.right())
            rect.moveRight(area.right());
        if (rect.top() < area.top())
            rect.moveTop(area.top());
        else if (rect.bottom() > area.bottom())
            rect.moveBottom(area.bottom());
    }
    window->setGeometry(rect);
}

UiPrefsEvent::UiPrefsEvent(Type type, UiPrefs* prefs)
    : type(type)
    , prefs(prefs)
{ }

WidgetUiPrefsKeeper::WidgetUiPrefsKeeper(
    const QString& profileName, const QString& subGroup, const QSize& defaultSizeInDip, const QSize& minimumSizeInDip, QWidget* widget)
    : QObject(widget)
    , m_profileName(profileName)
    , m_subGroup(subGroup)
    , m_defaultSizeInDip(defaultSizeInDip)
    , m_minimumSizeInDip(minimumSizeInDip)
    , m_widget(widget)
{
    // Lets the event travel through queued connections too. Such receivers must not use its prefs
    // pointer, which refers to a local variable of the emitting method.
    qRegisterMetaType<UiPrefsEvent>();
    m_saveTimer.setSingleShot(true);
    m_saveTimer.setInterval(SaveDelayMillis);
    connect(&m_saveTimer, &QTimer::timeout, this, &WidgetUiPrefsKeeper::saveStateAndGeometry);
    widget->installEventFilter(this);
}

WidgetUiPrefsKeeper::WidgetUiPrefsKeeper(const QString& profileName, const QString& subGroup, QWidget* widget)
    : WidgetUiPrefsKeeper(profileName, subGroup, QSize(-1, -1), QSize(-1, -1), widget)
{ }

void WidgetUiPrefsKeeper::loadStateAndGeometry()
{
    const DpiInfo dpiInfo(m_widget);
    const bool hintedDefault = m_defaultSizeInDip.width() < 0 || m_defaultSizeInDip.height() < 0;
    const bool hintedMinimum = m_minimumSizeInDip.width() < 0 || m_minimumSizeInDip.height() < 0;
    QSize preferred = hintedDefault ? m_widget->sizeHint() : dpiInfo.dipToLogical(m_defaultSizeInDip);
    QSize minimum = hintedMinimum ? m_widget->minimumSizeHint() : dpiInfo.dipToLogical(m_minimumSizeInDip);
    const QSize lower = dpiInfo.dipToLogicalSize(160, 160);
    const QSize upper = dpiInfo.dipToLogicalSize(3200, 2000);
    // Applies to explicit sizes as well as hints. An invalid hint of (-1, -1) becomes the lower
    // bound, so loadWindowGeometry() never gets a negative size from here. The two sizes are
    // clamped separately; loadWindowGeometry() then makes the preferred one at least the minimum.
    const auto clamped = [&](const QSize& size) {
        return QSize(std::clamp(size.width(), lower.width(), upper.width()), std::clamp(size.height(), lower.height(), upper.height()));
    };
    preferred = clamped(preferred);
    minimum = clamped(minimum);

    UiPrefs prefs(m_profileName, m_subGroup);
    prefs.loadWindowGeometry(preferred, minimum, m_widget);
    // Comes after the geometry, so that a window restored as maximised has its normal size to
    // return to.
    m_widget->setWindowState(Qt::WindowStates(prefs.getInt32(WindowStateKey, 0)));
    Q_EMIT uiPrefsEvent(UiPrefsEvent(UiPrefsEvent::Loaded, &prefs));
    // Set last: during the first load, the state change caused by the restore itself reaches
    // saveStateAndGeometry() too early and is ignored.
    m_loaded = true;
}

void WidgetUiPrefsKeeper::saveStateAndGeometry()
{
    if (!m_loaded)
        return;
    UiPrefs prefs(m_profileName, m_subGroup);
    const Qt::WindowStates state = m_widget->windowState();
    prefs.setInt32(WindowStateKey, int(state));
    // A maximised or minimised window keeps the normal geometry it had.
    if (!(state & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)))
        prefs.saveWindowGeometry(m_widget);
    // Listeners can store further values under the same profile and sub-group through the prefs
    // pointer, during delivery only.
    Q_EMIT uiPrefsEvent(UiPrefsEvent(UiPrefsEvent::Saved, &prefs));
}

bool WidgetUiPrefsKeeper::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_widget)
        return false;
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
        // Restarts the countdown, so dragging a window leads to one save after it comes to rest.
        m_saveTimer.start();
        break;
    case QEvent::Show:
        // Later shows skip the load, so a window hidden and shown again stays where the user left
        // it.
        if (!m_shown) {
            loadStateAndGeometry();
            m_shown = true;
        }
        break;
    case QEvent::Hide:
    case QEvent::Close:
    case QEvent::WindowStateChange:
        saveStateAndGeometry();
        break;
    default:
        break;
    }
    // Events are only observed; the window still handles every one itself.
    return false;
}
