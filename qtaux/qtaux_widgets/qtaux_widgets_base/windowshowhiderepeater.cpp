/*
 * Keeps a group of windows together by filtering their events. The list of windows doubles as the
 * activation history: an activated window moves to the end, hiding the master hides the others,
 * and showing it replays the list from front to back. While that replay is pending the history is
 * frozen.
 */
#include "qtaux_widgets_base/windowshowhiderepeater.h"

#include <QDebug>
#include <QEvent>
#include <QTimer>
#include <QWidget>

WindowShowHideRepeater* WindowShowHideRepeater::instance(QWidget* master)
{
    if (auto* existing = master->findChild<WindowShowHideRepeater*>(QString(), Qt::FindDirectChildrenOnly))
        return existing;
    return new WindowShowHideRepeater(master);
}

WindowShowHideRepeater::WindowShowHideRepeater(QWidget* master)
    : QObject(master)
    , m_master(master)
{
    master->installEventFilter(this);
    m_windows.append(master);
}

void WindowShowHideRepeater::addSlaveWindow(QWidget* slave)
{
    if (m_windows.contains(slave)) {
        qCritical() << "This slaveWindow already added";
        return;
    }
    m_windows.append(slave);
    slave->installEventFilter(this);
    connect(slave, &QObject::destroyed, this, &WindowShowHideRepeater::onSlaveWindowDestroyed);
}

void WindowShowHideRepeater::onSlaveWindowDestroyed(QObject* object)
{
    // The pointer is only compared, never dereferenced, since the object is being destroyed.
    m_windows.removeAll(static_cast<QWidget*>(object));
}

bool WindowShowHideRepeater::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::WindowActivate: {
        if (m_showPending)
            break;
        const qsizetype index = m_windows.indexOf(static_cast<QWidget*>(watched));
        // With master, A and B in the list, activating A gives master, B, A.
        if (index >= 0)
            m_windows.move(index, m_windows.size() - 1);
        break;
    }
    case QEvent::Hide:
        if (watched == m_master && !m_master->isMinimized()) {
            for (QWidget* window : std::as_const(m_windows)) {
                if (window != m_master)
                    window->hide();
            }
        }
        break;
    case QEvent::Show:
        if (watched == m_master) {
            m_showPending = true;
            // Waits for the event loop, so the master's own show event is finished before the
            // other windows appear.
            QTimer::singleShot(0, this, &WindowShowHideRepeater::doShow);
        }
        break;
    default:
        break;
    }
    return false;
}

void WindowShowHideRepeater::doShow()
{
    // A copy: showing may destroy nothing, but activation must not reorder the walk.
    const QList<QWidget*> windows = m_windows;
    for (QWidget* window : windows) {
        window->show();
        window->raise();
        window->activateWindow();
    }
    // Cleared last, so activations delivered during the walk do not count as the user's.
    m_showPending = false;
}
