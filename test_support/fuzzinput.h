#pragma once

// What the libFuzzer targets share: the reading of an input as outside text
// and the stop at a broken invariant.

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace fuzz_input {

/// Stops the run with the input kept: libFuzzer takes the abort for a crash.
[[noreturn]] inline void violated(const char* reader, const char* what)
{
    std::fprintf(stderr, "%s invariant violated: %s\n", reader, what);
    std::abort();
}

/// The first byte picks the reading of the rest: UTF-8 as outside text
/// arrives, or raw UTF-16 units so that lone surrogates are reached too.
inline QString textFrom(const uint8_t* data, size_t size)
{
    if (size == 0)
        return QString();
    const char* rest = reinterpret_cast<const char*>(data + 1);
    const qsizetype restSize = static_cast<qsizetype>(size - 1);
    if (data[0] & 1)
        return QString(reinterpret_cast<const QChar*>(rest), restSize / 2);
    return QString::fromUtf8(rest, restSize);
}

} // namespace fuzz_input
