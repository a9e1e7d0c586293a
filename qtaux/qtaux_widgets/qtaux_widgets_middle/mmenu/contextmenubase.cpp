#include "qtaux_widgets_middle/mmenu/contextmenubase.h"

#include <QCursor>
#include <QTimer>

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
    QMenu::popup(m_pos);
}
