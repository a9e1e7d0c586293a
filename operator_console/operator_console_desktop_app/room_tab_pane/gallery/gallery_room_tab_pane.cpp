// The room tabs in the screenshot gallery: one list with an unread bubble, a
// typing visitor and a waiting call; the two sections of an operator who
// monitors chats; the current tab; both blink phases; the close-all question.

#include "screenshot_gallery/gallery.h"

#include "room_actions/gallery/roomsgallerycontext.h"
#include "room_tab_pane/roomtabpane.h"
#include "room_tab_pane/src/impl/acceptcallbutton.h"
#include "room_tab_pane/src/impl/actions.h"
#include "room_tab_pane/src/impl/roomtabpaneimpl.h"

#include <QAction>

#include <QTimer>
#include <QVBoxLayout>

using namespace room_tab_pane_impl;

namespace {

const char* const Component = "room_tab_pane";

struct Scene
{
    rooms_gallery::GalleryContext* f;
    RoomTabPaneImpl* pane;
};

// The pane at the left of a main window, the chats of a working afternoon in it.
Scene makeScene(QWidget* host, bool monitors, bool sorted, bool blinkPhase = false)
{
    host->setMinimumSize(330, monitors ? 640 : 520);
    // The blink holds still in the chosen colour while the picture is taken.
    AcceptCallButtonBlinkStyle::setBlinkIntervalMillis(3600 * 1000);
    AcceptCallButtonBlinkStyle::global()->setPhase(blinkPhase);
    auto* f = rooms_gallery::GalleryContext::make(host, QStringLiteral("Rooms"));
    RoomTabPaneConfig config = RoomTabPaneConfig::getFrom(f->profile);
    config.m_showChatRoomsWithNewIncomingMessagesAtTheTop = sorted;
    config.m_acceptVisitorCallsAutomatically = false;
    config.saveTo(f->profile);
    f->model->myOperatorPermissions->setMonitorChatsPermissionGranted(monitors);

    f->addRoom(11, QStringLiteral("Anna Berg"));
    f->post(11, 1, 2, QStringLiteral("Is the blue jacket still available in size M?"));
    f->post(11, 2, 4, QStringLiteral("Yes, we have two left. Shall I reserve one?"), true);
    f->addRoom(12, QStringLiteral("Paul from Lisbon"));
    f->post(12, 3, 6, QStringLiteral("Hello?"));
    f->post(12, 4, 7, QStringLiteral("Does the delivery to Portugal take long?"));
    f->post(12, 5, 8, QStringLiteral("And can I pay by invoice?"));
    Room* typing = f->addRoom(13, QStringLiteral("Visitor 4711"));
    f->post(13, 6, 9, QStringLiteral("I would like to change my order"));
    f->addRoom(14, QStringLiteral("Marie Dubois"), RoomRelationType::Talker, RoomStatus::VisitorCalling);
    f->post(14, 7, 10, QStringLiteral("Bonjour, I have a question about my parcel"));
    if (monitors) {
        f->addRoom(21, QStringLiteral("Tom Walker"), RoomRelationType::Monitor);
        f->post(21, 8, 3, QStringLiteral("Thanks, that helped a lot!"));
        f->addRoom(22, QStringLiteral("Kenji Sato"), RoomRelationType::Monitor);
        f->post(22, 9, 5, QStringLiteral("Where can I find the size chart?"));
    }
    // Unread: only Paul's three messages; the main window clears the others'.
    for (Room* room : f->model->roomPool->rooms())
        room->newIncomingMessagesCount = room->roomId == 12 ? 3 : 0;
    f->context->setCurrentRoom(11);

    auto* central = new QWidget(f->mainWindow);
    auto* layout = new QHBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* pane = static_cast<RoomTabPaneImpl*>(RoomTabPane::createImpl(f->context, central));
    pane->setFixedWidth(300);
    layout->addWidget(pane);
    layout->addStretch(1);
    f->mainWindow->setCentralWidget(central);
    // The visitor starts typing once the pane is on screen.
    QTimer::singleShot(0, host, [typing] { typing->setTypingNickNames(QStringLiteral("Visitor 4711")); });
    return { f, pane };
}

[[maybe_unused]] const bool oneList = gallery::registerState(Component, "one_list", [](QWidget* host) {
    makeScene(host, false, false);
    return host;
});

[[maybe_unused]] const bool twoSections = gallery::registerState(Component, "two_sections", [](QWidget* host) {
    makeScene(host, true, true);
    return host;
});

// The other colour of the waiting call's blink, and the current room further down.
[[maybe_unused]] const bool blinkPhase = gallery::registerState(Component, "blink_other_phase", [](QWidget* host) {
    const Scene scene = makeScene(host, false, true, true);
    scene.f->context->setCurrentRoom(13);
    return host;
});

[[maybe_unused]] const bool closeAll = gallery::registerState(Component, "close_all_confirmation", [](QWidget* host) {
    const Scene scene = makeScene(host, false, false);
    // A window wide enough for the question, as the main window is.
    host->setMinimumSize(640, 480);
    QTimer::singleShot(0, host, [scene] { scene.pane->roomTabActions()->closeAllChatsAction()->trigger(); });
    return host;
});

} // namespace
