#pragma once

#include <QObject>

class QAction;
class QMenu;

/// The actions of one room, made on the first request through the view
/// context and kept until the room is deleted.
class RoomActions : public QObject
{
public:
    explicit RoomActions(QObject* parent)
        : QObject(parent)
    { }

    virtual qint64 roomId() const = 0;
    virtual QAction* copyNicknameAction() const = 0;
    virtual QAction* copyLastMessageAction() const = 0;
    virtual QAction* leaveRoomAction() const = 0;
    virtual QAction* sendFilesAction() const = 0;
    virtual QAction* sendImageFromClipboardAction() const = 0;
    virtual QAction* showOperatorsInvitationList() const = 0;
    virtual QAction* snippingToolAction() const = 0;
    virtual QAction* toggleRoomImagePreviewAction() const = 0;
    virtual QAction* blockVisitorByIPAction() const = 0;
    /// The room's actions in groups separated by separators.
    virtual void addActionsTo(QMenu* menu) const = 0;
    /// A new action owned by `parent` that invites that colleague to the room.
    virtual QAction* createInviteOperatorToRoomAction(qint64 operatorNumber, QObject* parent) const = 0;
};
