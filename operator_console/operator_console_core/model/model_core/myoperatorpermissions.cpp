/*
 * Keeps the operator's permission flags and supervised nicknames and tells the model whenever one
 * of them changes. The flag setters all go through setFlag(), which compares before it writes, and
 * emitChanged() is the one way out to Model::emitModelEvent. The event is built without arguments,
 * so a receiver has to read the public fields to learn what holds now.
 */
#include "model_core/myoperatorpermissions.h"

#include "model_core/model.h"
#include "model_events/myoperatorpermissionschangedmodelevent.h"

MyOperatorPermissions::MyOperatorPermissions(Model* model)
    : QObject(model)
    , m_model(model)
{
    // Announces the starting state, in which nothing is granted; emitChanged() relies on m_model,
    // already set by the initialiser list.
    emitChanged();
}

void MyOperatorPermissions::setAutoAcceptChatsPermissionGranted(bool granted)
{
    setFlag(&m_autoAcceptChatsPermissionGranted, granted);
}

void MyOperatorPermissions::setBlockVisitorsPermissionGranted(bool granted)
{
    setFlag(&m_blockVisitorsPermissionGranted, granted);
}

void MyOperatorPermissions::setMonitorChatsPermissionGranted(bool granted)
{
    setFlag(&m_monitorChatsPermissionGranted, granted);
}

void MyOperatorPermissions::setUpdateCannedResponsesOperatorPermissionGranted(bool granted)
{
    setFlag(&m_updateCannedResponsesOperatorPermissionGranted, granted);
}

void MyOperatorPermissions::setUpdateCannedResponsesDepartmentPermissionGranted(bool granted)
{
    setFlag(&m_updateCannedResponsesDepartmentPermissionGranted, granted);
}

void MyOperatorPermissions::setUpdateCannedResponsesCompanyPermissionGranted(bool granted)
{
    setFlag(&m_updateCannedResponsesCompanyPermissionGranted, granted);
}

void MyOperatorPermissions::setDeleteMyOperatorTextMessagesPermissionGranted(bool granted)
{
    setFlag(&m_deleteMyOperatorTextMessagesPermissionGranted, granted);
}

void MyOperatorPermissions::setEditMyOperatorTextMessagesPermissionGranted(bool granted)
{
    setFlag(&m_editMyOperatorTextMessagesPermissionGranted, granted);
}

void MyOperatorPermissions::setSuperviseChatsOperatorNicknames(const QString& nicknames)
{
    if (nicknames == m_superviseChatsOperatorNicknames)
        return;
    m_superviseChatsOperatorNicknames = nicknames;
    emitChanged();
}

void MyOperatorPermissions::clear()
{
    // Written directly and not through the setters, so that one event covers all nine fields and
    // no receiver sees a half-cleared state.
    m_autoAcceptChatsPermissionGranted = false;
    m_blockVisitorsPermissionGranted = false;
    m_monitorChatsPermissionGranted = false;
    m_updateCannedResponsesOperatorPermissionGranted = false;
    m_updateCannedResponsesDepartmentPermissionGranted = false;
    m_updateCannedResponsesCompanyPermissionGranted = false;
    m_deleteMyOperatorTextMessagesPermissionGranted = false;
    m_editMyOperatorTextMessagesPermissionGranted = false;
    m_superviseChatsOperatorNicknames.clear();
    emitChanged();
}

// The pointer lets one comparison serve all eight flags. Granting a flag that is already true
// sends nothing; a new value is stored before the event, so receivers read it.
void MyOperatorPermissions::setFlag(bool* flag, bool granted)
{
    if (*flag == granted)
        return;
    *flag = granted;
    emitChanged();
}

void MyOperatorPermissions::emitChanged()
{
    m_model->emitModelEvent(MyOperatorPermissionsChangedModelEvent());
}
