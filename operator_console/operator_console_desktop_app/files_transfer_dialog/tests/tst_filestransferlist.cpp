/*
 * Exercises the transfer list: the model's rows, signals and roles, and the delegate's geometry,
 * painting, buttons and tool tips. ListFixture joins a pool, a view on it and Qt's model tester; a
 * test changes the pool and checks what arrives through the model. The delegate is mostly called
 * directly with a style option and an index, so rows need not be on screen. Only the tool tip test
 * shows the view, because its events go through the viewport. Button rectangles, button images and
 * model roles share one order, which several loops rely on.
 */
#include "files_transfer_dialog/tests/transferlistfixture.h"

#include "files_transfer_dialog/src/impl/filestransferlistview.h"
#include "files_transfer_dialog/src/impl/filestransferlistviewitemdelegate.h"
#include "files_transfer_dialog/src/impl/filestransferlistviewmodel.h"
#include "model_core/roompool.h"
#include "qtaux_core_base/outsidetext.h"
#include "qtaux_gui/dpiinfo.h"
#include "test_support/htmlpayloads.h"
#include "test_support/testrunner.h"

#include <QAbstractItemModelTester>
#include <QHelpEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>

#include <cmath>
#include <memory>

using namespace transfer_list_test;
using files_transfer_dialog_impl::FilesTransferListView;
using files_transfer_dialog_impl::FilesTransferListViewItemDelegate;
using files_transfer_dialog_impl::FilesTransferListViewModel;
using Button = FilesTransferListViewItemDelegate::ActionButton;

namespace {

/// A list on its own queue, 400 pixels wide.
struct ListFixture : TransferListFixture
{
    // The pool comes first, then the view on it, then the tester on the view's model; this follows
    // the order in which the members are declared.
    explicit ListFixture(const QString& profileName)
        : TransferListFixture(profileName)
        , pool(std::make_unique<FilesTransferInfoPool>(model, nullptr))
        , view(std::make_unique<FilesTransferListView>(model, pool.get(), nullptr))
        , tester(view->listModel(), QAbstractItemModelTester::FailureReportingMode::QtTest)
    {
        view->resize(400, 300);
    }

    FilesTransferListViewModel* listModel() const { return view->listModel(); }
    FilesTransferListViewItemDelegate* delegate() const { return view->itemDelegate(); }
    QModelIndex row(int r) const { return listModel()->index(r, 0); }
    QString add(const QString& name, qint64 roomId = RoomA, qint64 size = 3)
    {
        const QString path = file(name, size);
        pool->appendFilesTransferList(roomId, { path }, false);
        return idOf(pool.get(), path);
    }
    // Stands in for the option a view would pass: rows 40 pixels high, stacked from the top, so
    // row 1 covers y = 40 to 79. It need not match the view's layout, since the delegate works on
    // the rectangle it is given.
    QStyleOptionViewItem option(int r) const
    {
        QStyleOptionViewItem option;
        option.rect = QRect(0, 40 * r, 400, 40);
        option.palette = view->palette();
        option.widget = view.get();
        return option;
    }
    QString nameAt(int r) const { return row(r).data(Qt::DisplayRole).toString(); }

    // These three are destroyed in reverse: the tester before the model it watches, and the view
    // before the pool it reads.
    std::unique_ptr<FilesTransferInfoPool> pool;
    std::unique_ptr<FilesTransferListView> view;
    // Checks the model's consistency whenever it changes and reports a violation as a test
    // failure, so every test using this fixture also tests the model's signals.
    QAbstractItemModelTester tester;
};

// Arguments 1 and 2 of the row signals are the first and last row; argument 0, the parent, is
// skipped.
QList<QPair<int, int>> ranges(const QSignalSpy& spy)
{
    QList<QPair<int, int>> result;
    for (const QList<QVariant>& call : spy)
        result.append({ call.at(1).toInt(), call.at(2).toInt() });
    return result;
}

// Parses the tip as HTML, as a rich tool tip is shown, so the result is what a reader sees. Markup
// that was not escaped would disappear from it and fail the comparison.
QString plainOf(const QString& toolTip)
{
    QTextDocument document;
    document.setHtml(toolTip);
    return document.toPlainText();
}

} // namespace

class tst_FilesTransferList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rowsFollowTheQueueWithExactRanges();
    void progressChangesOneRow();
    void rolesByState_data();
    void rolesByState();
    void roomGoneReadsInvalidRoom();
    void readingTheRepeatImageChangesNothing();
    void rowGeometry();
    void buttonsByState_data();
    void buttonsByState();
    void clickOnAButtonNamesItsRow();
    void progressCircle_data();
    void progressCircle();
    void namesDrawnInThePalettesTextColour();
    void outsideTextShowsLiterally_data();
    void outsideTextShowsLiterally();
};

void tst_FilesTransferList::rowsFollowTheQueueWithExactRanges()
{
    ListFixture f(QStringLiteral("transfer-list-rows"));
    QSignalSpy inserted(f.listModel(), &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(f.listModel(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy reset(f.listModel(), &QAbstractItemModel::modelReset);
    f.pool->appendFilesTransferList(RoomA, { f.file("a"), f.file("b"), f.file("c") }, false);
    // Three insertions of one row each and not a single range 0 to 2, because the pool announces
    // every file separately.
    QCOMPARE(ranges(inserted), (QList<QPair<int, int>> { { 0, 0 }, { 1, 1 }, { 2, 2 } }));
    QCOMPARE(QStringList({ f.nameAt(0), f.nameAt(1), f.nameAt(2) }), (QStringList { "a", "b", "c" }));

    // The middle one completes: it leaves, the others keep their order.
    f.pool->updateTransferStatus(TransferListFixture::idOf(f.pool.get(), f.folder.filePath("b")), FileTransferInfo::Transferring);
    f.pool->updateTransferStatus(TransferListFixture::idOf(f.pool.get(), f.folder.filePath("b")), FileTransferInfo::Completed);
    QCOMPARE(ranges(removed), (QList<QPair<int, int>> { { 1, 1 } }));
    QCOMPARE(f.listModel()->rowCount(), 2);
    QCOMPARE(f.nameAt(1), QStringLiteral("c"));
    // Only exact insertions and removals, never a reset, which would cost a view its selection and
    // scroll position.
    QCOMPARE(reset.size(), 0);
    QVERIFY(!f.row(2).isValid());
}

void tst_FilesTransferList::progressChangesOneRow()
{
    ListFixture f(QStringLiteral("transfer-list-progress"));
    f.add("a");
    const QString b = f.add("b");
    f.add("c");
    // Created after the three additions, so it records only what the progress change causes.
    QSignalSpy changed(f.listModel(), &QAbstractItemModel::dataChanged);
    TransferListFixture::setProgress(f.pool.get(), b, 40);
    QVERIFY(!changed.isEmpty());
    // One change of progress may send several signals, so their number is left open, but each must
    // cover row 1 and nothing else.
    for (const QList<QVariant>& call : changed) {
        QCOMPARE(call.at(0).toModelIndex().row(), 1);
        QCOMPARE(call.at(1).toModelIndex().row(), 1);
    }
    QCOMPARE(f.row(1).data(FilesTransferListViewModel::ProgressRole).toInt(), 40);
}

void tst_FilesTransferList::rolesByState_data()
{
    QTest::addColumn<int>("state"); // A status, or -1: 40 % sent.
    QTest::addColumn<bool>("fileDeleted");
    QTest::addColumn<QString>("statusText"); // A pattern: sizes print in the formatter's units.
    QTest::addColumn<bool>("failedColour");
    QTest::addColumn<QString>("images"); // Remove, terminate, repeat: 1 where there is one.
    QTest::addColumn<bool>("errorTip");
    // The digits stand for remove, terminate and repeat in that order: "010" offers only
    // terminate.
    QTest::newRow("queued") << int(FileTransferInfo::Queued) << false << "^Queued$" << false << "010" << false;
    QTest::newRow("40 %") << -1 << false << "^Sent 400B of [0-9.]+KB$" << false << "010" << false;
    QTest::newRow("failed, sendable") << int(FileTransferInfo::Failed) << false << "^Failed: broken$" << true << "101" << true;
    // Without its file a failed record cannot be sent again, so "101" becomes "100" while text and
    // colour stay the same.
    QTest::newRow("failed, file deleted") << int(FileTransferInfo::Failed) << true << "^Failed: broken$" << true << "100" << true;
    QTest::newRow("terminated") << int(FileTransferInfo::Terminated) << false << "^Terminated$" << false << "101" << false;
}

void tst_FilesTransferList::rolesByState()
{
    QFETCH(int, state);
    QFETCH(bool, fileDeleted);
    QFETCH(QString, statusText);
    QFETCH(bool, failedColour);
    QFETCH(QString, images);
    QFETCH(bool, errorTip);
    ListFixture f(QStringLiteral("transfer-list-roles"));
    const QString id = f.add("report.pdf");
    // -1 is no status but marks a running transfer. Queued needs no step, being the state after
    // adding.
    if (state == -1)
        TransferListFixture::setProgress(f.pool.get(), id, 40);
    else if (state == FileTransferInfo::Failed)
        TransferListFixture::fail(f.pool.get(), id, QStringLiteral("broken"));
    else if (state != FileTransferInfo::Queued)
        f.pool->updateTransferStatus(id, FileTransferInfo::FileTransferStatus(state));
    // Deleted only now, because a file missing at the time of adding would give the record an
    // error of its own.
    if (fileDeleted)
        QFile::remove(f.folder.filePath("report.pdf"));
    const QModelIndex row = f.row(0);
    QCOMPARE(row.data(Qt::DisplayRole).toString(), QStringLiteral("report.pdf"));
    const QString status = row.data(FilesTransferListViewModel::StatusTextRole).toString();
    QVERIFY2(QRegularExpression(statusText).match(status).hasMatch(), qPrintable(status));
    // Only the failed colour is fixed; the others follow the view's palette, so they suit dark
    // windows as well.
    QCOMPARE(row.data(FilesTransferListViewModel::StatusColorRole).value<QColor>(),
        failedColour ? QColor(QStringLiteral("#c23b22")) : f.view->palette().color(QPalette::Text));
    QString shown;
    // Runs over the role numbers, so the three image roles must stay consecutive in the order
    // remove, terminate, repeat.
    for (int role = FilesTransferListViewModel::RemoveActionImageRole; role <= FilesTransferListViewModel::RepeatActionImageRole; ++role)
        shown.append(row.data(role).value<QImage>().isNull() ? QLatin1Char('0') : QLatin1Char('1'));
    QCOMPARE(shown, images);
    // The room's name comes from outside, so it is expected in the wrapped form that
    // OutsideText::isolated gives it.
    QCOMPARE(row.data(FilesTransferListViewModel::RoomTextRole).toString(),
        QStringLiteral("Room: ") + OutsideText::isolated(QStringLiteral("Room 5")));
    // A failed record shows its error text alone. The others show the room and, on a second line,
    // the full path.
    QCOMPARE(row.data(Qt::ToolTipRole).toString(),
        errorTip ? QStringLiteral("broken")
                 : QStringLiteral("Room: ") + OutsideText::isolated(QStringLiteral("Room 5")) + QStringLiteral("\r\n")
                + f.folder.filePath("report.pdf"));
    QVERIFY(row.data(Qt::DecorationRole).canConvert<QIcon>());
    // A role the model does not know must give an invalid value, which views take as "nothing
    // set".
    QCOMPARE(row.data(Qt::UserRole + 100), QVariant());
}

void tst_FilesTransferList::roomGoneReadsInvalidRoom()
{
    ListFixture f(QStringLiteral("transfer-list-room-gone"));
    const QString failed = f.add("a");
    const QString terminated = f.add("b");
    TransferListFixture::fail(f.pool.get(), failed, QStringLiteral("no way"));
    f.pool->updateTransferStatus(terminated, FileTransferInfo::Terminated);
    // Deleted after both records have their states, since the state decides which of them goes.
    f.model->roomPool->deleteRoom(RoomA);
    // The terminated record goes with its room; the failed one stays.
    QCOMPARE(f.listModel()->rowCount(), 1);
    QCOMPARE(f.row(0).data(FilesTransferListViewModel::RoomTextRole).toString(), QStringLiteral("Invalid Room"));
    // The error text has priority over room and path, so the missing room does not show in the
    // tip.
    QCOMPARE(f.row(0).data(Qt::ToolTipRole).toString(), QStringLiteral("no way"));
    f.pool->updateErrorString(failed, QString());
    // Without an error the tip falls back to room and path, and with the room gone only the path
    // is left, with no empty line before it.
    QCOMPARE(f.row(0).data(Qt::ToolTipRole).toString(), f.folder.filePath("a"));
}

void tst_FilesTransferList::readingTheRepeatImageChangesNothing()
{
    ListFixture f(QStringLiteral("transfer-list-read-only"));
    const QString id = f.add("a");
    TransferListFixture::fail(f.pool.get(), id, QStringLiteral("broken"));
    // The file goes after the record has failed with "broken", so a model that checked the file
    // and stored the outcome would replace that text.
    QFile::remove(f.folder.filePath("a"));
    // Attached after the setup, so every signal it sees comes from reading or painting.
    QSignalSpy changed(f.pool.get(), &FilesTransferInfoPool::fileTransferInfoListUpdated);
    QVERIFY(f.row(0).data(FilesTransferListViewModel::RepeatActionImageRole).value<QImage>().isNull());
    QImage canvas(400, 40, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&canvas);
    // Painting reads the same roles on every repaint. If that changed the record, each repaint
    // could set off the next one.
    f.delegate()->paint(&painter, f.option(0), f.row(0));
    QCOMPARE(changed.size(), 0);
    QCOMPARE(f.pool->fileTransferInfo(id)->currentStatusString(), QStringLiteral("Failed: broken"));
}

void tst_FilesTransferList::rowGeometry()
{
    // Where a dip is a pixel, the icons are 32 pixels and a row 40.
    const FilesTransferListViewItemDelegate delegate(DpiInfo(72, 72, 1.0), nullptr);
    QCOMPARE(delegate.iconSize(), QSize(32, 32));
    QStyleOptionViewItem option;
    // The height of 10 is wrong on purpose: the size hint keeps the width it is given but must
    // answer with the row height of 40.
    option.rect = QRect(0, 0, 400, 10);
    QCOMPARE(delegate.sizeHint(option, QModelIndex()), QSize(400, 40));
    const FilesTransferListViewItemDelegate::RowGeometry g = delegate.rowGeometry(QRect(0, 0, 400, 40));
    QCOMPARE(g.frame, QRect(0, 1, 400, 38));
    QCOMPARE(g.circle, QPoint(6, 4));
    // From left to right the numbers add up: 6 + 32 + 5 = 43 for the icon, then 43 + 32 + 5 = 80
    // for the text column.
    QCOMPARE(g.icon, QRect(43, 4, 32, 32));
    QCOMPARE(g.name, QRect(80, 2, 200, 19));
    QCOMPARE(g.status, QRect(80, 20, 200, 16));
    // The room from the end of the text column up to the buttons.
    QCOMPARE(g.room.left(), 279);
    // QRect::right() is left + width - 1, so the row ends at 399 and the buttons take two icons of
    // 32 from there. In the same way the 279 above is the last pixel of the name, 80 + 200 - 1.
    QCOMPARE(g.room.right(), 399 - 64);
    // Half the width, rounded up.
    QCOMPARE(delegate.rowGeometry(QRect(0, 0, 401, 40)).name.width(), 201);
}

void tst_FilesTransferList::buttonsByState_data()
{
    QTest::addColumn<int>("state"); // A status, or -1: 100 % sent.
    QTest::addColumn<bool>("fileDeleted");
    // Each button and where it sits in the area at the row's right end, two icons wide:
    // l the centre of its left half, r of its right half, whatever else the row shows.
    QTest::addColumn<QString>("buttons");
    QTest::newRow("queued: terminate alone") << int(FileTransferInfo::Queued) << false << "terminate r";
    // A lone button keeps the right half, so Remove does not move when Repeat disappears.
    QTest::newRow("failed, file deleted: remove alone") << int(FileTransferInfo::Failed) << true << "remove r";
    // Listed in the order of the enum, because the map is sorted by its keys, although Repeat
    // stands to the left of Remove.
    QTest::newRow("failed, sendable: repeat and remove") << int(FileTransferInfo::Failed) << false << "remove r, repeat l";
    QTest::newRow("terminated: repeat and remove") << int(FileTransferInfo::Terminated) << false << "remove r, repeat l";
    // All bytes are sent but the upload is not yet completed: there is nothing left to terminate
    // and nothing to remove or repeat.
    QTest::newRow("100 %: none") << -1 << false << "";
}

void tst_FilesTransferList::buttonsByState()
{
    QFETCH(int, state);
    QFETCH(bool, fileDeleted);
    QFETCH(QString, buttons);
    ListFixture f(QStringLiteral("transfer-list-buttons"));
    const QString id = f.add("a");
    if (state == -1)
        TransferListFixture::setProgress(f.pool.get(), id, 100);
    else if (state == FileTransferInfo::Failed)
        TransferListFixture::fail(f.pool.get(), id, QStringLiteral("x"));
    else if (state == FileTransferInfo::Terminated)
        f.pool->updateTransferStatus(id, FileTransferInfo::Terminated);
    if (fileDeleted)
        QFile::remove(f.folder.filePath("a"));
    const QStyleOptionViewItem option = f.option(0);
    const int icon = f.delegate()->iconSize().width();
    // The left edge of the button area: for a row 400 wide and icons of 32 this is 399 - 64 = 335.
    const int area = option.rect.right() - 2 * icon;
    const QMap<Button, QRect> rects = f.delegate()->actionsRects(f.row(0), option);
    QStringList shown;
    for (auto it = rects.cbegin(); it != rects.cend(); ++it) {
        if (it->isEmpty())
            continue;
        const int centre = it->left() + it->width() / 2;
        // With the numbers above, "l" is a centre at 335 + 16 = 351 and "r" one at 335 + 48 = 383,
        // each give or take a pixel for rounding. Any other place yields "?", which matches no
        // expected string.
        const QString where = qAbs(centre - (area + icon / 2)) <= 1 ? "l" : qAbs(centre - (area + icon + icon / 2)) <= 1 ? "r" : "?";
        // The key is used as an index, so the names must be in the order of the enum: remove,
        // terminate, repeat.
        shown.append(QStringList { "remove", "terminate", "repeat" }.at(it.key()) + QLatin1Char(' ') + where);
        // The role is found by adding the button's number to the first image role, so enum and
        // roles must keep the same order.
        const QImage image = f.row(0).data(int(FilesTransferListViewModel::RemoveActionImageRole) + int(it.key())).value<QImage>();
        // The rectangle is in logical pixels, so on a scaled screen it must match the image's
        // device-independent size and not its raw pixels.
        QCOMPARE(it->size(), image.deviceIndependentSize().toSize());
        QVERIFY(qAbs(it->center().y() - option.rect.center().y()) <= 1);
    }
    QCOMPARE(shown.join(QStringLiteral(", ")), buttons);
}

void tst_FilesTransferList::clickOnAButtonNamesItsRow()
{
    ListFixture f(QStringLiteral("transfer-list-click"));
    // Left queued, so row 0 offers Terminate, while the failed row 1 offers Remove and Repeat:
    // together the two rows cover all three buttons.
    f.add("a");
    TransferListFixture::fail(f.pool.get(), f.add("b"), QStringLiteral("x"));
    QSignalSpy removeClicked(f.delegate(), &FilesTransferListViewItemDelegate::clickOnRemoveAction);
    QSignalSpy repeatClicked(f.delegate(), &FilesTransferListViewItemDelegate::clickOnRepeatAction);
    QSignalSpy terminateClicked(f.delegate(), &FilesTransferListViewItemDelegate::clickOnTerminateAction);
    // Hands the delegate a release directly, with no view or press before it. The left button is
    // the one that caused the event, and none is still held, as in a real release.
    const auto release = [&f](int row, const QPoint& at) {
        QMouseEvent event(QEvent::MouseButtonRelease, at, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        f.delegate()->editorEvent(&event, f.listModel(), f.option(row), f.row(row));
    };
    const QMap<Button, QRect> second = f.delegate()->actionsRects(f.row(1), f.option(1));
    release(1, second.value(Button::Remove).center());
    release(1, second.value(Button::Repeat).center());
    release(0, f.delegate()->actionsRects(f.row(0), f.option(0)).value(Button::Terminate).center());
    // Beside the buttons: nothing.
    release(1, QPoint(100, 60));
    // Exactly one signal per button. The last release, at (100, 60), lies inside row 1 but left of
    // its buttons and must add none.
    QCOMPARE(removeClicked.size(), 1);
    // The signal carries the index of the row clicked, which the receiver needs to find the
    // record.
    QCOMPARE(removeClicked.at(0).at(0).toModelIndex().row(), 1);
    QCOMPARE(repeatClicked.size(), 1);
    QCOMPARE(terminateClicked.size(), 1);
    QCOMPARE(terminateClicked.at(0).at(0).toModelIndex().row(), 0);
}

void tst_FilesTransferList::progressCircle_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<QString>("colour"); // Of the ring's bottom; empty: nothing drawn.
    // At 0 % there is no arc yet, but the number is still drawn, unlike in the last two rows.
    QTest::newRow("0 %") << 0 << "";
    QTest::newRow("40 %") << 40 << "#7ea4b3";
    QTest::newRow("100 %") << 100 << "#218321";
    // Two wide digits at the ordinary colour: a tight case for the number to fit inside the ring.
    QTest::newRow("88 %") << 88 << "#7ea4b3";
    QTest::newRow("below 0") << -1 << "";
    QTest::newRow("above 100") << 101 << "";
}

void tst_FilesTransferList::progressCircle()
{
    QFETCH(int, percent);
    QFETCH(QString, colour);
    ListFixture f(QStringLiteral("transfer-list-circle"));
    // The number is painted in pure blue, which neither ring colour comes near, so its pixels can
    // be told from the ring's.
    const QImage image = f.delegate()->progressCircleImage(QSize(32, 32), percent, Qt::blue);
    QCOMPARE(image.size(), QSize(32, 32));
    // The arc starts at the bottom: the ring's pixel there, pen 2 wide, 2 in from the edge.
    const QColor bottom = image.pixelColor(16, 29);
    if (colour.isEmpty()) {
        QVERIFY(bottom.alpha() < 64);
    } else {
        QVERIFY(bottom.alpha() > 128);
        QColor expected(colour);
        // The tolerance allows for smoothed edges. The two ring colours still cannot be confused:
        // their red values, 126 and 33, lie 93 apart.
        QVERIFY2(qAbs(bottom.red() - expected.red()) < 40 && qAbs(bottom.green() - expected.green()) < 40, qPrintable(bottom.name()));
    }
    // The number, in its own colour, stays inside the ring: pen 2 wide, 2 in
    // from the edge, so the inner radius is 12 - 2.
    int numberPixels = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Counts a pixel as part of the number when blue is at least twice the stronger of red
            // and green. The ring's #7ea4b3 has blue 179 against green 164 and is passed over, as
            // are nearly transparent pixels.
            if (pixel.alpha() < 64 || pixel.blue() < 2 * std::max(pixel.red(), pixel.green()))
                continue;
            ++numberPixels;
            // Measured from the pixel's centre to the image's centre at 16. The limit is the inner
            // radius of 10 plus half a pixel for smoothing.
            QVERIFY2(std::hypot(x + 0.5 - 16, y + 0.5 - 16) <= 10.5, qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
        }
    }
    // A number must appear exactly for 0 to 100. Zero is named separately because its row has no
    // ring colour.
    QCOMPARE(numberPixels > 10, !colour.isEmpty() || percent == 0);
    // Outside the range every pixel has to be fully transparent, which is stricter than the check
    // of the single ring pixel above.
    if (percent < 0 || percent > 100) {
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x)
                QCOMPARE(image.pixelColor(x, y).alpha(), 0);
        }
    }
}

void tst_FilesTransferList::namesDrawnInThePalettesTextColour()
{
    ListFixture f(QStringLiteral("transfer-list-dark"));
    // Wide letters, so that enough pixels of the name are filled for the count below.
    f.add(QStringLiteral("WWWWWWWW"));
    QStyleOptionViewItem option = f.option(0);
    // A dark window's light text.
    option.palette.setColor(QPalette::Text, QColor(0x00, 0xee, 0x00));
    QImage canvas(400, 40, QImage::Format_ARGB32_Premultiplied);
    // On black, and with a pure green text colour, text drawn in the default dark colour would
    // leave the name's area without bright green.
    canvas.fill(Qt::black);
    QPainter painter(&canvas);
    f.delegate()->paint(&painter, option, f.row(0));
    // The painter has to finish before the image is read.
    painter.end();
    // Only the name's own rectangle is searched, so the icon and the other texts do not count.
    const QRect name = f.delegate()->rowGeometry(option.rect).name;
    int bright = 0;
    for (int y = name.top(); y <= name.bottom(); ++y) {
        for (int x = name.left(); x <= name.right(); ++x)
            bright += canvas.pixelColor(x, y).green() > 0x80 ? 1 : 0;
    }
    QVERIFY2(bright > 20, "the name is not drawn in the palette's text colour");
}

void tst_FilesTransferList::outsideTextShowsLiterally_data()
{
    QTest::addColumn<QString>("payload");
    // One row per payload, under its own name, so a failure tells which text came through wrongly.
    for (const auto& [name, payload] : html_payloads::all())
        QTest::newRow(name) << payload;
}

void tst_FilesTransferList::outsideTextShowsLiterally()
{
    QFETCH(QString, payload);
    ListFixture f(QStringLiteral("transfer-list-payloads"));
    // Set before the record is added and the tip is read, so the room line already carries the
    // payload.
    f.model->roomPool->findRoomByRoomId(RoomA)->setName(payload);
    // A file name can hold neither "/" nor a 5000-letter word: the payload
    // stands in the error text and the room's name, a part of it in the path.
    const QString id = f.add(QStringLiteral("f.txt"));
    f.view->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.view.get()));
    const QRect rowRect = f.view->visualRect(f.row(0));
    const auto toolTipAt = [&f](const QPoint& at) {
        // The event a hovering pointer would cause, sent straight to the viewport. Delivery is
        // synchronous, so the tip's text can be read in the next statement.
        QHelpEvent help(QEvent::ToolTip, at, f.view->viewport()->mapToGlobal(at));
        QCoreApplication::sendEvent(f.view->viewport(), &help);
        return plainOf(QToolTip::text());
    };
    const QString roomTip = toolTipAt(rowRect.center());
    // Only the first 200 characters are compared, which leaves room for very long names to be
    // shortened in the tip.
    QVERIFY2(roomTip.startsWith(QStringLiteral("Room: ") + OutsideText::isolated(payload).left(200)), qPrintable(roomTip.left(80)));
    // From here on the tip holds the error text in place of room and path, so the same payload is
    // tested in its second position.
    TransferListFixture::fail(f.pool.get(), id, payload);
    // Up to 1000 characters the whole text must return, with runs of white space collapsed as HTML
    // does. Longer text only has to start with its first 1000 characters.
    const QString errorTip = toolTipAt(rowRect.center());
    // An override shows as its code.
    if (payload.size() <= 1000)
        QCOMPARE(errorTip, payload.simplified().replace(QChar(0x202E), QStringLiteral("<U+202E>")));
    else
        QVERIFY(errorTip.startsWith(payload.left(1000)));
    // The tool tip is shared by the whole application, so it is hidden before the next payload's
    // turn.
    QToolTip::hideText();
}

TALVORA_TEST_CLASS(tst_FilesTransferList)

#include "tst_filestransferlist.moc"
