/*
 * Keeps the process-wide permission source, the Linux one unless another is installed. Its
 * requestAccess() runs the completion on the caller's thread before returning, so a caller must
 * not hold a lock that the completion needs.
 */
#include "permissions/permissionsplatform.h"

namespace {

PermissionsPlatform* installed = nullptr;

} // namespace

PermissionsPlatform::~PermissionsPlatform() = default;

PermissionsPlatform* PermissionsPlatform::instance()
{
    static LinuxPermissionsPlatform linuxPlatform;
    return installed != nullptr ? installed : &linuxPlatform;
}

void PermissionsPlatform::setInstance(PermissionsPlatform* platform)
{
    installed = platform;
}

void LinuxPermissionsPlatform::requestAccess(MediaType type, std::function<void(bool granted)> completion)
{
    if (completion)
        completion(authorizationStatus(type) == MediaAuthorization::Authorized);
}
