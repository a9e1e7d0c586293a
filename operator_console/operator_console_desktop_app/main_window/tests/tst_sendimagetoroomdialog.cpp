/*
 * Exercises the dialog that offers an image for sending to a chat room. Each request enters
 * through the view context's signal, and the open dialog is then found again by a panel key made
 * from the profile name. From there the tests press its buttons and look at what comes out: files
 * in a folder, the file transfer dialog, the clipboard or a message box. The tests for refused
 * sends also check that the same dialog is still open afterwards.
 */
#include "mainwindowfixture.h"

#include "files_transfer_dialog/filestransferdialog.h"
#include "main_window/src/impl/msg.h"
#include "main_window/src/impl/sendimagetoroomdialog.h"
#include "model_core/model.h"
#include "model_core/room.h"
#include "model_core/roompool.h"
#include "qtaux_widgets_base/mbutton.h"
#include "qtaux_widgets_middle/misc/toolwidget.h"
#include "test_support/logcapture.h"
#include "test_support/testrunner.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sys/stat.h>
#include <unistd.h>

using namespace main_window_test;
using main_window_impl::SendImageToRoomDialog;

namespace {

/// A 2:1 image with a colour per half, to tell it from a scaled copy.
QImage twoColourImage(int width)
{
    // The height is half the width, so a width of 64 gives 64 by 32 pixels, with columns 0 to 31
    // red and 32 to 63 blue. Use an even width to keep the ratio exact. Image comparison also
    // looks at the format, which is why results are converted to RGB32 before they are compared
    // with this image.
    QImage image(width, width / 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = width / 2; x < width; ++x)
            image.setPixel(x, y, qRgb(0, 0, 255));
    }
    return image;
}

// Null means that no panel is open for this profile. Tests compare the returned pointer with an
// earlier one to tell a kept dialog from a new one.
SendImageToRoomDialog* openDialog(const MainWindowFixture& f)
{
    ToolWidget* panel = ToolWidget::find(SendImageToRoomDialog::panelKey(f.profile->profileName()));
    // The panel's content is the scroll area around the dialog.
    return panel == nullptr ? nullptr
                            : dynamic_cast<SendImageToRoomDialog*>(panel->findChild<QWidget*>(QStringLiteral("SendImageToRoomDialog")));
}

// Searches the application's top-level widgets and matches on the text, so the caller needs no
// pointer to a box that the dialog creates itself.
QMessageBox* criticalBoxWithText(const QString& text)
{
    const QWidgetList widgets = QApplication::topLevelWidgets();
    for (QWidget* widget : widgets) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        if (box != nullptr && box->text() == text)
            return box;
    }
    return nullptr;
}

// Returns bare file names, so callers add the folder again to open one. A folder that does not
// exist gives an empty list as well.
QStringList pngsIn(const QString& dirPath)
{
    return QDir(dirPath).entryList({ QStringLiteral("*.png") }, QDir::Files);
}

} // namespace

class tst_SendImageToRoomDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void imageOpensBesideAnOpenOptionsPanel();
    void sendFollowsTheRelationToTheRoom();
    void sentImageLandsInThePrivateFolder();
    void folderThatIsNotPrivateIsRefused_data();
    void folderThatIsNotPrivateIsRefused();
    void proactiveRoomIsRefusedAndTheDialogStays();
    void copyTakesTheWholeImage();
    void windowGoesWithTheImageShown();
};

void tst_SendImageToRoomDialog::imageOpensBesideAnOpenOptionsPanel()
{
    // An options panel open in another window used to swallow the image.
    MainWindowFixture other(QStringLiteral("siOptions"));
    MainWindowFixture f(QStringLiteral("siImage"));
    model_fixtures::addRoom(f.model, 1);
    other.profile->showOptionsWidget(QString());
    f.profile->showOptionsWidget(QString());
    // Confirms the starting point: the other window really has its panel open before the image
    // arrives.
    QVERIFY(other.window->findChildren<ToolWidget*>().size() == 1);

    const QImage image = twoColourImage(64);
    Q_EMIT f.viewContext->sendImageToRoomRequested(1, image);
    SendImageToRoomDialog* dialog = openDialog(f);
    QVERIFY(dialog != nullptr);
    // The dialog has to sit in the window whose view context sent the request, not in the other
    // one.
    QCOMPARE(dialog->parentWidget()->window(), f.window.data());
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Send screenshot to current chat room"));

    // A second image for the same window raises the open dialog.
    Q_EMIT f.viewContext->sendImageToRoomRequested(1, twoColourImage(32));
    // The same pointer means that the second request built no new dialog.
    QCOMPARE(openDialog(f), dialog);
}

void tst_SendImageToRoomDialog::sendFollowsTheRelationToTheRoom()
{
    MainWindowFixture f(QStringLiteral("siRelation"));
    // The dialog opens while the operator only monitors the room, so the send button has to start
    // out disabled.
    Room* room = model_fixtures::addRoom(f.model, 1, RoomRelationType::Monitor);
    Q_EMIT f.viewContext->sendImageToRoomRequested(1, twoColourImage(64));
    SendImageToRoomDialog* dialog = openDialog(f);
    QVERIFY(dialog != nullptr);
    QVERIFY(!dialog->sendButton()->isEnabled());
    // The relation changes while the dialog is open, and the button must follow at once in both
    // directions, without a new request.
    room->setRoomRelationType(RoomRelationType::Talker);
    QVERIFY(dialog->sendButton()->isEnabled());
    room->setRoomRelationType(RoomRelationType::Monitor);
    QVERIFY(!dialog->sendButton()->isEnabled());
}

void tst_SendImageToRoomDialog::sentImageLandsInThePrivateFolder()
{
    QTemporaryDir dir;
    // This only builds a path. The folder does not exist yet, so sending has to create it, and the
    // permissions checked below are those the code gave it.
    const QString folder = dir.filePath(QStringLiteral("private"));
    MainWindowFixture f(QStringLiteral("siSend"));
    model_fixtures::addRoom(f.model, 1);
    const QImage image = twoColourImage(64);

    // Two images, one after the other: two files side by side.
    for (int i = 0; i < 2; ++i) {
        Q_EMIT f.viewContext->sendImageToRoomRequested(1, image);
        // Sending destroys the dialog, so a guarded pointer is needed to watch it go.
        QPointer<SendImageToRoomDialog> dialog = openDialog(f);
        QVERIFY(dialog != nullptr);
        // Must come before the click, so that the file is written to the test's folder.
        dialog->setTempDirPath(folder);
        dialog->sendButton()->click();
        QTRY_VERIFY(dialog.isNull());
        // The panel has to be gone as well, or the next round could find the old one in place of a
        // new dialog.
        QTRY_VERIFY(ToolWidget::find(SendImageToRoomDialog::panelKey(f.profile->profileName())) == nullptr);
        // Expects 1 file after the first round and 2 after the second, so sending the same image
        // again must not overwrite the earlier file.
        QCOMPARE(pngsIn(folder).size(), i + 1);
    }
    QVERIFY(f.impl()->filesTransferDialog()->isVisible());
    QFileInfo info(folder);
    // Keeps just the read and write bits of group and others, which must all be clear. A folder
    // with mode 0700 passes; one with 0755 leaves two read bits set and fails.
    QCOMPARE(info.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther), QFile::Permissions());
    const QImage written(QDir(folder).filePath(pngsIn(folder).first()));
    // PNG is lossless, but the loaded image may have another pixel format. Converting it first
    // makes this a comparison of pixels.
    QCOMPARE(written.convertToFormat(QImage::Format_RGB32), image);
}

void tst_SendImageToRoomDialog::folderThatIsNotPrivateIsRefused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a link to another folder") << "link";
    QTest::newRow("a folder of another user") << "foreign";
}

void tst_SendImageToRoomDialog::folderThatIsNotPrivateIsRefused()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("planted"));
    const QString elsewhere = dir.filePath(QStringLiteral("elsewhere"));
    QVERIFY(QDir().mkpath(elsewhere));
    if (kind == QLatin1String("link")) {
        // The second argument is the link's own name, so the folder path given to the dialog leads
        // to the other directory.
        QVERIFY(QFile::link(elsewhere, folder));
    } else {
        if (geteuid() != 0)
            QSKIP("Handing a folder to another user needs root.");
        QVERIFY(QDir().mkpath(folder));
        // A failed chown would leave the folder with the current user, and the row would then
        // prove nothing, so the result is checked.
        QCOMPARE(::chown(QFile::encodeName(folder).constData(), 65534, 65534), 0);
    }
    MainWindowFixture f(QStringLiteral("siRefused"));
    model_fixtures::addRoom(f.model, 1);
    Q_EMIT f.viewContext->sendImageToRoomRequested(1, twoColourImage(64));
    SendImageToRoomDialog* dialog = openDialog(f);
    QVERIFY(dialog != nullptr);
    dialog->setTempDirPath(folder);

    LogCapture log;
    dialog->sendButton()->click();
    // Lets posted events run, so that a late close or a late transfer would be seen by the checks
    // below.
    QCoreApplication::processEvents();
    QCOMPARE(openDialog(f), dialog);
    QVERIFY(pngsIn(folder).isEmpty());
    // A file written through the link would land here, so the target directory is checked along
    // with the link's path.
    QVERIFY(pngsIn(elsewhere).isEmpty());
    QVERIFY(!f.impl()->filesTransferDialog()->isVisible());
    QVERIFY(log.texts(QtCriticalMsg).contains(QStringLiteral("Cannot use the temporary folder: ") + folder));
}

void tst_SendImageToRoomDialog::proactiveRoomIsRefusedAndTheDialogStays()
{
    MainWindowFixture f(QStringLiteral("siProactive"));
    model_fixtures::addVisitor(f.model, 5);
    // The room is created for visitor 5, but the request below addresses it by the fixed proactive
    // room id.
    f.model->roomPool->createProactiveRoom(5);
    Q_EMIT f.viewContext->sendImageToRoomRequested(Room::ProactiveRoomId, twoColourImage(64));
    SendImageToRoomDialog* dialog = openDialog(f);
    QVERIFY(dialog != nullptr);

    // The box is modal: answer it as soon as it shows.
    QString title;
    // Queued before the click, because click() does not return until the modal box is closed. The
    // timer fires inside the box's own event loop, notes the title and accepts the box, which lets
    // the click finish.
    QTimer::singleShot(0, [&title] {
        if (QMessageBox* box = criticalBoxWithText(main_window_impl::Msg::cannot_transfer_file_invite_a_visitor_first())) {
            title = box->windowTitle();
            box->accept();
        }
    });
    dialog->sendButton()->click();
    QCOMPARE(title, main_window_impl::Msg::cannot_transfer_file());
    QCOMPARE(openDialog(f), dialog);
    QVERIFY(!f.impl()->filesTransferDialog()->isVisible());
}

void tst_SendImageToRoomDialog::copyTakesTheWholeImage()
{
    MainWindowFixture f(QStringLiteral("siCopy"));
    model_fixtures::addRoom(f.model, 1);
    // Makes an image of 1600 by 800 pixels, large enough that the preview has to be scaled down.
    const QImage image = twoColourImage(1600);
    Q_EMIT f.viewContext->sendImageToRoomRequested(1, image);
    SendImageToRoomDialog* dialog = openDialog(f);
    QVERIFY(dialog != nullptr);
    // The preview is fitted to its box; the clipboard gets the image itself.
    const QPixmap preview = dialog->findChild<QLabel*>(QStringLiteral("imageLabel"))->pixmap();
    QVERIFY(preview.width() < image.width());
    // Allows one pixel of rounding in the 2:1 ratio: a preview of 401 by 200 differs by 1 and
    // passes.
    QVERIFY(qAbs(preview.width() - 2 * preview.height()) <= 1);
    dialog->copyImageToClipboardButton()->click();
    // Equal size and pixels show that the original was copied, since the preview is narrower.
    QCOMPARE(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), image);
    QCOMPARE(openDialog(f), dialog);
}

void tst_SendImageToRoomDialog::windowGoesWithTheImageShown()
{
    // Its profile deleted, the window goes while the image is still shown:
    // the dialog hides as the window is destroyed.
    MainWindowFixture f(QStringLiteral("siWindowGoes"));
    model_fixtures::addRoom(f.model, 1);
    // A child widget counts as visible only while its window is shown, and the test needs the
    // image on screen when the window goes.
    f.window->show();
    Q_EMIT f.viewContext->sendImageToRoomRequested(1, twoColourImage(64));
    QPointer<SendImageToRoomDialog> dialog = openDialog(f);
    QVERIFY(dialog != nullptr);
    QVERIFY(dialog->isVisible());
    delete f.window.data();
    QVERIFY(dialog.isNull());
    // The lookup by profile must find nothing either, so no entry is left pointing to a destroyed
    // panel.
    QCOMPARE(ToolWidget::find(SendImageToRoomDialog::panelKey(f.profile->profileName())), nullptr);
}

TALVORA_TEST_CLASS(tst_SendImageToRoomDialog)

#include "tst_sendimagetoroomdialog.moc"
