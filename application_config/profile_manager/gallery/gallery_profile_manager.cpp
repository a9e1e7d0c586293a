// The profile manager in the screenshot gallery: the window with an open and
// a closed profile, a row's menu, the create dialog with a refused name, the
// rename dialog and the deletion question.

#include "screenshot_gallery/gallery.h"
#include "screenshot_gallery/galleryconfig.h"

#include "credential_store/memorycredentialstore.h"
#include "profile_manager/impl/profileactions.h"
#include "profile_manager/impl/profiledialogs.h"
#include "profile_manager/impl/profileitemwidget.h"
#include "profile_manager/impl/profilenamefield.h"
#include "profile_manager/impl/profilesdialog.h"
#include "profile_manager/profilemanagerneeds.h"

#include <QLayout>
#include <QLineEdit>
#include <QTimer>

using namespace profile_manager_impl;

namespace {

// Answers the dialogs with fixed texts and ignores their callbacks, so taking a picture opens no
// main window and the wording stays the same from run to run.
class GalleryNeeds : public ProfileManagerNeeds
{
public:
    GalleryNeeds()
        : ProfileManagerNeeds(nullptr)
    { }
    void showMainWindow(Profile*) const override { }
    void clicked(Profile*) const override { }
    QString infoText(Profile* profile) const override
    {
        // Any name other than "Support" gets the second text, which is enough for the two profiles
        // shown.
        return profile->profileName() == QLatin1String("Support") ? QStringLiteral("northwind - anna.berg")
                                                                   : QStringLiteral("northwind - sales.desk");
    }
    QString createProfileDescription() const override
    {
        return QStringLiteral("The new operator console window will open when a new profile is created");
    }
};

// One object serves all states and lives until the program ends, so a dialog may hold on to the
// pointer.
GalleryNeeds* needs()
{
    static GalleryNeeds instance;
    return &instance;
}

/// Exactly the profiles "Support" (open) and "Sales" (closed), whatever other
/// states made before.
void useTwoProfiles()
{
    // Static because the global pointer set below outlives this call.
    static MemoryCredentialStore credentials;
    CredentialStore::setGlobal(&credentials);
    ApplicationConfig* config = gallery::applicationConfig();
    // The active flag is set on every call, as a profile that already exists may have been left in
    // the other state.
    config->getOrCreateProfile(QStringLiteral("Support"))->setActive(true);
    config->getOrCreateProfile(QStringLiteral("Sales"))->setActive(false);
    // Names are gathered first and deleted afterwards, so no profile disappears while the loop
    // walks over them.
    QStringList others;
    for (const Profile* profile : config->profiles()) {
        if (profile->profileName() != QLatin1String("Support") && profile->profileName() != QLatin1String("Sales"))
            others.append(profile->profileName());
    }
    for (const QString& name : std::as_const(others))
        config->deleteProfile(name);
}

ProfilesDialog* addWindow(QWidget* host)
{
    // Runs before the window is made, so the list is built from just these two profiles. The host
    // must already have a layout.
    useTwoProfiles();
    auto* window = new ProfilesDialog(needs(), host);
    host->layout()->setContentsMargins(0, 0, 0, 0);
    host->layout()->addWidget(window);
    host->setMinimumSize(window->sizeHint().width(), 420);
    return window;
}

/// Once the host is on screen.
template<typename F>
void later(QWidget* host, F f)
{
    // A zero timer fires once control is back in the event loop. The host is its context, so the
    // call is dropped if the host is destroyed first.
    QTimer::singleShot(0, host, f);
}

// The initializer registers the state during static initialization; the constant exists only to
// make that call happen, here and in the states below.
[[maybe_unused]] const bool windowState = gallery::registerState("profile_manager", "profiles", [](QWidget* host) {
    addWindow(host);
    return host;
});

[[maybe_unused]] const bool menuState = gallery::registerState("profile_manager", "row-menu", [](QWidget* host) {
    ProfilesDialog* window = addWindow(host);
    // Taking the first row is fine because addWindow() has made sure of two profiles.
    later(host, [window] { window->list()->rows().constFirst()->showContextMenu(); });
    return host;
});

[[maybe_unused]] const bool createState = gallery::registerState("profile_manager", "create-dialog", [](QWidget* host) {
    addWindow(host);
    later(host, [host] {
        host->activateWindow();
        CreateProfileDialog::popup(needs(), host);
        // The dialog is looked up among the host's children, and nothing more is done if there is
        // none.
        if (auto* dialog = host->findChild<CreateProfileDialog*>()) {
            // The message shows while the field has the focus.
            dialog->nameField()->setText(QStringLiteral("Support "));
            // A second turn of the event loop, so the focus is set after the text and after the
            // events that opening the dialog has queued.
            QTimer::singleShot(0, dialog, [dialog] { dialog->nameField()->editor()->setFocus(); });
        }
    });
    return host;
});

[[maybe_unused]] const bool renameState = gallery::registerState("profile_manager", "rename-dialog", [](QWidget* host) {
    addWindow(host);
    // "Sales" exists at this point, since addWindow() creates it if needed.
    later(host, [host] { RenameProfileDialog::popup(QStringLiteral("Sales"), needs(), host); });
    return host;
});

[[maybe_unused]] const bool deleteState = gallery::registerState("profile_manager", "delete-box", [](QWidget* host) {
    addWindow(host);
    // The host is the parent and owns the box, so it outlasts this function.
    later(host, [host] { (new DeleteProfileConfirmationBox(QStringLiteral("Sales"), host))->popup(); });
    return host;
});

} // namespace
