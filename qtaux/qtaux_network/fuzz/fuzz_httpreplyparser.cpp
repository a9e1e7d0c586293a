// libFuzzer entry for the reader of HTTP replies: any bytes, in any pieces,
// must end the reply whole or refused, without a crash, a hang or a sanitizer
// report, and never with a body longer than its length or a head over the limit.

#include "qtaux_network/httpreplyparser.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void violated(const char* what)
{
    std::fprintf(stderr, "HttpReplyParser invariant violated: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    // The first byte picks the pieces the connection brings and the limit,
    // the second whether the reply has a body at all.
    const qsizetype pieceBytes = 1 + (data[0] & 0x3f);
    const qint64 maxHeaderBytes = (data[0] & 0x40) ? 256 : 64 * 1024;
    HttpReplyParser parser(maxHeaderBytes, data[1] & 1);
    const QByteArrayView wire(reinterpret_cast<const char*>(data + 2), qsizetype(size - 2));
    qint64 bodyBytes = 0;
    for (qsizetype at = 0; at < wire.size(); at += pieceBytes) {
        parser.feed(wire.sliced(at, qMin(pieceBytes, wire.size() - at)));
        bodyBytes += parser.takeBody().size();
        if (parser.state() == HttpReplyParser::State::Failed && parser.failure() == HttpReplyParser::Failure::None)
            violated("failed without a reason");
        if (!parser.hasHead() && bodyBytes > 0)
            violated("a body before the head");
    }
    parser.close();
    bodyBytes += parser.takeBody().size();
    if (parser.state() != HttpReplyParser::State::Done && parser.state() != HttpReplyParser::State::Failed)
        violated("still open after the close");
    if (parser.state() == HttpReplyParser::State::Done) {
        if (!parser.hasHead() || parser.status() < 200 || parser.status() > 599)
            violated("done without a final head");
        if (parser.contentLength() >= 0 && !parser.isChunked() && bodyBytes != parser.contentLength())
            violated("a body other than its length");
    }
    if (parser.fields().size() > HttpReplyParser::MaxFields)
        violated("more fields than allowed");
    return 0;
}
