#include "side_bar/sidebar.h"

#include "view_commons/viewplaceholder.h"

SideBar* SideBar::createImpl(ViewContext*, QWidget* parent)
{
    // Stands in until the view is built.
    auto* sideBar = new SideBar(parent);
    ViewPlaceholder::fill(sideBar, QStringLiteral("Side bar"));
    return sideBar;
}
