#pragma once

#include <QNetworkRequest>

/// Request ids: a small number in each request so that the log lines of one
/// request can be matched.
class NetworkUtil
{
public:
    static constexpr QNetworkRequest::Attribute NetworkRequestIdAttribute = QNetworkRequest::User;

    // Stores the process-wide 16-bit counter's value, then advances it.
    static void setNetworkRequestId(QNetworkRequest* request);
    // 0 when the request has none.
    static int networkRequestId(const QNetworkRequest& request);
    static bool hasNetworkRequestId(const QNetworkRequest& request);
};
