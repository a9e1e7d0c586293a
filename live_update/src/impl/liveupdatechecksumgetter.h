#pragma once

#include "live_update/liveupdateconfig.h"

#include <QObject>
#include <QPointer>

class LoggedNetworkAccessManager;
class QNetworkReply;

namespace live_update_impl {

/// One "get-checksum" request: asks the update service for the hash of the
/// first `offset` bytes of the setup file, so that a partial file can be
/// resumed; reports once through done() and deletes itself.
class LiveUpdateChecksumGetter : public QObject
{
    Q_OBJECT

public:
    LiveUpdateChecksumGetter(
        const LiveUpdateConfig& config, qint64 offset, LoggedNetworkAccessManager* networkAccessManager, QObject* parent);
    ~LiveUpdateChecksumGetter() override;

    void requestChecksum();

Q_SIGNALS:
    /// error false: the service's hash and an empty message; error true: 0 and a text for the user.
    void done(qint64 checksum, bool error, const QString& errorMessage);

public Q_SLOTS:
    void onNetworkReplyFinished();

private:
    LiveUpdateConfig m_liveUpdateConfig;
    qint64 m_offset = 0;
    LoggedNetworkAccessManager* m_networkAccessManager = nullptr; // Not owned.
    QPointer<QNetworkReply> m_networkReply; // Released (deferred) with the getter.
};

} // namespace live_update_impl
