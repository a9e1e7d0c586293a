/*
 * Parses, prints and compares four-part version numbers. The four-part text reads back through
 * fromString() to an equal version, while the three-part text loses the build number.
 */
#include "qtaux_core_base/version.h"

#include <QDebug>
#include <QStringList>

#include <tuple>

// Clears the null flag even for four zeros, so Version(0, 0, 0, 0) equals Version() yet is not
// null.
Version::Version(qint32 major, qint32 minor, qint32 patch, qint32 build)
    : m_isNull(false)
    , m_major(major)
    , m_minor(minor)
    , m_patch(patch)
    , m_build(build)
{ }

QString Version::toMajorMinorPatchString() const
{
    return QString::number(m_major) + QLatin1Char('.') + QString::number(m_minor) + QLatin1Char('.') + QString::number(m_patch);
}

QString Version::toMajorMinorPatchBuildString() const
{
    return toMajorMinorPatchString() + QLatin1Char('.') + QString::number(m_build);
}

Version Version::fromString(const QString& text)
{
    // Empty parts are kept so that "1..2" fails in toInt() instead of passing as 1.2.
    const QStringList pieces = text.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    if (pieces.size() < 1 || pieces.size() > 4) {
        qCritical() << "Invalid version format:" << text;
        return Version();
    }
    qint32 numbers[4] = { 0, 0, 0, 0 };
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        bool ok = false;
        // Spaces around a number are accepted; a value beyond 32 bits, such as 2147483648, fails.
        numbers[i] = pieces.at(i).trimmed().toInt(&ok, 10);
        if (!ok) {
            qCritical() << "Invalid version format:" << text;
            return Version();
        }
    }
    return Version(numbers[0], numbers[1], numbers[2], numbers[3]);
}

bool Version::operator>(const Version& other) const
{
    return std::tie(m_major, m_minor, m_patch, m_build) > std::tie(other.m_major, other.m_minor, other.m_patch, other.m_build);
}

bool Version::operator==(const Version& other) const
{
    return std::tie(m_major, m_minor, m_patch, m_build) == std::tie(other.m_major, other.m_minor, other.m_patch, other.m_build);
}
