/*
 * Maps each link kind to its enumerator's spelling; the switch has no default, so an out-of-range
 * value drops to the logged numeric fallback.
 */
#include "qtaux_core_middle/hreftokentype.h"

#include <QDebug>

QString HrefTokenType::name() const
{
    switch (m_value) {
    case TextNormal:
        return QStringLiteral("TextNormal");
    case Url:
        return QStringLiteral("Url");
    case WwwUrl:
        return QStringLiteral("WwwUrl");
    case EmailAddress:
        return QStringLiteral("EmailAddress");
    }
    qCritical().noquote() << "Unexpected m_value:" << qint32(m_value);
    return QString::number(qint32(m_value));
}
