#pragma once

#include "network_core/dataframe.h"
#include "network_core/unconfirmedcommand.h"

#include <QHash>
#include <QList>
#include <QNetworkReply>
#include <QString>

namespace network_core_impl {

/// Follows the posts of the connection's frames, so that when a session ends
/// the operator's own words among its unconfirmed frames (messages, their
/// edits and deletions, invitations' texts) can be told apart: those that no
/// post can have brought to the server, and those that one may have brought.
///
/// Within a session the server knows a frame sent again by its id; a new
/// session is a new start on both sides, so what a lost session may have
/// delivered can only be found out from what the server shows afterwards.
/// That is left to the receiver of the report.
class UndeliveredDataFrames
{
public:
    /// True for the commands that carry what the operator wrote.
    static bool isKeptCommand(const QString& networkString);
    /// True when a post that ended so cannot have reached the server.
    static bool provesNonDelivery(QNetworkReply::NetworkError error);

    void onPostStarted(const QList<qint64>& dataFrameIds);
    /// The frames of an ended session that this post's end settles.
    UnconfirmedCommandList onPostFinished(const QList<qint64>& dataFrameIds, QNetworkReply::NetworkError error);
    /// The server confirmed it: nothing more to know of its posts.
    void forget(qint64 dataFrameId);

    /// At the end of a session: the operator's frames among those it leaves
    /// unconfirmed, each with whether a post may have delivered it. A frame
    /// whose post is still on its way is settled when that post ends.
    UnconfirmedCommandList settle(const QList<DataFrame>& dataFrames);

    qsizetype unsettledCount() const { return m_unsettled.size(); }

private:
    struct Posts
    {
        int inFlight = 0;
        bool mayHaveArrived = false;
    };

    QHash<qint64, Posts> m_posts;
    /// Frames of ended sessions waiting for their last post to end, by id.
    QHash<qint64, QString> m_unsettled;
};

} // namespace network_core_impl
