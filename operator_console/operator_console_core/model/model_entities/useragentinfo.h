#pragma once

#include <QImage>
#include <QString>

/// A visitor's browser and operating system, as the User-Agent analysis named them.
class UserAgentInfo
{
public:
    /// Nothing analysed, null icons.
    UserAgentInfo();
    UserAgentInfo(const QString& browserName, const QImage& browserIcon, const QString& osName, const QImage& osIcon);

    bool m_isNull;
    QString m_browserName;
    QImage m_browserIcon;
    QString m_osName;
    QImage m_osIcon;
};
