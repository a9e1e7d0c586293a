/*
 * Gives each permission target the text used in log messages, and falls back to the bare number,
 * such as "7", for a value cast from outside 0 to 3.
 */
#include "qtaux_core_top/applicationpermissiontarget.h"

#include <QDebug>

QString ApplicationPermissionTarget::name() const
{
    switch (m_value) {
    case Camera:
        return QStringLiteral("Camera");
    case Microphone:
        return QStringLiteral("Microphone");
    case ScreenRecording:
        return QStringLiteral("ScreenRecording");
    case RemoteControl:
        return QStringLiteral("RemoteControl");
    }
    qCritical().noquote() << "Unexpected m_value:" << qint32(m_value);
    return QString::number(qint32(m_value));
}
