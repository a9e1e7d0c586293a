/*
 * Collects the answers of the dispatch hosts and announces the best document once per batch. Each
 * parsed answer may replace the stored document and also moves the flush timer forward; flush()
 * then emits a general signal followed by one for the document's type. The stored document
 * outlives the flush, so later answers are compared with it and it is announced again even when
 * none of them replaced it.
 */
#include "network_profile/dispatchresponsedepot.h"

#include "network_profile/dispatchresponsefactory.h"
#include "network_profile/networkprofileintervals.h"
#include "qtaux_core_base/stringutil.h"

#include <QDebug>

namespace network_profile_impl {

DispatchResponseDepot::DispatchResponseDepot(QObject* parent)
    : QObject(parent)
{
    m_flushTimer.setSingleShot(true);
    connect(&m_flushTimer, &QTimer::timeout, this, &DispatchResponseDepot::flush);
}

// Deletes the stored document through its base class, which relies on DispatchResponse having a
// virtual destructor.
DispatchResponseDepot::~DispatchResponseDepot() = default;

void DispatchResponseDepot::onDispatchResponseXml(const QString& dispatchResponseXml, const QString& accountName)
{
    std::unique_ptr<DispatchResponse> response = DispatchResponseFactory::createDispatchResponse(dispatchResponseXml, accountName);
    // An unusable answer is not counted either, so five hosts with one bad answer give a count of
    // four and the timer ends the batch.
    if (!response) {
        qCritical().noquote() << QStringLiteral("DispatchResponseFactory::createDispatchResponse(..) failed;")
                + QStringLiteral(" dispatchResponseXmlStr=[pre]") + StringUtil::cutForLog(dispatchResponseXml) + QStringLiteral("[/pre]");
        return;
    }
    qDebug() << "serialVersionId=" << response->m_serialVersionId;
    if (isDispatchResponseUpdateRequired(*response))
        m_dispatchResponse = std::move(response);

    // Answers that lost the comparison count as well. The value is the count before this answer,
    // so 0, 2 and 4 below mean the first, third and fifth.
    const int previousCount = m_responseCount++;
    if (previousCount == 0) {
        m_flushTimer.start(NetworkProfileIntervals::toTimerMillis(NetworkProfileIntervals::FlushAfterFirstAnswerMillis));
    } else if (previousCount == 2) {
        // start() drops what is left of the first wait: a third answer 1 s after the first leads
        // to a flush at 3 s and not at 5 s.
        m_flushTimer.start(NetworkProfileIntervals::toTimerMillis(NetworkProfileIntervals::FlushAfterThirdAnswerMillis));
    } else if (previousCount >= 4) {
        // A zero timeout runs flush() from the event loop and not inside this call.
        m_flushTimer.start(0);
        m_responseCount = 0;
    }
}

// The higher version wins. With equal versions the type decides, and only a list of chat webs can
// replace a document of another type.
bool DispatchResponseDepot::isDispatchResponseUpdateRequired(const DispatchResponse& newDispatchResponse) const
{
    if (!m_dispatchResponse) {
        qDebug().noquote() << QStringLiteral("DispatchResponse ACCEPTED because current m_dispatchResponse == nullptr; serialVersionId=%1.")
                                  .arg(newDispatchResponse.m_serialVersionId);
        return true;
    }
    const int oldId = m_dispatchResponse->m_serialVersionId;
    const int newId = newDispatchResponse.m_serialVersionId;
    if (newId < oldId) {
        qDebug().noquote() << QStringLiteral("DispatchResponse IGNORED because (old serial-version-id > new serial-version-id):%1 > %2.")
                                  .arg(oldId)
                                  .arg(newId);
        return false;
    }
    if (newId > oldId) {
        qDebug().noquote() << QStringLiteral("DispatchResponse ACCEPTED because (old serial-version-id < new serial-version-id):%1 < %2.")
                                  .arg(oldId)
                                  .arg(newId);
        return true;
    }
    if (newDispatchResponse.m_type == m_dispatchResponse->m_type) {
        qDebug() << "DispatchResponse IGNORED because serial-version-id and type are the same as in previous DispatchResponse.";
        return false;
    }
    // "Not modified" confirms the version already held. Storing it would throw away the chat webs
    // that belong to that version.
    if (newDispatchResponse.m_type == DispatchResponse::TypeNotModifiedConfig) {
        qDebug() << "DispatchResponse IGNORED because because it's type is TypeNotModifiedConfig.";
        return false;
    }
    qCritical() << "newDispatchResponse has a different type, but the same serial-version-id";
    if (newDispatchResponse.m_type == DispatchResponse::TypeNetworkProfileConfig) {
        qDebug() << "DispatchResponse ACCEPTED because it's type is TypeNetworkProfileConfig.";
        return true;
    }
    return false;
}

void DispatchResponseDepot::flush()
{
    // Reset before the document check, so the next answer starts a new batch in either case.
    m_responseCount = 0;
    if (!m_dispatchResponse) {
        qCritical() << "m_dispatchResponse == nullptr";
        return;
    }
    // Goes out before the typed signals, so the poller has set its new interval by the time
    // receivers get the content.
    Q_EMIT dispatchResponseUpdated();
    switch (m_dispatchResponse->m_type) {
    case DispatchResponse::TypeNetworkProfileConfig:
        // The cast relies on the factory creating the class that belongs to each type tag.
        Q_EMIT networkProfileConfigUpdated(static_cast<const NetworkProfileConfig*>(m_dispatchResponse.get()));
        break;
    case DispatchResponse::TypeServerUnavailableErrorConfig:
        Q_EMIT serverUnavailableError(static_cast<const ServerUnavailableErrorConfig*>(m_dispatchResponse.get()));
        break;
    case DispatchResponse::TypeNotModifiedConfig:
        qCritical() << "Must never enter here";
        break;
    default:
        qCritical() << "Unexpected DispatchResponse type:" << int(m_dispatchResponse->m_type);
        break;
    }
}

} // namespace network_profile_impl
