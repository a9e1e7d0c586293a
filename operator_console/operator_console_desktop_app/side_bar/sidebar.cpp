/*
 * Creates the concrete side bar, so callers depend only on SideBar.
 */
#include "side_bar/sidebar.h"

#include "side_bar/src/impl/sidebarimpl.h"

SideBar* SideBar::createImpl(ViewContext* viewContext, QWidget* parent)
{
    return new side_bar_impl::SideBarImpl(viewContext, parent);
}
