#pragma once

#include "live_update/src/impl/liveupdateinfo.h"

#include <QObject>
#include <QString>

#include <memory>

class QMessageBox;
class QTimer;

namespace live_update_impl {

class LiveUpdateImpl;

/// Installs the downloaded setup file once the user has accepted it: off the
/// GUI thread it checks the file against the update information and hands it
/// to the platform's installer; on success it asks the application to quit,
/// on failure it says which check failed and leaves nothing behind.
class LiveUpdateInstallerStarter : public QObject
{
    Q_OBJECT

public:
    /// How often service() looks whether the checks and the installation are done (tests shorten it).
    static constexpr int DefaultServiceIntervalMillis = 500;
    static int serviceIntervalMillis();
    static void setServiceIntervalMillis(int millis);
    static constexpr const char* SetupFileSuffix = ".tar.gz";

    /// Child of `liveUpdateImpl`, so that it outlives the update dialog.
    LiveUpdateInstallerStarter(LiveUpdateImpl* liveUpdateImpl, const QString& setupFilePath, const LiveUpdateInfo& liveUpdateInfo);
    ~LiveUpdateInstallerStarter() override;

    /// Starts the checks and the installation; service() watches them.
    void startInstaller();

    /// "<name>-<version>" of a setup file "<name>-<version>.tar.gz", the
    /// version one to four dotted numbers; empty, after a critical log line,
    /// when the path breaks that rule.
    QString createSetupFolderName() const;
    /// Why the console in the setup folder `folderName` ("<name>-<version>")
    /// is not installed in place of a running one of `runningVersion`: its
    /// version is not newer. Empty when it is.
    static QString notNewerReason(const QString& folderName, const Version& runningVersion);

    /// The installed console's folder (the parent of its bin/) and its
    /// executable's name; tests hand in their own.
    static QString installedFolder();
    static QString executableName();
    static void setInstalledConsole(const QString& folder, const QString& executableName);

    /// The box that names the failed check, not yet shown; it deletes itself when closed.
    static QMessageBox* createFailureBox(const QString& productName, const QString& reason);

public Q_SLOTS:
    void service();

private:
    struct Job;

    void fail(const QString& reason, const QString& detail, bool removeFile);
    void removeSetupFile();

    LiveUpdateImpl* m_liveUpdateImpl; // Not owned.
    QString m_setupFilePath;
    LiveUpdateInfo m_liveUpdateInfo;
    QTimer* m_timer; // Owned (child).
    std::shared_ptr<Job> m_job; // Shared with the worker thread.
};

} // namespace live_update_impl
