#pragma once

#include "network_core/dataframe.h"
#include "network_core/networkcommand.h"

#include <QHash>
#include <QList>
#include <QNetworkReply>
#include <QString>

namespace network_core_impl {

/// The operator's own words (messages, their edits and deletions) that no post
/// has brought to the chat server when the connection is lost.
///
/// Going offline empties the frame pool, so what the operator typed while the
/// connection was failing would vanish although the console took it. Such
/// frames are kept for the next sign-in of the same operator and go out then,
/// under their old frame ids. A frame that some post may have delivered is
/// never kept: the server confirms frames within one session, so sending it in
/// the next session could make the message twice.
class UndeliveredDataFrames
{
public:
    /// True for the commands that carry what the operator wrote.
    static bool isKeptCommand(const QString& networkString);
    /// True when a post that ended so cannot have reached the server.
    static bool provesNonDelivery(QNetworkReply::NetworkError error);
    /// Company and operator login of a login command; empty for any other
    /// command.
    static QString signInKeyOfLoginCommand(const NetworkCommand& command);

    void onPostStarted(const QList<qint64>& dataFrameIds);
    void onPostFinished(const QList<qint64>& dataFrameIds, QNetworkReply::NetworkError error);
    /// The server confirmed it: nothing more to know of its posts.
    void forget(qint64 dataFrameId);

    /// At the loss of the connection: keeps those of the pool's frames that are
    /// the operator's own and that no post may have delivered, after any kept
    /// at an earlier loss, for the sign-in `signInKey`. A frame whose post is
    /// still on its way stays kept only if that post proves to have failed.
    void keep(const QList<DataFrame>& dataFrames, const QString& signInKey);
    /// At a sign-in: the kept frames in their order, as never sent, when they
    /// were kept for `signInKey` and no post of theirs is still on its way;
    /// empty otherwise. Nothing stays kept.
    QList<DataFrame> take(const QString& signInKey);
    /// The operator left: nothing is sent later.
    void clear();

    qsizetype keptCount() const { return m_kept.size(); }

private:
    void dropKept(const char* why);

    struct Posts
    {
        int inFlight = 0;
        bool mayHaveArrived = false;
    };

    QHash<qint64, Posts> m_posts;
    QList<DataFrame> m_kept;
    QString m_keptSignInKey;
};

} // namespace network_core_impl
