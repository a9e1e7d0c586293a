/*
 * Follows a file line's pictures from link to placeholder to downloaded image, and on to the
 * viewer that a click opens. ImageFixture posts a system message with links and opens the pane,
 * after a test has chosen which address counts as the chat server. The tests then read the images
 * straight from the text document's resources, keyed by link address, and compare pixels. Loopback
 * servers supply the answers: LoopbackPeer replies by itself, while HeldPeer waits until it is
 * told which path to answer. The last tests use ImageViewWidget alone, without a transcript.
 */
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_network/loggednetworkaccessmanager.h"
#include "qtaux_widgets_base/overlaywidget.h"
#include "test_support/logcapture.h"
#include "test_support/loopbackpeer.h"
#include "test_support/richtextanchors.h"
#include "test_support/testrunner.h"
#include "test_support/widgetinput.h"
#include "text_message_pane/src/impl/imageviewwidget.h"
#include "text_message_pane/src/impl/resources.h"
#include "text_message_pane/src/impl/textmessagecontentwidget.h"
#include "text_message_pane/src/impl/textmessagecontentwidgetresourceswatcher.h"
#include "transcriptfixture.h"
#include "view_context/roomtoimagepreviewrelations.h"

#include <QBuffer>
#include <QDir>
#include <QHostAddress>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>

using namespace text_message_pane_impl;
using namespace transcript_test;

// The pictures of a file line: placeholders while they download, then the
// pictures; nothing while the room's previews are off; the viewer of a
// clicked picture.
class tst_MessageImages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void twoLinksShowPlaceholdersThenEachPicture();
    void previewsFollowTheRoomsFlag();
    void aFailedImageKeepsItsPlaceholder_data();
    void aFailedImageKeepsItsPlaceholder();
    void onlyTheChatServersPicturesAreFetched_data();
    void onlyTheChatServersPicturesAreFetched();
    void aClickShowsThePictureInTheViewer();
    void viewerPlacement_data();
    void viewerPlacement();
    void viewerDrawsCentredAndKeepsItsCopy();
    void viewerOfANullImage();
};

namespace {

// Holds every request until the test releases it, so the test decides the
// order in which downloads end.
class HeldPeer : public QObject
{
public:
    HeldPeer()
    {
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            // One newConnection signal can stand for several pending connections, so the queue is
            // emptied each time.
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                socket->setParent(this);
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
                    // A request may arrive in pieces. Each socket gathers its own bytes in a
                    // dynamic property until the headers are complete.
                    socket->setProperty("request", socket->property("request").toByteArray() + socket->readAll());
                    // The blank line ends the headers of a request. The second condition keeps a
                    // socket from being listed twice when more data follows.
                    if (socket->property("request").toByteArray().contains("\r\n\r\n") && !m_waiting.contains(socket))
                        m_waiting.append(socket);
                });
            }
        });
        // No port is given, so the system picks a free one and url() reads it back.
        m_server.listen(QHostAddress::LocalHost);
    }

    QString url(const QString& path) const { return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path); }
    // Counts requests whose headers have arrived in full and that are not yet answered, not open
    // connections.
    int waiting() const { return int(m_waiting.size()); }

    /// Answers the requests held for that path.
    void release(const QByteArray& path, const QByteArray& body)
    {
        for (QTcpSocket* socket : std::as_const(m_waiting)) {
            // The spaces on both sides match the whole target in "GET /path HTTP/1.1", so "/a"
            // does not match "/a.png".
            if (!socket->property("request").toByteArray().contains(" " + path + " "))
                continue;
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: " + QByteArray::number(body.size())
                + "\r\nConnection: close\r\n\r\n" + body);
            // Closes only after the bytes written above have been sent, so the body is not cut
            // off.
            socket->disconnectFromHost();
            m_waiting.removeOne(socket);
        }
    }

private:
    QTcpServer m_server;
    QList<QTcpSocket*> m_waiting;
};

// One flat colour, so that a few pixels or a plain comparison are enough to recognise the picture.
QImage picture(const QSize& size, const QColor& color)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

QByteArray png(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Builds the HTML of a file announcement. Each link's text is the part after the last slash:
// ".../download/1/first.png" reads "first.png".
QString fileLine(const QStringList& hrefs)
{
    QString html = QStringLiteral("Files sent: ");
    for (const QString& href : hrefs)
        html += QStringLiteral("<a href=\"%1\">%2</a> ").arg(href, href.section(QLatin1Char('/'), -1));
    return html;
}

/// A transcript with a manager for downloads and one file line of these links.
struct ImageFixture : TranscriptFixture
{
    explicit ImageFixture(const QString& profileName)
        : TranscriptFixture(profileName)
    {
        // Set here because the manager belongs to this struct, while the network object was
        // already made by the base.
        network->accessManager = &manager;
    }

    /// The chat server is the one at that address's scheme, host and port.
    void setChatServer(const QString& address)
    {
        QUrl upload(address);
        // Replaces the whole path, so a test may pass a picture's full address:
        // ".../file-transfer/download/1/first.png" becomes ".../file-transfer/upload" on the same
        // host and port.
        upload.setPath(QStringLiteral("/file-transfer/upload"));
        network->fileTransferTemplate = QNetworkRequest(upload);
    }

    // Posts the only message of the room, which is why the first widget is the one returned.
    // setChatServer() has to come before this, because the links are judged while the pane is
    // being built.
    TextMessageContentWidget* openFileLine(const QStringList& hrefs)
    {
        TextMessage line = message(1, Author::System, fileLine(hrefs));
        line.m_authorId = VisitorId;
        post(line);
        openPane(QSize(600, 700));
        return widgets().constFirst()->contentWidget();
    }

    LoggedNetworkAccessManager manager;
};

// Returns a null image when the document holds nothing for that address, which is how the tests
// recognise a picture that is not shown.
QImage resourceOf(const TextMessageContentWidget* content, const QString& href)
{
    return content->document()->resource(QTextDocument::ImageResource, QUrl(href)).value<QImage>();
}

// Renders the placeholder at the size it should have on this widget's screen, so the comparison
// holds at other screen densities too.
QImage placeholderFor(const TextMessageContentWidget* content)
{
    const QSize size = DpiInfo(content).dipToLogical(TextMessageContentWidgetResourcesWatcher::PreviewImageSize);
    return Resources::instance().imagePreview.toImage(size, Qt::IgnoreAspectRatio);
}

// Brings both images to one format first, since a decoded PNG may be stored differently from the
// image it was made from. A null first image never matches, so two missing pictures do not count
// as equal.
bool samePixels(const QImage& a, const QImage& b)
{
    return !a.isNull() && a.convertToFormat(QImage::Format_ARGB32) == b.convertToFormat(QImage::Format_ARGB32);
}

/// The middle of the image shown for that address.
QPoint pointOverImage(const TextMessageContentWidget* content, const QString& href)
{
    for (const QTextFragment& fragment : TextMessageContentWidgetResourcesWatcher::imageTextFragments(content->document())) {
        const QTextImageFormat format = fragment.charFormat().toImageFormat();
        if (format.name() != href)
            continue;
        const QTextBlock block = content->document()->findBlock(fragment.position());
        // A text layout counts positions from the start of its block, not of the document.
        const int inBlock = fragment.position() - block.position();
        const QTextLine line = block.layout()->lineForTextPosition(inBlock);
        const QPointF origin = content->document()->documentLayout()->blockBoundingRect(block).topLeft();
        // The line's coordinates are relative to the block, so the block's origin is added. Half
        // the image's width to the right of its cursor position is its middle.
        return (origin + QPointF(line.cursorToX(inBlock) + format.width() / 2, line.y() + line.height() / 2)).toPoint();
    }
    // No image with that address is in the text. Callers can tell by the negative x.
    return QPoint(-1, -1);
}

} // namespace

void tst_MessageImages::twoLinksShowPlaceholdersThenEachPicture()
{
    ImageFixture f(QStringLiteral("images-two"));
    HeldPeer server;
    const QString firstHref = server.url(QStringLiteral("/file-transfer/download/1/first.png"));
    const QString secondHref = server.url(QStringLiteral("/file-transfer/download/2/second.jpg"));
    // Both links are on the same server, so naming it by the first covers the second.
    f.setChatServer(firstHref);
    TextMessageContentWidget* content = f.openFileLine({ firstHref, secondHref });

    const QImage placeholder = placeholderFor(content);
    // 245 × 140 is in device-independent units, converted here as the placeholder's size is.
    QCOMPARE(placeholder.size(), DpiInfo(content).dipToLogical(QSize(245, 140)));
    // Checked while the server still holds its answers, so neither picture can have arrived.
    QVERIFY(samePixels(resourceOf(content, firstHref), placeholder));
    QVERIFY(samePixels(resourceOf(content, secondHref), placeholder));
    // Both requests have to be waiting together. Only then can the second be answered before the
    // first.
    QTRY_COMPARE(server.waiting(), 2);

    // The second ends first and shows at once; the first stays a placeholder.
    const QImage green = picture(QSize(40, 30), Qt::green);
    server.release("/file-transfer/download/2/second.jpg", png(green));
    QTRY_VERIFY(samePixels(resourceOf(content, secondHref), green));
    QVERIFY(samePixels(resourceOf(content, firstHref), placeholder));

    const QImage red = picture(QSize(50, 20), Qt::red);
    server.release("/file-transfer/download/1/first.png", png(red));
    QTRY_VERIFY(samePixels(resourceOf(content, firstHref), red));
    // The new pictures change the layout, so it has to settle before positions are measured.
    f.settle();
    // Shown at their own size, which fits the bubble.
    QCOMPARE(content->documentImagesMaximumWidth(), 50);
    // Rules out the (-1, -1) of an image that was not found before the point is used.
    QVERIFY(pointOverImage(content, firstHref).x() >= 0);
    QCOMPARE(content->imageAt(pointOverImage(content, firstHref)).size(), red.size());
    QCOMPARE(content->imageAt(pointOverImage(content, secondHref)).size(), green.size());
    QCOMPARE(server.waiting(), 0);
}

void tst_MessageImages::previewsFollowTheRoomsFlag()
{
    ImageFixture f(QStringLiteral("images-previews"));
    constexpr qint64 OtherRoomId = RoomId + 1;
    f.addRoom(OtherRoomId);
    RoomToImagePreviewRelations* previews = f.context->roomToImagePreviewRelations;
    // Switched off before the pane opens, so the line is built without previews from the start.
    previews->setShowImagePreviewByRoomId(RoomId, false);
    LoopbackPeer peer(LoopbackPeer::Mode::Respond);
    const QImage blue = picture(QSize(30, 30), Qt::blue);
    peer.setResponse(200, "OK", png(blue), "image/png");
    QVERIFY(peer.listen());
    const QString href = peer.url(QStringLiteral("/file-transfer/download/3/blue.png")).toString();
    f.setChatServer(href);
    QSignalSpy replies(&f.manager, &LoggedNetworkAccessManager::networkReplyCreated);

    // Off: no picture and no request.
    TextMessageContentWidget* content = f.openFileLine({ href });
    // An absence cannot be waited for, so a wrongly started request gets 100 ms to show itself.
    QTest::qWait(100);
    QVERIFY(resourceOf(content, href).isNull());
    QCOMPARE(replies.count(), 0);
    QCOMPARE(peer.requestCount(), 0);

    // On: a placeholder at once, then the picture.
    previews->setShowImagePreviewByRoomId(RoomId, true);
    // Compared without waiting and without running the event loop, so the placeholder has to be
    // set within the call above.
    QVERIFY(samePixels(resourceOf(content, href), placeholderFor(content)));
    QTRY_VERIFY(samePixels(resourceOf(content, href), blue));
    QCOMPARE(peer.requestCount(), 1);

    // Another room's flag touches nothing here.
    previews->setShowImagePreviewByRoomId(OtherRoomId, false);
    QVERIFY(samePixels(resourceOf(content, href), blue));

    // Off again: gone at once; on again: back from memory, without a request.
    previews->setShowImagePreviewByRoomId(RoomId, false);
    QVERIFY(resourceOf(content, href).isNull());
    previews->setShowImagePreviewByRoomId(RoomId, true);
    // Again no wait: a picture that had to be downloaded once more would show the placeholder at
    // this point.
    QVERIFY(samePixels(resourceOf(content, href), blue));
    QTest::qWait(50);
    QCOMPARE(peer.requestCount(), 1);
    // Counts the whole test: the one download made when previews were first switched on.
    QCOMPARE(replies.count(), 1);
}

void tst_MessageImages::aFailedImageKeepsItsPlaceholder_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("placeholderStays");
    // An error answer leaves the placeholder, while a successful answer that cannot be decoded
    // takes it away.
    QTest::newRow("HTTP error") << "404" << true;
    QTest::newRow("not a picture") << "text" << false;
}

void tst_MessageImages::aFailedImageKeepsItsPlaceholder()
{
    QFETCH(QString, kind);
    QFETCH(bool, placeholderStays);
    ImageFixture f(QStringLiteral("images-failed"));
    LoopbackPeer peer(LoopbackPeer::Mode::Respond);
    if (kind == QLatin1String("404"))
        peer.setResponse(404, "Not Found", "<html>missing</html>", "text/html");
    else
        peer.setResponse(200, "OK", "this is no picture", "image/png");
    QVERIFY(peer.listen());
    const QString href = peer.url(QStringLiteral("/file-transfer/download/4/a.png")).toString();
    f.setChatServer(href);
    QSignalSpy replies(&f.manager, &LoggedNetworkAccessManager::networkReplyCreated);
    // Capturing starts before the line is opened, so a failure logged early is not missed.
    LogCapture log;
    TextMessageContentWidget* content = f.openFileLine({ href });
    if (placeholderStays) {
        // A loading picture shows the same placeholder. Waiting for the log line makes sure the
        // download has ended before the next check.
        QTRY_COMPARE(log.countLinesContaining(QStringLiteral("Cannot download resource: \"%1\"").arg(href)), 1);
        QVERIFY(samePixels(resourceOf(content, href), placeholderFor(content)));
    } else {
        // The placeholder may still be there at first, so this waits for it to go.
        QTRY_VERIFY(resourceOf(content, href).isNull());
    }
    // One reply and one request: a failure is not tried again.
    QCOMPARE(replies.count(), 1);
    QCOMPARE(peer.requestCount(), 1);
}

void tst_MessageImages::onlyTheChatServersPicturesAreFetched_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("previews");

    // Six kinds of address times two preview states give twelve rows.
    for (const bool previews : { true, false }) {
        const char* state = previews ? ", previews on" : ", previews off";
        for (const char* kind : { "another port", "another scheme", "user before the host", "local file named by the server",
                 "readable local picture", "path of a readable picture" })
            QTest::newRow(qPrintable(QLatin1String(kind) + QLatin1String(state))) << QString::fromLatin1(kind) << previews;
    }
}

void tst_MessageImages::onlyTheChatServersPicturesAreFetched()
{
    // A message may name any address: the link stays, but only the chat
    // server's pictures are fetched and shown, and no file is read.
    QFETCH(QString, kind);
    QFETCH(bool, previews);
    ImageFixture f(QStringLiteral("images-elsewhere"));
    f.context->roomToImagePreviewRelations->setShowImagePreviewByRoomId(RoomId, previews);
    LoopbackPeer chatServer(LoopbackPeer::Mode::Respond);
    LoopbackPeer elsewhere(LoopbackPeer::Mode::Respond);
    const QImage magenta = picture(QSize(20, 20), Qt::magenta);
    // Both servers would answer with the picture, so it is missing only if nobody asked.
    for (LoopbackPeer* peer : { &chatServer, &elsewhere }) {
        peer->setResponse(200, "OK", png(magenta), "image/png");
        QVERIFY(peer->listen());
    }
    f.setChatServer(chatServer.url(QStringLiteral("/")).toString());
    QTemporaryDir folder;
    // The local file lies under the same "file-transfer/download" folders as the server's
    // pictures, so its path alone does not set it apart.
    QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("file-transfer/download")));
    const QString path = folder.filePath(QStringLiteral("file-transfer/download/a.png"));
    QVERIFY(magenta.save(path, "PNG"));
    const QString onServer = chatServer.url(QStringLiteral("/file-transfer/download/6/a.png")).toString();
    QString href;
    if (kind == QLatin1String("another port"))
        href = elsewhere.url(QStringLiteral("/file-transfer/download/6/a.png")).toString();
    else if (kind == QLatin1String("another scheme"))
        href = QString(onServer).replace(QStringLiteral("http:"), QStringLiteral("https:"));
    else if (kind == QLatin1String("user before the host"))
        href = QString(onServer).replace(QStringLiteral("http://"), QStringLiteral("http://user@"));
    else if (kind == QLatin1String("local file named by the server"))
        href = QStringLiteral("file:///etc/hostname/file-transfer/download/a.png");
    else if (kind == QLatin1String("readable local picture"))
        href = QUrl::fromLocalFile(path).toString();
    else
        href = path;
    QSignalSpy replies(&f.manager, &LoggedNetworkAccessManager::networkReplyCreated);
    TextMessageContentWidget* content = f.openFileLine({ href });
    QTest::qWait(100);
    QVERIFY(TextMessageContentWidgetResourcesWatcher::imageTextFragments(content->document()).isEmpty());
    // The link is still there and still has exactly the address that was sent.
    QCOMPARE(richTextAnchors(content->document()->toHtml()), QStringList { href });
    QCOMPARE(replies.count(), 0);
    QCOMPARE(chatServer.requestCount() + elsewhere.requestCount(), 0);
    // Looks at what is drawn as well as at the document: a single magenta pixel would mean the
    // picture got in some other way.
    const QImage shot = content->grab().toImage();
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x)
            QVERIFY(QColor(shot.pixel(x, y)) != QColor(Qt::magenta));
    }
}

void tst_MessageImages::aClickShowsThePictureInTheViewer()
{
    ImageFixture f(QStringLiteral("images-viewer"));
    LoopbackPeer peer(LoopbackPeer::Mode::Respond);
    const QImage photo = picture(QSize(64, 48), Qt::darkCyan);
    peer.setResponse(200, "OK", png(photo), "image/png");
    QVERIFY(peer.listen());
    const QString href = peer.url(QStringLiteral("/file-transfer/download/5/photo.png")).toString();
    f.setChatServer(href);
    TextMessageContentWidget* content = f.openFileLine({ href });
    QTRY_VERIFY(samePixels(resourceOf(content, href), photo));
    // The picture's size differs from the placeholder's, so the point to click is computed after
    // the layout has settled.
    f.settle();

    widget_input::click(content, pointOverImage(content, href));

    auto* viewer = content->window()->findChild<ImageViewWidget*>();
    QVERIFY(viewer != nullptr);
    QVERIFY(samePixels(viewer->image(), photo));
    QVERIFY(qobject_cast<OverlayWidget*>(viewer->parentWidget()) != nullptr);
    // Deleting the overlay deletes the viewer with it, as its child.
    delete viewer->parentWidget();
}

void tst_MessageImages::viewerPlacement_data()
{
    QTest::addColumn<QSize>("image");
    QTest::addColumn<QSize>("widget");
    QTest::addColumn<double>("devicePixelRatio");
    QTest::addColumn<QRect>("target");
    QTest::addColumn<QSize>("copy");
    // The scale is the smaller of 1000/4000 and 700/3000, about 0.233, which gives 933 × 700. The
    // space left over is 67, and half of it, 33.5, rounds to 34. The copy is the rounded target
    // times the ratio: 1866 × 1400.
    QTest::newRow("shrunk to fit, sharp screen")
        << QSize(4000, 3000) << QSize(1000, 700) << 2.0 << QRect(34, 0, 933, 700) << QSize(1866, 1400);
    // A picture that fits is not enlarged. It is centred at (1000 - 300) / 2 = 350 and (700 - 200)
    // / 2 = 250, and only the copy grows with the screen's ratio.
    QTest::newRow("fits, sharp screen") << QSize(300, 200) << QSize(1000, 700) << 2.0 << QRect(350, 250, 300, 200) << QSize(600, 400);
    QTest::newRow("fits, plain screen") << QSize(300, 200) << QSize(1000, 700) << 1.0 << QRect(350, 250, 300, 200) << QSize(300, 200);
    // Height decides: 700/2000 = 0.35 makes the width 175, and (1000 - 175) / 2 = 412.5 rounds to
    // 413.
    QTest::newRow("too tall") << QSize(500, 2000) << QSize(1000, 700) << 1.0 << QRect(413, 0, 175, 700) << QSize(175, 700);
    QTest::newRow("exactly the widget") << QSize(1000, 700) << QSize(1000, 700) << 1.0 << QRect(0, 0, 1000, 700) << QSize(1000, 700);
}

void tst_MessageImages::viewerPlacement()
{
    QFETCH(QSize, image);
    QFETCH(QSize, widget);
    QFETCH(double, devicePixelRatio);
    QFETCH(QRect, target);
    QFETCH(QSize, copy);
    const ImageViewWidget::Placement placed = ImageViewWidget::placement(image, widget, devicePixelRatio);
    QCOMPARE(placed.target, target);
    QCOMPARE(placed.deviceSize, copy);
}

void tst_MessageImages::viewerDrawsCentredAndKeepsItsCopy()
{
    QWidget background;
    // A filled white background makes the columns beside the picture tell apart from it.
    background.setAutoFillBackground(true);
    QPalette palette = background.palette();
    palette.setColor(QPalette::Window, Qt::white);
    background.setPalette(palette);
    auto* viewer = new ImageViewWidget(picture(QSize(4000, 3000), Qt::red), &background);
    background.resize(1000, 700);
    viewer->resize(1000, 700);
    // The hint is the picture's full size, whatever size the widget has.
    QCOMPARE(viewer->sizeHint(), QSize(4000, 3000));

    const QImage shot = background.grab().toImage();
    // 933 × 700 at (34, 0).
    QCOMPARE(QColor(shot.pixel(34, 350)), QColor(Qt::red));
    // The picture covers columns 34 to 966, as 34 + 933 - 1 = 966, so the pixels on either side of
    // both edges are tested. Widget and image coordinates agree here at a device pixel ratio of 1.
    QCOMPARE(QColor(shot.pixel(33, 350)), QColor(Qt::white));
    QCOMPARE(QColor(shot.pixel(966, 350)), QColor(Qt::red));
    QCOMPARE(QColor(shot.pixel(967, 350)), QColor(Qt::white));
    QCOMPARE(viewer->scaledToFitImage().size(), QSize(933, 700));

    // Painted again at the same size: the same copy, not scaled again.
    const qint64 copy = viewer->scaledToFitImage().cacheKey();
    background.grab();
    QCOMPARE(viewer->scaledToFitImage().cacheKey(), copy);
    viewer->resize(500, 700);
    background.grab();
    // Now the width decides: 500/4000 = 0.125, and 3000 × 0.125 = 375.
    QCOMPARE(viewer->scaledToFitImage().size(), QSize(500, 375));
}

void tst_MessageImages::viewerOfANullImage()
{
    QWidget background;
    background.setAutoFillBackground(true);
    auto* viewer = new ImageViewWidget(QImage(), &background);
    QCOMPARE(viewer->sizeHint(), QSize(0, 0));
    QCOMPARE(viewer->minimumSizeHint(), QSize(0, 0));
    background.resize(200, 100);
    viewer->resize(200, 100);
    // Taken while the viewer is still visible. The lambda below hides it for good, so the order
    // matters.
    const QImage empty = background.grab().toImage();
    QVERIFY(viewer->scaledToFitImage().isNull());
    const QImage withoutViewer = [&background, viewer] {
        viewer->hide();
        return background.grab().toImage();
    }();
    // Equal pictures show that a viewer without an image paints nothing over its parent.
    QCOMPARE(empty, withoutViewer);
}

TALVORA_TEST_CLASS(tst_MessageImages)
#include "tst_messageimages.moc"
