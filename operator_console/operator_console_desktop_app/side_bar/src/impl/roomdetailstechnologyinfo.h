#pragma once

#include "side_bar/src/impl/roomdetailsinfosection.h"

class QImage;

namespace side_bar_impl {

/// The technology section of the room details pane: browser, operating system, user agent.
class RoomDetailsTechnologyInfo : public RoomDetailsInfoSection
{
    Q_OBJECT

public:
    enum Row
    {
        BrowserRow,
        OsRow,
        UserAgentRow,
        RowCount
    };

    explicit RoomDetailsTechnologyInfo(QWidget* parent);

    void updateOSInfo(const QImage& icon, const QString& text);
    void updateBrowserInfo(const QImage& icon, const QString& text);
    void updateUserAgentInfo(const QString& text);
};

} // namespace side_bar_impl
