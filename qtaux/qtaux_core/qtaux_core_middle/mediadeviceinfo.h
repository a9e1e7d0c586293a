#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

/// The identity of an audio output device as the alert settings name it. An
/// empty id and name stand for the system's default device.
class MediaDeviceInfo
{
public:
    MediaDeviceInfo() = default;
    MediaDeviceInfo(const QString& id, const QString& name);

    const QString& id() const { return m_id; }
    const QString& name() const { return m_name; }

    bool isDefault() const;
    bool operator==(const MediaDeviceInfo& other) const;
    bool operator!=(const MediaDeviceInfo& other) const;

    /// The name; the translated "Use System Setting" for the default device.
    QString displayName() const;
    QString toString() const;

private:
    QString m_id;
    QString m_name;
};

Q_DECLARE_METATYPE(MediaDeviceInfo)

/// The available output devices, in the system's order.
class MediaDeviceInfoList : public QList<MediaDeviceInfo>
{
public:
    using QList<MediaDeviceInfo>::QList;

    /// The listed device that best stands for `wanted`: the same device, else
    /// one with the same name (ids change when a device is plugged in again),
    /// else the first one; the default device for an empty list.
    MediaDeviceInfo findNearestMediaDeviceInfoTo(const MediaDeviceInfo& wanted) const;
};
