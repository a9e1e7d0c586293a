#pragma once

#include <QNetworkRequest>

class QNetworkReply;

/// Request ids: a small number in each request so that the log lines of one
/// request can be matched. And what a request asks of the console's exchange
/// (LimitedNetworkAccessManager): the limit of its reply's header, its order
/// among the requests to its server, a longer inactivity limit.
class NetworkUtil
{
public:
    static constexpr QNetworkRequest::Attribute NetworkRequestIdAttribute = QNetworkRequest::User;
    static constexpr QNetworkRequest::Attribute ReplyHeaderLimitAttribute = QNetworkRequest::Attribute(QNetworkRequest::User + 1);
    static constexpr QNetworkRequest::Attribute KeepsOrderAttribute = QNetworkRequest::Attribute(QNetworkRequest::User + 2);
    static constexpr QNetworkRequest::Attribute InactivityLimitAttribute = QNetworkRequest::Attribute(QNetworkRequest::User + 3);
    /// Far above the few hundred bytes a server's header takes.
    static constexpr qint64 DefaultMaxReplyHeaderBytes = 64 * 1024;

    // Stores the process-wide 16-bit counter's value, then advances it.
    static void setNetworkRequestId(QNetworkRequest* request);
    // 0 when the request has none.
    static int networkRequestId(const QNetworkRequest& request);
    static bool hasNetworkRequestId(const QNetworkRequest& request);
    /// The reply's header may be at most that long: a longer one ends the
    /// request with QNetworkReply::ProtocolFailure before it takes memory.
    static void limitReplyHeader(QNetworkRequest* request, qint64 maxBytes = DefaultMaxReplyHeaderBytes);
    /// 0 when the request sets no limit.
    static qint64 replyHeaderLimit(const QNetworkRequest& request);
    /// The request starts only once every earlier request to its server
    /// (scheme, host and port) that keeps its order has been written, so that
    /// the server sees them in the order they were made; every other request
    /// starts at once.
    static void keepOrder(QNetworkRequest* request);
    static bool keepsOrder(const QNetworkRequest& request);
    /// The reply may show no progress for that long (real milliseconds)
    /// instead of the exchange's own TransferDeadlines::InactivityMillis: a
    /// stream whose server is silent between its pings.
    static void setInactivityLimit(QNetworkRequest* request, qint64 millis);
    /// 0 when the request sets none.
    static qint64 inactivityLimit(const QNetworkRequest& request);
    /// Ends the reply with an abort, and a critical log line, once its body
    /// is announced or found to be longer than `maxBytes`, for a requester
    /// that reads the body only at the end (or never): what the reply holds
    /// meanwhile stays within the limit and one piece of the body.
    static void limitReplyBody(QNetworkReply* reply, qint64 maxBytes);
    /// Marks a reply that its requester refuses, just before aborting it,
    /// for bringing `size` bytes or more where it takes at most `maxBytes`,
    /// and logs that at the critical level: the one line that tells its end.
    static void setRefused(QNetworkReply* reply, qint64 size, qint64 maxBytes);
    /// The line that told a reply's refusal; empty for any other reply.
    static QString refusal(const QNetworkReply* reply);
    /// Marks a reply that its requester gives up for lack of progress, just
    /// before aborting it, so that its end is told as a time-out.
    static void setTimedOut(QNetworkReply* reply);
    static bool isTimedOut(const QNetworkReply* reply);
};
