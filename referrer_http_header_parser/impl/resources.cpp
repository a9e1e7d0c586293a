#include "resources.h"

#include "qtaux_gui/imageresource.h"

#include <QGuiApplication>
#include <QScreen>

// Q_INIT_RESOURCE must be used outside any namespace.
static void initReferrerResources()
{
    Q_INIT_RESOURCE(referrer_http_header_parser);
}

namespace referrer_http_header_parser_impl {

namespace {

// Whole numbers only: a ratio of 1.5 prepares the icons for a ratio of 1.0.
DpiInfo primaryScreenDpiInfo()
{
    const QScreen* screen = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::primaryScreen() : nullptr;
    if (screen == nullptr)
        return DpiInfo();
    return DpiInfo(int(screen->logicalDotsPerInchX()), int(screen->logicalDotsPerInchY()), double(int(screen->devicePixelRatio())));
}

} // namespace

const Resources& Resources::global()
{
    static const Resources* const instance = new Resources();
    return *instance;
}

Resources::Resources()
{
    initReferrerResources();
    m_dpiInfo = primaryScreenDpiInfo();
}

QImage Resources::loadIcon(const QString& path) const
{
    ImageResource imageResource;
    if (!imageResource.load(path))
        return QImage();
    return imageResource.image(m_dpiInfo);
}

} // namespace referrer_http_header_parser_impl
