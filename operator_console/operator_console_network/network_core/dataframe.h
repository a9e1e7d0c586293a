#pragma once

#include "network_core/networkunit.h"

#include <QString>

namespace network_core_impl {

/// A unit that carries one command or one server event and must be confirmed.
/// Its text is "id payload checksum".
class DataFrame : public NetworkUnit
{
public:
    /// An outgoing frame with the next process-wide frame id.
    explicit DataFrame(const QString& networkString);
    /// A received frame; `isSynchronized` when the sender asked for an immediate confirmation.
    DataFrame(qint64 dataFrameId, const QString& networkString, bool isSynchronized);
    DataFrame(const DataFrame&) = default;
    DataFrame& operator=(const DataFrame&) = default;

    qint64 dataFrameId() const { return m_dataFrameId; }
    const QString& networkString() const { return m_networkString; }
    bool isSynchronized() const { return m_isSynchronized; }
    qint32 sendCounter() const { return m_sendCounter; }
    qint64 lastSendAttemptTimeMillis() const { return m_lastSendAttemptTimeMillis; }
    void setLastSendAttemptTimeMillis(qint64 timeMillis) { m_lastSendAttemptTimeMillis = timeMillis; }
    void incSendCounter() { ++m_sendCounter; }

    /// Of the id, a blank and the payload.
    int checksum() const;
    /// Never with the "!" mark.
    QString toDataFrameString() const;
    /// The log text. For a login command it stops after the operator login
    /// with " ******]": neither the password nor anything after it is shown.
    QString toString() const;

private:
    QString toCoreString() const;
    static QString loginCommandShownPart(const QString& networkString);

    qint64 m_dataFrameId = 0;
    QString m_networkString;
    bool m_isSynchronized = false;
    qint32 m_sendCounter = 0;
    qint64 m_lastSendAttemptTimeMillis = 0;
};

} // namespace network_core_impl
