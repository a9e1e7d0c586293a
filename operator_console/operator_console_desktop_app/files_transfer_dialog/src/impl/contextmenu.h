#pragma once

#include "qtaux_widgets_middle/mmenu/contextmenubase.h"

namespace files_transfer_dialog_impl {

class Actions;

/// The list's menu over a row: Open File Location (the default), then the
/// transfer commands. Empty over the rest of the list.
class ContextMenu : public ContextMenuBase
{
public:
    ContextMenu(Actions* actions, bool overRow, QWidget* parent);
};

} // namespace files_transfer_dialog_impl
