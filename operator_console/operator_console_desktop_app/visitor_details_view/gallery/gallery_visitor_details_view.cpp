// The Visitor Details window in the screenshot gallery: a visitor of a
// small shop, in a chat with the operator, on each of the three pages.

#include "screenshot_gallery/gallery.h"

#include "visitor_details_view/src/impl/visitordetailsviewimpl.h"

#include "chat_server_event_handler/visitorheaderanalyser.h"
#include "config/config.h"
#include "model_core/visitortoroomrelations.h"
#include "model_entities/roomtalkerlist.h"
#include "qtaux_widgets_base/mbutton.h"
#include "view_context/tests/viewcontextfixture.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLayout>

using visitor_details_view_impl::VisitorDetailsViewImpl;

namespace {

// This id has to be the same in the snapshot, the room relation and setVisitorId() below, since
// the view looks the visitor and its room up by it.
constexpr qint64 VisitorId = 101;
constexpr qint64 RoomId = 1;

// Runs its body once per process, whichever state is built first: the lambda initialises a
// function-local static. The memory credential store is chosen before the first Config::global()
// call here, so keep that order.
void makeConfig()
{
    static const bool made = [] {
        view_context_test::useMemoryCredentialStore();
        Config::global();
        return true;
    }();
    Q_UNUSED(made);
}

// Fills a fixture's model with one visitor in one room and puts the view on top. It must be
// created with new, because it deletes itself when the host is destroyed.
struct Scene
{
    // The comma expression runs makeConfig() before the fixture is constructed and then passes on
    // profileName alone.
    explicit Scene(QWidget* host, const QString& profileName)
        : fixture((makeConfig(), profileName))
    {
        fixture.signIn();
        fixture.model->visitorPool->m_isVisitorMonitoringOn = true;
        const QString userAgent = QStringLiteral(
            "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0.0.0 Safari/537.36");
        const QString referrer = QStringLiteral("https://www.google.com/search?q=trail+running+shoes");
        const QStringList urls { "https://shop.example/", "https://shop.example/shoes", "https://shop.example/shoes/trail-42",
            "https://shop.example/cart", "https://shop.example/checkout" };
        // Times are relative to now, so the visit looks equally recent in every run. With five
        // addresses the first page gets now - 450 s and now - 240 s, the last one now - 90 s and
        // now itself.
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        QList<WebPage> pages;
        for (int i = 0; i < urls.size(); ++i)
            pages.append(WebPage(i, urls.at(i), now - 90000LL * (urls.size() - i), now - 60000LL * (urls.size() - i - 1)));
        VisitorCustomFields fields;
        fields.append(QStringLiteral("Customer"), QStringLiteral("Anna K."));
        fields.append(QStringLiteral("Order"), QStringLiteral("#10452"));
        VisitorHeaderAnalyser* analyser = VisitorHeaderAnalyser::defaultAnalyser();
        fixture.model->visitorPool->addOrUpdateVisitor(VisitorSnapshot(VisitorId, 1, QStringLiteral("s101"), userAgent,
            QStringLiteral("192.0.2.14"), QStringLiteral("dsl-14.example.net"), referrer, pages, fields,
            GeoLocationInfo(52.5, 13.4, QStringLiteral("DE"), QStringLiteral("Berlin"), QStringLiteral("Berlin"), QStringLiteral("10115"),
                60, 0, QStringLiteral("Example Telecom"), QStringLiteral("telecom.example")),
            now - 600000, analyser->analyseUserAgent(userAgent), analyser->analyseReferrer(referrer)));

        Room* room = fixture.addRoom(RoomId);
        RoomTalkerDetails details;
        details.append(QStringLiteral("Name:"), QStringLiteral("Anna K."));
        details.append(QStringLiteral("E-mail:"), QStringLiteral("anna@mail.example"));
        details.append(QStringLiteral("Question:"), QStringLiteral("Do the trail shoes come in size 42? See www.shop.example/sizes"));
        details.append(QStringLiteral("IP Address"), QStringLiteral("192.0.2.14"));
        room->setOnlineTalkers({ RoomTalker(5000, QStringLiteral("Anna"), details, true),
            RoomTalker(view_context_test::MySessionId, QStringLiteral("Me"), RoomTalkerDetails(), true) });
        // The pair 101 to 1 lets the view find a room for this visitor; without a room its Room
        // Details button is disabled.
        fixture.model->visitorToRoomRelations->update({ { VisitorId, RoomId } });
        fixture.context->setCurrentRoom(RoomId);

        // The cast is unchecked and relies on createImpl() building this very class; the states
        // need it for roomDetailsButton(), which the implementation class declares.
        view = static_cast<VisitorDetailsViewImpl*>(VisitorDetailsView::createImpl(fixture.context.get(), host));
        view->setMinimumSize(900, 480);
        // The host must come with a layout, as the pointer is used unchecked.
        host->layout()->addWidget(view);
        // Called once the model is filled, so that the room rule it applies already finds the
        // room.
        view->setVisitorId(VisitorId);
        QCoreApplication::processEvents();
        // The scene lives as long as the host.
        QObject::connect(host, &QObject::destroyed, [this] { delete this; });
    }

    view_context_test::ViewContextFixture fixture;
    VisitorDetailsViewImpl* view = nullptr;
};

// The constant exists for its initialiser, which registers the state during static initialisation;
// the scene is built only when the lambda is called. General Info is the page the view starts on,
// so nothing is selected here.
const bool generalInfo = gallery::registerState("visitor_details_view", "general-info", [](QWidget* host) {
    new Scene(host, QStringLiteral("gallery-details-general"));
    return host;
});

const bool navigations = gallery::registerState("visitor_details_view", "navigations", [](QWidget* host) {
    auto* scene = new Scene(host, QStringLiteral("gallery-details-navigations"));
    scene->view->setCurrentTabNavigations();
    return host;
});

// This page has no setter like the other two, so the button is clicked. A click on a disabled
// button does nothing, which is why the scene needs the room relation first.
const bool roomDetails = gallery::registerState("visitor_details_view", "room-details", [](QWidget* host) {
    auto* scene = new Scene(host, QStringLiteral("gallery-details-room"));
    scene->view->roomDetailsButton()->click();
    return host;
});

} // namespace
