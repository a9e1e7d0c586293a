/*
 * Checks that the Linux platform grants every permission and that an installed platform takes over
 * until null is set. NothingGranted gives the opposite answers, so a single preflight call is
 * enough to tell which of the two is in use.
 */
#include "permissions/permissionsplatform.h"

#include <QTest>

namespace {

// Refuses everything. Its requestAccess() calls the completion without testing it, so it has to be
// given one that can be called.
class NothingGranted : public PermissionsPlatform
{
public:
    bool preflightScreenCaptureAccess() override { return false; }
    bool requestScreenCaptureAccess() override { return false; }
    bool preflightPostEventAccess() override { return false; }
    bool requestPostEventAccess() override { return false; }
    MediaAuthorization authorizationStatus(MediaType) override { return MediaAuthorization::Denied; }
    void requestAccess(MediaType, std::function<void(bool)> completion) override { completion(false); }
};

} // namespace

class tst_PermissionsPlatform : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void linuxGrantsEverything();
    void installedPlatformReplacesLinux();
};

void tst_PermissionsPlatform::linuxGrantsEverything()
{
    PermissionsPlatform* platform = PermissionsPlatform::instance();
    QVERIFY(platform->preflightScreenCaptureAccess());
    QVERIFY(platform->requestScreenCaptureAccess());
    QVERIFY(platform->preflightPostEventAccess());
    QVERIFY(platform->requestPostEventAccess());
    for (const auto type : { PermissionsPlatform::MediaType::Video, PermissionsPlatform::MediaType::Audio }) {
        QCOMPARE(platform->authorizationStatus(type), PermissionsPlatform::MediaAuthorization::Authorized);
        // Counts the calls, because the flag alone could not tell one answer from two.
        int answers = 0;
        bool granted = false;
        platform->requestAccess(type, [&](bool answer) {
            ++answers;
            granted = answer;
        });
        // Can be checked right away because the Linux platform answers before requestAccess()
        // returns. With a platform that answers later, the test would have to wait, and the
        // captured locals would have to live until then.
        QCOMPARE(answers, 1);
        QVERIFY(granted);
    }
    // An empty completion is not called.
    platform->requestAccess(PermissionsPlatform::MediaType::Audio, {});
}

void tst_PermissionsPlatform::installedPlatformReplacesLinux()
{
    NothingGranted nothing;
    PermissionsPlatform::setInstance(&nothing);
    QCOMPARE(PermissionsPlatform::instance(), &nothing);
    QVERIFY(!PermissionsPlatform::instance()->preflightScreenCaptureAccess());
    // Has to come before the local object goes out of scope, since the installed pointer is not
    // owned and would dangle.
    PermissionsPlatform::setInstance(nullptr);
    QVERIFY(PermissionsPlatform::instance()->preflightScreenCaptureAccess());
}

QTEST_GUILESS_MAIN(tst_PermissionsPlatform)
#include "tst_permissionsplatform.moc"
