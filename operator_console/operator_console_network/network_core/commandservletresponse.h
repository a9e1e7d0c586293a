#pragma once

#include <QByteArray>
#include <QString>

namespace network_core_impl {

/// The reply of the command path: a tiny GIF whose width 2 asks the console
/// to reopen its event stream.
class CommandServletResponse
{
public:
    explicit CommandServletResponse(const QByteArray& data);

    bool isJsStreamReconnectRequired() const;
    QString toString() const;

private:
    bool isGif() const;
    quint16 width() const;
    quint16 height() const;

    QByteArray m_responseData;
};

} // namespace network_core_impl
