/*
 * Tests the three actions that send something to a room: files, the clipboard image and a
 * screenshot. They don't send by themselves but emit a request signal on the view context, which
 * the tests watch with QSignalSpy. The file dialog is modal and blocks trigger(), so
 * answerNextDialog() must be called before the trigger: it leaves a timer that fires inside the
 * dialog's own event loop. The last used folder is kept in the profile's GeneralConfig and read
 * back from there.
 */
#include "room_actions/tests/roomactionsfixture.h"

#include "config/generalconfig.h"
#include "model_core/modelerror.h"
#include "model_core/roompool.h"
#include "qtaux_core_top/tests/fakepermissionsplatform.h"
#include "qtaux_widgets_top/src/screen_snipping/screensnippinghelper.h"
#include "test_support/logcapture.h"
#include "test_support/testrunner.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace room_actions_test;

namespace {

constexpr qint64 Monitored = 7;

// Width and height differ, so swapped sides would be noticed, and the single colour lets one pixel
// stand for the content.
QImage anImage()
{
    QImage image(8, 6, QImage::Format_ARGB32);
    image.fill(Qt::red);
    return image;
}

/// What the next file dialog showed when it opened.
struct DialogAnswer
{
    QString openedIn;
    QString caption;
    // The defaults differ from what the tests expect, so a dialog that never opened fails the
    // checks instead of passing them.
    QFileDialog::FileMode mode = QFileDialog::AnyFile;
    bool wasModal = false;
};

/// Ends the next file dialog with the given names typed (none: cancelled),
/// after `whileOpen`.
DialogAnswer* answerNextDialog(const QStringList& names, const std::function<void(QFileDialog*)>& whileOpen = {})
{
    // The caller owns the answer and must keep it until the dialog has closed, because the timer
    // writes into it.
    auto* answer = new DialogAnswer;
    // A zero timer waits for an event loop, and the next one to run is that of the modal dialog.
    // Names and callback are captured by value, since this function has returned by then.
    QTimer::singleShot(0, [answer, names, whileOpen] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr)
            return;
        // Read before whileOpen runs, which may change the folder: this is where the dialog
        // started.
        answer->openedIn = dialog->directory().path();
        answer->caption = dialog->windowTitle();
        answer->mode = dialog->fileMode();
        answer->wasModal = dialog->isModal();
        // Comes before the names are typed, because plain file names are resolved against the
        // folder the dialog is in when it is accepted.
        if (whileOpen)
            whileOpen(dialog);
        if (names.isEmpty()) {
            dialog->reject();
            return;
        }
        // QFileDialog reads several names as quoted words: c.txt and a.txt become "c.txt" "a.txt",
        // in that order.
        QStringList quoted;
        for (const QString& name : names)
            quoted.append(QLatin1Char('"') + name + QLatin1Char('"'));
        // This line edit is part of Qt's own dialog. A native dialog has no such child, so the
        // tests need the Qt one.
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(quoted.join(QLatin1Char(' ')));
        static_cast<QDialog*>(dialog)->accept(); // QFileDialog makes its override protected.
    });
    return answer;
}

struct SendFixture : RoomActionsFixture
{
    // The rooms exist before a test asks for actions, so building a set finds its room.
    explicit SendFixture(const QString& profileName)
        : RoomActionsFixture(profileName)
    {
        addRoom(RoomA);
        addRoom(RoomB);
        addRoom(Monitored, RoomRelationType::Monitor);
        addRoom(Room::ProactiveRoomId);
    }

    QString sendFileDirPath() const { return GeneralConfig::getFrom(profile).m_sendFileDirPath; }
    void setSendFileDirPath(const QString& path)
    {
        // Loads the whole configuration and changes one field, so that saving keeps the other
        // settings.
        GeneralConfig config = GeneralConfig::getFrom(profile);
        config.m_sendFileDirPath = path;
        config.saveTo(profile);
    }
};

/// A folder with the files a, b and c.
struct Folder
{
    Folder()
    {
        // The files have to exist: a dialog in ExistingFiles mode doesn't accept names that it
        // can't find.
        for (const char* name : { "a.txt", "b.txt", "c.txt" }) {
            QFile file(dir.filePath(QLatin1String(name)));
            file.open(QIODevice::WriteOnly);
            file.write("x");
        }
    }
    QString path(const char* name) const { return dir.filePath(QLatin1String(name)); }

    // Removes the folder and its files when it is destroyed, so a test keeps its Folder until the
    // dialog is done.
    QTemporaryDir dir;
};

} // namespace

class tst_SendActions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void enabledStates_data();
    void enabledStates();
    void relationChangesTurnThemOnAndOff();
    void sendFileStartsAtHomeThenInTheLastFolder();
    void cancelledDialogChangesNothing();
    void storedFolderThatWentFallsBackToHome();
    void roomGoneWhileChoosing();
    void clipboardImageEnablesEveryRoomOfMine();
    void clipboardImageIsSent();
    void emptyClipboardSendsNothing();
    void screenshotIsSentToTheRoom();
};

void tst_SendActions::enabledStates_data()
{
    QTest::addColumn<qint64>("roomId");
    QTest::addColumn<bool>("imageOnClipboard");
    QTest::addColumn<QString>("enabled"); // Send file, clipboard image, screenshot.
    QTest::newRow("mine") << RoomA << false << "101";
    // Only the middle digit differs from the row above: in a room of mine the clipboard action
    // depends on the image alone.
    QTest::newRow("mine, an image copied") << RoomA << true << "111";
    QTest::newRow("monitored") << Monitored << true << "000";
    // Even with an image copied only the screenshot is possible here, so the clipboard action
    // needs a suitable room as well as an image.
    QTest::newRow("proactive") << Room::ProactiveRoomId << true << "001";
    QTest::newRow("unknown room") << qint64(404) << true << "000";
}

void tst_SendActions::enabledStates()
{
    QFETCH(qint64, roomId);
    QFETCH(bool, imageOnClipboard);
    QFETCH(QString, enabled);
    // Done before the set exists, so this checks the state the actions start with, not a later
    // update.
    if (imageOnClipboard)
        QGuiApplication::clipboard()->setImage(anImage());
    else
        QGuiApplication::clipboard()->setText(QStringLiteral("text"));
    SendFixture f(QStringLiteral("send-enabled"));
    RoomActions* set = f.actions(roomId);
    QString mask;
    for (const QAction* action : { set->sendFilesAction(), set->sendImageFromClipboardAction(), set->snippingToolAction() })
        mask.append(action->isEnabled() ? QLatin1Char('1') : QLatin1Char('0'));
    QCOMPARE(mask, enabled);
    QCOMPARE(set->sendFilesAction()->text(), QStringLiteral("Send file"));
    QCOMPARE(set->sendImageFromClipboardAction()->text(), QStringLiteral("Send image from Clipboard"));
    QCOMPARE(set->snippingToolAction()->text(), QStringLiteral("Take a screenshot"));
}

void tst_SendActions::relationChangesTurnThemOnAndOff()
{
    // With an image ready, the clipboard action too depends only on the relation in this test.
    QGuiApplication::clipboard()->setImage(anImage());
    SendFixture f(QStringLiteral("send-relation"));
    RoomActions* set = f.actions(Monitored);
    const QList<QAction*> actions { set->sendFilesAction(), set->sendImageFromClipboardAction(), set->snippingToolAction() };
    Room* room = f.model->roomPool->findRoomByRoomId(Monitored);
    // The same action objects are checked again with no event loop in between, so they must follow
    // the room at once.
    room->setRoomRelationType(RoomRelationType::Talker);
    for (QAction* action : actions)
        QVERIFY(action->isEnabled());
    room->setRoomRelationType(RoomRelationType::Monitor);
    for (QAction* action : actions)
        QVERIFY(!action->isEnabled());
}

void tst_SendActions::sendFileStartsAtHomeThenInTheLastFolder()
{
    SendFixture f(QStringLiteral("send-file"));
    Folder folder;
    QSignalSpy requested(f.context.get(), &ViewContext::sendFilesToRoomRequested);
    // The operator goes to the folder: the dialog started at home.
    std::unique_ptr<DialogAnswer> first(
        answerNextDialog({ QStringLiteral("a.txt") }, [&folder](QFileDialog* dialog) { dialog->setDirectory(folder.dir.path()); }));
    // Returns only after the dialog has closed, so the answer and the signals can be checked right
    // away.
    f.actions(RoomA)->sendFilesAction()->trigger();
    QCOMPARE(first->openedIn, QDir::homePath());
    QCOMPARE(first->caption, QStringLiteral("Choose file to send"));
    QCOMPARE(first->mode, QFileDialog::ExistingFiles);
    QVERIFY(first->wasModal);
    QCOMPARE(requested.size(), 1);
    // The folder of the chosen file is stored, not the home folder in which the dialog opened.
    QCOMPARE(f.sendFileDirPath(), folder.dir.path());

    // Three files: one request, in the dialog's order.
    std::unique_ptr<DialogAnswer> second(answerNextDialog({ QStringLiteral("c.txt"), QStringLiteral("a.txt"), QStringLiteral("b.txt") }));
    // Another room on purpose: the remembered folder belongs to the profile and is shared between
    // rooms.
    f.actions(RoomB)->sendFilesAction()->trigger();
    QCOMPARE(second->openedIn, folder.dir.path());
    QCOMPARE(requested.size(), 2);
    QCOMPARE(requested.at(1).at(0).toLongLong(), RoomB);
    // Full paths in the order c, a, b, as typed; a sorted list would fail.
    QCOMPARE(requested.at(1).at(1).value<QList<QString>>(),
        (QList<QString> { folder.path("c.txt"), folder.path("a.txt"), folder.path("b.txt") }));
}

void tst_SendActions::cancelledDialogChangesNothing()
{
    SendFixture f(QStringLiteral("send-cancel"));
    Folder folder;
    // A stored folder other than home lets the test tell "unchanged" from "reset".
    f.setSendFileDirPath(folder.dir.path());
    QSignalSpy requested(f.context.get(), &ViewContext::sendFilesToRoomRequested);
    // The dialog moves to another folder before it is cancelled, which shows that merely visiting
    // a folder doesn't store it.
    std::unique_ptr<DialogAnswer> answer(answerNextDialog({}, [](QFileDialog* dialog) { dialog->setDirectory(QDir::tempPath()); }));
    f.actions(RoomA)->sendFilesAction()->trigger();
    QCOMPARE(answer->openedIn, folder.dir.path());
    QCOMPARE(requested.size(), 0);
    QCOMPARE(f.sendFileDirPath(), folder.dir.path());
}

void tst_SendActions::storedFolderThatWentFallsBackToHome()
{
    SendFixture f(QStringLiteral("send-folder-gone"));
    QString gone;
    {
        // The directory is deleted at the end of this block, which leaves a path that was valid
        // but no longer exists.
        QTemporaryDir dir;
        gone = dir.path();
    }
    f.setSendFileDirPath(gone);
    // No names means cancel; only the folder in which the dialog opened matters here.
    std::unique_ptr<DialogAnswer> answer(answerNextDialog({}));
    f.actions(RoomA)->sendFilesAction()->trigger();
    QCOMPARE(answer->openedIn, QDir::homePath());
}

void tst_SendActions::roomGoneWhileChoosing()
{
    SendFixture f(QStringLiteral("send-room-gone"));
    Folder folder;
    f.setSendFileDirPath(folder.dir.path());
    QSignalSpy requested(f.context.get(), &ViewContext::sendFilesToRoomRequested);
    // The action is destroyed while its own handler is still waiting for the dialog, so it is held
    // by a QPointer.
    QPointer<QAction> send = f.actions(RoomA)->sendFilesAction();
    std::unique_ptr<DialogAnswer> answer(
        answerNextDialog({ QStringLiteral("b.txt") }, [&f](QFileDialog*) { f.model->roomPool->deleteRoom(RoomA); }));
    send->trigger();
    // The action is gone, yet the request arrives: after the dialog closes the handler can't rely
    // on the action or its set.
    QVERIFY(send.isNull());
    // Still asked for: the main window refuses a room that is gone.
    QCOMPARE(requested.size(), 1);
    QCOMPARE(requested.at(0).at(0).toLongLong(), RoomA);
    QCOMPARE(requested.at(0).at(1).value<QList<QString>>(), QList<QString> { folder.path("b.txt") });
}

void tst_SendActions::clipboardImageEnablesEveryRoomOfMine()
{
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    SendFixture f(QStringLiteral("send-clipboard"));
    const QList<QAction*> mine { f.actions(RoomA)->sendImageFromClipboardAction(), f.actions(RoomB)->sendImageFromClipboardAction() };
    const QList<QAction*> others { f.actions(Monitored)->sendImageFromClipboardAction(),
        f.actions(Room::ProactiveRoomId)->sendImageFromClipboardAction() };
    for (QAction* action : mine)
        QVERIFY(!action->isEnabled());

    QGuiApplication::clipboard()->setImage(anImage());
    // The actions may follow the clipboard with a delay, so this polls for up to a second while
    // events are processed.
    for (QAction* action : mine)
        QTRY_VERIFY_WITH_TIMEOUT(action->isEnabled(), 1000);
    // Checked after the others have turned on, when the clipboard change has already been handled.
    for (QAction* action : others)
        QVERIFY(!action->isEnabled());

    QGuiApplication::clipboard()->setText(QStringLiteral("after"));
    for (QAction* action : mine)
        QTRY_VERIFY_WITH_TIMEOUT(!action->isEnabled(), 1000);

    // Some programs offer the image a moment after they changed the clipboard.
    auto* late = new QMimeData;
    QGuiApplication::clipboard()->setMimeData(late);
    // Fires while the loop below waits, so the image comes 50 ms after the first change and must
    // still be noticed.
    QTimer::singleShot(50, [] { QGuiApplication::clipboard()->setImage(anImage()); });
    for (QAction* action : mine)
        QTRY_VERIFY_WITH_TIMEOUT(action->isEnabled(), 1000);
}

void tst_SendActions::clipboardImageIsSent()
{
    // The image must be there before the set is made: trigger() does nothing on a disabled action.
    QGuiApplication::clipboard()->setImage(anImage());
    SendFixture f(QStringLiteral("send-clipboard-image"));
    QSignalSpy requested(f.context.get(), &ViewContext::sendImageToRoomRequested);
    f.actions(RoomB)->sendImageFromClipboardAction()->trigger();
    QCOMPARE(requested.size(), 1);
    QCOMPARE(requested.at(0).at(0).toLongLong(), RoomB);
    // The signal carries the image itself, so size and colour can be compared with the source.
    const QImage sent = requested.at(0).at(1).value<QImage>();
    QCOMPARE(sent.size(), anImage().size());
    QCOMPARE(sent.pixelColor(0, 0), QColor(Qt::red));
}

void tst_SendActions::emptyClipboardSendsNothing()
{
    QGuiApplication::clipboard()->setImage(anImage());
    SendFixture f(QStringLiteral("send-clipboard-empty"));
    QAction* send = f.actions(RoomA)->sendImageFromClipboardAction();
    // The action was made while an image was there. The handler has to look at the clipboard again
    // when triggered, not trust its earlier enabled state.
    QGuiApplication::clipboard()->setText(QStringLiteral("text"));
    QSignalSpy requested(f.context.get(), &ViewContext::sendImageToRoomRequested);
    LogCapture log;
    // Before the clipboard was looked at again.
    Q_EMIT send->triggered();
    QCOMPARE(log.texts(QtCriticalMsg), QStringList { QStringLiteral("No image in clipboard") });
    QCOMPARE(requested.size(), 0);
}

void tst_SendActions::screenshotIsSentToTheRoom()
{
    // Declared before the fixture, so it outlives everything the fixture owns.
    FakePermissionsPlatform permissions;
    SendFixture f(QStringLiteral("send-screenshot"));
    QAction* snip = f.actions(Room::ProactiveRoomId)->snippingToolAction();
    QVERIFY(snip->isEnabled());
    QSignalSpy requested(f.context.get(), &ViewContext::sendImageToRoomRequested);
    snip->trigger();
    auto* helper = snip->findChild<ScreenSnippingHelper*>();
    QVERIFY(helper != nullptr);
    // Sent by hand in place of a real screen selection; the handler must pass the image on with
    // the id of its room.
    Q_EMIT helper->screenshotReady(anImage());
    QCOMPARE(requested.size(), 1);
    QCOMPARE(requested.at(0).at(0).toLongLong(), Room::ProactiveRoomId);
    QCOMPARE(requested.at(0).at(1).value<QImage>().size(), anImage().size());
    // Ends with its action.
    QPointer<ScreenSnippingHelper> guard = helper;
    // Destruction runs down the chain of owners: the room's set, its action, then the helper as
    // the action's child.
    f.model->roomPool->deleteRoom(Room::ProactiveRoomId);
    QVERIFY(guard.isNull());
}

TALVORA_TEST_CLASS(tst_SendActions)

#include "tst_sendactions.moc"
