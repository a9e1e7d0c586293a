#pragma once

#include <QIcon>
#include <QList>
#include <QObject>

#include <functional>

class CurrentViewIndex;
struct NetworkEvent;
class ProfileUpdatedEvent;
class ViewContext;

namespace main_window_impl {

/// Copies the server's permission to accept visitor calls automatically into
/// the profile's room tab settings, where the tabs offer the choice.
class MyOperatorPermissionsWatcher : public QObject
{
public:
    MyOperatorPermissionsWatcher(ViewContext* viewContext, QObject* parent);

    void updateFromModel();

private:
    ViewContext* m_viewContext; // Not owned.
};

/// Gives the main window a palette of its own from the profile's palette
/// settings, and a window icon drawn for light or dark.
class PaletteConfigWatcher : public QObject
{
public:
    PaletteConfigWatcher(ViewContext* viewContext, QObject* parent);

    void onProfileUpdated(const ProfileUpdatedEvent& event);
    void updateMPaletteFromConfig();

    /// The window icon for a dark or a light palette whose background level 2 is `darkBackground`.
    static QIcon windowIcon(bool dark, const QColor& darkBackground);

private:
    ViewContext* m_viewContext; // Not owned.
};

/// Keeps the count of new incoming messages of the room being read at zero.
class RoomsIncomingMessagesWatcher : public QObject
{
public:
    RoomsIncomingMessagesWatcher(ViewContext* viewContext, QObject* parent);

    void onCurrentViewChanged(const CurrentViewIndex& currentViewIndex);

private:
    void resetCurrentRoomCount();

    ViewContext* m_viewContext; // Not owned.
};

/// Once the console is signed in, pays ahead, in the idle time after, what
/// the first messages would otherwise pay in the burst that brings them: the
/// transcript's first bubbles in the profile's font, and the sound thread.
/// Starts a while after sign-in, then a step a turn of the event loop; goes
/// once done.
class FirstUsePreparer : public QObject
{
public:
    FirstUsePreparer(ViewContext* viewContext, QObject* parent);

private:
    void onNetworkEvent(const NetworkEvent& event);
    void prepareOnceSignedIn();
    void runNextStep();

    ViewContext* m_viewContext; // Not owned.
    QList<std::function<void()>> m_steps;
};

} // namespace main_window_impl
