/*
 * Refuses a window's close while watched controls hold unanswered changes and lets a box decide
 * what follows. The watcher sets one flag, the event filter reads it, and the answer clears it.
 */
#include "qtaux_widgets_top/src/unsaved_changes/unsavedchangesguard.h"

#include "qtaux_widgets_top/src/unsaved_changes/uicontrolchangewatcher.h"
#include "qtaux_widgets_top/src/unsaved_changes/unsavedchangesbox.h"

#include <QEvent>
#include <QWidget>

UnsavedChangesGuard::UnsavedChangesGuard(QWidget* window)
    : QObject(window)
    , m_window(window)
{
    window->installEventFilter(this);
}

void UnsavedChangesGuard::watch(QWidget* control)
{
    watch(QList<QWidget*> { control });
}

void UnsavedChangesGuard::watch(const QList<QWidget*>& controls)
{
    if (m_watcher == nullptr) {
        m_watcher = new UiControlChangeWatcher(this);
        connect(m_watcher, &UiControlChangeWatcher::changed, this, [this] { m_hasUnsavedChanges = true; });
    }
    m_watcher->watch(controls);
}

bool UnsavedChangesGuard::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_window || event->type() != QEvent::Close || !m_hasUnsavedChanges)
        return false;
    // Ignoring the event makes QWidget::close() report a refusal, and returning true below keeps
    // it from the window's own closeEvent().
    event->ignore();
    auto* box = new UnsavedChangesBox(m_window);
    connect(box, &UnsavedChangesBox::done, this, &UnsavedChangesGuard::onUnsavedChangesBoxDone);
    box->popup();
    return true;
}

void UnsavedChangesGuard::onUnsavedChangesBoxDone(bool isSaveRequested)
{
    // Cleared for Save as well: the window stays open, and its next close passes unless a watched
    // control changes again.
    m_hasUnsavedChanges = false;
    if (isSaveRequested)
        emit saveRequested();
    else
        m_window->deleteLater();
}
