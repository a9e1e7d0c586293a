// The room details pane of the side bar in the screenshot gallery: no chat,
// a chat with a visitor who filled in the pre-chat survey, a room whose
// visitor is known only from the monitoring, a visitor whose values are
// markup and overlong words, and one whose values are floods of marks,
// overrides, controls and a million characters.

#include "screenshot_gallery/gallery.h"

#include "side_bar/src/impl/roomdetails.h"

#include "chat_server_event_handler/visitorheaderanalyser.h"
#include "model_core/visitortoroomrelations.h"
#include "model_entities/roomtalkerlist.h"
#include "test_support/htmlpayloads.h"
#include "view_context/tests/viewcontextfixture.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLayout>
#include <QScrollArea>

using side_bar_impl::RoomDetails;

namespace {

// addChat() ties this visitor to this room through the visitor-to-room relations. The session id
// is separate: it marks the visitor's entry among the room's talkers.
constexpr qint64 DetailsVisitorId = 101;
constexpr qint64 DetailsRoomId = 1;
constexpr qint64 VisitorSessionId = 5000;

// Picks what the model holds before the pane is built. None leaves out the visitor and the room
// altogether, MonitoringOnly leaves the visitor out of the room's talkers, and the other three
// differ in the texts they fill in.
enum class Chat
{
    None,
    Survey,
    MonitoringOnly,
    OutsideMarkup,
    HostileText,
};

// Ordinary values that a scene overrides where it needs to. MonitoringOnly keeps them all, so its
// visitor has no custom fields.
struct VisitorValues
{
    QString userAgent
        = QStringLiteral("Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0.0.0 Safari/537.36");
    QString referrer = QStringLiteral("https://www.google.com/search?q=trail+running+shoes");
    QString page = QStringLiteral("https://shop.example/shoes/trail-42");
    QString ip = QStringLiteral("192.0.2.14");
    QString host = QStringLiteral("dsl-14.example.net");
    QString region = QStringLiteral("Berlin");
    QString city = QStringLiteral("Berlin");
    VisitorCustomFields fields;
};

// Holds the model behind one screenshot. It deletes itself when the host is destroyed, so it must
// be created with new and not be deleted by anyone else.
struct DetailsScene
{
    // The model is filled before the pane is built, so the pane finds its room already current.
    // The host must come with a layout, because the scroll area is added to it.
    DetailsScene(QWidget* host, const QString& profileName, Chat chat)
        : fixture(profileName)
    {
        fixture.signIn();
        fixture.model->visitorPool->m_isVisitorMonitoringOn = true;
        if (chat != Chat::None)
            addChat(chat);

        // As the side bar holds it: in a scroll area of the side bar's width.
        auto* scrollArea = new QScrollArea(host);
        scrollArea->setFrameShape(QFrame::NoFrame);
        scrollArea->setWidgetResizable(true);
        // With no horizontal bar, anything wider than the fixed 265 pixels cannot be scrolled to,
        // so a value that fails to fit shows up in the picture.
        scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scrollArea->setFixedSize(265, 520);
        pane = new RoomDetails(fixture.context.get(), scrollArea);
        // The scroll area takes ownership of the pane here.
        scrollArea->setWidget(pane);
        host->layout()->addWidget(scrollArea);
        // Lets pending layout and paint events run before the scene is handed back.
        QCoreApplication::processEvents();
        // The scene lives as long as the host.
        QObject::connect(host, &QObject::destroyed, [this] { delete this; });
    }

    // Builds the visitor, the room with its talkers and the relation between them, and makes the
    // room current last, when everything that belongs to it is in place.
    void addChat(Chat chat)
    {
        VisitorValues values;
        RoomTalkerDetails details;
        if (chat == Chat::OutsideMarkup) {
            // Payloads are picked by position, so reordering that list changes which text lands in
            // which field, and it needs at least eleven entries. The user agent keeps its ordinary
            // default here.
            const auto payloads = html_payloads::all();
            values.referrer = payloads.at(2).second;
            values.page = payloads.at(3).second;
            values.host = payloads.at(0).second;
            values.city = payloads.at(1).second;
            values.fields.append(payloads.at(5).second, payloads.at(6).second);
            details.append(payloads.at(0).second, QStringLiteral("name"));
            details.append(QStringLiteral("Question:"), payloads.at(1).second + QLatin1Char(' ') + payloads.at(9).second);
            details.append(QStringLiteral("Order:"), payloads.at(10).second);
            details.append(QStringLiteral("Called From"), payloads.at(4).second);
        } else if (chat == Chat::HostileText) {
            // Five floods are spread over the visitor's values, the custom field and the survey
            // lines; some serve several times, such as number 1 for the address, the referrer and
            // the region.
            const auto payloads = html_payloads::layoutFloods();
            values.host = payloads.at(0).second;
            values.ip = payloads.at(1).second;
            values.referrer = payloads.at(1).second;
            values.page = payloads.at(4).second;
            values.region = payloads.at(1).second;
            values.city = payloads.at(2).second;
            values.userAgent = payloads.at(3).second;
            values.fields.append(payloads.at(0).second, payloads.at(4).second);
            details.append(QStringLiteral("Name:"), payloads.at(1).second);
            details.append(QStringLiteral("Question:"), payloads.at(3).second);
            // Here the label is a flood as well as the value, so both sides of a line are put
            // under strain.
            details.append(payloads.at(2).second, payloads.at(0).second);
        } else if (chat == Chat::Survey) {
            values.fields.append(QStringLiteral("Customer"), QStringLiteral("Anna K."));
            values.fields.append(QStringLiteral("Order"), QStringLiteral("#10452"));
            details.append(QStringLiteral("Name:"), QStringLiteral("Anna K."));
            details.append(QStringLiteral("E-mail:"), QStringLiteral("anna@mail.example"));
            details.append(QStringLiteral("Question:"), QStringLiteral("Do the trail shoes come in size 42? See www.shop.example/sizes"));
            // The address, host and browser lines reuse the visitor's own values, so the survey
            // and the monitoring data agree. "Called From" names a different page from the one the
            // visitor is on now.
            details.append(QStringLiteral("IP Address"), values.ip);
            details.append(QStringLiteral("Host Name"), values.host);
            details.append(QStringLiteral("Browser/OS"), values.userAgent);
            details.append(QStringLiteral("Called From"), QStringLiteral("https://shop.example/shoes"));
            details.append(QStringLiteral("companyLogin"), QStringLiteral("shop"));
        }
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        VisitorHeaderAnalyser* analyser = VisitorHeaderAnalyser::defaultAnalyser();
        // The user agent and the referrer are analysed here, before they go into the snapshot, so
        // the flood texts pass through the analyser too. The page's two times lie 90 seconds
        // apart, and the snapshot's own time is ten minutes back.
        fixture.model->visitorPool->addOrUpdateVisitor(VisitorSnapshot(DetailsVisitorId, 1, QStringLiteral("s101"), values.userAgent,
            values.ip, values.host, values.referrer, { WebPage(0, values.page, now - 90000, now) }, values.fields,
            GeoLocationInfo(52.5, 13.4, QStringLiteral("DE"), values.region, values.city, QStringLiteral("10115"), 60, 0,
                QStringLiteral("Example Telecom"), QStringLiteral("telecom.example")),
            now - 600000, analyser->analyseUserAgent(values.userAgent), analyser->analyseReferrer(values.referrer)));

        Room* room = fixture.addRoom(DetailsRoomId);
        // The operator is in the room in every chat scene.
        RoomTalkerList talkers { RoomTalker(view_context_test::MySessionId, QStringLiteral("Me"), RoomTalkerDetails(), true) };
        // The visitor goes in front of the operator, giving Anna, then Me. In the monitoring-only
        // scene the survey details go unused, and the relation set below is the only link from the
        // room to the visitor.
        if (chat != Chat::MonitoringOnly)
            talkers.prepend(RoomTalker(VisitorSessionId, QStringLiteral("Anna"), details, true));
        room->setOnlineTalkers(talkers);
        // Maps the visitor id to the room id, here 101 to 1.
        fixture.model->visitorToRoomRelations->update({ { DetailsVisitorId, DetailsRoomId } });
        fixture.context->setCurrentRoom(DetailsRoomId);
    }

    view_context_test::ViewContextFixture fixture;
    // Not owned by the scene: the scroll area deletes it. It works on the context of the fixture
    // above.
    RoomDetails* pane = nullptr;
};

QWidget* makeScene(QWidget* host, const char* profileName, Chat chat)
{
    // Must come before the scene is created, because its constructor signs in.
    view_context_test::useMemoryCredentialStore();
    // The pointer is dropped on purpose, since the scene ends itself together with the host.
    new DetailsScene(host, QString::fromLatin1(profileName), chat);
    return host;
}

// The constant exists only so that the registration runs during static initialisation. The scene
// itself is not built until the lambda is called with a host, and each state has its own profile
// name, so stored settings are not shared between them.
const bool noRoomDetails = gallery::registerState(
    "side_bar", "room-details-no-room", [](QWidget* host) { return makeScene(host, "gallery-room-details-none", Chat::None); });
const bool survey = gallery::registerState(
    "side_bar", "room-details-demo-chat", [](QWidget* host) { return makeScene(host, "gallery-room-details-chat", Chat::Survey); });
const bool monitoring = gallery::registerState("side_bar", "room-details-monitoring-only",
    [](QWidget* host) { return makeScene(host, "gallery-room-details-monitoring", Chat::MonitoringOnly); });
const bool markup = gallery::registerState("side_bar", "room-details-outside-markup",
    [](QWidget* host) { return makeScene(host, "gallery-room-details-markup", Chat::OutsideMarkup); });
const bool hostile = gallery::registerState("side_bar", "room-details-hostile-text",
    [](QWidget* host) { return makeScene(host, "gallery-room-details-hostile", Chat::HostileText); });

} // namespace
