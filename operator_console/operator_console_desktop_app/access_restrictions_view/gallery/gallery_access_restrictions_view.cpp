// The "Blocked IPs" window in the screenshot gallery: the placeholder of an
// empty list, the list, a search, the confirmation of an unblocking, its
// progress and its error.

#include "screenshot_gallery/gallery.h"

#include "access_restrictions_view/accessrestrictionsdialog.h"
#include "access_restrictions_view/src/impl/accessrestrictionsdeletedialogs.h"
#include "access_restrictions_view/src/impl/accessrestrictionsviewimpl.h"
#include "canned_responses_view/tests/cannedresponsestestsupport.h"
#include "qtaux_widgets_base/mbutton.h"

namespace {

using namespace access_restrictions_view_impl;
using namespace canned_responses_test;

// Every state below registers under this one name. Registering happens while the constants are
// initialized, and nothing reads their values afterwards, hence the maybe_unused marks.
const char* const Component = "access_restrictions_view";

// What a state needs after the window is built: the dialog to show and the context whose model it
// may still change. The context belongs to the dialog, so neither pointer is to be deleted
// separately.
struct Window
{
    AccessRestrictionsDialog* dialog;
    ViewContext* context;
};

// Builds the window over a signed-in context of its own. The callers pass different profile names,
// and the confirmation's popup key includes the profile's name.
Window window(QWidget* host, const char* profile, bool withAddresses)
{
    ViewContext* context = signedInViewContext(galleryProfile(QString::fromLatin1(profile)));
    if (withAddresses) {
        // The values cover markup that has to appear as plain text, an empty comment, a long
        // comment beside a short one, and two addresses that share the prefix 10.0 for the search
        // state.
        setBlockedAddresses(context->model,
            { { "203.0.113.66", "sent spam through the chat window five times in one hour" }, { "198.51.100.7", "abusive language" },
                { "2001:db8:85a3::8a2e:370:7334", "<b>not bold</b> & <img src=x onerror=y>" }, { "10.0.0.12", "" },
                { "10.0.4.200", "office test machine" } });
    }
    auto* dialog = new AccessRestrictionsDialog(context, host);
    // The context has to exist before the dialog, which takes it in its constructor, so it becomes
    // the dialog's child only here; from then on it is deleted along with the dialog.
    context->setParent(dialog);
    dialog->resize(480, 600);
    return { dialog, context };
}

[[maybe_unused]] const bool placeholder = registerWindowState(
    Component, "placeholder", [](QWidget* host) -> QWidget* { return window(host, "gallery-blocked-empty", false).dialog; });

[[maybe_unused]] const bool list
    = registerWindowState(Component, "list", [](QWidget* host) -> QWidget* { return window(host, "gallery-blocked-list", true).dialog; });

// Addresses as the server may send them: one far longer than any address,
// one with a zone, and a description with a direction override.
[[maybe_unused]] const bool outsideValues = registerWindowState(Component, "outside_values", [](QWidget* host) -> QWidget* {
    // Opened without the usual addresses, so that the list holds only the ones set below.
    Window w = window(host, "gallery-blocked-outside", false);
    // The second address is 29 + 54 * 5 + 1 = 300 characters long, while the address column is
    // capped at the width of the 45 characters of WidestAddress, so it has to be shown cut.
    setBlockedAddresses(w.context->model,
        { { "203.0.113.66", "sent spam through the chat window five times in one hour" },
            { QStringLiteral("2001:db8:85a3::8a2e:370:7334:") + QStringLiteral("ffff:").repeated(54) + QStringLiteral("1"),
                "a value far longer than any address" },
            { "fe80::1ff:fe23:4567:890a%eth0", "link-local, with its zone" },
            { "198.51.100.7", QStringLiteral("sent setup\u202Egnp.exe to every operator") },
            { "2001:0db8:85a3:0000:0000:8a2e:0370:7334", "" } });
    return w.dialog;
});

[[maybe_unused]] const bool search = registerWindowState(Component, "search", [](QWidget* host) -> QWidget* {
    AccessRestrictionsDialog* dialog = window(host, "gallery-blocked-search", true).dialog;
    dialog->view->searchField->setText(QStringLiteral("10.0"));
    return dialog;
});

[[maybe_unused]] const bool confirmation = registerWindowState(Component, "confirmation", [](QWidget* host) -> QWidget* {
    AccessRestrictionsDialog* dialog = window(host, "gallery-blocked-confirm", true).dialog;
    // Calls the button's handler directly, without a click. It needs at least one row, since
    // first() must not be called on an empty list; hence the addresses.
    dialog->view->ipAddressViews.first()->onRemoveButtonClicked();
    return dialog;
});

// The job is never finished here, so the box stays in its running state.
[[maybe_unused]] const bool progress = registerWindowState(Component, "progress", [](QWidget* host) -> QWidget* {
    AccessRestrictionsDialog* dialog = window(host, "gallery-blocked-progress", true).dialog;
    (new AccessRestrictionsDeleteProcessWidget(new FakeJob, dialog))->showOver(dialog);
    return dialog;
});

[[maybe_unused]] const bool error = registerWindowState(Component, "error", [](QWidget* host) -> QWidget* {
    AccessRestrictionsDialog* dialog = window(host, "gallery-blocked-error", true).dialog;
    // Kept in a variable, unlike in the progress state, because the job has to be ended below.
    auto* job = new FakeJob;
    (new AccessRestrictionsDeleteProcessWidget(job, dialog))->showOver(dialog);
    // Failed only after the box has been shown, so that the box goes from progress to error as it
    // would with a real request.
    job->finish(ControllerAsyncJob::Failed, QStringLiteral("The IP address is not blocked."));
    return dialog;
});

[[maybe_unused]] const bool disabled = registerWindowState(Component, "without_permission", [](QWidget* host) -> QWidget* {
    auto [dialog, context] = window(host, "gallery-blocked-disabled", true);
    // Withdrawn after the window is built, so the state shows a window that lost the permission
    // while open, with its addresses still in the list.
    context->model->myOperatorPermissions->setBlockVisitorsPermissionGranted(false);
    return dialog;
});

} // namespace
