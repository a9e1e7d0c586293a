// The side bar in the screenshot gallery: a chat with a visitor of a small
// shop on either tab, the translation section in its states, both sections
// collapsed, a narrow side bar, and the side bar without a room.

#include "screenshot_gallery/gallery.h"

#include "side_bar/src/impl/headerswitch.h"
#include "side_bar/src/impl/roomautotranslationswidget.h"
#include "side_bar/src/impl/sidebarimpl.h"
#include "side_bar/src/impl/topwidget.h"

#include "chat_server_event_handler/visitorheaderanalyser.h"
#include "config/config.h"
#include "model_core/cannedresponsepool.h"
#include "model_core/visitortoroomrelations.h"
#include "model_entities/roomtalkerlist.h"
#include "qtaux_widgets_base/mbutton.h"
#include "view_context/tests/viewcontextfixture.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLayout>

using namespace side_bar_impl;

namespace {

// Ids shared by the steps of addChat: the visitor is stored under 101, the room under 1, and the
// relation { 101, 1 } joins them.
constexpr qint64 VisitorId = 101;
constexpr qint64 RoomId = 1;

void makeConfig()
{
    // The static's initializer runs once per process, however many scenes are built. The
    // credential store is chosen before Config::global() is called, and this order must stay.
    static const bool made = [] {
        view_context_test::useMemoryCredentialStore();
        Config::global();
        return true;
    }();
    Q_UNUSED(made);
}

// The scenes fill this by position, as in { true, false, "fr" }, so the order of the members
// matters. The defaults describe a room with translation available, switched on and German as the
// visitor's language.
struct Translation
{
    bool available = true;
    bool enabled = true;
    QString code = QStringLiteral("de");
};

struct Scene
{
    // The comma expression runs makeConfig() before the fixture is constructed from the profile
    // name. Each state passes its own profile name, because the sections load and save their
    // expanded flag by profile name and one state could otherwise change another.
    Scene(QWidget* host, const QString& profileName, bool withRoom, const Translation& translation, const QSize& size = QSize(320, 720))
        : fixture((makeConfig(), profileName))
    {
        fixture.signIn();
        fixture.model->visitorPool->m_isVisitorMonitoringOn = true;
        // The set mixes both owner types, company and operator, and keys with and without a
        // bracketed prefix.
        fixture.model->cannedResponsePool->setCannedResponses({
            CannedResponse(QStringLiteral("c1"), CannedResponseOwnerType::CompanyOwner, QStringLiteral("[Sales]Welcome"),
                QStringLiteral("Welcome to our shop! How can I help you today?")),
            CannedResponse(QStringLiteral("c2"), CannedResponseOwnerType::CompanyOwner, QStringLiteral("Goodbye"),
                QStringLiteral("Thank you for contacting us. Have a nice day!")),
            CannedResponse(QStringLiteral("o1"), CannedResponseOwnerType::OperatorOwner, QStringLiteral("[Greetings]Morning"),
                QStringLiteral("Good morning! I am here to help.")),
        });
        // The chat is put into the model before the side bar exists, so the widgets find their
        // room while they are being constructed.
        if (withRoom)
            addChat(translation);

        // The cast holds because createImpl returns a SideBarImpl. The states need that type to
        // reach the inner widgets.
        sideBar = static_cast<SideBarImpl*>(SideBar::createImpl(fixture.context.get(), host));
        sideBar->setFixedSize(size);
        // The host must already have a layout, since the pointer is used unchecked.
        host->layout()->addWidget(sideBar);
        // Delivers the pending events, such as layout requests, before a state goes on to click or
        // collapse something.
        QCoreApplication::processEvents();
        // The scene lives as long as the host.
        QObject::connect(host, &QObject::destroyed, [this] { delete this; });
    }

    void addChat(const Translation& translation)
    {
        const QString userAgent = QStringLiteral(
            "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0.0.0 Safari/537.36");
        const QString referrer = QStringLiteral("https://www.google.com/search?q=trail+running+shoes");
        const QStringList urls { "https://shop.example/", "https://shop.example/shoes", "https://shop.example/shoes/trail-42",
            "https://shop.example/cart", "https://shop.example/checkout" };
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        QList<WebPage> pages;
        // With five pages, page i gets the times now - 15 min * (5 - i) and now - 10 min * (4 -
        // i). The first page gets 75 and 40 minutes ago, the last 15 minutes ago and now. The
        // visitor's own time below, now - 4500000 ms, is the same 75 minutes, so change them
        // together.
        for (int i = 0; i < urls.size(); ++i)
            pages.append(WebPage(i, urls.at(i), now - 900000LL * (urls.size() - i), now - 600000LL * (urls.size() - i - 1)));
        VisitorHeaderAnalyser* analyser = VisitorHeaderAnalyser::defaultAnalyser();
        fixture.model->visitorPool->addOrUpdateVisitor(VisitorSnapshot(VisitorId, 1, QStringLiteral("s101"), userAgent,
            QStringLiteral("192.0.2.14"), QStringLiteral("dsl-14.example.net"), referrer, pages, VisitorCustomFields(),
            GeoLocationInfo(52.5, 13.4, QStringLiteral("DE"), QStringLiteral("Berlin"), QStringLiteral("Berlin"), QStringLiteral("10115"),
                60, 0, QStringLiteral("Example Telecom"), QStringLiteral("telecom.example")),
            now - 4500000, analyser->analyseUserAgent(userAgent), analyser->analyseReferrer(referrer)));

        Room* room = fixture.addRoom(RoomId);
        RoomTalkerDetails details;
        details.append(QStringLiteral("Name:"), QStringLiteral("Anna K."));
        details.append(QStringLiteral("E-mail:"), QStringLiteral("anna@mail.example"));
        details.append(QStringLiteral("Question:"), QStringLiteral("Do the trail shoes come in size 42?"));
        details.append(QStringLiteral("IP Address"), QStringLiteral("192.0.2.14"));
        // The visitor's talker carries the details filled above; the operator's own, under
        // MySessionId, has none.
        room->setOnlineTalkers({ RoomTalker(5000, QStringLiteral("Anna"), details, true),
            RoomTalker(view_context_test::MySessionId, QStringLiteral("Me"), RoomTalkerDetails(), true) });
        room->setRoomTranslationSettings(RoomTranslationSettings(translation.available, translation.enabled, translation.code));
        // Joins the visitor and the room, which are otherwise stored independently of each other.
        fixture.model->visitorToRoomRelations->update({ { VisitorId, RoomId } });
        // Made current last, when the talkers, the translation settings and the visitor relation
        // are already in place.
        fixture.context->setCurrentRoom(RoomId);
    }

    // Must outlive the side bar, whose sections read the profile through the context in their
    // destructors. It does: ~QWidget deletes the host's children before QObject emits destroyed,
    // which deletes the scene.
    view_context_test::ViewContextFixture fixture;
    SideBarImpl* sideBar = nullptr;
};

// The constant exists for its initializer, which registers the state during static initialization;
// the lambda builds the scene when it is called. The result of new is not kept, as the scene
// deletes itself with the host.
const bool noRoom = gallery::registerState("side_bar", "no-room", [](QWidget* host) {
    new Scene(host, QStringLiteral("gallery-side-bar-no-room"), false, Translation());
    return host;
});

const bool visitorDetails = gallery::registerState("side_bar", "visitor-details", [](QWidget* host) {
    new Scene(host, QStringLiteral("gallery-side-bar-details"), true, Translation());
    return host;
});

// Clicks the tab's button, so the switch takes the same path as an operator's click.
const bool navigations = gallery::registerState("side_bar", "navigations", [](QWidget* host) {
    auto* scene = new Scene(host, QStringLiteral("gallery-side-bar-navigations"), true, Translation());
    scene->sideBar->topWidget()->tabBar()->navigationsButton()->click();
    return host;
});

// The language is known but translation is off, so the switch is unchecked and can still be used.
const bool translationOff = gallery::registerState("side_bar", "translation-off", [](QWidget* host) {
    new Scene(host, QStringLiteral("gallery-side-bar-translation-off"), true, Translation { true, false, QStringLiteral("fr") });
    return host;
});

// Without a language code the box shows the "not detected" item and the switch is disabled, while
// the box stays usable.
const bool notDetected = gallery::registerState("side_bar", "translation-not-detected", [](QWidget* host) {
    new Scene(host, QStringLiteral("gallery-side-bar-not-detected"), true, Translation { true, false, QString() });
    return host;
});

// With available false the whole translation form is disabled and the other two values are not
// read.
const bool unavailable = gallery::registerState("side_bar", "translation-unavailable", [](QWidget* host) {
    new Scene(host, QStringLiteral("gallery-side-bar-unavailable"), true, Translation { false, false, QString() });
    return host;
});

// Unchecks each section header under the bottom widget, found by type at any depth, so a newly
// added section with a HeaderSwitch collapses too.
const bool collapsed = gallery::registerState("side_bar", "sections-collapsed", [](QWidget* host) {
    auto* scene = new Scene(host, QStringLiteral("gallery-side-bar-collapsed"), true, Translation());
    for (HeaderSwitch* header : scene->sideBar->bottomWidget()->findChildren<HeaderSwitch*>())
        header->setChecked(false);
    return host;
});

// At 200 instead of 320 wide, this shows how the captions wrap and the language box shrinks.
const bool narrow = gallery::registerState("side_bar", "narrow", [](QWidget* host) {
    new Scene(host, QStringLiteral("gallery-side-bar-narrow"), true, Translation(), QSize(200, 720));
    return host;
});

// Keeps the usual width but cuts the height from 720 to 480.
const bool shortPane = gallery::registerState("side_bar", "short-bottom-pane", [](QWidget* host) {
    new Scene(host, QStringLiteral("gallery-side-bar-short"), true, Translation(), QSize(320, 480));
    return host;
});

} // namespace
