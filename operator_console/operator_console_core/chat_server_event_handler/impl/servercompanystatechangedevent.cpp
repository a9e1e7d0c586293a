#include "chat_server_event_handler/impl/servercompanystatechangedevent.h"

#include "model_core/model.h"
#include "model_core/operatorpool.h"
#include "network_core/unitlog.h"
#include "qtaux_core_base/stringutil.h"

#include <QDebug>

#include <memory>
#include <vector>

namespace chat_server_event_handler_impl {

namespace {

// One operator record; null when a field cannot be read.
std::unique_ptr<Operator> readOperator(const Args& args, int first, int argumentsPerOperator)
{
    qint64 operatorNumber = 0;
    qint64 sessionId = 0;
    QString additionalText;
    QString nickName;
    QString fullName;
    QString emailAddress;
    QString departments;
    int roomCount = 0;
    int presence = 0;
    int i = first;
    if (argumentsPerOperator == 9) {
        if (!args.getInt64(i++, &operatorNumber) || !args.getInt64(i++, &sessionId) || !args.getString(i++, &additionalText))
            return nullptr;
    } else if (!args.getInt64(i++, &sessionId)) {
        return nullptr;
    }
    if (!args.getString(i++, &nickName) || !args.getString(i++, &fullName) || !args.getString(i++, &emailAddress)
        || !args.getString(i++, &departments) || !args.getInt32(i++, &roomCount) || !args.getInt32(i++, &presence))
        return nullptr;
    // The shorter record has no number: the nickname's hash stands in for it.
    if (argumentsPerOperator == 7)
        operatorNumber = StringUtil::int64HashCode(nickName);
    return std::make_unique<Operator>(operatorNumber, sessionId, additionalText, nickName, fullName, emailAddress, departments, roomCount,
        OperatorPresenceStatus::fromInt(presence));
}

} // namespace

void ServerCompanyStateChangedEvent::execute()
{
    int count = 0;
    int argumentsPerOperator = 0;
    if (!m_args.getInt32(0, &count) || !m_args.getInt32(1, &argumentsPerOperator)) {
        LOG_INVALID_ARGS(m_args);
        return;
    }
    if (argumentsPerOperator != 9 && argumentsPerOperator != 7) {
        qCritical().noquote() << "Wrong numberOfArgumentsPerOperator=" + QString::number(argumentsPerOperator);
        return;
    }
    std::vector<std::unique_ptr<Operator>> operators;
    // A count larger than the list stops at the first missing record, long before the index could overflow.
    for (int i = 0; i < count; ++i) {
        std::unique_ptr<Operator> anOperator = readOperator(m_args, 2 + i * argumentsPerOperator, argumentsPerOperator);
        if (!anOperator) {
            // Applying the operators read so far would report every later one as deleted.
            LOG_INVALID_ARGS(m_args);
            return;
        }
        operators.push_back(std::move(anOperator));
    }
    QList<Operator*> list;
    for (const auto& anOperator : operators)
        list.append(anOperator.get());
    m_model->operatorPool->update(list);
}

} // namespace chat_server_event_handler_impl
