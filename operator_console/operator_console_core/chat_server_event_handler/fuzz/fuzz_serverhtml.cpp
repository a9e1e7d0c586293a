// libFuzzer entry for the reading of a message's text as the chat server
// sends it (ServerHtmlToUnicodeConverter): a text whose ampersands are all
// escaped decodes to itself, as entities are decoded once; a text without an
// ampersand or a tag is left as it is; and any text converts, as an
// operator's or visitor's message and as a system message, without a crash
// or a hang.

#include "chat_server_event_handler/impl/serverhtmltounicodeconverter.h"

#include "test_support/fuzzinput.h"

#include <QString>

#include <cstddef>
#include <cstdint>

using chat_server_event_handler_impl::ServerHtmlToUnicodeConverter;

namespace {

[[noreturn]] void violated(const char* what)
{
    fuzz_input::violated("ServerHtmlToUnicodeConverter", what);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzz_input::startCoreApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    QString escaped = text;
    escaped.replace(u'&', QStringLiteral("&amp;"));
    if (ServerHtmlToUnicodeConverter::replaceHtmlEntitiesWithUnicode(escaped) != text)
        violated("an escaped text does not decode to itself");
    if (!text.contains(u'&') && ServerHtmlToUnicodeConverter::replaceHtmlEntitiesWithUnicode(text) != text)
        violated("a text without an entity changed");
    if (!text.contains(u'<') && ServerHtmlToUnicodeConverter::replaceSmileyTags(text) != text)
        violated("a text without a tag changed");
    (void)ServerHtmlToUnicodeConverter::convertMessageText(text, false);
    (void)ServerHtmlToUnicodeConverter::convertMessageText(text, true);
    return 0;
}
