#pragma once

#include "live_update/liveupdateconfig.h"
#include "live_update/src/impl/liveupdateinfo.h"

#include <QObject>
#include <QPointer>
#include <QString>

class LoggedNetworkAccessManager;
class QFile;
class QNetworkReply;

namespace live_update_impl {

/// Fetches the setup file with the "download" request and appends what arrives
/// to the local file, so that an interrupted download continues where it stopped.
class LiveUpdateDownloader : public QObject
{
    Q_OBJECT

public:
    /// The most the reply holds before it is written into the file.
    static constexpr qint64 ReadBufferSize = 1048576;

    LiveUpdateDownloader(const LiveUpdateConfig& config, const LiveUpdateInfo& liveUpdateInfo, const QString& setupFilePath,
        LoggedNetworkAccessManager* networkAccessManager, QObject* parent);
    ~LiveUpdateDownloader() override;

    void startDownload();
    void setDownloadStateMessage(const QString& message);
    void emitDownloadProgress();

    // Read by the update dialog on every stateChanged().
    LiveUpdateConfig m_liveUpdateConfig;
    LiveUpdateInfo m_liveUpdateInfo;
    QString m_setupFilePath;
    LoggedNetworkAccessManager* m_networkAccessManager = nullptr; // Not owned.
    QString m_downloadStateMessage;
    bool m_error = false;
    /// The file's size × 100 / the announced size; not limited to 100.
    int m_downloadProgress = 0;
    QPointer<QNetworkReply> m_networkReply; // Released (deferred), which aborts the transfer.
    QFile* m_setupFile = nullptr; // Owned (child) while the download runs.

Q_SIGNALS:
    void stateChanged();
    /// The request has finished; false: the file now has exactly the announced size.
    void done(bool error);

public Q_SLOTS:
    void onNetworkReplyReadyRead();
    void onNetworkReplyFinished();

private:
    void releaseReplyAndFile();
    qint64 setupFileSize() const;
};

} // namespace live_update_impl
