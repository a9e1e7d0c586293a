/*
 * Arranges the model state that the room details tests read back as a document. Constructing a
 * Fixture signs in; a test then fills the pools through addVisitor, addColleague and
 * addRoomWithTalkers, which share the ids below, so that the visitor, its talker and the room
 * refer to each other. document() renders both halves of the page with a generator, and
 * plainText() reduces the result to text that can be compared exactly.
 */
#pragma once

#include "room_details_view/src/impl/roomdetailshtmlgenerator.h"

#include "model_core/operatorpool.h"
#include "model_core/visitorpool.h"
#include "model_core/visitortoroomrelations.h"
#include "model_entities/roomtalkerlist.h"
#include "qtaux_gui/mpalette.h"
#include "view_context/tests/viewcontextfixture.h"

#include <QTextDocument>

// A signed-in profile with a room whose visitor and operators the tests
// arrange: the visitor on the site, its talker with the server's details,
// and colleagues talking in the room.
namespace room_test {

constexpr qint64 RoomId = 1;
constexpr qint64 VisitorId = 500;
// The talker in the room carries this session id, while the visitor pool and the relation to the
// room use VisitorId.
constexpr qint64 VisitorSessionId = 5000;

struct VisitorData
{
    QString ipAddress = QStringLiteral("192.0.2.7");
    QString hostName = QStringLiteral("dsl.example.net");
    QString referrer = QStringLiteral("https://blog.example/post");
    QString userAgent = QStringLiteral("Mozilla/5.0 (X11; Linux x86_64; rv:121.0) Gecko/20100101 Firefox/121.0");
    QString pageUrl = QStringLiteral("https://shop.example/cart");
    // The 60 is an offset in minutes: at 12:00 UTC the Local time row reads 13:00:00.
    GeoLocationInfo location = GeoLocationInfo(
        0, 0, QStringLiteral("DE"), QStringLiteral("Berlin"), QStringLiteral("Berlin"), QString(), 60, 0, QString(), QString());
    ReferrerInfo referrerInfo;
    // Both icons are null images, so the Browser and OS rows hold text alone.
    UserAgentInfo userAgentInfo = UserAgentInfo(QStringLiteral("Firefox 121"), QImage(), QStringLiteral("Linux"), QImage());
};

struct Fixture : view_context_test::ViewContextFixture
{
    explicit Fixture(const QString& profileName)
        : ViewContextFixture(profileName)
    {
        signIn();
        model->visitorPool->m_isVisitorMonitoringOn = true;
        palette.setLightColors(QColor(0x80, 0x80, 0x80));
        palette.setInstanceOn(&host);
    }

    void addVisitor(const VisitorData& data = VisitorData())
    {
        model->visitorPool->addOrUpdateVisitor(VisitorSnapshot(VisitorId, 1, QStringLiteral("s"), data.userAgent, data.ipAddress,
            data.hostName, data.referrer, { WebPage(1, data.pageUrl, 1000, 2000) }, VisitorCustomFields(), data.location, 1000,
            data.userAgentInfo, data.referrerInfo));
    }

    /// A colleague of that session id besides the operators already known.
    void addColleague(qint64 sessionId, const QString& nickName, const QString& fullName = QStringLiteral("Full"),
        const QString& email = QStringLiteral("c@example.com"), const QString& departments = QStringLiteral("Sales"))
    {
        // The known operators are copied into the list, so the report names them along with the
        // new one.
        QList<Operator> operators;
        for (const Operator* op : std::as_const(model->operatorPool->operators))
            operators.append(*op);
        // The operator id is kept apart from the session id: session 800 gets operator id 10800.
        operators.append(Operator(sessionId + 10000, sessionId, QString(), nickName, fullName, email, departments, 2,
            OperatorPresenceStatus(OperatorPresenceStatus::Online)));
        model_fixtures::reportOperators(model->operatorPool, operators);
    }

    /// The current room: the visitor's talker with these details (unless
    /// none), then the given operators talking.
    Room* addRoomWithTalkers(const RoomTalkerDetails& details, const QList<qint64>& operatorSessionIds = {},
        const QString& visitorNickName = QStringLiteral("Anna"), bool withVisitor = true)
    {
        Room* room = addRoom(RoomId);
        room->setName(QStringLiteral("R"));
        RoomTalkerList talkers;
        if (withVisitor)
            talkers.append(RoomTalker(VisitorSessionId, visitorNickName, details, true));
        // The nickname op is a filler: the section title is expected to show the operator pool's
        // nickname, such as ann for session 800.
        for (qint64 sessionId : operatorSessionIds)
            talkers.append(RoomTalker(sessionId, QStringLiteral("op"), RoomTalkerDetails(), true));
        room->setOnlineTalkers(talkers);
        // The relation is written even without a visitor's talker, so such a room differs only in
        // its list of talkers.
        model->visitorToRoomRelations->update({ { VisitorId, RoomId } });
        return room;
    }

    // Each call makes a new generator. A test that sets location or nowUtc has to keep its own and
    // pass it to document(gen).
    room_details_dialog::RoomDetailsHtmlGenerator generator() { return room_details_dialog::RoomDetailsHtmlGenerator(model, &palette); }

    /// The visitor sections then the operator sections, as the page puts them together.
    QString document(const room_details_dialog::RoomDetailsHtmlGenerator& gen)
    {
        Room* room = model->roomPool->findRoomByRoomId(RoomId);
        return room_details_dialog::RoomDetailsHtmlGenerator::DocumentStart + gen.generateRoomDetailsHtmlInfo(room, false)
            + gen.generateRoomDetailsHtmlInfo(room, true) + room_details_dialog::RoomDetailsHtmlGenerator::DocumentEnd;
    }
    QString document() { return document(generator()); }

    /// The document's text without the empty block before its table.
    static QString plainText(const QString& html)
    {
        QTextDocument doc;
        doc.setHtml(html);
        const QString text = doc.toPlainText();
        // Only one line end is dropped. Tests that read the page's browser directly still expect
        // it, as in "\nVisitor - Anna".
        return text.startsWith(QLatin1Char('\n')) ? text.mid(1) : text;
    }

    // Declared before the palette, so the palette is destroyed before the widget it was set on.
    QWidget host;
    MPalette palette;
};

} // namespace room_test
