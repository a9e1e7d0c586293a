/*
 * Registers the icon bundle and draws its images for the current screen's dpi, through one
 * instance built at the first call of global(). The icon for unknown sides is kept; other icons
 * are loaded afresh on each request.
 */
#include "user_agent_http_header_parser/impl/resources.h"

#include "qtaux_gui/screendpiinfo.h"

// Q_INIT_RESOURCE declares the bundle's init function and must stand outside any namespace.
static void initUserAgentIconBundle()
{
    Q_INIT_RESOURCE(user_agent_http_header_parser);
}

namespace user_agent_http_header_parser {

Resources::Resources()
    : m_dpiInfo(ScreenDpiInfo::current())
{
    // Has to precede the load below, which reads a path inside the bundle.
    initUserAgentIconBundle();
    // If loading fails, the kept icon stays a null QImage.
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
