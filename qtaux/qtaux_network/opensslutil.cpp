#include "qtaux_network/opensslutil.h"

#include <openssl/provider.h>

#include <atomic>
#include <cstdlib>

namespace {

OSSL_PROVIDER* g_defaultProvider = nullptr;

void unloadDefaultProvider()
{
    OSSL_PROVIDER_unload(g_defaultProvider);
    g_defaultProvider = nullptr;
}

} // namespace

void OpenSslUtil::loadDefaultProvider()
{
    static std::atomic_bool loaded { false };
    if (loaded.exchange(true))
        return;
    // A failure shows later as failing TLS connections, which are logged
    // where they happen.
    g_defaultProvider = OSSL_PROVIDER_load(nullptr, "default");
    // The provider stays loaded for the life of the process, and is let go
    // before the TLS library's own clean-up at exit, which would otherwise
    // leave it with this reference (registered after the library set up its
    // own, the unloading runs first).
    if (g_defaultProvider)
        std::atexit(&unloadDefaultProvider);
}
