/*
 * Splits the joined text of a canned response into path and title on construction, and joins them
 * again on request.
 */
#include "model_entities/cannedresponse.h"

CannedResponse::CannedResponse()
    : m_isNull(true)
    , m_ownerType(CannedResponseOwnerType::CompanyOwner)
{ }

CannedResponse::CannedResponse(
    const QString& idHash, const CannedResponseOwnerType& ownerType, const QString& pathAndTitle, const QString& text)
    : m_isNull(false)
    , m_idHash(idHash)
    , m_ownerType(ownerType)
    , m_text(text)
{
    const qsizetype end = pathAndTitle.indexOf(QLatin1Char(']'));
    if (pathAndTitle.startsWith(QLatin1Char('[')) && end >= 0) {
        // In "[Sales]Prices" the bracket is at 6, so mid(1, 5) gives "Sales" and mid(7) gives
        // "Prices".
        m_path = pathAndTitle.mid(1, end - 1);
        m_title = pathAndTitle.mid(end + 1);
    } else {
        m_title = pathAndTitle;
    }
}

QString CannedResponse::pathAndTitle() const
{
    // "[]Prices" therefore comes back as "Prices", without the brackets.
    if (m_path.isEmpty())
        return m_title;
    return QLatin1Char('[') + m_path + QLatin1Char(']') + m_title;
}
