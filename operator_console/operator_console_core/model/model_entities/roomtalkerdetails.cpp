/*
 * Adds key and value pairs to the list and prints them in list order.
 */
#include "model_entities/roomtalkerdetails.h"

#include <QStringList>

void RoomTalkerDetails::append(const QString& key, const QString& value)
{
    QList<QPair<QString, QString>>::append(qMakePair(key, value));
}

QString RoomTalkerDetails::toString() const
{
    QStringList parts;
    parts.reserve(size());
    for (const auto& [key, value] : *this)
        parts.append(key + QLatin1Char('=') + value);
    // An empty list gives "TalkerDetails[]". Values are not escaped, so a ", " inside one looks
    // like a separator.
    return QLatin1String("TalkerDetails[") + parts.join(QLatin1String(", ")) + QLatin1Char(']');
}
