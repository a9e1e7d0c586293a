// libFuzzer entry for the cutting of the event stream's body into script
// commands (ScriptBlockReader): however the body is split into reads, the
// commands are those of the body read at once; the bytes held for an
// unfinished block stay within the limit; and with a limit the body cannot
// reach, they are the commands of the blocks of the body's text without its
// "<br>"s.

#include "network_core/httpchannelutil.h"
#include "network_core/scriptblockreader.h"

#include "test_support/fuzzinput.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cstddef>
#include <cstdint>

using network_core_impl::HttpChannelUtil;
using network_core_impl::ScriptBlockReader;

namespace {

[[noreturn]] void violated(const char* what)
{
    fuzz_input::violated("ScriptBlockReader", what);
}

// The commands as the body's text defines them, found on the whole text.
QStringList expectedCommands(QByteArrayView body)
{
    const QString startTag = QStringLiteral("<script>");
    const QString endTag = QStringLiteral("</script>");
    QString text = QString::fromUtf8(body);
    text.replace(QStringLiteral("<br>"), QString());
    QStringList commands;
    qsizetype at = 0;
    for (;;) {
        const qsizetype open = text.indexOf(startTag, at);
        const qsizetype stray = text.indexOf(endTag, at);
        if (stray >= 0 && (open < 0 || stray < open)) {
            at = stray + endTag.size();
            continue;
        }
        if (open < 0)
            break;
        const qsizetype close = text.indexOf(endTag, open + startTag.size());
        if (close < 0)
            break;
        HttpChannelUtil::extractJavaScriptCommands(text.mid(open, close + endTag.size() - open), commands);
        at = close + endTag.size();
    }
    return commands;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz_input::silenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    // The first byte picks the block limit (small ones reach the dropping of
    // blocks), the second how the body is cut into reads.
    const qsizetype limit = (data[0] & 0x80) ? ScriptBlockReader::MaxBlockBytes : 16 + 4 * qsizetype(data[0] & 0x7F);
    const QByteArrayView body(reinterpret_cast<const char*>(data + 2), qsizetype(size - 2));

    QStringList atOnce;
    ScriptBlockReader whole(limit);
    whole.append(body, &atOnce);

    QStringList inPieces;
    ScriptBlockReader pieces(limit);
    const qsizetype longestPiece = 1 + (data[1] & 0x0F);
    quint32 random = 2654435761u * (data[1] + 1u);
    for (qsizetype at = 0; at < body.size();) {
        random = random * 1103515245u + 12345u;
        const qsizetype length = qMin<qsizetype>(1 + qsizetype(random >> 16) % longestPiece, body.size() - at);
        pieces.append(body.sliced(at, length), &inPieces);
        at += length;
        if (pieces.heldBytes() > limit + 16)
            violated("holds more than a block of the limit");
    }
    if (whole.heldBytes() > limit + 16)
        violated("holds more than a block of the limit after one read");
    if (inPieces != atOnce)
        violated("commands depend on how the body was split");
    // A bad byte decodes to a character of three bytes: beyond that the limit
    // is out of reach.
    if (limit > 3 * body.size() && atOnce != expectedCommands(body))
        violated("commands differ from those of the body's text");
    return 0;
}
