#pragma once

#include <QString>

namespace chat_server_event_handler_impl {

/// Turns the chat server's message HTML into the plain text the model keeps:
/// smiley image tags become emoticon characters, entities are decoded once.
class ServerHtmlToUnicodeConverter
{
public:
    static QString convert(const QString& html);
    /// A message's text as the model keeps it, trimmed: the plain text of an
    /// operator's or visitor's message; a system message stays the markup
    /// it is, with only its smileys turned into emoticons, since its entities
    /// are decoded where the markup is read, once. Decoding them here would
    /// turn a name written as "&lt;b&gt;" into markup.
    static QString convertMessageText(const QString& text, bool isSystemMessage);
    static QString replaceSmileyTags(const QString& html);
    /// One pass: what a replacement produces is not decoded again.
    static QString replaceHtmlEntitiesWithUnicode(const QString& html);
};

} // namespace chat_server_event_handler_impl
