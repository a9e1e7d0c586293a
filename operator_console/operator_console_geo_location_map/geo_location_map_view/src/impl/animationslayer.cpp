/*
 * Advances the pulses and pins held in the scene model by painting them onto an image. Although
 * draw is const, it moves the items' frame indices and shortens the model's lists. A null image
 * returns early, so no animation advances.
 */
#include "geo_location_map_view/src/impl/animationslayer.h"

#include "geo_location_map_view/src/impl/scenemodel.h"

#include <QDebug>
#include <QPainter>

namespace geo_location_map_view_impl {

namespace {

// An item is erased on the draw after its last frame, not with it. The list thus stays non-empty
// after that frame, and isChangedSinceLastDraw asks for one more draw, in which the item is no
// longer painted.
template <typename Item> void drawNextFrames(QList<Item>* items, QPainter* painter)
{
    for (auto it = items->begin(); it != items->end();) {
        if (it->hasNextFrame()) {
            it->drawNextFrame(painter);
            ++it;
        } else {
            it = items->erase(it);
        }
    }
}

} // namespace

AnimationsLayer::AnimationsLayer(SceneModel* model, QObject* parent)
    : QObject(parent)
    , m_model(model)
{ }

void AnimationsLayer::draw(QImage* dest) const
{
    if (dest->isNull()) {
        qCritical() << "dest->isNull()";
        return;
    }
    QPainter painter(dest);
    drawNextFrames(&m_model->navigationItems(), &painter);
    // Pins above pulses.
    drawNextFrames(&m_model->newMarkItems(), &painter);
}

bool AnimationsLayer::isChangedSinceLastDraw() const
{
    return !m_model->navigationItems().isEmpty() || !m_model->newMarkItems().isEmpty();
}

} // namespace geo_location_map_view_impl
