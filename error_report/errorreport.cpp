/*
 * Gathers operating system, CPU and memory facts, the active profiles and the tail of the log, and
 * hands them to TechnicalReport, which composes the text.
 */
#include "error_report/errorreport.h"

#include "application_config_core/applicationconfig.h"
#include "application_logger_core/applicationlogger.h"
#include "error_report/src/impl/technicalreport.h"
#include "system_info_kit/cpuinfo.h"
#include "system_info_kit/osinfo.h"
#include "system_info_kit/raminfo.h"

using error_report_impl::TechnicalReport;

QString ErrorReport::text()
{
    const OsInfo osInfo = OsInfo::fetch();
    const CpuInfo cpuInfo = CpuInfo::fetch();
    const RamInfo ramInfo = RamInfo::fetch();
    // A crash can come before the settings are loaded; the report then names no profile.
    const QList<Profile*> activeProfiles
        = ApplicationConfig::hasGlobal() ? ApplicationConfig::global()->profiles().activeProfiles() : QList<Profile*>();
    // The log is read after the probes above, so lines they write can still be in the tail.
    return TechnicalReport::compose(
        osInfo, cpuInfo, ramInfo, activeProfiles, ApplicationLogger::global()->logTail(TechnicalReport::LogTailBytes));
}
