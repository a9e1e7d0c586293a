/*
 * Works on icon rows that exist once the base constructor has run, addressed by the Row
 * enumerators. An update sets the row's icon, if it brings one, and passes the text to updateRow.
 */
#include "side_bar/src/impl/roomdetailstechnologyinfo.h"

#include "side_bar/src/impl/msg.h"
#include "side_bar/src/impl/resources.h"
#include "side_bar/src/impl/roomdetailsinfowidget.h"

#include <QImage>

namespace side_bar_impl {

RoomDetailsTechnologyInfo::RoomDetailsTechnologyInfo(QWidget* parent)
    : RoomDetailsInfoSection(RowCount, &Msg::technology, parent)
{
    setObjectName(QStringLiteral("RoomDetailsTechnologyInfo"));
    // Set once here, because updates of this row carry text only; the browser and OS rows get
    // their icons with each update.
    rows().at(UserAgentRow)->setIcon(Resources::global()->userAgentStringSvgIcon, QSize(16, 16));
    rows().at(BrowserRow)->setIconTooltip(Msg::browser());
    rows().at(OsRow)->setIconTooltip(Msg::os());
    rows().at(UserAgentRow)->setIconTooltip(Msg::user_agent());
}

void RoomDetailsTechnologyInfo::updateOSInfo(const QImage& icon, const QString& text)
{
    rows().at(OsRow)->setIcon(icon, 16);
    updateRow(OsRow, text);
}

void RoomDetailsTechnologyInfo::updateBrowserInfo(const QImage& icon, const QString& text)
{
    rows().at(BrowserRow)->setIcon(icon, 16);
    updateRow(BrowserRow, text);
}

void RoomDetailsTechnologyInfo::updateUserAgentInfo(const QString& text)
{
    updateRow(UserAgentRow, text);
}

} // namespace side_bar_impl
