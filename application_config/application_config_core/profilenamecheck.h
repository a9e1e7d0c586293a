#pragma once

#include <QList>
#include <QString>

namespace application_config_core_impl {

/// A profile's name becomes a path of the settings store ("profile/" + name)
/// and of the credential store: a name that would reach into another group,
/// or the whole "profile" group, is refused before it is used.
class ProfileNameCheck
{
public:
    /// The settings-store group that holds every profile's group.
    static inline const QString ProfilesGroup = QStringLiteral("profile");

    /// Empty when `name` can name a profile's group; otherwise the reason.
    static QString problemOf(const QString& name);
    /// As problemOf, and a name that differs from one of `takenNames` only in
    /// letter case (or not at all) is refused too.
    static QString problemOf(const QString& name, const QList<QString>& takenNames);
};

} // namespace application_config_core_impl
