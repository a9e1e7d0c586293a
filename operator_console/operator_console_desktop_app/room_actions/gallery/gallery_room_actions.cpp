// A room's actions in the screenshot gallery: the question before a room is
// left, blocking the visitor's address and the reason an invitation is not offered.

#include "screenshot_gallery/gallery.h"

#include "canned_responses_view/tests/cannedresponsestestsupport.h"
#include "model_entities/roomtalker.h"
#include "qtaux_widgets_base/overlaywidget.h"
#include "room_actions/gallery/roomsgallerycontext.h"
#include "room_actions/src/impl/blockvisitorbyipprocesswidget.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

namespace {

using canned_responses_test::FakeJob;
using room_actions_impl::BlockVisitorByIPProcessWidget;

/// A chat with Anna, whose details carry her address, in the host's main window.
rooms_gallery::GalleryContext* chatWithAnna(QWidget* host, const QString& profileName)
{
    host->setMinimumSize(560, 360);
    // Needs no delete by the caller: make ties the context to the host's destroyed signal.
    auto* f = rooms_gallery::GalleryContext::make(host, profileName);
    f->addRoom(5, QStringLiteral("Anna"));
    RoomTalkerDetails details;
    details.append(QStringLiteral("Name:"), QStringLiteral("Anna"));
    // The key has to match the text ipAddressOf compares with, colon included. Of the two
    // addresses it takes the first, 203.0.113.45.
    details.append(QStringLiteral("IP Address:"), QStringLiteral("203.0.113.45, 10.0.0.7"));
    // 3105 is also the session id that GalleryContext::post gives a visitor's message in room 5
    // (3100 + 5), so a message posted there would count as Anna's.
    f->model->roomPool->findRoomByRoomId(5)->setOnlineTalkers({ RoomTalker(3105, QStringLiteral("Anna"), details, true) });
    // BlockVisitorByIPAction and its confirmation box both take their enabled state from this
    // permission.
    f->model->myOperatorPermissions->setBlockVisitorsPermissionGranted(true);
    auto* central = new QWidget(f->mainWindow);
    auto* layout = new QVBoxLayout(central);
    layout->addWidget(new QLabel(QStringLiteral("Anna: Is the blue jacket still available in size M?"), central));
    layout->addStretch(1);
    // The main window takes ownership of the central widget, and with it the label and the layout.
    f->mainWindow->setCentralWidget(central);
    return f;
}

/// The progress of a block request over the main window, in the job's state.
void showBlockProgress(QWidget* host, const QString& profileName, FakeJob* job)
{
    // Goes past the confirmation and the controller: the progress widget gets the fake job
    // directly, so no request is sent. The overlay waits for the event loop, which runs after the
    // state has returned its host; with the host as the timer's context the call is dropped if the
    // host goes first.
    auto* f = chatWithAnna(host, profileName);
    QTimer::singleShot(
        0, host, [f, job] { OverlayWidget::showNeatly(new BlockVisitorByIPProcessWidget(job, f->mainWindow), f->mainWindow); });
}

// The bool is there only so that registerState runs during static initialisation; its value is not
// read.
[[maybe_unused]] const bool leaveConfirmation = gallery::registerState("room_actions", "leave_confirmation", [](QWidget* host) {
    auto* f = chatWithAnna(host, QStringLiteral("Rooms"));
    // Asked once the window is shown, as the operator would ask.
    QTimer::singleShot(0, host, [f] { f->context->roomActions(5)->leaveRoomAction()->activate(QAction::Trigger); });
    return host;
});

// The profile name differs from those of the other states here, so they do not share a profile.
[[maybe_unused]] const bool blockConfirmation = gallery::registerState("room_actions", "block_confirmation", [](QWidget* host) {
    auto* f = chatWithAnna(host, QStringLiteral("Rooms-block"));
    QTimer::singleShot(0, host, [f] { f->context->roomActions(5)->blockVisitorByIPAction()->activate(QAction::Trigger); });
    return host;
});

// The job keeps FakeJob's default state, in contrast to block_error below.
[[maybe_unused]] const bool blockProgress = gallery::registerState("room_actions", "block_progress", [](QWidget* host) {
    showBlockProgress(host, QStringLiteral("Rooms-block-progress"), new FakeJob);
    return host;
});

// Same widget as block_progress, but over a job that has already failed and carries an error text.
[[maybe_unused]] const bool blockError = gallery::registerState("room_actions", "block_error", [](QWidget* host) {
    showBlockProgress(
        host, QStringLiteral("Rooms-block-error"), new FakeJob(FakeJob::Failed, QStringLiteral("The IP address is already blocked.")));
    return host;
});

// The tooltip of a colleague's "Invite" button, photographed beside the button.
[[maybe_unused]] const bool inviteToolTip = gallery::registerState("room_actions", "invite_tooltip", [](QWidget* host) {
    auto* f = rooms_gallery::GalleryContext::make(host, QStringLiteral("Rooms-invite"));
    // A hidden widget takes no space in a layout, so the row added below gets the host to itself.
    f->mainWindow->hide();
    Operator me(rooms_gallery::MyNumber, rooms_gallery::MySession, QString(), QStringLiteral("Kim"), QStringLiteral("Kim Berg"), QString(),
        QString(), 0, OperatorPresenceStatus::Online);
    Operator lee(
        8, 800, QString(), QStringLiteral("Lee"), QStringLiteral("Lee Chan"), QString(), QString(), 0, OperatorPresenceStatus::Online);
    f->model->operatorPool->update(QList<Operator*> { &me, &lee });
    f->addRoom(5, QStringLiteral("Anna"));
    // Lee talks in the room under session 800, the session of operator 8 above, so the invitation
    // made below is for somebody who is already there.
    f->model->roomPool->findRoomByRoomId(5)->setOnlineTalkers({ RoomTalker(3105, QStringLiteral("Anna"), RoomTalkerDetails(), true),
        RoomTalker(800, QStringLiteral("Lee"), RoomTalkerDetails(), true) });

    auto* row = new QWidget(host);
    auto* layout = new QHBoxLayout(row);
    layout->addWidget(new QLabel(QStringLiteral("Lee"), row));
    auto* button = new QToolButton(row);
    // The button is passed as parent because setDefaultAction does not take ownership; the action
    // then goes with the button.
    button->setDefaultAction(f->context->roomActions(5)->createInviteOperatorToRoomAction(8, button));
    layout->addWidget(button);
    auto* photo = new QLabel(row);
    layout->addWidget(photo, 1, Qt::AlignTop);
    host->layout()->addWidget(row);
    host->adjustSize();
    host->show();
    // Lets the event loop run for 50 ms so that the window is shown and laid out before the
    // button's global position is used for the tip.
    QTest::qWait(50);
    QToolTip::showText(button->mapToGlobal(button->rect().bottomLeft()), button->defaultAction()->toolTip(), button);
    // A tooltip is a top-level window of its own and not part of the host, so its picture is
    // copied into a label inside the row. Qt gives the tip's label this object name; the
    // visibility check passes over one that is hidden. With no visible tip the photo label stays
    // empty.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("qtooltip_label") && widget->isVisible())
            photo->setPixmap(widget->grab());
    }
    // The pixmap is a copy, so the real tip can go.
    QToolTip::hideText();
    return host;
});

} // namespace
