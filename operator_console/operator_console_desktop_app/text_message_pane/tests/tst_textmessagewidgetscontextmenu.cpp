/*
 * Right-clicks a transcript at chosen points and checks both the list of commands the menu offers
 * and what happens when one is triggered. Room6 posts six messages of different kinds before
 * opening the pane, while tests that need other content fill a plain MenuFixture themselves.
 * Points are given in column coordinates, menuAt() turns one into a menu, and names() and action()
 * read or pick its commands by object name. Results are read back from the clipboard, from
 * signals, or from hooks set on SaveImageDialog. The clipboard, those hooks and the stored folder
 * outlive a single test, so init() and cleanup() reset them.
 */
#include "menufixture.h"
#include "test_support/openedlinks.h"
#include "test_support/testrunner.h"
#include "text_message_pane/src/impl/saveimagedialog.h"
#include "text_message_pane/src/impl/textmessagewidgetsselectionengine.h"

#include <QClipboard>
#include <QFileDialog>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>

using namespace text_message_pane_impl;
using namespace transcript_test;

// The transcript's right-click menu: which commands it offers where, and
// what each of them does.
class tst_TextMessageWidgetsContextMenu : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void commandsUnderThePointer_data();
    void commandsUnderThePointer();
    void selectionsAddTheirCopyCommands();
    void ownMessageBeyondTheThreeNewestCannotBeEdited();
    void copyCommands();
    void emptyTranscriptCopiesAnEmptyText();
    void cannedResponseWindowOpensBeforeTheRequest();
    void openLinkGoesThroughTheLinkOpener();
    void imageCommands();
    void saveImageProposesTheTimeAndTheLastFolder();
};

namespace {

const QString ChartHref = QStringLiteral("https://files.example/file-transfer/download/41/chart.png");

/// A visitor, a colleague, the operator, a system line, a file line of the
/// operator with a picture, and a visitor's link.
struct Room6 : MenuFixture
{
    // Everything is posted before openPane(), so the pane opens on a full transcript. The picture
    // comes afterwards because it needs the widget of message 5 to exist.
    explicit Room6(const QString& profileName)
        : MenuFixture(profileName)
    {
        post(message(1, Author::Visitor, QStringLiteral("visitor text")));
        post(message(2, Author::Colleague, QStringLiteral("colleague text"), baseTime() + 120000));
        post(message(3, Author::Me, QStringLiteral("my text"), baseTime() + 240000));
        post(message(4, Author::System, QStringLiteral("Chat started"), baseTime() + 360000));
        TextMessage file
            = message(5, Author::System, QStringLiteral("File sent: <a href=\"%1\">chart.png</a>").arg(ChartHref), baseTime() + 480000);
        file.m_authorId = MyOperatorNumber;
        post(file);
        post(message(6, Author::Visitor, QStringLiteral("https://example.com/shop"), baseTime() + 600000));
        openPane(QSize(600, 700));
        picture = QImage(300, 150, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        TextMessageContentWidget* content = widgetOf(5)->contentWidget();
        // The picture is registered under the same URL as the link, so the document finds it by
        // address. It has to be there before updateDocument(), and settle() must follow before any
        // test measures positions.
        content->document()->addResource(QTextDocument::ImageResource, QUrl(ChartHref), picture);
        content->updateDocument();
        settle();
    }

    /// The middle of the file line's picture, in the column.
    QPoint pictureOf5() const
    {
        // Where the layout puts the picture is not known in advance, so a vertical line at a
        // quarter of the width is probed from the bottom up until imageAt() reports an image. That
        // hit is mapped to the column, which is what menuAt() takes.
        const TextMessageContentWidget* content = widgetOf(5)->contentWidget();
        for (int y = content->height() - 1; y >= 0; --y) {
            const QPoint point(content->width() / 4, y);
            if (!content->imageAt(point).isNull())
                return content->mapTo(column(), point);
        }
        // A null point means no picture was found under the probed line; commandsUnderThePointer()
        // checks for it before opening a menu.
        return QPoint();
    }

    // Kept as the reference that the copied and the saved image are compared with, pixel by pixel.
    QImage picture;
};

const QStringList MessageOnly { QStringLiteral("copyMessageText"), QStringLiteral("copyChatText") };

} // namespace

void tst_TextMessageWidgetsContextMenu::init()
{
    // A known text makes a copy command that does nothing visible: the clipboard would still hold
    // "before", even where an empty text is expected.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"), QClipboard::Clipboard);
}

void tst_TextMessageWidgetsContextMenu::cleanup()
{
    // The dialog runner captures locals of its test by reference, so it must not stay installed
    // once that test returns. Qt Test calls cleanup() after a failed test too.
    SaveImageDialog::setClock(nullptr);
    SaveImageDialog::setDialogRunner(nullptr);
    // Without this, a folder remembered by one test would replace the download folder as the first
    // proposal of the next.
    QSettings().remove(SaveImageDialog::FolderSettingsKey);
}

void tst_TextMessageWidgetsContextMenu::commandsUnderThePointer_data()
{
    // The column names and types have to match the QFETCH calls, and "commands" is looked up by
    // QTEST. The lists are compared in order, so a row fixes the position of each command as well
    // as its presence.
    QTest::addColumn<qint64>("textMessageId");
    QTest::addColumn<QString>("where");
    QTest::addColumn<QStringList>("commands");
    const QStringList withCanned { QStringLiteral("copyMessageText"), QStringLiteral("saveAsCannedResponse"),
        QStringLiteral("copyChatText") };
    // The "below" point is computed from the message with the next id, so such a row needs a
    // message that has a successor.
    QTest::newRow("between two messages") << qint64(1) << "below" << QStringList { QStringLiteral("copyChatText") };
    QTest::newRow("beside a bubble") << qint64(1) << "beside" << QStringList { QStringLiteral("copyChatText") };
    QTest::newRow("visitor's text") << qint64(1) << "text" << withCanned;
    QTest::newRow("colleague's text") << qint64(2) << "text" << withCanned;
    QTest::newRow("own text") << qint64(3) << "text"
                              << QStringList { QStringLiteral("copyMessageText"), QStringLiteral("saveAsCannedResponse"),
                                     QStringLiteral("editMessage"), QStringLiteral("deleteMessage"), QStringLiteral("copyChatText") };
    QTest::newRow("system line") << qint64(4) << "text" << MessageOnly;
    // Uses a point at the start of the line, ahead of the picture, so that no image commands are
    // expected.
    QTest::newRow("own file line") << qint64(5) << "start"
                                   << QStringList { QStringLiteral("copyMessageText"), QStringLiteral("editMessage"),
                                          QStringLiteral("deleteMessage"), QStringLiteral("copyChatText") };
    // Same message as the row above, but over the picture: the two image commands appear between
    // deleteMessage and copyChatText.
    QTest::newRow("picture of a file line") << qint64(5) << "picture"
                                            << QStringList { QStringLiteral("copyMessageText"), QStringLiteral("editMessage"),
                                                   QStringLiteral("deleteMessage"), QStringLiteral("copyImage"),
                                                   QStringLiteral("saveImageAs"), QStringLiteral("copyChatText") };
    // The message was posted as bare text, yet its address is expected to act as a link and bring
    // the two link commands.
    QTest::newRow("link") << qint64(6) << "text"
                          << QStringList { QStringLiteral("copyMessageText"), QStringLiteral("saveAsCannedResponse"),
                                 QStringLiteral("copyLinkAddress"), QStringLiteral("openLink"), QStringLiteral("copyChatText") };
}

void tst_TextMessageWidgetsContextMenu::commandsUnderThePointer()
{
    QFETCH(qint64, textMessageId);
    QFETCH(QString, where);
    Room6 f(QStringLiteral("menu-commands"));
    const QRect geometry = f.column()->geometryOf(f.widgetOf(textMessageId));
    QPoint point = f.textOf(textMessageId);
    // Halfway between the bottom of this widget and the top of the next; with a bottom of 99 and a
    // top of 110 that gives 104. "beside" instead stays inside the widget's rectangle, two pixels
    // from its lower right corner, where the row expects no message commands.
    if (where == QLatin1String("below"))
        point = QPoint(geometry.center().x(), (geometry.bottom() + f.column()->geometryOf(f.widgetOf(textMessageId + 1)).top()) / 2);
    else if (where == QLatin1String("beside"))
        point = QPoint(geometry.right() - 2, geometry.bottom() - 2);
    else if (where == QLatin1String("start"))
        point = f.widgetOf(textMessageId)->contentWidget()->mapTo(f.column(), QPoint(2, 4));
    else if (where == QLatin1String("picture"))
        point = f.pictureOf5();
    QVERIFY(!point.isNull());
    // The temporary menu lives until the end of the full expression, long enough for names() to
    // read it.
    QTEST(MenuFixture::names(f.menuAt(point).get()), "commands");
}

void tst_TextMessageWidgetsContextMenu::selectionsAddTheirCopyCommands()
{
    Room6 f(QStringLiteral("menu-selection"));
    // Only the word "colleague" is selected in message 2, while message 3 is selected whole. The
    // different extents show that the cross-message copy takes the selected parts and not the full
    // texts.
    f.widgetOf(2)->select(f.widgetOf(2)->contentWidget()->geometry().center(), QTextCursor::WordUnderCursor);
    f.widgetOf(3)->select(f.widgetOf(3)->contentWidget()->geometry().center(), QTextCursor::Document);
    const auto over3 = f.menuAt(f.textOf(3));
    QCOMPARE(MenuFixture::names(over3.get()),
        (QStringList { QStringLiteral("copyMessageText"), QStringLiteral("copyMessageSelection"), QStringLiteral("saveAsCannedResponse"),
            QStringLiteral("editMessage"), QStringLiteral("deleteMessage"), QStringLiteral("copyChatText"),
            QStringLiteral("copySelection") }));
    // The message's own: its selection alone.
    MenuFixture::action(over3.get(), QStringLiteral("copyMessageSelection"))->trigger();
    QCOMPARE(clipboardText(), QStringLiteral("my text"));
    // The last one: the cross-message copy, every message under its caption.
    MenuFixture::action(over3.get(), QStringLiteral("copySelection"))->trigger();
    QCOMPARE(clipboardText(),
        f.widgetOf(2)->item().caption() + QStringLiteral("\r\ncolleague\r\n\r\n") + f.widgetOf(3)->item().caption()
            + QStringLiteral("\r\nmy text"));
    // Away from the messages copyMessageSelection is gone, since it belongs to the message under
    // the pointer, but copySelection stays because it covers the whole transcript.
    QCOMPARE(MenuFixture::names(f.menuAt(QPoint(1, 1)).get()),
        (QStringList { QStringLiteral("copyChatText"), QStringLiteral("copySelection") }));
}

void tst_TextMessageWidgetsContextMenu::ownMessageBeyondTheThreeNewestCannotBeEdited()
{
    MenuFixture f(QStringLiteral("menu-fourth"));
    // Four own messages put ids 2 to 4 among the three newest and leave id 1 just outside.
    for (qint64 id = 1; id <= 4; ++id)
        f.post(TranscriptFixture::message(id, Author::Me, QStringLiteral("own %1").arg(id)));
    f.openPane();
    // The menu is held in a local because the action is used over several statements and must not
    // outlive its menu.
    const auto overOldest = f.menuAt(f.textOf(1));
    QAction* oldest = MenuFixture::action(overOldest.get(), QStringLiteral("editMessage"));
    QVERIFY(!oldest->isEnabled());
    QCOMPARE(oldest->toolTip(), QStringLiteral("You can edit three latest text messages"));
    QVERIFY(MenuFixture::action(f.menuAt(f.textOf(2)).get(), QStringLiteral("editMessage"))->isEnabled());
    // The limit of three applies to editing alone: message 1 can still be deleted.
    QVERIFY(MenuFixture::action(f.menuAt(f.textOf(1)).get(), QStringLiteral("deleteMessage"))->isEnabled());

    // Message 4 is the newest and within the limit, so only the network state can disable it here,
    // and the tooltip must give that reason instead.
    f.network->setState(NetworkState::SteadyOffline);
    const auto overNewest = f.menuAt(f.textOf(4));
    QAction* offline = MenuFixture::action(overNewest.get(), QStringLiteral("editMessage"));
    QVERIFY(!offline->isEnabled());
    QCOMPARE(offline->toolTip(), QStringLiteral("You must be logged in to perform this action"));
}

void tst_TextMessageWidgetsContextMenu::copyCommands()
{
    Room6 f(QStringLiteral("menu-copy"));
    MenuFixture::action(f.menuAt(f.textOf(6)).get(), QStringLiteral("copyMessageText"))->trigger();
    QCOMPARE(clipboardText(), QStringLiteral("https://example.com/shop"));
    MenuFixture::action(f.menuAt(f.textOf(6)).get(), QStringLiteral("copyLinkAddress"))->trigger();
    QCOMPARE(clipboardText(), QStringLiteral("https://example.com/shop"));

    MenuFixture::action(f.menuAt(QPoint(1, 1)).get(), QStringLiteral("copyChatText"))->trigger();
    // The expected text is built from the widgets themselves: caption, line break, text, with an
    // empty line between messages. The startsWith check after it pins the beginning to a literal
    // text, so the test does not rest on plainText() alone.
    QStringList blocks;
    for (const TextMessageWidget* widget : f.widgets())
        blocks.append(widget->item().caption() + QStringLiteral("\r\n") + widget->plainText());
    QCOMPARE(clipboardText(), blocks.join(QStringLiteral("\r\n\r\n")));
    QVERIFY(clipboardText().startsWith(f.widgetOf(1)->item().caption() + QStringLiteral("\r\nvisitor text\r\n\r\n")));
}

void tst_TextMessageWidgetsContextMenu::emptyTranscriptCopiesAnEmptyText()
{
    MenuFixture f(QStringLiteral("menu-empty"));
    f.openPane();
    const auto menu = f.menuAt(QPoint(10, 10));
    // The command is offered even without messages, and triggering it must replace "before" with
    // an empty text.
    QCOMPARE(MenuFixture::names(menu.get()), QStringList { QStringLiteral("copyChatText") });
    MenuFixture::action(menu.get(), QStringLiteral("copyChatText"))->trigger();
    QCOMPARE(clipboardText(), QString());
}

void tst_TextMessageWidgetsContextMenu::cannedResponseWindowOpensBeforeTheRequest()
{
    MenuFixture f(QStringLiteral("menu-canned"));
    f.post(TranscriptFixture::message(1, Author::Visitor, QStringLiteral("line one\r\nline two")));
    f.openPane();
    // Both signals append to one list, so a single comparison proves that each fired once and that
    // the window came first.
    QStringList order;
    QObject::connect(
        f.windowActions->showCannedResponsesAction(), &QAction::triggered, [&order] { order.append(QStringLiteral("window")); });
    QObject::connect(f.context.get(), &ViewContext::createCannedResponseRequested,
        [&order](const QString& title, const QString& text) { order.append(QStringLiteral("new: [%1] [%2]").arg(title, text)); });
    MenuFixture::action(f.menuAt(f.textOf(1)).get(), QStringLiteral("saveAsCannedResponse"))->trigger();
    // The title is requested empty, and the "\r\n" of the message reaches the request as "\n".
    QCOMPARE(order, (QStringList { QStringLiteral("window"), QStringLiteral("new: [] [line one\nline two]") }));
}

void tst_TextMessageWidgetsContextMenu::openLinkGoesThroughTheLinkOpener()
{
    Room6 f(QStringLiteral("menu-open"));
    // Created before the trigger so that it is there when the link is opened. The expected list
    // has exactly one address, so opening it twice would fail as well.
    OpenedLinks opened;
    MenuFixture::action(f.menuAt(f.textOf(6)).get(), QStringLiteral("openLink"))->trigger();
    QCOMPARE(opened.m_urls, QList<QUrl> { QUrl(QStringLiteral("https://example.com/shop")) });
}

void tst_TextMessageWidgetsContextMenu::imageCommands()
{
    Room6 f(QStringLiteral("menu-image"));
    MenuFixture::action(f.menuAt(f.pictureOf5()).get(), QStringLiteral("copyImage"))->trigger();
    // The clipboard may hand the image back in another pixel format, and QImage treats differing
    // formats as unequal, hence the conversion.
    QCOMPARE(QGuiApplication::clipboard()->image(QClipboard::Clipboard).convertToFormat(QImage::Format_RGB32), f.picture);
}

void tst_TextMessageWidgetsContextMenu::saveImageProposesTheTimeAndTheLastFolder()
{
    Room6 f(QStringLiteral("menu-save"));
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // QStandardPaths only names the download folder; it is created here so that the dialog can
    // really start in it.
    QVERIFY(QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation)));
    // A fixed time makes the proposed name predictable: 5 March 2026, 14:07:09 becomes
    // "image-05-03-2026 14-07-09.png", day first, zero-padded, with hyphens in place of colons.
    SaveImageDialog::setClock([] { return QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9)); });
    QString proposedName;
    QString proposedFolder;
    QString title;
    // Captured by reference, so changing it later changes what the runner does: a path accepts the
    // dialog, an empty string cancels it.
    QString answer = folder.filePath(QStringLiteral("saved.png"));
    // Takes the place of showing the dialog, which would wait for a user. The proposals are read
    // before selectFile(), because that call overwrites them.
    SaveImageDialog::setDialogRunner([&](QFileDialog* dialog) {
        title = dialog->windowTitle();
        proposedFolder = dialog->directory().absolutePath();
        proposedName = QFileInfo(dialog->selectedFiles().value(0)).fileName();
        if (answer.isEmpty())
            return false;
        dialog->selectFile(answer);
        return true;
    });
    const auto menu = f.menuAt(f.pictureOf5());
    QAction* save = MenuFixture::action(menu.get(), QStringLiteral("saveImageAs"));
    QCOMPARE(save->text(), QStringLiteral("Save image as..."));
    save->trigger();
    QCOMPARE(title, QStringLiteral("Save image as..."));
    QCOMPARE(proposedName, QStringLiteral("image-05-03-2026 14-07-09.png"));
    QCOMPARE(proposedFolder, QDir(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation)).absolutePath());
    // PNG is lossless, so the file must match the picture exactly.
    QImage saved(answer, "PNG");
    QCOMPARE(saved.convertToFormat(QImage::Format_RGB32), f.picture);

    // The next proposal is the folder saved into; cancelled, it stays.
    answer.clear();
    // The runner notes the proposed folder before it returns false, so a cancelled dialog still
    // shows what was proposed.
    MenuFixture::action(f.menuAt(f.pictureOf5()).get(), QStringLiteral("saveImageAs"))->trigger();
    QCOMPARE(proposedFolder, QDir(folder.path()).absolutePath());

    // A stored folder that is gone gives way to the download folder.
    QVERIFY(folder.remove());
    // The answer is still empty, so nothing is written and only the proposal is checked.
    MenuFixture::action(f.menuAt(f.pictureOf5()).get(), QStringLiteral("saveImageAs"))->trigger();
    QCOMPARE(proposedFolder, QDir(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation)).absolutePath());
}

TALVORA_TEST_CLASS(tst_TextMessageWidgetsContextMenu)
#include "tst_textmessagewidgetscontextmenu.moc"
