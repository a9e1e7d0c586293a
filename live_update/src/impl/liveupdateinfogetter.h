#pragma once

#include "live_update/liveupdateconfig.h"
#include "live_update/src/impl/liveupdateinfo.h"

#include <QObject>
#include <QPointer>

class LoggedNetworkAccessManager;
class QNetworkReply;

namespace live_update_impl {

/// One "get-update-info" request: asks the update service whether a version is
/// to be offered, reports the answer once through done() and deletes itself.
class LiveUpdateInfoGetter : public QObject
{
    Q_OBJECT

public:
    LiveUpdateInfoGetter(
        const LiveUpdateConfig& config, bool isManualCheck, LoggedNetworkAccessManager* networkAccessManager, QObject* parent);
    ~LiveUpdateInfoGetter() override;

    void startGetUpdateInfoRequest();

    /// The process-wide serial number of update information requests: 1, 2, ...
    static int nextRequestSerialId();

    /// Lines of "key: value", ended by CR, LF or both; empty lines are skipped.
    /// On failure the output is left as it was.
    static bool parse(const QString& responseData, LiveUpdateInfo* liveUpdateInfo);

Q_SIGNALS:
    /// error false: the information is valid; error true: the default value,
    /// with `answerRefused` true when an answer came but cannot be read.
    void done(bool error, const live_update_impl::LiveUpdateInfo& liveUpdateInfo, bool answerRefused);

public Q_SLOTS:
    void onNetworkReplyFinished();

private:
    LiveUpdateConfig m_liveUpdateConfig;
    bool m_isManualCheck = false;
    LoggedNetworkAccessManager* m_networkAccessManager = nullptr; // Not owned.
    QPointer<QNetworkReply> m_networkReply; // Released (deferred) with the getter.
};

} // namespace live_update_impl
