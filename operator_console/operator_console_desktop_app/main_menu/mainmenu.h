#pragma once

#include "qtaux_widgets_middle/mmenu/contextmenubase.h"

#include <QMenuBar>

class ViewContext;

/// The window's menu bar: File, View, Room, Tools, Help and Diagnostics.
class MainMenuBar : public QMenuBar
{
    Q_OBJECT

public:
    MainMenuBar(ViewContext* viewContext, QWidget* parent);
};

/// The same six menus as submenus of a pop-up, deleted when it closes.
class MainContextMenu : public ContextMenuBase
{
    Q_OBJECT

public:
    MainContextMenu(ViewContext* viewContext, QWidget* parent);
};
