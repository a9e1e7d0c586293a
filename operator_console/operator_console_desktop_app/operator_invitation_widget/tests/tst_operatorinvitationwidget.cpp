/*
 * Runs the invitation popup against a fake operator pool and network and checks its list, order,
 * buttons, size hint and texts. A test reports colleagues through the fixture, builds the popup
 * for one room, then reads the table's model and its map of invite buttons keyed by operator
 * number. Some tests report again while the popup is open, so the list has to follow the pool.
 * What a button sends is read back from the fixture's network record, which is emptied just before
 * the click.
 */
#include "operator_list_view/tests/operatorlistfixture.h"

#include "operator_invitation_widget/operatorinvitationwidget.h"
#include "operator_invitation_widget/src/impl/msg.h"
#include "operator_invitation_widget/src/impl/operatorinvitationlist.h"
#include "operator_list_view/src/impl/toolbar.h"

#include "test_support/htmlpayloads.h"
#include "test_support/logcapture.h"
#include "test_support/testrunner.h"
#include "test_support/translationcheck.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>

using namespace operator_invitation_widget_impl;
using namespace operator_list_test;

namespace {

constexpr qint64 RoomId = 40;

// Adds one room and the popup for it to the shared operator list fixture. The list() and
// nickNames() helpers dereference the popup, so makePopup() must come first and they must not be
// called once the popup has closed.
struct PopupFixture : Fixture
{
    PopupFixture()
        : Fixture(QStringLiteral("operator-invitation"))
    {
        addRoom(RoomId);
    }

    OperatorInvitationWidgetImpl* makePopup()
    {
        popup = static_cast<OperatorInvitationWidgetImpl*>(OperatorInvitationWidget::createImpl(RoomId, context.get(), &host));
        popup->resize(700, 300);
        host.resize(700, 300);
        // A child widget counts as visible only when its ancestors are shown, which the
        // isVisible() check on a new button relies on.
        host.show();
        return popup;
    }

    OperatorInvitationList* list() const { return popup->list; }

    // Goes by model row, so the result is the order after sorting, not the order in which the
    // colleagues were reported.
    QStringList nickNames() const
    {
        QStringList names;
        for (int row = 0; row < list()->model()->rowCount(); ++row)
            names.append(list()->model()->index(row, 1).data().toString());
        return names;
    }

    // Turns null when the popup is deleted, which is how the tests see that it has closed or
    // stayed.
    QPointer<OperatorInvitationWidgetImpl> popup;
};

} // namespace

// The invitation popup: who is listed, in which order, and the invite
// buttons that follow the pool and close the popup once used.
class tst_OperatorInvitationWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before each test function and data row, so the English texts compared
    // below do not depend on the language a previous test left set.
    void init() { Tr::setDisplayLanguage(Tr::English); }
    void whoIsListed();
    void sorting_data();
    void sorting();
    void buttonsFollowThePool();
    void anEnabledButtonInvitesOnceAndCloses();
    void aDisabledButtonDoesNothing();
    void sizeHint();
    void outsideTextShowsLiterally_data();
    void outsideTextShowsLiterally();
    void translations_data();
    void translations();
};

void tst_OperatorInvitationWidget::whoIsListed()
{
    PopupFixture f;
    f.report({ { 1, "online" }, { 2, "away", OperatorPresenceStatus::Away }, { 3, "offline", OperatorPresenceStatus::Offline },
        { 4, "no session", OperatorPresenceStatus::Online, -1 } });
    f.makePopup();
    // Declared after the fixture and so destroyed before it, while the model still exists.
    QAbstractItemModelTester tester(f.list()->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(f.popup->windowTitle(), QStringLiteral("Invite operator to current room"));
    QCOMPARE(f.nickNames(), (QStringList { "away", "online" }));
    // QMap returns its keys in ascending order, so this checks which colleagues have buttons, not
    // the row order: "away" is in row 0 but has number 2.
    QCOMPARE(f.list()->inviteButtons().keys(), (QList<qint64> { 1, 2 }));
    QCOMPARE(f.list()->model()->index(0, 3).data().toString(), QString());
    QVERIFY(!f.list()->model()->headerData(5, Qt::Horizontal).isValid());
    QCOMPARE(f.list()->model()->headerData(4, Qt::Horizontal).toString(), QStringLiteral("Rooms"));
}

void tst_OperatorInvitationWidget::sorting_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("order");
    QTest::addColumn<QStringList>("expected");
    // Amy and zed are online, Bob and ann away. Ties go by code unit, so "Bob" (B is 0x42)
    // precedes "ann" (a is 0x61). The descending row expects the exact reverse, ties included.
    QTest::newRow("status ascending") << 0 << int(Qt::AscendingOrder) << QStringList { "Amy", "zed", "Bob", "ann" };
    QTest::newRow("status descending") << 0 << int(Qt::DescendingOrder) << QStringList { "ann", "Bob", "zed", "Amy" };
    QTest::newRow("nickname") << 1 << int(Qt::AscendingOrder) << QStringList { "Amy", "Bob", "ann", "zed" };
    QTest::newRow("rooms") << 4 << int(Qt::AscendingOrder) << QStringList { "Bob", "zed", "Amy", "ann" };
    // Asking for column 5 in descending order must leave the initial ascending nickname order
    // untouched.
    QTest::newRow("the button column never sorts") << 5 << int(Qt::DescendingOrder) << QStringList { "Amy", "Bob", "ann", "zed" };
}

void tst_OperatorInvitationWidget::sorting()
{
    QFETCH(int, column);
    QFETCH(int, order);
    QFETCH(QStringList, expected);
    PopupFixture f;
    f.report({ { 1, "zed", OperatorPresenceStatus::Online, 0, {}, {}, {}, 3 }, { 2, "Bob", OperatorPresenceStatus::Away, 0, {}, {}, {}, 1 },
        { 3, "Amy", OperatorPresenceStatus::Online, 0, {}, {}, {}, 5 }, { 4, "ann", OperatorPresenceStatus::Away, 0, {}, {}, {}, 9 } });
    f.makePopup();
    QAbstractItemModelTester tester(f.list()->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Sorts through the header's indicator rather than by calling the model, so the link between
    // header and model is tested as well.
    f.list()->horizontalHeader()->setSortIndicator(column, Qt::SortOrder(order));
    QCOMPARE(f.nickNames(), expected);
    // Each row keeps its own button.
    for (int row = 0; row < expected.size(); ++row) {
        // The comparison above ends the test on a mismatch, so the row exists here and
        // operatorAt() does not return null.
        const qint64 number = f.list()->listModel()->operatorAt(row)->m_operatorNumber;
        const QRect cell = f.list()->visualRect(f.list()->model()->index(row, 5));
        // Both rectangles are in viewport coordinates: the buttons are children of the viewport,
        // and visualRect() answers in the same system.
        QVERIFY(cell.contains(f.list()->inviteButtons().value(number)->geometry().center()));
    }
}

void tst_OperatorInvitationWidget::buttonsFollowThePool()
{
    PopupFixture f;
    f.report({ { 1, "Bob" }, { 2, "Ann" } });
    f.makePopup();
    QPointer<InviteOperatorButton> bob = f.list()->inviteButtons().value(1);
    QPointer<InviteOperatorButton> ann = f.list()->inviteButtons().value(2);
    // The second report keeps Bob, takes Ann offline and adds Cy. Bob's button must be the same
    // object as before, not a new one in its place.
    f.report({ { 1, "Bob" }, { 2, "Ann", OperatorPresenceStatus::Offline }, { 3, "Cy" } });
    QCOMPARE(f.nickNames(), (QStringList { "Bob", "Cy" }));
    QCOMPARE(f.list()->inviteButtons().keys(), (QList<qint64> { 1, 3 }));
    QCOMPARE(f.list()->inviteButtons().value(1), bob.data());
    // The button may be deleted in a later turn of the event loop, so the check retries instead of
    // testing once.
    QTRY_VERIFY(ann.isNull());
    QVERIFY(f.list()->inviteButtons().value(3)->isVisible());
}

void tst_OperatorInvitationWidget::anEnabledButtonInvitesOnceAndCloses()
{
    PopupFixture f;
    f.report({ { 1, "Bob", OperatorPresenceStatus::Online, 4242 } });
    f.makePopup();
    InviteOperatorButton* button = f.list()->inviteButtons().value(1);
    QVERIFY(button->isEnabled());
    QCOMPARE(button->text(), QStringLiteral("Invite"));
    // Drops what was sent while the scene was built, so the next call returns only what the click
    // sends.
    f.network->takeSent();
    button->click();
    // The message carries the session from the report, 4242, and the room, 40; the one-element
    // list proves that it was sent once.
    QCOMPARE(f.network->takeSent(), QStringList { "INVOP 4242|40" });
    QTRY_VERIFY(f.popup.isNull());
}

void tst_OperatorInvitationWidget::aDisabledButtonDoesNothing()
{
    PopupFixture f;
    // Set before the popup is built, so the button is created for a room the operator only
    // monitors.
    f.model->roomPool->findRoomByRoomId(RoomId)->setRoomRelationType(RoomRelationType::Monitor);
    f.report({ { 1, "Bob" } });
    f.makePopup();
    InviteOperatorButton* button = f.list()->inviteButtons().value(1);
    QVERIFY(!button->isEnabled());
    f.network->takeSent();
    QTest::mouseClick(button, Qt::LeftButton);
    // Gives a delayed close or send time to happen before the test concludes that there was none.
    QTest::qWait(20);
    QVERIFY(f.network->takeSent().isEmpty());
    QVERIFY(!f.popup.isNull());
}

void tst_OperatorInvitationWidget::sizeHint()
{
    PopupFixture f;
    f.makePopup();
    const int header = f.list()->horizontalHeader()->sizeHint().height();
    // Six columns of 20 average characters each: at an average width of 7 pixels that makes 840.
    // The width does not depend on the rows.
    const int width = 6 * f.list()->fontMetrics().averageCharWidth() * 20;
    QCOMPARE(f.list()->sizeHint(), QSize(width, header));
    f.report({ { 1, "Bob" }, { 2, "Ann" } });
    // Two rows add two row heights to the header; with the empty list above, the header alone made
    // up the height.
    QCOMPARE(f.list()->sizeHint(), QSize(width, header + 2 * f.list()->rowHeight(0)));
}

void tst_OperatorInvitationWidget::outsideTextShowsLiterally_data()
{
    QTest::addColumn<QString>("payload");
    for (const auto& [name, payload] : html_payloads::all())
        QTest::newRow(name) << payload;
}

void tst_OperatorInvitationWidget::outsideTextShowsLiterally()
{
    QFETCH(QString, payload);
    PopupFixture f;
    // The same payload serves as nickname, full name and departments, which are columns 1 to 3.
    f.report({ { 1, payload, OperatorPresenceStatus::Online, 0, payload, payload } });
    f.makePopup();
    for (int column : { 1, 2, 3 }) {
        const QModelIndex cell = f.list()->model()->index(0, column);
        QCOMPARE(cell.data().toString(), payload);
        QTextDocument document;
        // Parses the tool tip as rich text, as Qt would when showing it; the plain text must then
        // equal the payload. A payload of 1200 code units is expected as its first 1000 plus an
        // ellipsis, while the cell itself holds all of it.
        document.setHtml(StyledTableView::plainTextToolTip(cell.data(Qt::ToolTipRole).toString()));
        // An override shows as its code.
        QCOMPARE(document.toPlainText(),
            QString(payload.size() > 1000 ? payload.left(1000) + QChar(0x2026) : payload)
                .replace(QChar(0x202E), QStringLiteral("<U+202E>")));
    }
}

namespace {

// Shared by the data function and the test, so the rows and the entries checked cannot drift
// apart.
const QList<translation_check::Entry>& entries()
{
    static const QList<translation_check::Entry> list {
        { "inviteOperatorToCurrentRoom", &Msg::inviteOperatorToCurrentRoom },
    };
    return list;
}

} // namespace

void tst_OperatorInvitationWidget::translations_data()
{
    translation_check::addRows(entries());
}

void tst_OperatorInvitationWidget::translations()
{
    translation_check::verifyOwnText(entries());
}

TALVORA_TEST_CLASS(tst_OperatorInvitationWidget)
#include "tst_operatorinvitationwidget.moc"
