#pragma once

#include "side_bar/src/impl/roomdetailsinfosection.h"

class QImage;

namespace side_bar_impl {

/// The general section of the room details pane: IP, host, location, local time, referrer.
class RoomDetailsGeneralInfo : public RoomDetailsInfoSection
{
    Q_OBJECT

public:
    enum Row
    {
        IpRow,
        HostRow,
        LocationRow,
        LocalTimeRow,
        ReferrerRow,
        RowCount
    };

    explicit RoomDetailsGeneralInfo(QWidget* parent);

    void updateIPInfo(const QString& text);
    void updateHostInfo(const QString& text);
    void updateLocationInfo(const QImage& flag, const QString& text);
    void updateLocalTimeInfo(const QString& text);
    /// The text is markup: the referrer's link, built with its values escaped.
    void updateReferrerInfo(const QImage& icon, const QString& html);
};

} // namespace side_bar_impl
