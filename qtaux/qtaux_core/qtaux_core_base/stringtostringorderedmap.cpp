/*
 * Builds the log text in entry order, with the separator before each entry but the first; an empty
 * map gives "StringToStringOrderedMap[]".
 */
#include "qtaux_core_base/stringtostringorderedmap.h"

QString StringToStringOrderedMap::toString() const
{
    QString text = QStringLiteral("StringToStringOrderedMap[");
    bool first = true;
    for (const Entry& entry : entries()) {
        if (!first)
            text += QLatin1String(", ");
        first = false;
        text += entry.key + QLatin1Char('=') + entry.value;
    }
    text += QLatin1Char(']');
    return text;
}
