/*
 * Replaces the permissions platform while it lives, so a test drives the code through public
 * fields. Yes-or-no requests are answered at once from those fields. A media request is only
 * stored, and the test calls m_pendingCompletion at the moment the system would have answered.
 */
#pragma once

#include "permissions/permissionsplatform.h"

#include <functional>

/// Answers as the test sets it up, and keeps media requests open until the
/// test completes them.
class FakePermissionsPlatform : public PermissionsPlatform
{
public:
    FakePermissionsPlatform() { PermissionsPlatform::setInstance(this); }
    // Clears the instance whichever fake set it, so the lifetimes of two fakes must not overlap.
    ~FakePermissionsPlatform() override { PermissionsPlatform::setInstance(nullptr); }

    bool preflightScreenCaptureAccess() override { return m_screenCapture; }
    bool requestScreenCaptureAccess() override
    {
        ++m_requests;
        return m_screenCapture;
    }
    bool preflightPostEventAccess() override { return m_postEvent; }
    bool requestPostEventAccess() override
    {
        ++m_requests;
        return m_postEvent;
    }
    MediaAuthorization authorizationStatus(MediaType) override { return m_media; }
    void requestAccess(MediaType type, std::function<void(bool)> completion) override
    {
        ++m_requests;
        m_requestedType = type;
        // There is room for one open request; a second one overwrites it.
        m_pendingCompletion = std::move(completion);
    }

    bool m_screenCapture = true;
    bool m_postEvent = true;
    MediaAuthorization m_media = MediaAuthorization::Authorized;
    int m_requests = 0;
    MediaType m_requestedType = MediaType::Video;
    std::function<void(bool)> m_pendingCompletion;
};
