#pragma once

#include <QWidget>

class MPalette;
class MScrollArea;

/// The toolkit's replacement for pop-up windows: menus, confirmations and
/// small pickers lay out PopupBoxSections in a PopupBox and call popup(). The
/// box shows inside its window on a dimming OverlayWidget that closes on Esc
/// and on a click beside the box, in a scroll area so that a tall box scrolls.
/// A box is used once and goes away when it is closed.
class PopupBox : public QWidget
{
    Q_OBJECT

public:
    explicit PopupBox(QWidget* parent = nullptr);
    ~PopupBox() override;

    void setCenterAligned(bool centerAligned);
    /// While on, the shown box follows its contents' size.
    void setResizeToContents(bool resizeToContents);

    /// In the box's own window, or the active window for a parentless box.
    void popup();
    void popupIn(QWidget* window);

    MScrollArea* scrollArea() const { return m_scrollArea; }

protected:
    bool event(QEvent* event) override;

private:
    MScrollArea* m_scrollArea = nullptr; // Owned by the overlay.
    bool m_centerAligned = false;
    bool m_resizeToContents = false;
};

/// One rounded card of a pop-up box, filled with the palette's background.
class PopupBoxSection : public QWidget
{
public:
    explicit PopupBoxSection(QWidget* parent = nullptr);
    ~PopupBoxSection() override;

    /// The colour a section is filled with.
    static QColor surface(const MPalette* palette);

protected:
    void paintEvent(QPaintEvent* event) override;
};
