#pragma once

#include <QTextBrowser>

class QMenu;

namespace side_bar_impl {

/// A read-only rich-text label of the room details pane, exactly as tall as
/// its wrapped text. Its links go to the console's link helper, which opens
/// only web and mail addresses.
class RoomDetailsTextLabel : public QTextBrowser
{
    Q_OBJECT

public:
    explicit RoomDetailsTextLabel(QWidget* parent);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    /// Gives the standard text menu's Copy, Copy link and Select all entries
    /// the console's wording in the display language.
    static void translateStandardMenu(QMenu* menu);

    bool operator==(const RoomDetailsTextLabel& other) const { return toPlainText() == other.toPlainText(); }

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    void onContentsChanged();
    void updateAppearance();
};

} // namespace side_bar_impl
