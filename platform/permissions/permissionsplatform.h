#pragma once

#include <functional>

/// The system's privacy permissions as the console asks them: screen
/// capture and posting input events answer yes or no, camera and microphone
/// have an authorisation status and an asynchronous request.
class PermissionsPlatform
{
public:
    enum class MediaType
    {
        Video,
        Audio,
    };

    /// The values are those of the system's media authorisation status.
    enum class MediaAuthorization
    {
        NotDetermined = 0,
        Restricted = 1,
        Denied = 2,
        Authorized = 3,
    };

    virtual ~PermissionsPlatform();

    virtual bool preflightScreenCaptureAccess() = 0;
    /// May ask the user.
    virtual bool requestScreenCaptureAccess() = 0;
    virtual bool preflightPostEventAccess() = 0;
    /// May ask the user.
    virtual bool requestPostEventAccess() = 0;
    virtual MediaAuthorization authorizationStatus(MediaType type) = 0;
    /// The completion runs once, possibly later and on a thread of its own.
    virtual void requestAccess(MediaType type, std::function<void(bool granted)> completion) = 0;

    /// The platform in use: the Linux one unless a test installed another.
    static PermissionsPlatform* instance();
    /// For tests; not owned, null restores the Linux platform. Not locked:
    /// set it while nothing asks for permissions.
    static void setInstance(PermissionsPlatform* platform);
};

/// Linux knows none of these privacy permissions: the console has them all.
class LinuxPermissionsPlatform : public PermissionsPlatform
{
public:
    bool preflightScreenCaptureAccess() override { return true; }
    bool requestScreenCaptureAccess() override { return true; }
    bool preflightPostEventAccess() override { return true; }
    bool requestPostEventAccess() override { return true; }
    MediaAuthorization authorizationStatus(MediaType) override { return MediaAuthorization::Authorized; }
    void requestAccess(MediaType type, std::function<void(bool granted)> completion) override;
};
