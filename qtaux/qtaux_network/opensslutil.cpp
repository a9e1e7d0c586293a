#include "qtaux_network/opensslutil.h"

#include <openssl/provider.h>

#include <atomic>

void OpenSslUtil::loadDefaultProvider()
{
    static std::atomic_bool loaded { false };
    if (loaded.exchange(true))
        return;
    // The provider stays loaded for the life of the process; a failure shows
    // later as failing TLS connections, which are logged where they happen.
    OSSL_PROVIDER_load(nullptr, "default");
}
