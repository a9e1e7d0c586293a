// A room's actions in the screenshot gallery: the question before a room is left.

#include "screenshot_gallery/gallery.h"

#include "room_actions/gallery/roomsgallerycontext.h"

#include <QAction>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace {

[[maybe_unused]] const bool leaveConfirmation = gallery::registerState("room_actions", "leave_confirmation", [](QWidget* host) {
    host->setMinimumSize(560, 360);
    auto* f = rooms_gallery::GalleryContext::make(host, QStringLiteral("Rooms"));
    f->addRoom(5, QStringLiteral("Anna"));
    auto* central = new QWidget(f->mainWindow);
    auto* layout = new QVBoxLayout(central);
    layout->addWidget(new QLabel(QStringLiteral("Anna: Is the blue jacket still available in size M?"), central));
    layout->addStretch(1);
    f->mainWindow->setCentralWidget(central);
    // Asked once the window is shown, as the operator would ask.
    QTimer::singleShot(0, host, [f] { f->context->roomActions(5)->leaveRoomAction()->activate(QAction::Trigger); });
    return host;
});

} // namespace
