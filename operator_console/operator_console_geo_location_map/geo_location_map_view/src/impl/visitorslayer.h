#pragma once

#include <QImage>
#include <QObject>

namespace geo_location_map_view_impl {

class SceneModel;

/// The static marks of all visitors, composed once into a cached image that is
/// rebuilt when the visitors or the picture size change.
class VisitorsLayer : public QObject
{
public:
    VisitorsLayer(SceneModel* model, QObject* parent);

    void draw(QImage* dest);
    QImage createImage(const QSize& size) const;
    bool isChangedSinceLastDraw() const { return m_cachedImage.isNull(); }
    void clear();

private:
    SceneModel* m_model; // Not owned.
    QImage m_cachedImage;
};

} // namespace geo_location_map_view_impl
