#pragma once

#include <QMenu>
#include <QPoint>

/// The base of the views' native context menus: deleted when it closes,
/// whether an action was chosen or not, and opened on the next turn of the
/// event loop, after the caller's mouse or context-menu event is done.
/// Callers make a new one for every pop-up.
class ContextMenuBase : public QMenu
{
    Q_OBJECT

public:
    explicit ContextMenuBase(QWidget* parent = nullptr);

public Q_SLOTS:
    /// At the mouse cursor.
    void popup();
    /// At a global position.
    void popup(const QPoint& pos);
    void popupByTimer();

private:
    QPoint m_pos;
};
