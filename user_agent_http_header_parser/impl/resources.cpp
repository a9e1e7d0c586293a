#include "user_agent_http_header_parser/impl/resources.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMutex>
#include <QScreen>
#include <QThread>

#include <optional>

// Q_INIT_RESOURCE declares the bundle's init function and must stand outside any namespace.
static void initUserAgentIconBundle()
{
    Q_INIT_RESOURCE(user_agent_http_header_parser);
}

namespace user_agent_http_header_parser {

namespace {

QMutex capturedMetricsMutex;
std::optional<DpiInfo> capturedMetrics;

std::optional<DpiInfo> primaryScreenMetrics()
{
    auto const* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!app)
        return std::nullopt;
    QScreen const* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return std::nullopt;
    // Whole numbers only: a ratio of 1.5 picks the icons of ratio 1.0.
    return DpiInfo(int(screen->logicalDotsPerInchX()), int(screen->logicalDotsPerInchY()), double(int(screen->devicePixelRatio())));
}

bool onGuiThread()
{
    QCoreApplication const* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

} // namespace

void Resources::captureScreenMetrics()
{
    if (!onGuiThread())
        return;
    std::optional<DpiInfo> const metrics = primaryScreenMetrics();
    QMutexLocker locker(&capturedMetricsMutex);
    capturedMetrics = metrics;
}

DpiInfo Resources::currentDpiInfo()
{
    if (onGuiThread())
        return primaryScreenMetrics().value_or(DpiInfo());
    QMutexLocker locker(&capturedMetricsMutex);
    return capturedMetrics.value_or(DpiInfo());
}

Resources::Resources()
    : m_dpiInfo(currentDpiInfo())
{
    initUserAgentIconBundle();
    if (m_unknownIconResource.load(unknownIconPath()))
        m_unknownIcon = m_unknownIconResource.image(m_dpiInfo);
}

Resources const& Resources::global()
{
    static Resources const instance;
    return instance;
}

QString const& Resources::unknownIconPath() const
{
    static QString const path = QStringLiteral(":/unknown.png");
    return path;
}

QImage Resources::unknownIcon() const
{
    return m_unknownIcon;
}

QImage Resources::loadIcon(QString const& path) const
{
    ImageResource resource;
    if (!resource.load(path))
        return QImage();
    return resource.image(m_dpiInfo);
}

} // namespace user_agent_http_header_parser
