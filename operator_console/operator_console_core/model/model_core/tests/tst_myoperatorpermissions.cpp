/*
 * Checks when MyOperatorPermissions announces a change and when it stays quiet. Eight boolean
 * permissions and the supervised nicknames go through one table of setter and getter pairs, so
 * each row meets the same sequence of calls. The other cases send several permissions as one
 * report, twice, and call clear twice: the repeated report gives no event, while clear gives one
 * each time. A recorder on a fresh Model collects the events.
 */
#include "test_support/testrunner.h"

#include "modeleventrecorder.h"

#include "model_core/myoperatorpermissions.h"

#include <QTest>

#include <functional>

using T = ModelEventType;

class tst_MyOperatorPermissions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void eachSetterAnnouncesOnlyAChange_data();
    void eachSetterAnnouncesOnlyAChange();
    void aRepeatedPermissionsReportAnnouncesNothing();
    void clearAlwaysAnnounces();
};

namespace {

using Setter = std::function<void(MyOperatorPermissions*, bool)>;
using Getter = std::function<bool(const MyOperatorPermissions*)>;

} // namespace

// QTest::addColumn needs a metatype for its column type. The macro has to stand outside any
// namespace, hence after the unnamed one closes.
Q_DECLARE_METATYPE(Setter)
Q_DECLARE_METATYPE(Getter)

void tst_MyOperatorPermissions::eachSetterAnnouncesOnlyAChange_data()
{
    QTest::addColumn<Setter>("set");
    QTest::addColumn<Getter>("get");

// Pastes the arguments into a setter and a field name: ROW(BlockVisitors, blockVisitors) calls
// setBlockVisitorsPermissionGranted and reads m_blockVisitorsPermissionGranted. The two arguments
// must differ just in the case of the first letter.
#define ROW(Name, member)                                                                                                                  \
    QTest::newRow(#Name) << Setter([](MyOperatorPermissions* p, bool on) { p->set##Name##PermissionGranted(on); })                         \
                         << Getter([](const MyOperatorPermissions* p) { return p->m_##member##PermissionGranted; })
    ROW(AutoAcceptChats, autoAcceptChats);
    ROW(BlockVisitors, blockVisitors);
    ROW(MonitorChats, monitorChats);
    ROW(UpdateCannedResponsesOperator, updateCannedResponsesOperator);
    ROW(UpdateCannedResponsesDepartment, updateCannedResponsesDepartment);
    ROW(UpdateCannedResponsesCompany, updateCannedResponsesCompany);
    ROW(DeleteMyOperatorTextMessages, deleteMyOperatorTextMessages);
    ROW(EditMyOperatorTextMessages, editMyOperatorTextMessages);
#undef ROW
    // This value is text, so "on" becomes a filled list and "off" an empty one, which lets it run
    // through the same steps as the booleans.
    QTest::newRow("supervised nicknames") << Setter([](MyOperatorPermissions* p, bool on) {
        p->setSuperviseChatsOperatorNicknames(on ? "Ann, Bob" : "");
    }) << Getter([](const MyOperatorPermissions* p) { return !p->m_superviseChatsOperatorNicknames.isEmpty(); });
}

void tst_MyOperatorPermissions::eachSetterAnnouncesOnlyAChange()
{
    QFETCH(Setter, set);
    QFETCH(Getter, get);
    Model model(nullptr);
    MyOperatorPermissions* permissions = model.myOperatorPermissions;
    ModelEventRecorder recorder(&model);

    set(permissions, false);
    // A new model starts with the permission off, so setting it to false is no change.
    QCOMPARE(recorder.count(), 0);
    set(permissions, true);
    QVERIFY(get(permissions));
    set(permissions, true);
    set(permissions, false);
    QVERIFY(!get(permissions));

    // Of the four calls false, true, true, false, the second and the fourth change the value,
    // which makes two events.
    QCOMPARE(recorder.names(),
        ModelEventRecorder::names({ T::MyOperatorPermissionsChangedModelEvent, T::MyOperatorPermissionsChangedModelEvent }));
}

void tst_MyOperatorPermissions::aRepeatedPermissionsReportAnnouncesNothing()
{
    Model model(nullptr);
    MyOperatorPermissions* permissions = model.myOperatorPermissions;
    ModelEventRecorder recorder(&model);
    const auto report = [permissions] {
        permissions->setAutoAcceptChatsPermissionGranted(true);
        permissions->setMonitorChatsPermissionGranted(true);
        permissions->setEditMyOperatorTextMessagesPermissionGranted(false);
        permissions->setSuperviseChatsOperatorNicknames("Ann");
    };

    report();
    // Four setters but three events: the permission to edit messages was already false.
    QCOMPARE(recorder.count(), 3);
    recorder.clear();
    report();
    QCOMPARE(recorder.count(), 0);
}

void tst_MyOperatorPermissions::clearAlwaysAnnounces()
{
    Model model(nullptr);
    model.myOperatorPermissions->setDeleteMyOperatorTextMessagesPermissionGranted(true);
    model.myOperatorPermissions->setSuperviseChatsOperatorNicknames("Ann");
    // Attached after the setters, so the count below covers the two clear calls alone.
    ModelEventRecorder recorder(&model);

    model.myOperatorPermissions->clear();
    model.myOperatorPermissions->clear();

    // The second clear finds nothing left to reset and announces all the same, unlike the setters.
    QCOMPARE(recorder.count(), 2);
    QVERIFY(!model.myOperatorPermissions->m_deleteMyOperatorTextMessagesPermissionGranted);
    QVERIFY(model.myOperatorPermissions->m_superviseChatsOperatorNicknames.isEmpty());
}

TALVORA_TEST_CLASS(tst_MyOperatorPermissions)

#include "tst_myoperatorpermissions.moc"
