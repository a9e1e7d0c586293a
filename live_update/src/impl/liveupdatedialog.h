#pragma once

#include "live_update/src/impl/liveupdateinfo.h"
#include "update_installer/updateinstallerplatform.h"

#include <QDialog>
#include <QPointer>

class LoggedNetworkAccessManager;
class MButton;
class MLabel;
class QLabel;
class QProgressBar;

namespace live_update_impl {

class LiveUpdateDownloader;
class LiveUpdateImpl;
class UpdateIsReadyToInstallDialog;

/// Offers a new version: what it is, links to its release notes and a manual
/// download, and "Download and Install", which downloads the setup file into
/// the home folder (resuming a partial one the service confirms), verifies it
/// and hands it to the ready-to-install dialog.
class LiveUpdateDialog : public QDialog
{
    Q_OBJECT

public:
    LiveUpdateDialog(
        LiveUpdateImpl* liveUpdateImpl, const LiveUpdateInfo& liveUpdateInfo, LoggedNetworkAccessManager* networkAccessManager);
    ~LiveUpdateDialog() override;

    /// The home folder, "/" and the update's file name.
    static QString createAbsoluteInstallerFilePath(const LiveUpdateInfo& liveUpdateInfo);
    QString composeDescription() const;
    /// `html` is rich text: plain texts are escaped by the caller.
    void setDownloadStateText(const QString& html, bool error);
    void startDownloadUpdate();
    /// A partly downloaded setup file is there: says so, busy while the
    /// service is asked whether it can be resumed.
    void showAskingAboutPartialFile();
    /// The setup file cannot be read back to check it: says so and offers
    /// another attempt.
    void showSetupFileUnreadable();
    /// The installed console is replaced by `replacer`, not by live update:
    /// says how to update it in place of the download, and offers only Close.
    void showUpdateLeftTo(UpdateInstallerPlatform::Replacer replacer);
    /// Shows where the setup file goes, every control character written as
    /// its code: the name of a file that will be run is read as stored.
    void showSetupFilePath();
    QWidget* currentMainWindow() const;

    const QString& setupFilePath() const { return m_setupFilePath; }
    UpdateIsReadyToInstallDialog* updateIsReadyToInstallDialog() const;

public Q_SLOTS:
    void onDownloadAndInstallButtonClicked();
    void onCancelButtonClicked();
    void onLiveUpdateDownloaderStateChanged();
    void onLiveUpdateDownloaderDone(bool error);
    void onLiveUpdateChecksumGetterDone(qint64 checksum, bool error, const QString& errorMessage);
    void onDescriptionLabelLinkActivated(const QString& link);
    void onUpdateIsReadyToInstallDialogClosed(int result);

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    /// Text wider than this wraps, so that long names from the service keep the dialog narrow.
    static constexpr int MaxTextWidthDip = 360;
    static constexpr int IconOffsetDip = 10;

    void createControls();
    void layoutControls();
    void connectControls();
    /// The button usable again, default and focused, after a failure.
    void offerRetry(bool tryAgainCaption);
    void showStateText();

    LiveUpdateImpl* m_liveUpdateImpl; // Not owned.
    LiveUpdateInfo m_liveUpdateInfo;
    LoggedNetworkAccessManager* m_networkAccessManager; // Not owned.
    // Owned (child). A downloader that cannot open the file deletes itself.
    QPointer<LiveUpdateDownloader> m_liveUpdateDownloader;
    QLabel* m_descriptionLabel = nullptr;
    QProgressBar* m_progressBar = nullptr;
    QLabel* m_stateLabel = nullptr;
    MLabel* m_fileLabel = nullptr;
    MButton* m_downloadAndInstallButton = nullptr;
    MButton* m_cancelButton = nullptr;
    QString m_setupFilePath;
    UpdateInstallerPlatform::Replacer m_replacer = UpdateInstallerPlatform::Replacer::LiveUpdate;
    // The state text as last set, shown again in the colours of a new palette.
    QString m_stateHtml;
    bool m_stateIsError = false;
    QPointer<UpdateIsReadyToInstallDialog> m_readyDialog; // Child of a main window; deleted (deferred) with this dialog.
};

} // namespace live_update_impl
