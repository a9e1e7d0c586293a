#pragma once

#include "chat_server_event_handler/chatservereventcontroller.h"
#include "chat_server_event_handler/chatservereventnetwork.h"
#include "view_context/currenttextmessageedit.h"
#include "view_context/currentviewindex.h"

#include <QImage>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

#include <functional>

class ChatServerEventHandler;
class Controller;
class CoreActions;
class GlobalActions;
class MainWindowActions;
class Model;
class ModelEvent;
class Network;
class NetworkNeeds;
class Profile;
class QMainWindow;
class Room;
class RoomActions;
class RoomToImagePreviewRelations;

/// The hub of one open profile, handed to every view: the profile with its
/// model, connection and controller, the state several views share (current
/// room, current view, the message edited in place) and the requests views
/// make of the main window, as signals. Lives exactly as long as its window.
class ViewContext : public QObject, private ChatServerEventController, private ChatServerEventNetwork
{
    Q_OBJECT

public:
    /// Makes the profile's connection; the network takes `needs` as its child.
    using NetworkFactory = std::function<Network*(NetworkNeeds* needs, QObject* parent)>;

    /// A null factory makes the real connection.
    ViewContext(Profile* profile, QObject* parent, const NetworkFactory& networkFactory = NetworkFactory());
    ~ViewContext() override;

    QMainWindow* mainWindow() const { return m_mainWindow; }
    void setMainWindow(QMainWindow* mainWindow) { m_mainWindow = mainWindow; }
    GlobalActions* globalActions() const { return m_globalActions; }
    void setGlobalActions(GlobalActions* globalActions) { m_globalActions = globalActions; }
    CoreActions* coreActions() const { return m_coreActions; }
    void setCoreActions(CoreActions* coreActions) { m_coreActions = coreActions; }
    MainWindowActions* mainWindowActions() const { return m_mainWindowActions; }
    void setMainWindowActions(MainWindowActions* mainWindowActions) { m_mainWindowActions = mainWindowActions; }

    /// -1 when no room is current.
    qint64 currentRoomId() const { return m_currentRoomId; }
    /// Null when there is none or it is gone.
    Room* currentRoom() const;
    bool isRoomCurrent(Room* room) const;

    /// Any id is taken as it is; the model is not asked.
    void setCurrentRoom(qint64 roomId);
    void setCurrentView(const CurrentViewIndex& currentViewIndex);
    /// Entering edit mode is refused silently unless the operator may edit
    /// that message now; leaving it (the null value) always succeeds.
    void setCurrentTextMessageEdit(const CurrentTextMessageEdit& edit);

    /// The room's actions, made through the main window on the first request
    /// and kept until the room is deleted; null when nobody made them.
    RoomActions* roomActions(qint64 roomId);
    /// Leaves every room the operator talks in; monitored rooms stay.
    void leaveAllRooms();

    Profile* const profile; // Not owned: the profile outlives the context.
    Model* const model; // Owned (child).
    Network* const network; // Owned (child).
    Controller* const controller; // Owned (child).
    ChatServerEventHandler* const chatServerEventHandler; // Owned (child).
    CurrentViewIndex currentView;
    CurrentTextMessageEdit currentTextMessageEdit;
    RoomToImagePreviewRelations* const roomToImagePreviewRelations; // Owned (child).

Q_SIGNALS:
    /// Answered synchronously by the main window, which puts a new set into `out`.
    void createRoomActionsRequested(qint64 roomId, RoomActions** out);
    void currentViewChanged(CurrentViewIndex currentViewIndex);
    void showVisitorInVisitorListRequested(qint64 visitorId);
    void createCannedResponseRequested(QString title, QString text);
    void updateCannedResponseRequested(QString cannedResponseId);
    void sendFilesToRoomRequested(qint64 roomId, QList<QString> filesList);
    void sendImageToRoomRequested(qint64 roomId, QImage image);
    void chooseAndInviteOperatorToRoom(qint64 roomId);
    void currentRoomChanged(qint64 currentRoomId, qint64 oldCurrentRoomId);
    void roomToImagePreviewRelationsChanged(qint64 roomId);
    void currentTextMessageEditChanged(CurrentTextMessageEdit currentTextMessageEdit, CurrentTextMessageEdit oldCurrentTextMessageEdit);

private:
    // ChatServerEventController
    void onSyncEvent(const QList<qint64>& roomIds) override;
    // ChatServerEventNetwork
    void logout() override;

    void onModelEvent(const ModelEvent& event);
    void onRoomCreated(qint64 roomId);
    void ensureCurrentRoomIsCorrect();
    void ensureCurrentTextMessageEditIsCorrect();

    QMainWindow* m_mainWindow = nullptr; // Not owned: the window is the context's parent.
    GlobalActions* m_globalActions = nullptr; // Not owned.
    CoreActions* m_coreActions = nullptr; // Owned (child), made by the main window.
    MainWindowActions* m_mainWindowActions = nullptr; // Not owned: the main window's.
    qint64 m_currentRoomId = -1;
    QMap<qint64, RoomActions*> m_roomActions; // Owned (children).
};
