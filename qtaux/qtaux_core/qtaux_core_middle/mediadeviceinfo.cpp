/*
 * Compares output devices by id and name together, and picks a listed device to stand for a
 * remembered one. The state in which both strings are empty means the system default; it decides
 * the shown name and the search result.
 */
#include "qtaux_core_middle/mediadeviceinfo.h"

#include "qtaux_core_base/tr.h"

namespace {

const QString& useSystemSetting()
{
    static const Tr m { { Tr::German, QStringLiteral("Systemeinstellung verwenden") },
        { Tr::English, QStringLiteral("Use System Setting") }, { Tr::Spanish, QStringLiteral("Usar la configuración del sistema") },
        { Tr::French, QStringLiteral("Utiliser le paramètre système") }, { Tr::Hungarian, QStringLiteral("Rendszerbeállítás használata") },
        { Tr::Russian, QStringLiteral("Использовать системную настройку") }, { Tr::Turkish, QStringLiteral("Sistem ayarını kullan") },
        { Tr::Ukrainian, QStringLiteral("Використовувати системне налаштування") }, { Tr::Chinese, QStringLiteral("使用系统设置") } };
    return m.text();
}

} // namespace

MediaDeviceInfo::MediaDeviceInfo(const QString& id, const QString& name)
    : m_id(id)
    , m_name(name)
{ }

bool MediaDeviceInfo::isDefault() const
{
    // Both must be empty: a device with an id but no name is not the default, and its display name
    // is then empty.
    return m_id.isEmpty() && m_name.isEmpty();
}

bool MediaDeviceInfo::operator==(const MediaDeviceInfo& other) const
{
    return m_id == other.m_id && m_name == other.m_name;
}

bool MediaDeviceInfo::operator!=(const MediaDeviceInfo& other) const
{
    return !(*this == other);
}

QString MediaDeviceInfo::displayName() const
{
    return isDefault() ? useSystemSetting() : m_name;
}

QString MediaDeviceInfo::toString() const
{
    return QStringLiteral("MediaDeviceInfo[m_id=%1, m_name=%2, m_displayName=%3]").arg(m_id, m_name, displayName());
}

MediaDeviceInfo MediaDeviceInfoList::findNearestMediaDeviceInfoTo(const MediaDeviceInfo& wanted) const
{
    if (isEmpty())
        return MediaDeviceInfo();
    // The default has no identity to search for, so the head of the list stands for it.
    if (wanted.isDefault())
        return first();
    for (const MediaDeviceInfo& device : *this) {
        if (device == wanted)
            return device;
    }
    // A separate pass, so that an exact match later in the list beats an earlier one by name: for
    // id "b", name "Speakers", the list a/Speakers, b/Speakers gives the second.
    for (const MediaDeviceInfo& device : *this) {
        if (device.name() == wanted.name())
            return device;
    }
    return first();
}
