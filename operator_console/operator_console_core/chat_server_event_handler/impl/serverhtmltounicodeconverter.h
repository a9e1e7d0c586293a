#pragma once

#include <QString>

namespace chat_server_event_handler_impl {

/// Turns the chat server's message HTML into the plain text the model keeps:
/// smiley image tags become emoticon characters, entities are decoded once.
class ServerHtmlToUnicodeConverter
{
public:
    static QString convert(const QString& html);
    /// One pass: what a replacement produces is not decoded again.
    static QString replaceHtmlEntitiesWithUnicode(const QString& html);
};

} // namespace chat_server_event_handler_impl
