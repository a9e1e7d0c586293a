/*
 * Paints the visitors' dots and chat marks over the destination from one transparent cached image.
 * The image is built lazily: a visitorItemsUpdated signal only drops it, and the next draw makes
 * it anew, as it does when the destination has another size. isChangedSinceLastDraw reads the same
 * null state, so it turns true on clear and false once a draw has rebuilt the image.
 */
#include "geo_location_map_view/src/impl/visitorslayer.h"

#include "geo_location_map_view/src/impl/scenemodel.h"

#include <QDebug>
#include <QPainter>

using geo_location_map_view_model::VisitorChatStatus;
using geo_location_map_view_model::VisitorItem;

namespace geo_location_map_view_impl {

namespace {

void drawCentred(QPainter* painter, const QPoint& point, const QImage& mark)
{
    // The halves are whole numbers: a mark 40 pixels wide at x = 100 starts at 80, one 41 wide
    // starts there too.
    painter->drawImage(point.x() - mark.width() / 2, point.y() - mark.height() / 2, mark);
}

} // namespace

VisitorsLayer::VisitorsLayer(SceneModel* model, QObject* parent)
    : QObject(parent)
    , m_model(model)
{
    connect(m_model, &SceneModel::visitorItemsUpdated, this, &VisitorsLayer::clear);
}

void VisitorsLayer::draw(QImage* dest)
{
    if (dest->isNull()) {
        qCritical() << "dest->isNull()";
        return;
    }
    if (m_cachedImage.isNull() || m_cachedImage.size() != dest->size())
        m_cachedImage = createImage(dest->size());
    QPainter painter(dest);
    painter.drawImage(0, 0, m_cachedImage);
}

QImage VisitorsLayer::createImage(const QSize& size) const
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const Theme theme = m_model->theme();
    const GeoMapImage& map = m_model->geoMapImage();
    const QList<VisitorItem>& visitors = m_model->visitorItems();
    QPainter painter(&image);
    for (const VisitorItem& visitor : visitors) {
        if (visitor.isOnSite)
            drawCentred(&painter, map.positionOnImage(visitor.latitude, visitor.longitude), theme.visitorMark);
    }
    // Chat marks cover the dots, the later visitor's on top.
    for (const VisitorItem& visitor : visitors) {
        // isOnSite is not asked here: a visitor who is off the site still gets a chat mark while
        // the status is set.
        switch (visitor.chatStatus.value) {
        case VisitorChatStatus::NoStatus:
            continue;
        case VisitorChatStatus::ChattingInMyCurrentRoom:
            drawCentred(&painter, map.positionOnImage(visitor.latitude, visitor.longitude), theme.chattingMark1);
            break;
        case VisitorChatStatus::NotChattingOrInMyOtherRoom:
            drawCentred(&painter, map.positionOnImage(visitor.latitude, visitor.longitude), theme.chattingMark2);
            break;
        // Any status not named above gets this mark, one added to the enumeration later included.
        default:
            drawCentred(&painter, map.positionOnImage(visitor.latitude, visitor.longitude), theme.chattingMark3);
            break;
        }
    }
    return image;
}

void VisitorsLayer::clear()
{
    if (!m_cachedImage.isNull())
        m_cachedImage = QImage();
}

} // namespace geo_location_map_view_impl
