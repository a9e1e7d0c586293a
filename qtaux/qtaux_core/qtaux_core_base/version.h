#pragma once

#include <QString>

/// Major, minor, patch and build number of the console or of an announced update.
class Version
{
public:
    /// The null version, all numbers 0.
    Version() = default;
    Version(qint32 major, qint32 minor, qint32 patch, qint32 build);

    bool isNull() const { return m_isNull; }
    qint32 buildNumber() const { return m_build; }

    QString toMajorMinorPatchString() const;
    QString toMajorMinorPatchBuildString() const;

    /// One to four dotted decimal numbers, missing ones 0; anything else logs a
    /// critical line and gives the null version.
    static Version fromString(const QString& text);

    /// Both compare the four numbers only, never the null flag.
    bool operator>(const Version& other) const;
    bool operator==(const Version& other) const;

private:
    bool m_isNull = true;
    qint32 m_major = 0;
    qint32 m_minor = 0;
    qint32 m_patch = 0;
    qint32 m_build = 0;
};
