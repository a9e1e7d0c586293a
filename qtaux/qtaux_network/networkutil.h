#pragma once

#include <QNetworkRequest>

/// Request ids: a small number in each request so that the log lines of one
/// request can be matched. And the limit of a reply's header, which a
/// LoggedNetworkAccessManager enforces for the requests that carry one.
class NetworkUtil
{
public:
    static constexpr QNetworkRequest::Attribute NetworkRequestIdAttribute = QNetworkRequest::User;
    static constexpr QNetworkRequest::Attribute ReplyHeaderLimitAttribute = QNetworkRequest::Attribute(QNetworkRequest::User + 1);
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
};
