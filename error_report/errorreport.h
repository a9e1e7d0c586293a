#pragma once

#include <QString>

/// The technical report of the running console: application, process,
/// hardware, operating system, the settings of every active profile (without
/// passwords) and the most recent log output.
class ErrorReport
{
public:
    /// Probes the system and reads the settings and the log anew at every
    /// call. GUI thread only: the profiles live there.
    static QString text();
};
