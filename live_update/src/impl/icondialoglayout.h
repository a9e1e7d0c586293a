#pragma once

class ImageResource;
class QDialog;
class QHBoxLayout;
class QPaintEvent;
class QVBoxLayout;
class QWidget;

namespace live_update_impl {

/// What both update dialogs share: their icon painted at the top left, the
/// text column beside it and the row of buttons below.
class IconDialogLayout
{
public:
    /// A text column with the dialogs' margins and spacing, for the caller to fill.
    static QVBoxLayout* createTextColumn();
    /// A button row with the dialogs' spacing and the given top margin.
    static QHBoxLayout* createButtonRow(int topMargin);
    /// Lays out the dialog: the icon's width and 16 dip on the left, the text
    /// column, a stretch and the button row; tall enough for the whole icon.
    static void install(QDialog* dialog, const ImageResource& icon, int iconOffsetDip, QVBoxLayout* textColumn, QHBoxLayout* buttonRow);
    static void paintIcon(QWidget* widget, const ImageResource& icon, int iconOffsetDip);
};

} // namespace live_update_impl
