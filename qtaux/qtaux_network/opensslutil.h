#pragma once

/// The TLS library's set-up.
class OpenSslUtil
{
public:
    /// Loads the TLS library's "default" provider into its default context,
    /// once per process, until the process exits; later calls do nothing.
    static void loadDefaultProvider();
};
