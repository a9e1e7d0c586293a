/*
 * Checks the form of a name first and its uniqueness second, and returns the first problem found
 * as text. A slash would nest groups: "a/b" would be stored as "profile/a/b" and be listed as "a".
 */
#include "application_config_core/profilenamecheck.h"

namespace application_config_core_impl {

QString ProfileNameCheck::problemOf(const QString& name)
{
    if (name.isEmpty())
        return QStringLiteral("A profile name must not be empty.");
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return QStringLiteral("The profile name \"%1\" must not contain \"/\" or \"\\\".").arg(name);
    return QString();
}

QString ProfileNameCheck::problemOf(const QString& name, const QList<QString>& takenNames)
{
    const QString problem = problemOf(name);
    if (!problem.isEmpty())
        return problem;
    // With "Anna" taken, "ANNA" is refused, and the message shows the stored spelling.
    for (const QString& taken : takenNames) {
        if (taken.compare(name, Qt::CaseInsensitive) == 0)
            return QStringLiteral("A profile named \"%1\" exists already (letter case is ignored).").arg(taken);
    }
    return QString();
}

} // namespace application_config_core_impl
