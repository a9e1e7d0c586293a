/*
 * Sets up the icons and tool tips of the general rows and passes each new value to its row by the
 * Row index. Plain values go through the base section's updateRow(), which also refreshes
 * visibility; the referrer is markup, so its method does both steps itself.
 */
#include "side_bar/src/impl/roomdetailsgeneralinfo.h"

#include "side_bar/src/impl/msg.h"
#include "side_bar/src/impl/resources.h"
#include "side_bar/src/impl/roomdetailsinfowidget.h"

#include <QImage>

namespace side_bar_impl {

// RowCount stands last in the enum and so equals the number of rows, 5; a new row belongs before
// it. The title is passed as a function and read when the text is copied.
RoomDetailsGeneralInfo::RoomDetailsGeneralInfo(QWidget* parent)
    : RoomDetailsInfoSection(RowCount, &Msg::location, parent)
{
    setObjectName(QStringLiteral("RoomDetailsGeneralInfo"));
    const Resources* resources = Resources::global();
    rows().at(IpRow)->setIcon(resources->ipSvgIcon, QSize(12, 16));
    rows().at(HostRow)->setIcon(resources->hostSvgIcon, QSize(16, 12));
    rows().at(LocationRow)->setIcon(resources->locationSvgIcon, QSize(12, 16));
    rows().at(LocalTimeRow)->setIcon(resources->localTimeSvgIcon, QSize(16, 16));
    rows().at(IpRow)->setIconTooltip(Msg::ip());
    rows().at(HostRow)->setIconTooltip(Msg::host());
    rows().at(LocationRow)->setIconTooltip(Msg::location());
    rows().at(LocalTimeRow)->setIconTooltip(Msg::local_time());
    rows().at(ReferrerRow)->setIconTooltip(Msg::referrer());
}

void RoomDetailsGeneralInfo::updateIPInfo(const QString& text)
{
    updateRow(IpRow, text);
}

void RoomDetailsGeneralInfo::updateHostInfo(const QString& text)
{
    updateRow(HostRow, text);
}

void RoomDetailsGeneralInfo::updateLocationInfo(const QImage& flag, const QString& text)
{
    // The flag replaces the drawing set in the constructor, and a null flag leaves the icon blank.
    rows().at(LocationRow)->setIcon(flag, 16);
    updateRow(LocationRow, text);
}

void RoomDetailsGeneralInfo::updateLocalTimeInfo(const QString& text)
{
    updateRow(LocalTimeRow, text);
}

void RoomDetailsGeneralInfo::updateReferrerInfo(const QImage& icon, const QString& html)
{
    RoomDetailsInfoWidget* row = rows().at(ReferrerRow);
    // Chosen anew on each update, so the icon of an earlier referrer does not linger.
    if (icon.isNull())
        row->setIcon(Resources::global()->referrerSvgIcon, QSize(16, 16));
    else
        row->setIcon(icon, 16);
    row->setHtml(html);
    setupVisibility();
}

} // namespace side_bar_impl
