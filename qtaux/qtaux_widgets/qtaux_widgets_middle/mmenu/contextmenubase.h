#pragma once

#include <QMenu>
#include <QPoint>

/// The base of the views' native context menus: deleted when it closes,
/// whether an action was chosen or not, and opened on the next turn of the
/// event loop, after the caller's mouse or context-menu event is done.
/// Callers make a new one for every pop-up. The menu lies inside the
/// available area of the screen it opens on, below the point or, where
/// there is no room, above it; a menu that grows while open (entries that
/// arrive later) is placed again by the same rule.
class ContextMenuBase : public QMenu
{
    Q_OBJECT

public:
    explicit ContextMenuBase(QWidget* parent = nullptr);

    /// Where a menu of that size opening at the global point lies: inside
    /// the available area of the point's screen.
    QRect placement(const QPoint& pos, const QSize& size) const;

public Q_SLOTS:
    /// At the mouse cursor.
    void popup();
    /// At a global position.
    void popup(const QPoint& pos);
    void popupByTimer();

protected:
    void actionEvent(QActionEvent* event) override;

private:
    QPoint m_pos;
    /// Opened by popup(), at m_pos.
    bool m_placed = false;
};
