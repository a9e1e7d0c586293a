#pragma once

#include <QImage>
#include <QList>

namespace geo_location_map_view_impl {

/// The ready-made mark images of the map; implicitly shared, never changed after
/// they are built, so copies cross threads cheaply.
class Theme
{
public:
    Theme() = default;
    Theme(const QImage& visitorMark, const QImage& chattingMark1, const QImage& chattingMark3, const QImage& chattingMark2,
        const QImage& newVisitorMark, const QList<QImage>& navigationAnimation)
        : isNull(false)
        , visitorMark(visitorMark)
        , chattingMark1(chattingMark1)
        , chattingMark3(chattingMark3)
        , chattingMark2(chattingMark2)
        , newVisitorMark(newVisitorMark)
        , navigationAnimation(navigationAnimation)
    { }

    bool isNull = true;
    QImage visitorMark;
    QImage chattingMark1;
    QImage chattingMark3;
    QImage chattingMark2;
    QImage newVisitorMark;
    QList<QImage> navigationAnimation;
};

} // namespace geo_location_map_view_impl
