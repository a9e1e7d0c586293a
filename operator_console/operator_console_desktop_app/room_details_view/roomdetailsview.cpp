/*
 * Keeps the concrete widget out of callers' sight: createImpl() returns a RoomDetailsDialogImpl as
 * a plain RoomDetailsView pointer.
 */
#include "room_details_view/roomdetailsview.h"

#include "room_details_view/src/impl/roomdetailsdialogimpl.h"

RoomDetailsView::RoomDetailsView(QWidget* parent)
    : QWidget(parent)
{ }

RoomDetailsView* RoomDetailsView::createImpl(ViewContext* viewContext, VisibleArea visibleArea, QWidget* parent)
{
    return new room_details_dialog::RoomDetailsDialogImpl(viewContext, visibleArea, parent);
}
