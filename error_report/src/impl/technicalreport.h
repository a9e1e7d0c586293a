#pragma once

#include <QList>
#include <QString>

class CpuInfo;
class OsInfo;
class Profile;
class RamInfo;

namespace error_report_impl {

/// Writes the technical report from facts gathered beforehand, so that the
/// layout can be checked with any machine, settings and log.
class TechnicalReport
{
public:
    /// The most recent log output a report carries, in bytes.
    static constexpr int LogTailBytes = 1048576;

    static QString compose(const OsInfo& osInfo, const CpuInfo& cpuInfo, const RamInfo& ramInfo, const QList<Profile*>& activeProfiles,
        const QString& logTail);
};

} // namespace error_report_impl
