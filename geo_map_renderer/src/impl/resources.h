#pragma once

#include <QDomDocument>
#include <QMutex>

namespace geo_map_renderer_impl {

/// The parsed SVG templates of the map, read once per process and never changed.
class Resources
{
public:
    enum Template
    {
        Ocean,
        Land,
        Lakes,
        Countries,
        TimeZones,
        Shadow,
        Grid,
        Clocks,
        Wrapper,
        TemplateCount
    };

    static Resources& global();

    const QDomDocument& document(Template which) const { return m_documents[which]; }
    /// A deep copy to work on. DOM trees are not safe to read from two threads
    /// at once, and each map page renders on a thread of its own.
    QDomDocument clone(Template which) const;

    static QString path(Template which);

private:
    Resources();

    QDomDocument m_documents[TemplateCount];
    mutable QMutex m_cloneMutex;
};

} // namespace geo_map_renderer_impl
