#pragma once

#include "model_entities/cannedresponse.h"
#include "model_events/modelevent.h"

#include <QList>
#include <QObject>

/// The account's canned responses, in the order the server sent them.
class CannedResponsePool : public QObject
{
    Q_OBJECT

public:
    explicit CannedResponsePool(QObject* parent);

    /// Announces also an unchanged list: the server sent it anew.
    void setCannedResponses(const QList<CannedResponse>& cannedResponses);
    void clear();
    /// A copy, or the null response.
    CannedResponse findCannedResponse(const QString& idHash) const;
    /// Matches "[path]title", or the title alone for a response in no group.
    CannedResponse findCannedResponseByPathAndTitle(const QString& pathAndTitle) const;

    QList<CannedResponse> cannedResponses;

Q_SIGNALS:
    void modelEvent(const ModelEvent& event);
};
