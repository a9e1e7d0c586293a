#pragma once

#include "operator_list_view/tests/operatorlistfixture.h"

#include "config/config.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLayout>
#include <QTest>

// A small company's team for the gallery states of the Team page, the info
// pane and the invitation popup: colleagues online, away and offline, one
// private chat, a chat with a visitor that is the current room.
namespace team_gallery {

inline const QString& madeConfig(const QString& profileName)
{
    static const bool made = [] {
        view_context_test::useMemoryCredentialStore();
        Config::global();
        return true;
    }();
    Q_UNUSED(made);
    return profileName;
}

inline QList<operator_list_test::Colleague> demoTeam()
{
    using S = OperatorPresenceStatus;
    return {
        { 11, QStringLiteral("Anna"), S::Online, 0, QStringLiteral("Anna Keller"), QStringLiteral("Sales<br>Support"),
            QStringLiteral("anna.keller@shop.example"), 2 },
        { 12, QStringLiteral("Bruno"), S::Away, 0, QStringLiteral("Bruno Silva"), QStringLiteral("Support"),
            QStringLiteral("bruno@shop.example"), 1 },
        { 13, QStringLiteral("Chen"), S::Online, 0, QStringLiteral("Chen Wei"), QStringLiteral("Technical Support"),
            QStringLiteral("chen.wei@shop.example"), 4 },
        { 14, QStringLiteral("Dmitri"), S::Offline, 0, QStringLiteral("Dmitri Orlov"), QStringLiteral("Billing"),
            QStringLiteral("dmitri@shop.example"), 0 },
        { 15, QStringLiteral("Elena"), S::Online, 0, QStringLiteral("Elena García"), QStringLiteral("Sales"), QStringLiteral("   "), 1 },
        { 16, QStringLiteral("Farid"), S::Away, 0, QStringLiteral("Farid Haddad"), QStringLiteral("Returns<br>Billing"),
            QStringLiteral("farid.haddad@shop.example"), 3 },
        { 17, QStringLiteral("Greta"), S::Offline, 0, QStringLiteral("Greta Lind"), QStringLiteral("Marketing"),
            QStringLiteral("greta@shop.example"), 0 },
        { 18, QStringLiteral("Hoa"), S::Online, 0, QStringLiteral("Nguyễn Thị Hoa"), QStringLiteral("Sales<br>Vietnam"),
            QStringLiteral("hoa@shop.example"), 2 },
    };
}

/// The profile signed in with the demo team; its rooms: 1 a chat with a
/// visitor (current), 2 a private chat with Chen.
struct TeamScene
{
    explicit TeamScene(const QString& profileName)
        : fixture(madeConfig(profileName))
    {
        fixture.report(demoTeam());
        fixture.addRoom(1);
        fixture.addPrivateRoom(2, 1300);
        fixture.context->setCurrentRoom(1);
        QCoreApplication::processEvents();
    }

    /// The popup or menu, a window of its own, as a picture in the host.
    static QWidget* photographOf(QWidget* popup, QWidget* host)
    {
        popup->ensurePolished();
        popup->resize(popup->sizeHint());
        auto* label = new QLabel(host);
        label->setPixmap(popup->grab());
        host->layout()->addWidget(label);
        return host;
    }

    operator_list_test::Fixture fixture;
};

} // namespace team_gallery
