/*
 * Drives the transfer window as a whole: tests put records into its queue, select a row or trigger
 * an action, then read which actions are enabled, which records remain and whether the window
 * shows. WindowFixture creates the real window through the public factory and works on the
 * window's own pool, so a record can be brought into a state without an upload. State flows from
 * the pool to the list's selection and from there to the actions, so tests set up the record first
 * and select it afterwards. Each test function builds a fixture under its own profile name.
 */
#include "files_transfer_dialog/tests/transferlistfixture.h"

#include "files_transfer_dialog/filestransferdialog.h"
#include "files_transfer_dialog/src/impl/actions.h"
#include "files_transfer_dialog/src/impl/contextmenu.h"
#include "files_transfer_dialog/src/impl/filestransferdialogimpl.h"
#include "files_transfer_dialog/src/impl/filestransferlistview.h"
#include "files_transfer_dialog/src/impl/filestransferlistviewitemdelegate.h"
#include "files_transfer_dialog/src/impl/filestransferlistviewmodel.h"
#include "test_support/openedlinks.h"
#include "test_support/testrunner.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QTest>

#include <memory>

using namespace transfer_list_test;
using files_transfer_dialog_impl::Actions;
using files_transfer_dialog_impl::ContextMenu;
using files_transfer_dialog_impl::FilesTransferDialogImpl;
using files_transfer_dialog_impl::FilesTransferListViewItemDelegate;

namespace {

// The base fixture is built first and destroyed last, so its context exists before the window is
// created from it and is still there while the window is destroyed.
struct WindowFixture : TransferListFixture
{
    // The cast is unchecked: it holds only as long as the factory returns a
    // FilesTransferDialogImpl. The result goes into a unique_ptr, so the fixture owns the window.
    explicit WindowFixture(const QString& profileName)
        : TransferListFixture(profileName)
        , window(static_cast<FilesTransferDialogImpl*>(FilesTransferDialog::createImpl(context.get())))
    { }

    FilesTransferInfoPool* pool() const { return window->pool(); }
    Actions* actions() const { return window->actions(); }
    /// Queued, without an upload.
    QString add(const QString& name, qint64 size = 3)
    {
        const QString path = file(name, size);
        // Goes to the pool rather than through sendFilesToRoom, which would also show and activate
        // the window. The last argument false marks the file as not temporary, so the pool does
        // not delete it with its record.
        pool()->appendFilesTransferList(RoomA, { path }, false);
        return idOf(pool(), path);
    }
    // Sets the selection in the list's selection model instead of clicking, so it works while the
    // window is hidden. The row is the id's position in the pool, which is right because the model
    // lists records in the pool's order.
    void select(const QString& id)
    {
        const int row = int(pool()->fileTransferIds().indexOf(id));
        window->listView()->selectionModel()->setCurrentIndex(
            window->listView()->model()->index(row, 0), QItemSelectionModel::ClearAndSelect);
    }
    /// The actions enabled, as letters: o open, t terminate, r repeat, a all, x remove.
    QString enabled() const
    {
        QString letters;
        // The order here fixes the order of the letters in the result, so expected strings must
        // follow o, t, r, a, x: a selected running upload gives "ota", not "oat".
        const QList<std::pair<QAction*, char>> all { { actions()->openFileLocationAction(), 'o' }, { actions()->terminateAction(), 't' },
            { actions()->repeatAction(), 'r' }, { actions()->terminateAllAction(), 'a' }, { actions()->removeAction(), 'x' } };
        for (const auto& [action, letter] : all) {
            if (action->isEnabled())
                letters.append(QLatin1Char(letter));
        }
        return letters;
    }
    // Read from the pool and not from the list, in row order, so a test sees what the queue really
    // holds.
    QStringList names() const
    {
        QStringList result;
        for (const QString& id : pool()->fileTransferIds())
            result.append(pool()->fileTransferInfo(id)->fileName);
        return result;
    }

    std::unique_ptr<FilesTransferDialogImpl> window;
};

} // namespace

class tst_FilesTransferDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void windowOfTheProfile();
    void sendingShowsRaisesAndActivates();
    // Qt Test calls a slot ending in _data first and then runs the test of the same name once for
    // each row it added, so the two names have to stay paired.
    void enabledStates_data();
    void enabledStates();
    void repeatFollowsTheFileSize_data();
    void repeatFollowsTheFileSize();
    void commandsReachTheSelectedTransfer();
    void aRowsButtonActsOnThatRow();
    void lastRecordGoneHidesTheWindow();
    void openFileLocationOpensTheFilesFolder();
    void contextMenuOverARow();
    void progressButtonShowsTheBarOnlyWhileUploading();
};

void tst_FilesTransferDialog::windowOfTheProfile()
{
    WindowFixture f(QStringLiteral("transfer-window"));
    QCOMPARE(f.window->windowTitle(), QStringLiteral("Files transfer manager - transfer-window - Operator Console"));
    QCOMPARE(f.window->minimumSize(), QSize(640, 480));
    QVERIFY(f.window->isWindow());
    // Creating the window must not show it; sending files or an explicit show() does.
    QVERIFY(!f.window->isVisible());
    QVERIFY(f.window->windowFlags().testFlag(Qt::WindowCloseButtonHint));
}

void tst_FilesTransferDialog::sendingShowsRaisesAndActivates()
{
    WindowFixture f(QStringLiteral("transfer-window-send"));
    f.window->sendFilesToRoom(RoomA, { f.file("a"), f.file("b"), f.file("c") }, false);
    QVERIFY(f.window->isVisible());
    // Activation is granted by the window system and arrives with later events, so it is polled,
    // while visibility can be checked at once.
    QTRY_VERIFY(f.window->isActiveWindow());
    QCOMPARE(f.names(), (QStringList { "a", "b", "c" }));
    // Behind another window: brought back.
    QWidget other;
    other.show();
    other.activateWindow();
    QTRY_VERIFY(other.isActiveWindow());
    // The window is still visible here, only behind the other one, so showing it again would not
    // be enough: the check passes only if sending activates it as well.
    f.window->sendFilesToRoom(RoomA, { f.file("d") }, false);
    QTRY_VERIFY(f.window->isActiveWindow());
}

void tst_FilesTransferDialog::enabledStates_data()
{
    QTest::addColumn<QString>("selected"); // Which record, if any: q queued, t transferring, f failed, x terminated.
    QTest::addColumn<bool>("uploading");
    QTest::addColumn<QString>("enabled");
    // Open File Location is enabled in every row, even without a selection. Terminate All follows
    // the "uploading" column and not the selection.
    QTest::newRow("nothing selected") << "" << false << "o";
    QTest::newRow("nothing selected, uploading") << "" << true << "oa";
    QTest::newRow("queued") << "q" << false << "ot";
    QTest::newRow("transferring") << "t" << true << "ota";
    // Once an attempt has ended, Terminate gives way to Repeat and Remove; failed and terminated
    // records get the same set.
    QTest::newRow("failed") << "f" << false << "orx";
    QTest::newRow("terminated") << "x" << false << "orx";
}

void tst_FilesTransferDialog::enabledStates()
{
    QFETCH(QString, selected);
    QFETCH(bool, uploading);
    QFETCH(QString, enabled);
    WindowFixture f(QStringLiteral("transfer-window-enabled"));
    const QString record = f.add("a");
    // The running upload is a second record, so Terminate All can be tested apart from what is
    // selected.
    if (uploading)
        TransferListFixture::setProgress(f.pool(), f.add("running"), 10);
    // "q" has no branch, because a record is queued as soon as it is added.
    if (selected == QLatin1String("t"))
        TransferListFixture::setProgress(f.pool(), record, 10);
    else if (selected == QLatin1String("f"))
        TransferListFixture::fail(f.pool(), record, QStringLiteral("x"));
    else if (selected == QLatin1String("x"))
        f.pool()->updateTransferStatus(record, FileTransferInfo::Terminated);
    // Selected last, so the actions are worked out for a record already in its state. A change of
    // state while selected is covered by commandsReachTheSelectedTransfer.
    if (!selected.isEmpty())
        f.select(record);
    QCOMPARE(f.enabled(), enabled);
}

void tst_FilesTransferDialog::repeatFollowsTheFileSize_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("deleted");
    QTest::addColumn<bool>("repeatable");
    // 100 * 1024 * 1024 = 104857600: the limit itself is still allowed, and the next row is the
    // first size beyond it.
    QTest::newRow("exactly 100 MiB") << qint64(104857600) << false << true;
    QTest::newRow("one byte more") << qint64(104857601) << false << false;
    // The window's Repeat stays enabled when the file is gone, although the list drops the repeat
    // image from such a row.
    QTest::newRow("file deleted") << qint64(3) << true << true;
}

void tst_FilesTransferDialog::repeatFollowsTheFileSize()
{
    QFETCH(qint64, size);
    QFETCH(bool, deleted);
    QFETCH(bool, repeatable);
    WindowFixture f(QStringLiteral("transfer-window-repeat"));
    const QString id = f.add("big.bin", size);
    // The oversized file has failed already when it was added and keeps that error. The others are
    // still queued and have to be failed here, since a queued record has no Repeat.
    if (f.pool()->fileTransferInfo(id)->fileTransferStatus() != FileTransferInfo::Failed)
        TransferListFixture::fail(f.pool(), id, QStringLiteral("cut off"));
    if (deleted)
        QFile::remove(f.folder.filePath("big.bin"));
    f.select(id);
    QCOMPARE(f.actions()->repeatAction()->isEnabled(), repeatable);
    // Remove depends on neither the size nor the file, so it must be enabled in all three rows.
    QVERIFY(f.actions()->removeAction()->isEnabled());
}

void tst_FilesTransferDialog::commandsReachTheSelectedTransfer()
{
    WindowFixture f(QStringLiteral("transfer-window-ids"));
    const QString a = f.add("a");
    const QString b = f.add("b");
    const QString c = f.add("c");
    // "c" has to be failed for the Remove below: a queued record has that action disabled, and a
    // disabled action ignores trigger().
    TransferListFixture::fail(f.pool(), c, QStringLiteral("x"));
    f.select(c);
    // Row 0 leaves: "c" moves up to row 1 and stays the one selected.
    f.pool()->removeFileTransferInfoById(a);
    QCOMPARE(f.window->selectedFileTransferInfo()->fileTransferId, c);
    f.actions()->removeAction()->trigger();
    // "a" was taken out directly and "c" by the action. Were the command bound to a row number
    // instead of the record, "b" could be the one to go.
    QCOMPARE(f.names(), QStringList { "b" });

    f.select(b);
    f.actions()->terminateAction()->trigger();
    QCOMPARE(f.pool()->fileTransferInfo(b)->fileTransferStatus(), FileTransferInfo::Terminated);
    // The record stays selected and in the queue, and the enabled set moves from "ot" to "orx"
    // with no new selection.
    QCOMPARE(f.enabled(), QStringLiteral("orx"));
}

void tst_FilesTransferDialog::aRowsButtonActsOnThatRow()
{
    WindowFixture f(QStringLiteral("transfer-window-row-button"));
    const QString a = f.add("a");
    const QString b = f.add("b");
    // Both records are failed, so both rows offer Remove and the click could hit either.
    TransferListFixture::fail(f.pool(), a, QStringLiteral("x"));
    TransferListFixture::fail(f.pool(), b, QStringLiteral("x"));
    // The view must be laid out before visualRect gives usable rectangles, so the window is shown
    // and its exposure awaited.
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    f.select(a);
    auto* view = f.window->listView();
    const QModelIndex second = view->model()->index(1, 0);
    QStyleOptionViewItem option;
    option.rect = view->visualRect(second);
    const QRect remove = view->itemDelegate()->actionsRects(second, option).value(FilesTransferListViewItemDelegate::Remove);
    // Without this check, a missing button would make the click land at the centre of an empty
    // rectangle and the test would fail for an unclear reason.
    QVERIFY(!remove.isEmpty());
    // visualRect and the button rectangles are in viewport coordinates, so the click goes to the
    // viewport. Row 0 is selected and row 1 clicked: "b" must go and "a" stay.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, remove.center());
    QCOMPARE(f.names(), QStringList { "a" });
}

void tst_FilesTransferDialog::lastRecordGoneHidesTheWindow()
{
    WindowFixture f(QStringLiteral("transfer-window-hides"));
    const QString a = f.add("a");
    const QString b = f.add("b");
    // Shown by hand, because adding straight to the pool leaves the window hidden.
    f.window->show();
    f.pool()->removeFileTransferInfoById(a);
    QVERIFY(f.window->isVisible());
    // The last upload completes.
    TransferListFixture::setProgress(f.pool(), b, 100);
    // A completed record leaves the queue by itself, which empties it here. The window hides
    // within this call, so nothing has to be awaited.
    f.pool()->updateTransferStatus(b, FileTransferInfo::Completed);
    QVERIFY(!f.window->isVisible());
}

void tst_FilesTransferDialog::openFileLocationOpensTheFilesFolder()
{
    WindowFixture f(QStringLiteral("transfer-window-open"));
    OpenedLinks opened;
    const QString a = f.add("a");
    f.actions()->openFileLocationAction()->trigger();
    // With nothing selected the action is enabled but must open nothing.
    QVERIFY(opened.m_urls.isEmpty());
    f.select(a);
    f.actions()->openFileLocationAction()->trigger();
    // The folder is opened, not the file itself.
    QCOMPARE(opened.m_urls, QList<QUrl> { QUrl::fromLocalFile(f.folder.absolutePath()) });
}

void tst_FilesTransferDialog::contextMenuOverARow()
{
    WindowFixture f(QStringLiteral("transfer-window-menu"));
    ContextMenu overRow(f.actions(), true, nullptr);
    QStringList entries;
    for (const QAction* action : overRow.actions())
        entries.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    QCOMPARE(entries, (QStringList { "Open File Location", "-", "Terminate", "Repeat", "Terminate All Transfers", "-", "Remove" }));
    // The menu shares the window's own actions instead of copies, so its default action is the
    // very same object.
    QCOMPARE(overRow.defaultAction(), f.actions()->openFileLocationAction());
    ContextMenu elsewhere(f.actions(), false, nullptr);
    QVERIFY(elsewhere.actions().isEmpty());
}

void tst_FilesTransferDialog::progressButtonShowsTheBarOnlyWhileUploading()
{
    WindowFixture f(QStringLiteral("transfer-window-button"));
    QWidget host;
    // The host becomes the button's parent and deletes it. It is declared after the fixture, so
    // both go before the window does.
    QWidget* button = f.window->createFilesTransferManagerButton(&host);
    QCOMPARE(button->parent(), &host);
    QCOMPARE(button->toolTip(), QStringLiteral("Files transfer manager"));
    // A fixed size, because the pixel position below is worked out for a height of 48.
    button->resize(48, 48);
    // The bar's green, 8 pixels in, in the band 5 + H/8 above the bottom.
    const auto barShown = [button] {
        const QImage image = button->grab().toImage();
        // The band starts at 48 - 5 - 6 = 37, so y = 39 is 2 pixels into it, and x = 10 is 2
        // pixels past the bar's left end at 8.
        const QColor pixel = image.pixelColor(10, 48 - 5 - 48 / 8 + 2);
        return pixel.green() > 150 && pixel.red() < 120;
    };
    const QString a = f.add("a");
    // One queued and one failed record: a queue with entries but nothing running must not show the
    // bar.
    TransferListFixture::fail(f.pool(), f.add("b"), QStringLiteral("x"));
    QVERIFY(!barShown());
    TransferListFixture::setProgress(f.pool(), a, 50);
    QVERIFY(barShown());
    f.pool()->updateTransferStatus(a, FileTransferInfo::Terminated);
    QVERIFY(!barShown());
}

TALVORA_TEST_CLASS(tst_FilesTransferDialog)

#include "tst_filestransferdialog.moc"
