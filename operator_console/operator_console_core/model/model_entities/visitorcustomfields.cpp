/*
 * Adds key and value pairs to a visitor's fields and formats them as text.
 */
#include "model_entities/visitorcustomfields.h"

#include <QStringList>

void VisitorCustomFields::append(const QString& key, const QString& value)
{
    QList<QPair<QString, QString>>::append(qMakePair(key, value));
}

QString VisitorCustomFields::toString() const
{
    QStringList parts;
    parts.reserve(size());
    for (const auto& [key, value] : *this)
        parts.append(key + QLatin1Char('=') + value);
    // Without fields this gives VisitorCustomFields[], as joining no parts yields an empty string.
    return QLatin1String("VisitorCustomFields[") + parts.join(QLatin1String(", ")) + QLatin1Char(']');
}
