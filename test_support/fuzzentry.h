#pragma once

#include <QCoreApplication>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

// What the libFuzzer entries of the project's readers share (scripts/fuzz.sh).
namespace fuzz_entry {

/// Ends the run with a report that libFuzzer keeps with the input.
[[noreturn]] inline void violated(const char* reader, const char* what)
{
    std::fprintf(stderr, "%s invariant violated: %s\n", reader, what);
    std::abort();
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

} // namespace fuzz_entry
