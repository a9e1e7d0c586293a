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
    /// The frames of an ended session that this post's end settles. A post
    /// whose request was never written (`requestSent` false) cannot have
    /// reached the server, however it ended.
    UnconfirmedCommandList onPostFinished(const QList<qint64>& dataFrameIds, QNetworkReply::NetworkError error, bool requestSent = true);
    /// The server confirmed it: nothing more to know of its posts.
    void forget(qint64 dataFrameId);

    /// At the end of a session: the operator's frames among those it leaves
    /// unconfirmed, each with whether a post may have delivered it. A frame
    /// whose post is still on its way is settled when that post ends; the
    /// frames are reported in the order they were made all the same (those
    /// after it wait for it), as an edit sent again after a later one would
    /// undo it.
    UnconfirmedCommandList settle(const QList<DataFrame>& dataFrames);

    /// Frames of ended sessions not reported yet.
    qsizetype unsettledCount() const { return m_unsettled.size(); }

private:
    struct Posts
    {
        int inFlight = 0;
        bool mayHaveArrived = false;
    };

    struct Unsettled
    {
        qint64 id = 0;
        UnconfirmedCommand command;
        /// Its last post has ended.
        bool isSettled = false;
    };

    /// Takes the settled frames from the front of the queue.
    UnconfirmedCommandList takeSettled();

    QHash<qint64, Posts> m_posts;
    /// Frames of ended sessions in the order they were made, each until it
    /// and every frame before it are settled.
    QList<Unsettled> m_unsettled;
};

} // namespace network_core_impl
