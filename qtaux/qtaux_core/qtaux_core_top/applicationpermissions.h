#pragma once

#include "qtaux_core_top/applicationpermissionstatus.h"
#include "qtaux_core_top/applicationpermissiontarget.h"

#include <QObject>

#include <functional>

/// Reads and requests the system's privacy permissions; the answer of a
/// request comes as a callback in the caller's chosen thread.
class ApplicationPermissions
{
public:
    using Callback = std::function<void(ApplicationPermissionStatus)>;

    /// The current status, without asking the user.
    static ApplicationPermissionStatus permissionStatusOf(ApplicationPermissionTarget target);
    /// Asks the system where it has to and calls the callback once with the
    /// result, in the thread of the context (the application object when
    /// null): at once when the caller is in that thread and the answer is
    /// known, else by a queued call, dropped when the context is gone. An
    /// unknown target never calls back.
    static void requestPermissionFor(ApplicationPermissionTarget target, QObject* context, Callback callback);
};

namespace application_permissions_impl {

void invokeCallbackWithArg(
    QObject* context, ApplicationPermissions::Callback callback, ApplicationPermissionStatus status, bool forceQueued);

} // namespace application_permissions_impl
