/*
 * Carries the result of parsing one User-Agent text as a plain value. The default constructor
 * leaves it null and the full constructor marks it recognised, and no setter changes it afterwards
 * except assignment of a whole object. The getters hand out references into the object itself, so
 * a reference taken from a temporary result ends with that temporary.
 */
#pragma once

#include <QImage>
#include <QString>

/// What a visitor's User-Agent header names: the browser or robot and the operating
/// system, each with name, version, display name and icon.
class UserAgentHttpHeader
{
public:
    // The null header: nothing was recognised.
    UserAgentHttpHeader();
    // Gives a header that is not null whatever the arguments hold, even if the texts are empty.
    UserAgentHttpHeader(QString const& browserName, QString const& browserVersion, QString const& browserDisplayName,
        QString const& browserIconPath, QImage const& browserIcon, QString const& osName, QString const& osVersion,
        QString const& osDisplayName, QString const& osIconPath, QImage const& osIcon);

    bool isNull() const { return m_isNull; }
    QString const& browserName() const { return m_browserName; }
    QString const& browserVersion() const { return m_browserVersion; }
    QString const& browserDisplayName() const { return m_browserDisplayName; }
    QString const& browserIconPath() const { return m_browserIconPath; }
    QImage const& browserIcon() const { return m_browserIcon; }
    QString const& osName() const { return m_osName; }
    QString const& osVersion() const { return m_osVersion; }
    QString const& osDisplayName() const { return m_osDisplayName; }
    QString const& osIconPath() const { return m_osIconPath; }
    QImage const& osIcon() const { return m_osIcon; }

private:
    // Tells "nothing recognised" apart from a recognised header whose texts happen to be empty.
    bool m_isNull = true;
    QString m_browserName;
    QString m_browserVersion;
    QString m_browserDisplayName;
    QString m_browserIconPath;
    QImage m_browserIcon;
    QString m_osName;
    QString m_osVersion;
    QString m_osDisplayName;
    QString m_osIconPath;
    QImage m_osIcon;
};
