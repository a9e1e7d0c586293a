/*
 * Turns a permission target into calls on the one PermissionsPlatform instance and maps the reply
 * to granted, denied or not determined. Screen recording and remote control know just yes or no,
 * so both a status query and a request give a final answer at once. Camera and microphone share a
 * media path, where a request first reads the status and asks the platform only while that is
 * undetermined. Answers to requests pass through invokeCallbackWithArg, which picks a direct or a
 * queued call; a late media answer goes through the application object's thread first.
 */
#include "qtaux_core_top/applicationpermissions.h"

#include "permissions/permissionsplatform.h"

#include <QCoreApplication>
#include <QDebug>
#include <QPointer>
#include <QThread>

namespace {

// A yes-or-no reply cannot tell "not asked yet" from "refused", so both become Denied.
ApplicationPermissionStatus fromYesNo(bool granted)
{
    return granted ? ApplicationPermissionStatus::Granted : ApplicationPermissionStatus::Denied;
}

ApplicationPermissionStatus fromMediaAuthorization(PermissionsPlatform::MediaAuthorization authorization)
{
    switch (authorization) {
    case PermissionsPlatform::MediaAuthorization::NotDetermined:
        return ApplicationPermissionStatus::NotDetermined;
    case PermissionsPlatform::MediaAuthorization::Authorized:
        return ApplicationPermissionStatus::Granted;
    // Restricted joins Denied and leaves the switch, so a value outside the enumeration also ends
    // as Denied rather than as a grant.
    case PermissionsPlatform::MediaAuthorization::Restricted:
    case PermissionsPlatform::MediaAuthorization::Denied:
        break;
    }
    return ApplicationPermissionStatus::Denied;
}

// Precondition: the target is Camera or Microphone, because anything but Camera comes out as
// Audio.
PermissionsPlatform::MediaType mediaTypeOf(ApplicationPermissionTarget target)
{
    return target.value() == ApplicationPermissionTarget::Camera ? PermissionsPlatform::MediaType::Video
                                                                 : PermissionsPlatform::MediaType::Audio;
}

void logInvalidTarget(ApplicationPermissionTarget target)
{
    // For a value such as 7, name() logs its own critical line first, because this message is
    // written only when the statement ends.
    qCritical().noquote() << "Invalid ApplicationPermissionTarget:" << target.name();
}

} // namespace

ApplicationPermissionStatus ApplicationPermissions::permissionStatusOf(ApplicationPermissionTarget target)
{
    PermissionsPlatform* platform = PermissionsPlatform::instance();
    switch (target.value()) {
    case ApplicationPermissionTarget::ScreenRecording:
        return fromYesNo(platform->preflightScreenCaptureAccess());
    case ApplicationPermissionTarget::RemoteControl:
        return fromYesNo(platform->preflightPostEventAccess());
    case ApplicationPermissionTarget::Camera:
    case ApplicationPermissionTarget::Microphone:
        return fromMediaAuthorization(platform->authorizationStatus(mediaTypeOf(target)));
    }
    logInvalidTarget(target);
    return ApplicationPermissionStatus::Denied;
}

void ApplicationPermissions::requestPermissionFor(ApplicationPermissionTarget target, QObject* context, Callback callback)
{
    PermissionsPlatform* platform = PermissionsPlatform::instance();
    switch (target.value()) {
    case ApplicationPermissionTarget::ScreenRecording:
        application_permissions_impl::invokeCallbackWithArg(
            context, std::move(callback), fromYesNo(platform->requestScreenCaptureAccess()), false);
        return;
    case ApplicationPermissionTarget::RemoteControl:
        application_permissions_impl::invokeCallbackWithArg(
            context, std::move(callback), fromYesNo(platform->requestPostEventAccess()), false);
        return;
    case ApplicationPermissionTarget::Camera:
    case ApplicationPermissionTarget::Microphone: {
        const ApplicationPermissionStatus status = permissionStatusOf(target);
        if (!(status == ApplicationPermissionStatus::NotDetermined)) {
            application_permissions_impl::invokeCallbackWithArg(context, std::move(callback), status, false);
            return;
        }
        // The answer may come long after the user saw the prompt, when the
        // context may be gone: the application object's thread checks that
        // before anything touches the context.
        QObject* application = QCoreApplication::instance();
        // A null context is replaced here, so that an empty guard later can only mean a destroyed
        // context.
        const QPointer<QObject> guard(context != nullptr ? context : application);
        platform->requestAccess(mediaTypeOf(target), [application, guard, callback = std::move(callback)](bool granted) {
            const ApplicationPermissionStatus answer = fromYesNo(granted);
            QMetaObject::invokeMethod(
                application,
                [guard, callback, answer] {
                    // This runs in the application object's thread; a context that lives in
                    // another thread gets a second queued call from here.
                    if (guard)
                        application_permissions_impl::invokeCallbackWithArg(guard.data(), callback, answer, false);
                },
                Qt::QueuedConnection);
        });
        return;
    }
    }
    logInvalidTarget(target);
}

void application_permissions_impl::invokeCallbackWithArg(
    QObject* context, ApplicationPermissions::Callback callback, ApplicationPermissionStatus status, bool forceQueued)
{
    // Calling an empty std::function would throw.
    if (!callback)
        return;
    if (context == nullptr)
        context = QCoreApplication::instance();
    // The direct call runs before this function returns, so a caller may get the answer while
    // still inside its request.
    if (!forceQueued && context->thread() == QThread::currentThread()) {
        callback(status);
        return;
    }
    QMetaObject::invokeMethod(
        context, [callback = std::move(callback), status] { callback(status); }, Qt::QueuedConnection);
}
