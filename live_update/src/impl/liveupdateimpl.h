#pragma once

#include "live_update/liveupdateconfig.h"
#include "live_update/src/impl/liveupdateinfo.h"
#include "qtaux_core_middle/timeout.h"
#include "update_installer/updateinstallerplatform.h"

#include <QObject>
#include <QPointer>

class LoggedNetworkAccessManager;
class QMessageBox;
class QTimer;

namespace live_update_impl {

class LiveUpdateDialog;

/// The update check behind LiveUpdate: runs the check timer, sends each check,
/// decides what an answer means, opens the update dialog and shows the boxes
/// of a manual check.
class LiveUpdateImpl : public QObject
{
    Q_OBJECT

public:
    /// The first check after a changed configuration (tests shorten it).
    static constexpr int DefaultFirstCheckDelayMillis = 5000;
    static int firstCheckDelayMillis();
    static void setFirstCheckDelayMillis(int millis);

    LiveUpdateImpl();
    ~LiveUpdateImpl() override;

    void setConfig(const LiveUpdateConfig& config);
    void manualCheckForUpdate();
    bool isCriticalUpdateDetected() const { return m_criticalUpdateDetected; }
    void setCriticalUpdateDetectedForTesting(bool detected) { m_criticalUpdateDetected = detected; }
    void emitApplicationQuitRequired();

    void showOperatorConsoleUpdateDialog(const LiveUpdateInfo& liveUpdateInfo);
    void showNoUpdatesAvailableDialog();
    /// The up-to-date box of a manual check, not yet shown; it deletes itself when closed.
    QMessageBox* createNoUpdatesAvailableBox() const;
    /// Title and text of the box of a manual check that failed: no answer
    /// came, or one that cannot be read.
    QString errorBoxText(bool answerRefused = false) const;
    /// Closes and deletes the open update dialog, if any.
    void closeOperatorConsoleUpdateDialog();

    /// The console an installed update brought (`executable`, installed for
    /// `request`), started once the application has ended.
    void setInstalledUpdate(const UpdateInstallerPlatform::Request& request, const QString& executable);
    QString installedUpdateExecutable() const { return m_installedUpdateExecutable; }
    /// Starts it; once it has started, the installed command and the desktop
    /// entry start it from now on.
    bool startInstalledUpdate();

    const LiveUpdateConfig& liveUpdateConfig() const { return m_liveUpdateConfig; }
    const LiveUpdateInfo& liveUpdateInfo() const { return m_liveUpdateInfo; }
    LiveUpdateDialog* operatorConsoleUpdateDialog() const;
    LoggedNetworkAccessManager* networkAccessManager() const { return m_networkAccessManager; }
    bool isManualCheckForUpdate() const { return m_manualCheckForUpdate; }

    /// Whether this build is distributed through the App Store; tests hand in their own answer.
    using IsAppStoreFunction = bool (*)();
    static void setIsAppStoreFunction(IsAppStoreFunction function);

Q_SIGNALS:
    void manualCheckForUpdateToggled(bool manual);
    void applicationQuitRequired();
    void criticalUpdateDetected();
    void nonCriticalUpdateDetected();

public Q_SLOTS:
    void onLiveUpdateInfoGetterDone(bool error, const live_update_impl::LiveUpdateInfo& liveUpdateInfo, bool answerRefused = false);
    void onOperatorConsoleUpdateDialogDestroyed();
    void startLiveUpdateInfoGetter();

private:
    void setManualCheckForUpdate(bool manual);
    void acceptLiveUpdateInfo(const LiveUpdateInfo& liveUpdateInfo);
    void showErrorBox(bool answerRefused);
    QString downloadPageUrl() const;

    LiveUpdateConfig m_liveUpdateConfig;
    LoggedNetworkAccessManager* m_networkAccessManager = nullptr; // Owned (child).
    LiveUpdateInfo m_liveUpdateInfo;
    Timeout m_notifyTimeout;
    bool m_manualCheckForUpdate = false;
    bool m_criticalUpdateDetected = false;
    QPointer<LiveUpdateDialog> m_operatorConsoleUpdateDialog; // Deletes itself when closed.
    QTimer* m_checkTimer = nullptr; // Owned (child).
    UpdateInstallerPlatform::Request m_installedUpdate;
    QString m_installedUpdateExecutable;
};

} // namespace live_update_impl
