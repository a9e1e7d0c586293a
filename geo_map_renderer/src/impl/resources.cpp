/*
 * Reads the SVG templates from the compiled-in resources into DOM documents once, at the first
 * call of global(), and hands out deep copies under a lock.
 */
#include "geo_map_renderer/src/impl/resources.h"

#include <QFile>
#include <QMutexLocker>

// Q_INIT_RESOURCE does not work inside a namespace, hence a function of its own out here.
static void initGeoMapRendererResources()
{
    Q_INIT_RESOURCE(geo_map_renderer);
}

namespace geo_map_renderer_impl {

namespace {

// Indexed by Resources::Template, so the order must match the enum.
const char* const FileNames[Resources::TemplateCount]
    = { "ocean.svg", "land.svg", "lakes.svg", "countries.svg", "timezones.svg", "shadow.svg", "grid.svg", "clocks.svg", "wrapper.svg" };

} // namespace

Resources& Resources::global()
{
    static Resources globalInstance;
    return globalInstance;
}

QString Resources::path(Template which)
{
    return QStringLiteral(":/geo_map_renderer_impl/") + QLatin1String(FileNames[which]);
}

Resources::Resources()
{
    initGeoMapRendererResources();
    for (int i = 0; i < TemplateCount; ++i) {
        QFile file(path(Template(i)));
        // A template that cannot be read stays an empty document and its layer
        // then adds nothing.
        if (file.open(QIODevice::ReadOnly))
            m_documents[i].setContent(&file);
    }
}

QDomDocument Resources::clone(Template which) const
{
    QMutexLocker locker(&m_cloneMutex);
    return m_documents[which].cloneNode(true).toDocument();
}

} // namespace geo_map_renderer_impl
