/*
 * Loads the icons once, when global() is first called, and then serves pixmaps from two caches.
 * Status bubbles are rendered from SVG and kept without limit, while converted images sit in a
 * bounded cache that can evict them. Neither cache is locked, so calls must stay on the GUI
 * thread, where QPixmap belongs.
 */
#include "visitor_list_view/src/impl/resources.h"

#include "qtaux_gui/dpiinfo.h"

// Outside any namespace: Q_INIT_RESOURCE must not be called from one.
static void initVisitorListViewResources()
{
    Q_INIT_RESOURCE(visitor_list_view);
}

namespace visitor_list_view_impl {

namespace {

// Each insert uses QCache's default cost of 1, so this limit counts pixmaps, not bytes: adding a
// 4097th evicts the least recently used.
constexpr int MaxCachedPixmaps = 4096;
constexpr double ChatStatusIconSizeDip = 16;

} // namespace

Resources* Resources::global()
{
    // Never deleted, so no pixmap is destroyed during static destruction, after the application
    // object has gone.
    static Resources* resources = new Resources();
    return resources;
}

Resources::Resources()
    : m_pixmaps(MaxCachedPixmaps)
{
    // Must come before the loads below, which read from the bundle's ":/" paths.
    initVisitorListViewResources();
    const QString prefix = QStringLiteral(":/visitor_list_view/");
    m_optionsPageIcon = SvgIcon::fromFile(prefix + QStringLiteral("options-page-icon.svg"));
    m_generalInfo = SvgIcon::fromFile(prefix + QStringLiteral("toolbar/general-info.svg"));
    m_navigations = SvgIcon::fromFile(prefix + QStringLiteral("toolbar/navigations.svg"));
    m_goToChat = SvgIcon::fromFile(prefix + QStringLiteral("toolbar/go-to-chat.svg"));
    m_proactiveChat = SvgIcon::fromFile(prefix + QStringLiteral("toolbar/proactive-chat.svg"));
    m_freezeList = SvgIcon::fromFile(prefix + QStringLiteral("toolbar/freeze-list.svg"));
    m_chatInMyRoom = SvgIcon::fromFile(prefix + QStringLiteral("icons/chat-in-my-room.svg"));
    m_chatInForeignRoom = SvgIcon::fromFile(prefix + QStringLiteral("icons/chat-in-foreign-room.svg"));
}

QPixmap Resources::chatStatusPixmap(VisitorChatStatus status, const DpiInfo& dpiInfo)
{
    if (status == VisitorChatStatus::NoChat)
        return QPixmap();
    // Ratios 1.0 and 1.5 give separate entries for the same status.
    const QPair<int, double> key(int(status.m_value), dpiInfo.devicePixelRatio);
    auto it = m_chatStatusPixmaps.constFind(key);
    if (it != m_chatStatusPixmaps.constEnd())
        return *it;
    // Every status other than NoChat and InMyChat gets the foreign-room icon, including any added
    // later.
    const SvgIcon& icon = status == VisitorChatStatus::InMyChat ? m_chatInMyRoom : m_chatInForeignRoom;
    const QPixmap pixmap
        = QPixmap::fromImage(icon.toImage(QSizeF(ChatStatusIconSizeDip, ChatStatusIconSizeDip), dpiInfo, Qt::IgnoreAspectRatio));
    m_chatStatusPixmaps.insert(key, pixmap);
    return pixmap;
}

QPixmap Resources::pixmapOf(const QImage& image)
{
    if (image.isNull())
        return QPixmap();
    if (const QPixmap* cached = m_pixmaps.object(image.cacheKey()))
        return *cached;
    const QPixmap pixmap = QPixmap::fromImage(image);
    // The cache owns this heap copy and may delete it, so callers get a pixmap by value, never the
    // cached pointer.
    m_pixmaps.insert(image.cacheKey(), new QPixmap(pixmap));
    return pixmap;
}

} // namespace visitor_list_view_impl
