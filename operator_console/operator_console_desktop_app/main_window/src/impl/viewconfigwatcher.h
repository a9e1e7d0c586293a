#pragma once

#include <QObject>

class ProfileUpdatedEvent;
class QMainWindow;
class ViewContext;

namespace main_window_impl {

/// Builds the window's bars that the profile's view settings show, and
/// deletes or rebuilds them when the settings change.
class ViewConfigWatcher : public QObject
{
    Q_OBJECT

public:
    ViewConfigWatcher(ViewContext* viewContext, QMainWindow* window);

private:
    void onProfileUpdated(const ProfileUpdatedEvent& event);
    void applyStatusBarVisibility(bool visible);

    ViewContext* m_viewContext; // Not owned.
    QMainWindow* m_window; // Not owned: the parent.
};

} // namespace main_window_impl
