// The canned responses window in the screenshot gallery: the tree with a
// response opened, the create and update forms, the progress and error boxes
// of a request and the confirmation of a deletion.

#include "screenshot_gallery/gallery.h"

#include "canned_responses_dialog/cannedresponsesdialog.h"
#include "canned_responses_dialog/src/impl/cannedresponseeditorwidget.h"
#include "canned_responses_dialog/src/impl/cannedresponseprocesswidgets.h"
#include "canned_responses_dialog/src/impl/cannedresponsessplitter.h"
#include "canned_responses_view/src/impl/cannedresponsedeletedialogs.h"
#include "canned_responses_view/src/impl/cannedresponsessearch.h"
#include "canned_responses_view/src/impl/cannedresponsesviewimpl.h"
#include "canned_responses_view/tests/cannedresponsestestsupport.h"
#include "qtaux_widgets_base/overlaywidget.h"

#include <QLineEdit>
#include <QTextEdit>

namespace {

using namespace canned_responses_dialog_impl;
using namespace canned_responses_test;

// All states below are registered under this one component name.
const char* const Component = "canned_responses_dialog";

// Plain pointers that own nothing: the context is a child of the dialog, and the dialog is deleted
// along with the gallery's host.
struct Window
{
    CannedResponsesDialog* dialog;
    ViewContext* context;
};

/// The window of a fresh profile with the sample responses, a room current,
/// the Greetings folder open and its first response expanded.
Window window(QWidget* host, const char* profile)
{
    // Each state passes a profile name of its own, so the windows do not share stored preferences.
    ViewContext* context = signedInViewContext(galleryProfile(QString::fromLatin1(profile)));
    context->model->cannedResponsePool->setCannedResponses(sampleResponses());
    model_fixtures::addRoom(context->model, 1);
    context->setCurrentRoom(1);
    auto* dialog = new CannedResponsesDialog(context, host);
    context->setParent(dialog);
    // A window of its own: it goes with the gallery's host.
    QObject::connect(host, &QObject::destroyed, dialog, [dialog] { delete dialog; });
    // A fixed size keeps the pictures comparable from run to run.
    dialog->resize(480, 600);
    CannedResponsesView* view = dialog->splitter()->view();
    view->openCannedResponse(QStringLiteral("o1"));
    return { dialog, context };
}

// The cast is unchecked: it holds only as long as the splitter's second widget is the editor.
CannedResponseEditorWidget* editor(CannedResponsesDialog* dialog)
{
    return static_cast<CannedResponseEditorWidget*>(dialog->splitter()->secondWidget());
}

// The text contains a tag and an ampersand, so the picture shows how the form treats markup
// characters.
void fillCreateForm(CannedResponsesDialog* dialog)
{
    editor(dialog)->onCreateCannedResponseRequested(
        QStringLiteral("Lunch break"), QStringLiteral("I will be back in <b>30</b> minutes & answer then."));
}

// The variable exists only so that its initialiser registers the state before main() runs. The
// lambda is called later, when the gallery wants the window.
[[maybe_unused]] const bool tree = registerWindowState(Component, "window_create_form", [](QWidget* host) -> QWidget* {
    auto [dialog, context] = window(host, "gallery-canned-create");
    fillCreateForm(dialog);
    return dialog;
});

[[maybe_unused]] const bool update = registerWindowState(Component, "window_update_form", [](QWidget* host) -> QWidget* {
    auto [dialog, context] = window(host, "gallery-canned-update");
    // The id must be one of those in sampleResponses(), as with "o1" in window().
    editor(dialog)->setupUpdateWidget(QStringLiteral("o2"));
    return dialog;
});

[[maybe_unused]] const bool hidden = registerWindowState(Component, "window_editor_hidden", [](QWidget* host) -> QWidget* {
    auto [dialog, context] = window(host, "gallery-canned-hidden");
    dialog->splitter()->setCannedResponseEditorEnabled(false);
    // Typed after the editor is hidden, so the picture shows the filtered tree alone. The cast
    // reaches the search field, which belongs to the implementation class.
    static_cast<canned_responses_view_impl::CannedResponsesViewImpl*>(dialog->splitter()->view())
        ->searchField()
        ->setText(QStringLiteral("good"));
    return dialog;
});

[[maybe_unused]] const bool progress = registerWindowState(Component, "progress_box", [](QWidget* host) -> QWidget* {
    auto [dialog, context] = window(host, "gallery-canned-progress");
    // The form is filled first, as it would be behind the box of a running creation. The job given
    // to the box is never finished, so the box stays in its running state.
    fillCreateForm(dialog);
    (new CannedResponseCreateProcessWidget(context, dialog->splitter()->view(), QString(), new FakeJob, dialog))->showOver(dialog);
    return dialog;
});

[[maybe_unused]] const bool error = registerWindowState(Component, "error_box", [](QWidget* host) -> QWidget* {
    auto [dialog, context] = window(host, "gallery-canned-error");
    editor(dialog)->setupUpdateWidget(QStringLiteral("o2"));
    // Kept in a variable because the job has to be finished after the box has been shown with it.
    auto* job = new FakeJob;
    (new CannedResponseUpdateProcessWidget(context, dialog->splitter()->view(), QStringLiteral("o2"), job, dialog))->showOver(dialog);
    // Turns the running box into the error box. The message carries a script tag, so the picture
    // shows how markup in a server's answer is displayed.
    job->finish(ControllerAsyncJob::Failed, QStringLiteral("Canned response not found. <script>alert(1)</script>"));
    return dialog;
});

[[maybe_unused]] const bool deletion = registerWindowState(Component, "delete_confirmation", [](QWidget* host) -> QWidget* {
    auto [dialog, context] = window(host, "gallery-canned-delete");
    // Asks about "o1", the response that window() has opened in the tree behind the box.
    OverlayWidget::showNeatly(
        new canned_responses_view_impl::CannedResponseDeleteConfirmDialog(context, QStringLiteral("o1"), dialog), dialog);
    return dialog;
});

// As in the progress box of a creation, the job is left unfinished to hold the running state for
// the picture.
[[maybe_unused]] const bool deleting = registerWindowState(Component, "delete_progress", [](QWidget* host) -> QWidget* {
    auto [dialog, context] = window(host, "gallery-canned-deleting");
    (new canned_responses_view_impl::CannedResponseDeleteProcessWidget(new FakeJob, dialog))->showOver(dialog);
    return dialog;
});

} // namespace
