/*
 * Reads who the signed-in operator is and passes it to the model in a single call. All five
 * arguments must be readable, or the model is not told that loading begins.
 */
#include "chat_server_event_handler/impl/startoperatorconsolestateloadingevent.h"

#include "model_core/model.h"
#include "network_core/unitlog.h"

#include <QDebug>

namespace chat_server_event_handler_impl {

void StartOperatorConsoleStateLoadingEvent::execute()
{
    qint64 myOperatorSessionId = 0;
    QString myOperatorNickname;
    bool flag = false;
    QString myUploadPathSegment;
    qint64 myOperatorNumber = 0;
    if (!m_args.getInt64(0, &myOperatorSessionId) || !m_args.getString(1, &myOperatorNickname) || !m_args.getBool(2, &flag)
        || !m_args.getString(3, &myUploadPathSegment) || !m_args.getInt64(4, &myOperatorNumber)) {
        LOG_INVALID_ARGS(m_args);
        return;
    }
    // The operator number arrives last but is passed first. It and the session id are both qint64,
    // so swapping them would still compile.
    m_model->onStartOperatorConsoleStateLoading(myOperatorNumber, myOperatorSessionId, myOperatorNickname, myUploadPathSegment, flag);
}

} // namespace chat_server_event_handler_impl
