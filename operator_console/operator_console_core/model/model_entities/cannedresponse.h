#pragma once

#include "model_entities/cannedresponseownertype.h"

#include <QString>

/// One canned response of the account. The server joins group path and title
/// into one text, "[path]title"; it is kept split.
class CannedResponse
{
public:
    /// The null response: a company response with empty texts.
    CannedResponse();
    CannedResponse(const QString& idHash, const CannedResponseOwnerType& ownerType, const QString& pathAndTitle, const QString& text);

    /// "[path]title", or the title alone when there is no path.
    QString pathAndTitle() const;

    bool m_isNull;
    /// The key for updates and deletions through the web API.
    QString m_idHash;
    CannedResponseOwnerType m_ownerType;
    /// Empty when the response is in no group.
    QString m_path;
    QString m_title;
    QString m_text;
};
