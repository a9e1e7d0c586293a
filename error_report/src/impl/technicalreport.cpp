/*
 * Turns gathered facts into one string, section by section, through a local ErrorReportWriter. The
 * machine's data, the profiles and the log come in as arguments, but the application's name,
 * version and channel are read here from global state, so name and version must be set beforehand.
 * The order of the calls is the order in the report.
 */
#include "error_report/src/impl/technicalreport.h"

#include "application_config_core/profile.h"
#include "error_report/src/impl/errorreportwriter.h"
#include "qtaux_core_middle/distributionchannel.h"
#include "system_info_kit/cpuinfo.h"
#include "system_info_kit/osinfo.h"
#include "system_info_kit/raminfo.h"

#include <QCoreApplication>
#include <QJsonDocument>

namespace error_report_impl {

namespace {

constexpr qint64 BytesPerMegabyte = 1048576;

// Whole megabytes, the fraction dropped.
QString megabytes(qint64 bytes)
{
    // Integer division: 1572864 bytes give 1, and 1048575 bytes give 0.
    return QString::number(bytes / BytesPerMegabyte);
}

} // namespace

// The log tail is written as it comes; LogTailBytes is not applied here, so the caller has to cut
// it.
QString TechnicalReport::compose(
    const OsInfo& osInfo, const CpuInfo& cpuInfo, const RamInfo& ramInfo, const QList<Profile*>& activeProfiles, const QString& logTail)
{
    ErrorReportWriter writer;

    writer.beginSection(QStringLiteral("Application Info"));
    writer.append(QStringLiteral("Application Name"), QCoreApplication::applicationName());
    writer.append(QStringLiteral("Application Version"), QCoreApplication::applicationVersion());
    writer.append(QStringLiteral("Distribution Channel"), DistributionChannel::channelName());
    writer.endSection();

    writer.beginSection(QStringLiteral("Process Info"));
    writer.append(QStringLiteral("Process Use RAM (MB)"), megabytes(ramInfo.process()));
    writer.append(QStringLiteral("Process Binary Translated"), cpuInfo.isTranslated() ? QStringLiteral("true") : QStringLiteral("false"));
    writer.endSection();

    writer.beginSection(QStringLiteral("Hardware Info"));
    writer.append(QStringLiteral("CPU Name"), cpuInfo.brandName());
    writer.append(QStringLiteral("System Total RAM (MB)"), megabytes(ramInfo.systemTotal()));
    writer.append(QStringLiteral("System Free RAM (MB)"), megabytes(ramInfo.systemFree()));
    writer.endSection();

    writer.beginSection(QStringLiteral("OS Info"));
    writer.append(QStringLiteral("OS Name"), osInfo.name());
    // The first path follows the key on its line and each further one starts a new line.
    writer.append(QStringLiteral("OS Processes"), osInfo.processPaths().join(QStringLiteral("\r\n")));
    writer.endSection();

    // The profiles' own JSON leaves out every stored password.
    writer.beginSection(QStringLiteral("Active Profiles"));
    // No entry may be null, as each is dereferenced. An empty list leaves the bare heading.
    for (const Profile* profile : activeProfiles) {
        writer.append(QStringLiteral("----------Profile Name"), profile->profileName());
        // The empty key puts the JSON on a line of its own below the name.
        writer.append(QString(), QString::fromUtf8(QJsonDocument(profile->toJson()).toJson(QJsonDocument::Indented)));
    }
    writer.endSection();

    writer.beginSection(QStringLiteral("Logs"));
    writer.append(QString(), logTail);
    writer.endSection();

    return writer.text();
}

} // namespace error_report_impl
