#pragma once

// What the libFuzzer targets share (scripts/fuzz.sh): the reading of an input
// as outside text, the stop at a broken invariant and the quiet application
// some readers need.

#include <QCoreApplication>
#include <QString>
#include <QtGlobal>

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

/// The same, with the start of the text the reader was given.
[[noreturn]] inline void violated(const char* reader, const char* what, const QString& text)
{
    std::fprintf(stderr, "%s invariant violated: %s\n  in: %s\n", reader, what, qPrintable(text.left(300)));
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

/// The text repeated and cut to `length`: a cost that grows faster than the
/// text then shows within one run of short inputs. Empty text stays empty.
inline QString repeatedTo(const QString& text, qsizetype length)
{
    if (text.isEmpty())
        return text;
    return text.repeated(length / text.size() + 1).left(length);
}

/// The readers log every refused input; a run of many thousand inputs a
/// second would spend its time writing them.
inline void silenceLog()
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
}

/// For readers that need the application object (documents, the emoticon
/// table); it lives as long as the run.
inline void startCoreApplication(int* argc, char*** argv)
{
    silenceLog();
    new QCoreApplication(*argc, *argv);
}

} // namespace fuzz_input
