// libFuzzer entry for the checks of a reply's head, fast where the whole
// exchange (fuzz_httpreply) is thorough: any lines must end in a complete
// head, a failure with its reason or a head still open, never in a complete
// head without a final status, more fields than allowed or more bytes than
// the limit.

#include "qtaux_network/httpreplyhead.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void violated(const char* what)
{
    std::fprintf(stderr, "HttpReplyHead invariant violated: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    // The first byte picks the limit, the second whether a body may follow.
    const qint64 maxBytes = (data[0] & 0x40) ? 256 : 64 * 1024;
    HttpReplyHead head(maxBytes, data[1] & 1);
    const QByteArrayView wire(reinterpret_cast<const char*>(data + 2), qsizetype(size - 2));
    qint64 taken = 0;
    // Line by line, as the HTTP library hands them on.
    for (qsizetype at = 0; at < wire.size() && head.state() != HttpReplyHead::State::Failed;) {
        const qsizetype end = wire.indexOf('\n', at);
        const qsizetype next = end < 0 ? wire.size() : end + 1;
        head.readLine(wire.sliced(at, next - at));
        taken += next - at;
        at = next;
        if (head.state() != HttpReplyHead::State::Failed && taken > maxBytes)
            violated("more bytes than the limit");
    }
    if (head.state() == HttpReplyHead::State::Failed && head.failure() == HttpReplyHead::Failure::None)
        violated("failed without a reason");
    if (head.state() == HttpReplyHead::State::Complete && (head.status() < 200 || head.status() > 599))
        violated("complete without a final status");
    if (head.fields().size() > HttpReplyHead::MaxFields)
        violated("more fields than allowed");
    return 0;
}
