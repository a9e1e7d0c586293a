#pragma once

#include <QList>
#include <QObject>

class QWidget;
class UiControlChangeWatcher;

/// Guards a window against losing edits: while a watched control has changed
/// since the last answer, closing the window is refused and an
/// UnsavedChangesBox asks instead. Save emits saveRequested() and leaves the
/// window open; Don't Save deletes the window.
class UnsavedChangesGuard : public QObject
{
    Q_OBJECT

public:
    /// A child of the window.
    explicit UnsavedChangesGuard(QWidget* window);

    void watch(QWidget* control);
    void watch(const QList<QWidget*>& controls);

    bool hasUnsavedChanges() const { return m_hasUnsavedChanges; }

    bool eventFilter(QObject* watched, QEvent* event) override;

Q_SIGNALS:
    void saveRequested();

private Q_SLOTS:
    void onUnsavedChangesBoxDone(bool isSaveRequested);

private:
    QWidget* m_window; // Not owned: the parent.
    bool m_hasUnsavedChanges = false;
    UiControlChangeWatcher* m_watcher = nullptr; // Owned through the parent chain; made on the first watch.
};
