#pragma once

#include <QMenu>

class ViewContext;

namespace system_tray_icon_impl {

/// The tray's menu: the main window's most used actions in six groups.
class ContextMenu : public QMenu
{
    Q_OBJECT

public:
    explicit ContextMenu(ViewContext* viewContext);
};

} // namespace system_tray_icon_impl
