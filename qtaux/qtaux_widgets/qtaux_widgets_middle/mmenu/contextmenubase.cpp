#include "qtaux_widgets_middle/mmenu/contextmenubase.h"

#include <QActionEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include <algorithm>

ContextMenuBase::ContextMenuBase(QWidget* parent)
    : QMenu(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
}

void ContextMenuBase::popup()
{
    popup(QCursor::pos());
}

void ContextMenuBase::popup(const QPoint& pos)
{
    m_pos = pos;
    QTimer::singleShot(0, this, &ContextMenuBase::popupByTimer);
}

void ContextMenuBase::popupByTimer()
{
    ensurePolished();
    m_placed = true;
    // Placed here rather than left to the menu, which keeps to the whole
    // screen, panels included, on some desktops.
    QMenu::popup(placement(m_pos, sizeHint()).topLeft());
}

QRect ContextMenuBase::placement(const QPoint& pos, const QSize& size) const
{
    const QScreen* screen = QGuiApplication::screenAt(pos);
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return QRect(pos, size);
    const QRect area = screen->availableGeometry();
    // From the point towards the reading direction, else towards the other
    // side; below the point, else above it, its lower edge at the point.
    QPoint at = isRightToLeft() ? QPoint(pos.x() - size.width() + 1, pos.y()) : pos;
    if (at.x() + size.width() - 1 > area.right())
        at.setX(area.right() - size.width() + 1);
    if (at.x() < area.left())
        at.setX(area.left());
    if (at.y() + size.height() - 1 > area.bottom())
        at.setY(std::min(pos.y() - size.height(), area.bottom() - size.height() + 1));
    if (at.y() < area.top())
        at.setY(area.top());
    return QRect(at, size);
}

void ContextMenuBase::actionEvent(QActionEvent* event)
{
    // The menu takes its new size at once, growing down and to the side from
    // where it stands: it is placed again as if it had opened at that size.
    QMenu::actionEvent(event);
    if (m_placed && isVisible()) {
        const QRect placed = placement(m_pos, size());
        if (placed.topLeft() != pos())
            move(placed.topLeft());
    }
}
