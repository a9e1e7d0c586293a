#pragma once

#include <QObject>
#include <QString>

class Model;

/// What the server allows the signed-in operator. Every change of a value is
/// announced as its own model event.
class MyOperatorPermissions : public QObject
{
    Q_OBJECT

public:
    explicit MyOperatorPermissions(Model* model);

    void setAutoAcceptChatsPermissionGranted(bool granted);
    void setBlockVisitorsPermissionGranted(bool granted);
    void setMonitorChatsPermissionGranted(bool granted);
    void setUpdateCannedResponsesOperatorPermissionGranted(bool granted);
    void setUpdateCannedResponsesDepartmentPermissionGranted(bool granted);
    void setUpdateCannedResponsesCompanyPermissionGranted(bool granted);
    void setDeleteMyOperatorTextMessagesPermissionGranted(bool granted);
    void setEditMyOperatorTextMessagesPermissionGranted(bool granted);
    void setSuperviseChatsOperatorNicknames(const QString& nicknames);
    /// Announces the cleared state even when nothing was set.
    void clear();

    bool m_autoAcceptChatsPermissionGranted = false;
    bool m_blockVisitorsPermissionGranted = false;
    bool m_monitorChatsPermissionGranted = false;
    bool m_updateCannedResponsesOperatorPermissionGranted = false;
    bool m_updateCannedResponsesDepartmentPermissionGranted = false;
    bool m_updateCannedResponsesCompanyPermissionGranted = false;
    bool m_deleteMyOperatorTextMessagesPermissionGranted = false;
    bool m_editMyOperatorTextMessagesPermissionGranted = false;
    /// The nicknames of the operators whose chats I supervise, as the server sends them.
    QString m_superviseChatsOperatorNicknames;

private:
    void setFlag(bool* flag, bool granted);
    void emitChanged();

    Model* m_model; // Not owned.
};
