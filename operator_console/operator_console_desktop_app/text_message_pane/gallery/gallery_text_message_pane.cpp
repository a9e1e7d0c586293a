// The transcript in the screenshot gallery: a room with system and file lines,
// bubbles of the operator, a colleague and a visitor (grouped, edited,
// translated, with links and emoticons), the same right-aligned and right to
// left, a room of outside text that tries to become markup, the typing strip,
// a selection dragged across messages, the right-click menu over a message and
// between messages, a message edited in place, the delete confirmation, and a
// file line's pictures loading, loaded and shown in the viewer.

#include "screenshot_gallery/gallery.h"
#include "screenshot_gallery/galleryconfig.h"

#include "config/eventsconfig.h"
#include "config/generalconfig.h"
#include "config/loginconfig.h"
#include "config/regionalconfig.h"
#include "config/roomtabpaneconfig.h"
#include "config/textmessageeditorconfig.h"
#include "config/textmessagepaneconfig.h"
#include "config/viewconfig.h"
#include "credential_store/memorycredentialstore.h"
#include "model_core/model.h"
#include "model_core/myoperatorpermissions.h"
#include "model_core/operatorpool.h"
#include "model_core/room.h"
#include "model_core/roompool.h"
#include "model_core/textmessagepool.h"
#include "model_entities/operator.h"
#include "model_entities/textmessage.h"
#include "network_core/networkneeds.h"
#include "qtaux_widgets_base/overlaywidget.h"
#include "test_support/fakenetwork.h"
#include "test_support/htmlpayloads.h"
#include "text_message_pane/src/impl/imageviewwidget.h"
#include "text_message_pane/src/impl/myoperatortextmessageactions.h"
#include "text_message_pane/src/impl/textmessagecontentwidget.h"
#include "text_message_pane/src/impl/textmessagepaneimpl.h"
#include "text_message_pane/src/impl/textmessagewidget.h"
#include "text_message_pane/src/impl/textmessagewidgetscontextmenu.h"
#include "view_context/viewcontext.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDateTime>
#include <QLayout>
#include <QMainWindow>
#include <QMouseEvent>
#include <QNetworkRequest>
#include <QPainter>
#include <QTextDocument>
#include <QUrl>

#include <algorithm>
#include <memory>
#include <vector>

using namespace text_message_pane_impl;

namespace {

// One room id serves all the pictures, since each context has a model of its own. signedInContext
// creates the room under this id, and post, openPane and the edit and delete actions refer to it
// by the same id.
constexpr qint64 RoomId = 11;
constexpr qint64 MyNumber = 7;
constexpr qint64 MySession = 700;
constexpr qint64 ColleagueNumber = 8;
constexpr qint64 ColleagueSession = 800;
constexpr qint64 VisitorId = 31;
constexpr qint64 VisitorSession = 3100;

// showPictures recognises the file line by finding this exact text in the message's content and
// hands over the picture under the same address, so a posted anchor has to be built from this
// constant, not typed again.
const QString ChartHref = QStringLiteral("https://files.example/file-transfer/download/41/size-chart.png");
const QString LabelHref = QStringLiteral("https://files.example/file-transfer/download/44/label.jpg");

// galleryProfile reads the alignment and the direction; width and height count only in demoRoom,
// as the other rooms pass openPane a size of their own.
struct Options
{
    bool leftAligned = true;
    bool rightToLeft = false;
    int width = 620;
    int height = 860;
};

// The options reach the pane through the saved profile, so this has to run before the context is
// made from it. Both settings are written on every call, defaults included, so a profile opened
// again under the same name keeps nothing from its earlier use.
Profile* galleryProfile(const QString& name, const Options& options)
{
    // The gallery saves no passwords; nothing asks the desktop's secret store.
    static MemoryCredentialStore credentials;
    // The global store is set by address, so the object behind it is static and outlives this
    // call.
    CredentialStore::setGlobal(&credentials);
    ApplicationConfig* config = gallery::applicationConfig();
    config->registerProfileConfigSections(ConfigSections({ new GeneralConfig(), new LoginConfig(), new EventsConfig(),
        new TextMessagePaneConfig(), new TextMessageEditorConfig(), new RegionalConfig(), new RoomTabPaneConfig(), new ViewConfig() }));
    Profile* profile = config->getOrCreateProfile(name);
    // getFrom gives a local copy: without saveTo the change would end with this function.
    TextMessagePaneConfig pane = TextMessagePaneConfig::getFrom(profile);
    pane.m_useLeftAlignedChatLayout = options.leftAligned;
    pane.saveTo(profile);
    RegionalConfig regional = RegionalConfig::getFrom(profile);
    regional.m_bUseRTL = options.rightToLeft;
    regional.saveTo(profile);
    return profile;
}

// A signed-in context on a network that goes nowhere, with one loaded room.
ViewContext* signedInContext(Profile* profile, QObject* parent)
{
    // The context calls this to make its network and names the parent. The needs are put under the
    // network, so they are destroyed together with it.
    auto* context = new ViewContext(profile, parent, [](NetworkNeeds* needs, QObject* networkParent) {
        auto* network = new FakeNetwork(networkParent);
        needs->setParent(network);
        // The state is set before the network is handed back, so the context receives it already
        // logged in.
        network->setStateSilently(NetworkState::LoggedIn);
        // The chat server whose pictures file lines show.
        network->fileTransferTemplate = QNetworkRequest(QUrl(QStringLiteral("https://files.example/file-transfer/upload")));
        return network;
    });
    Model* model = context->model;
    // The operators are filled in between the start and the end of the loading. The number and
    // session given here are those of the first operator below and of the messages posted as
    // Who::Me, which is what makes those messages the operator's own.
    model->onStartOperatorConsoleStateLoading(MyNumber, MySession, QStringLiteral("Kim"), QStringLiteral("up"), false);
    // The vector owns the operators and deletes them on return; update gets bare pointers that are
    // good only until then.
    std::vector<std::unique_ptr<Operator>> operators;
    operators.push_back(std::make_unique<Operator>(MyNumber, MySession, QString(), QStringLiteral("Kim"), QStringLiteral("Kim Berg"),
        QStringLiteral("kim@example.com"), QStringLiteral("Sales"), 0, OperatorPresenceStatus::Online));
    operators.push_back(std::make_unique<Operator>(ColleagueNumber, ColleagueSession, QString(), QStringLiteral("Lou"),
        QStringLiteral("Lou Park"), QStringLiteral("lou@example.com"), QStringLiteral("Sales"), 0, OperatorPresenceStatus::Online));
    model->operatorPool->update({ operators.at(0).get(), operators.at(1).get() });
    model->onEndOperatorConsoleStateLoading();
    // Editing is granted in all the pictures, deleting only in windowedRoom.
    model->myOperatorPermissions->setEditMyOperatorTextMessagesPermissionGranted(true);
    // The room has to exist before the first post, which uses the result of findRoomByRoomId
    // without testing it.
    model->roomPool->createOrUpdateRoom(
        RoomId, RoomRelationType::Talker, QStringLiteral("Anna"), QString(), RoomStatus::Regular, QStringLiteral("upload"), true);
    return context;
}

// Me and Colleague both post operator messages; they differ in author, session and name.
enum class Who
{
    Me,
    Colleague,
    Visitor,
    System,
};

// Adds one message straight to the room's pool. Ids must differ within a room, because textOf and
// the edit and delete actions pick a message by its id. A negative editedMinutes means never
// edited, and a null nickname keeps the name that goes with the author.
void post(ViewContext* context, qint64 id, Who who, qint64 minutes, const QString& text, const QString& translated = QString(),
    qint64 editedMinutes = -1, const QString& nickname = QString(), qint64 systemAuthorId = 0)
{
    // A fixed start keeps the times in the pictures the same from run to run. It is local time, so
    // it reads 14:05 in whatever time zone the gallery runs.
    const qint64 start = QDateTime(QDate(2024, 5, 6), QTime(14, 5)).toMSecsSinceEpoch();
    qint64 authorId = VisitorId;
    qint64 session = VisitorSession;
    QString name = QStringLiteral("Anna");
    TextMessageType::Value type = TextMessageType::VisitorMessage;
    if (who == Who::Me) {
        authorId = MyNumber;
        session = MySession;
        name = QStringLiteral("Kim");
        type = TextMessageType::OperatorMessage;
    } else if (who == Who::Colleague) {
        authorId = ColleagueNumber;
        session = ColleagueSession;
        name = QStringLiteral("Lou");
        type = TextMessageType::OperatorMessage;
    } else if (who == Who::System) {
        // A file line names its uploader; other system lines have no author.
        type = TextMessageType::SystemMessage;
        authorId = systemAuthorId;
        session = 0;
        // A system line with an author is named Anna whoever the author is, so a file line of the
        // operator has to pass its nickname as well, as message 9 of the demo room does.
        name = systemAuthorId == 0 ? QString() : QStringLiteral("Anna");
    }
    // The test is for null, not for empty: an empty but non-null nickname would replace the name
    // too.
    if (!nickname.isNull())
        name = nickname;
    // One unit of minutes is 20 000 ms here. In the demo room message 5 has 5 and 9: created 100
    // seconds after the start, at 14:06:40, and edited after 180 seconds, at 14:08:00.
    const qint64 created = start + minutes * 20000;
    const qint64 edited = editedMinutes < 0 ? 0 : start + editedMinutes * 20000;
    context->model->roomPool->findRoomByRoomId(RoomId)->textMessagePool->createTextMessage(
        TextMessage(id, RoomId, authorId, created, edited, session, name, 0, text, translated, type, 1));
}

// The name is inserted as it stands, into the address and into the visible text, so a name with
// markup characters has to come already escaped, as injectionRoom passes it.
QString fileAnchor(int number, const QString& name)
{
    // The number fills %1 first, then the name fills both %2 in one step, so a percent sign within
    // the name is not taken for a place marker.
    return QStringLiteral("<a href=\"https://files.example/file-transfer/download/%1/%2\">%2</a>").arg(number).arg(name);
}

// Stands in for the downloaded picture of the file line.
QImage sizeChart()
{
    QImage image(640, 320, QImage::Format_RGB32);
    // A new QImage holds undefined pixels until it is filled.
    image.fill(QColor(0xF4, 0xF1, 0xEA));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QList<QColor> colors { QColor(0x5B, 0x8D, 0xEF), QColor(0x7B, 0xC4, 0x7F), QColor(0xF2, 0xA6, 0x5A), QColor(0xE0, 0x6C, 0x75) };
    // Four bars standing on y = 280, 140 pixels apart. The first starts at x = 60 and is 100 high,
    // so its top is at 180; the last starts at 480, is 250 high with its top at 30, and ends at
    // 580, inside the 640 of the image.
    for (int i = 0; i < 4; ++i) {
        painter.setBrush(colors.at(i));
        painter.setPen(Qt::NoPen);
        painter.drawRoundedRect(QRectF(60 + i * 140, 280 - 50 * (i + 2), 100, 50 * (i + 2)), 8, 8);
    }
    return image;
}

// Stands in for the downloaded parcel label: an address block over a bar code.
QImage parcelLabel()
{
    QImage image(360, 220, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(QPen(QColor(0x33, 0x33, 0x33), 3));
    painter.drawRect(QRect(6, 6, 347, 207));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x33, 0x33, 0x33));
    // Three lines, each 50 shorter than the one above: 220, 170 and 120 wide, at y = 28, 50 and
    // 72.
    for (int line = 0; line < 3; ++line)
        painter.drawRect(QRect(24, 28 + line * 22, 220 - line * 50, 10));
    // The step runs through 6, 8, 10 and the bar width through 2, 3, 4, 5, so the pattern repeats
    // after 12 bars. The bars start at x = 24, 30, 38, 48, 54. The smallest step exceeds the
    // widest bar, so no two touch, and the last ends before 335, inside the frame.
    for (int x = 24, i = 0; x < 330; x += 6 + (i % 3) * 2, ++i)
        painter.drawRect(QRect(x, 120, 2 + (i % 4), 70));
    return image;
}

// Hands the file line its downloaded pictures.
void showPictures(TextMessagePaneImpl* pane)
{
    // Both pictures go to any line that has the chart's link, also where the label is not linked,
    // as in the demo room.
    const QList<std::pair<QUrl, QImage>> pictures { { QUrl(ChartHref), sizeChart() }, { QUrl(LabelHref), parcelLabel() } };
    // Only widgets already in the column are reached, so the pane has to be settled before this is
    // called. The heights can change afterwards, so callers settle again.
    for (TextMessageWidget* widget : pane->scrollArea()->column()->widgets()) {
        if (!widget->item().content.contains(ChartHref))
            continue;
        for (const auto& [url, picture] : pictures)
            widget->contentWidget()->document()->addResource(QTextDocument::ImageResource, url, picture);
        // Called after both pictures are added, so that one update takes in the two of them.
        widget->contentWidget()->updateDocument();
    }
}

// Runs the event loop for at least 10 rounds, then on while the column is still building, and for
// 200 at most. A column ready after round 3 still gets 10, one ready after round 25 stops there,
// and one that never finishes cannot hang the gallery. processEvents does not wait, so a timer not
// yet due is not waited for.
void settle(TextMessagePaneImpl* pane)
{
    for (int i = 0; i < 200 && (i < 10 || pane->scrollArea()->column()->isBuilding()); ++i)
        QCoreApplication::processEvents();
}

// The host must already have a layout. The pane gets its fixed size first, so that adjustSize can
// fit the host around it, and the host is shown before settling. The pane is the host's child and
// is deleted with it.
TextMessagePaneImpl* openPane(QWidget* host, ViewContext* context, const QSize& size)
{
    auto* pane = new TextMessagePaneImpl(RoomId, context, host);
    pane->setFixedSize(size);
    host->layout()->addWidget(pane);
    host->adjustSize();
    host->show();
    settle(pane);
    return pane;
}

// Other pictures depend on these ids and their order: 7 holds the chart's link, the selection is
// dragged from 8 to 10, 10 is edited and deleted, and menuRoom takes the ninth and tenth widgets
// of the column.
void fillDemoRoom(ViewContext* context)
{
    post(context, 1, Who::System, 0, QStringLiteral("Chat started"));
    post(context, 2, Who::Visitor, 1, QStringLiteral("Hi! Do you ship to Canada? \U0001F642"));
    post(context, 3, Who::Visitor, 2, QStringLiteral("I mean this one: www.example.com/shop/blue-jacket"));
    post(context, 4, Who::Me, 4, QStringLiteral("Hello Anna, yes, we ship worldwide \U0001F44D"));
    post(context, 5, Who::Me, 5, QStringLiteral("Write to orders@example.com if you need an invoice."), QString(), 9);
    post(context, 6, Who::Colleague, 8, QStringLiteral("I can help with sizes: the jacket runs a little small, so take one size up."));
    post(context, 7, Who::System, 10, QStringLiteral("File sent: ") + QStringLiteral("<a href=\"%1\">size-chart.png</a>").arg(ChartHref),
        QString(), -1, QString(), VisitorId);
    post(context, 8, Who::Visitor, 14, QStringLiteral("¿Cuánto cuesta el envío?"), QStringLiteral("How much is the shipping?"));
    // The author is the operator, so the nickname is given too; otherwise post would name the
    // uploader Anna.
    post(context, 9, Who::System, 15, fileAnchor(42, QStringLiteral("price-list.pdf")), QString(), -1, QStringLiteral("Kim"), MyNumber);
    post(context, 10, Who::Me, 16, QStringLiteral("Shipping to Canada is free over $50 \U0001F69A"));
    post(context, 11, Who::System, 18, QStringLiteral("Anna left the chat"));
}

// The same conversation as written by people who read right to left.
void fillRightToLeftRoom(ViewContext* context)
{
    // This room ends with id 9 and has no message 10, so it cannot be combined with editLast in
    // demoRoom.
    post(context, 1, Who::System, 0, QStringLiteral("Chat started"));
    post(context, 2, Who::Visitor, 1, QStringLiteral("مرحبا! هل تشحنون إلى كندا؟ \U0001F642"));
    post(context, 3, Who::Visitor, 2, QStringLiteral("أقصد هذه: www.example.com/shop/blue-jacket"));
    post(context, 4, Who::Me, 4, QStringLiteral("أهلا آنا، نعم، نشحن إلى كل العالم \U0001F44D"));
    post(context, 5, Who::Me, 5, QStringLiteral("اكتبي إلى orders@example.com إذا احتجت فاتورة."), QString(), 9);
    post(context, 6, Who::Colleague, 8, QStringLiteral("שלום, אני יכול לעזור עם המידות: המעיל קטן מעט, כדאי לקחת מידה אחת גדולה יותר."));
    post(context, 7, Who::System, 10, QStringLiteral("<a href=\"%1\">size-chart.png</a>").arg(ChartHref), QString(), -1, QString(),
        VisitorId);
    post(context, 8, Who::Visitor, 14, QStringLiteral("كم تكلفة الشحن؟"), QStringLiteral("How much is the shipping?"));
    post(context, 9, Who::System, 18, QStringLiteral("Anna left the chat"));
}

// The profile, the context and the messages are all in place before the pane is built, so the pane
// starts with a full room.
QWidget* demoRoom(QWidget* host, const QString& name, const Options& options, bool editLast)
{
    ViewContext* context = signedInContext(galleryProfile(name, options), host);
    if (options.rightToLeft)
        fillRightToLeftRoom(context);
    else
        fillDemoRoom(context);
    // Message 10 is the operator's own last one. The edit is set before the pane exists, so the
    // pane opens in it, while editedRoom starts the edit in a pane already shown.
    if (editLast)
        context->setCurrentTextMessageEdit(CurrentTextMessageEdit(RoomId, 10));
    TextMessagePaneImpl* pane = openPane(host, context, QSize(options.width, options.height));
    showPictures(pane);
    settle(pane);
    return host;
}

// The same payloads go through the separate ways in which outside text reaches a bubble: the text,
// a system line, a file name, a translation and a nickname.
QWidget* injectionRoom(QWidget* host)
{
    ViewContext* context = signedInContext(galleryProfile(QStringLiteral("gallery-transcript-injection"), Options()), host);
    // The ids run on from 1 and the time moves 4 units, which is 80 seconds, from one message to
    // the next.
    qint64 id = 1;
    qint64 minute = 0;
    QList<QPair<const char*, QString>> payloads = html_payloads::all();
    payloads.append({ "encoded tag", QStringLiteral("&lt;b&gt;") });
    payloads.append({ "loopback image", QStringLiteral("<img src=\"http://127.0.0.1:9/p.png\">") });
    // The longest first, so that the view at the bottom shows all the others.
    std::stable_sort(payloads.begin(), payloads.end(), [](const auto& a, const auto& b) { return a.second.size() > b.second.size(); });
    // as_const keeps the loop from detaching the list, which would copy it if it were shared.
    for (const auto& [name, payload] : std::as_const(payloads)) {
        Q_UNUSED(name)
        post(context, id++, Who::Visitor, minute += 4, payload);
    }
    // A system line carries markup, as its file links show, so text quoted in it comes with its
    // brackets escaped, unlike the raw payloads of the visitor above.
    post(context, id++, Who::System, minute += 4, QStringLiteral("Visitor renamed to &lt;img src=x onerror=y&gt;"));
    post(context, id++, Who::System, minute += 4, fileAnchor(43, QStringLiteral("&lt;script&gt;alert(1)&lt;/script&gt;.txt")), QString(),
        -1, QString(), VisitorId);
    // The entity is escaped twice: decoded once it would read &amp; and decoded twice a bare
    // ampersand, so the picture tells whether any decoding took place.
    post(context, id++, Who::Visitor, minute += 4, QStringLiteral("translated"), QStringLiteral("<b>not bold</b> &amp;amp;"));
    // The U+202E in the nickname is a right-to-left override, which would turn round the letters
    // after it if it took effect.
    post(context, id++, Who::Visitor, minute += 4, QStringLiteral("a nickname with markup"), QString(), -1,
        QStringLiteral("<i>Eve</i> \u202Eevil"));
    openPane(host, context, QSize(620, 1300));
    return host;
}

// Text that would take seconds to lay out or pass for other text: a letter
// under 10 000 marks, overrides, an embedding left open, controls and a value
// of a million characters, each as a message and as a nickname, and the
// server's system line with them.
QWidget* hostileTextRoom(QWidget* host)
{
    ViewContext* context = signedInContext(galleryProfile(QStringLiteral("gallery-transcript-hostile"), Options()), host);
    qint64 id = 1;
    qint64 minute = 0;
    QList<QPair<const char*, QString>> payloads = html_payloads::layoutFloods();
    // The longest first, so that the view at the bottom shows all the others.
    std::stable_sort(payloads.begin(), payloads.end(), [](const auto& a, const auto& b) { return a.second.size() > b.second.size(); });
    for (const auto& [name, payload] : std::as_const(payloads)) {
        Q_UNUSED(name)
        post(context, id++, Who::Visitor, minute += 4, payload);
    }
    // The second pass puts each payload in the nickname and its short name in the text, so the
    // bubble says which payload it is.
    for (const auto& [name, payload] : std::as_const(payloads))
        post(context, id++, Who::Visitor, minute += 4, QString::fromLatin1(name), QString(), -1, payload);
    // The characters sit inside words: an override before "gnp.exe", which reversed reads
    // "exe.png", then an embedding that is never closed, a bell and a line separator.
    post(context, id++, Who::System, minute += 4, QStringLiteral("Visitor renamed to setup\u202Egnp.exe, ab\u202Bcd and a\u0007b\u2028c"));
    openPane(host, context, QSize(620, 1100));
    return host;
}

// Lines of the operator's that the service does not have, under the transcript.
QWidget* undeliveredRoom(QWidget* host, const QString& name, const QSize& size)
{
    ViewContext* context = signedInContext(galleryProfile(name, Options()), host);
    fillDemoRoom(context);
    // These lines are set on the room and do not go through post, so they are not in its message
    // pool. The line feed in the second gives it a break of its own, apart from any wrapping in
    // the narrow picture.
    context->model->roomPool->findRoomByRoomId(RoomId)->setUndeliveredTextMessages(
        { { 1, QStringLiteral("Our store in Toronto has it in stock, shall I reserve one for you?") },
            { 2, QStringLiteral("The code FREESHIP gives you free shipping on this order\nuntil Friday.") } });
    TextMessagePaneImpl* pane = openPane(host, context, size);
    showPictures(pane);
    settle(pane);
    return host;
}

// The names come as one string, already joined by the caller. They are set once the pane is open,
// so the strip has to appear in a pane that is already laid out, and the last settle gives it time
// to.
QWidget* typingRoom(QWidget* host, const QString& name, const QString& typingNickNames)
{
    ViewContext* context = signedInContext(galleryProfile(name, Options()), host);
    fillDemoRoom(context);
    context->setCurrentRoom(RoomId);
    TextMessagePaneImpl* pane = openPane(host, context, QSize(620, 520));
    showPictures(pane);
    context->model->roomPool->findRoomByRoomId(RoomId)->setTypingNickNames(typingNickNames);
    settle(pane);
    return host;
}

// The middle of a message's text, in the column.
QPoint textOf(TextMessagePaneImpl* pane, qint64 textMessageId)
{
    // The point is in the column's coordinates because sendMouse and menuRoom send their events to
    // the column, not to the message's own widget.
    TextMessageWidgets* column = pane->scrollArea()->column();
    for (TextMessageWidget* widget : column->widgets()) {
        if (widget->item().textMessageId == textMessageId) {
            const QWidget* content = widget->contentWidget();
            return content->mapTo(column, content->rect().center());
        }
    }
    // An id that is not in the column gives the null point. menuRoom meets this with id 0 and
    // replaces it.
    return QPoint();
}

void sendMouse(QWidget* column, QEvent::Type type, Qt::MouseButtons buttons, const QPoint& point)
{
    // In a Qt mouse event button is the one that caused it and buttons are those held afterwards.
    // A move has no cause, so it gets NoButton, and a release passes no held buttons.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(point), QPointF(point), QPointF(column->mapToGlobal(point)), button, buttons, Qt::NoModifier);
    // sendEvent delivers before it returns, so the event can live on the stack.
    QCoreApplication::sendEvent(column, &event);
}

// A drag from the middle of one message's text to the middle of another's, two messages further down.
QWidget* selectionRoom(QWidget* host)
{
    ViewContext* context = signedInContext(galleryProfile(QStringLiteral("gallery-transcript-selection"), Options()), host);
    fillDemoRoom(context);
    TextMessagePaneImpl* pane = openPane(host, context, QSize(620, 520));
    // The pictures come before the points are taken: they change the height of message 7, which
    // moves 8 and 10, and points measured earlier would miss their text.
    showPictures(pane);
    settle(pane);
    QWidget* column = pane->scrollArea()->column();
    sendMouse(column, QEvent::MouseButtonPress, Qt::LeftButton, textOf(pane, 8));
    sendMouse(column, QEvent::MouseMove, Qt::LeftButton, textOf(pane, 10));
    sendMouse(column, QEvent::MouseButtonRelease, Qt::NoButton, textOf(pane, 10));
    settle(pane);
    return host;
}

// The transcript in a main window of its own, as the console shows it, so that panels dock over it.
struct WindowedRoom
{
    ViewContext* context;
    QMainWindow* window;
    TextMessagePaneImpl* pane;
};

// The window is a child of the host and the pane of the window, so the pointers returned stay good
// as long as the host does.
WindowedRoom windowedRoom(QWidget* host, const char* name)
{
    // The panels of one profile and message are the application's: every picture gets its own profile.
    static int count = 0;
    // The counter is shared by all callers and part of the profile name, so the first picture
    // asked for gets "-1" and the next "-2", even when the same picture is made twice.
    ViewContext* context = signedInContext(galleryProfile(QStringLiteral("%1-%2").arg(QLatin1String(name)).arg(++count), Options()), host);
    context->model->myOperatorPermissions->setDeleteMyOperatorTextMessagesPermissionGranted(true);
    fillDemoRoom(context);
    auto* window = new QMainWindow(host);
    // A QMainWindow is a top-level window by default; with the plain widget flag it stays inside
    // the host's layout.
    window->setWindowFlags(Qt::Widget);
    // Set before the pane is made, so the context knows its window by the time the pane is built.
    context->setMainWindow(window);
    auto* pane = new TextMessagePaneImpl(RoomId, context, window);
    window->setCentralWidget(pane);
    window->setFixedSize(620, 520);
    host->layout()->addWidget(window);
    host->adjustSize();
    host->show();
    // The column has to be built before showPictures can find the file line in it.
    settle(pane);
    showPictures(pane);
    settle(pane);
    return { context, window, pane };
}

// A textMessageId of 0 asks for the gap between two messages, any other for the middle of that
// message's text.
QWidget* menuRoom(QWidget* host, const char* name, qint64 textMessageId)
{
    WindowedRoom room = windowedRoom(host, name);
    TextMessageWidgets* column = room.pane->scrollArea()->column();
    // Between the operator's own two messages, or over the text of one.
    QPoint point = textOf(room.pane, textMessageId);
    // Counts on one widget per message in posting order, so that indexes 8 and 9 are messages 9
    // and 10. The point is halfway between their facing edges: with edges at y = 400 and 408 it
    // lies at 404, then 40 to the right of the left edge.
    if (textMessageId == 0)
        point = (column->geometryOf(column->widgets().at(8)).bottomLeft() + column->geometryOf(column->widgets().at(9)).topLeft()) / 2
            + QPoint(40, 0);
    // The real cursor is moved to the same spot, so that code asking for the cursor's position
    // agrees with the event.
    QCursor::setPos(column->mapToGlobal(point));
    QContextMenuEvent event(QContextMenuEvent::Mouse, point, column->mapToGlobal(point));
    QCoreApplication::sendEvent(column, &event);
    settle(room.pane);
    return host;
}

QWidget* editedRoom(QWidget* host)
{
    WindowedRoom room = windowedRoom(host, "gallery-transcript-editing");
    // The action has no parent and lives on the stack, so it is gone when this function returns;
    // trigger runs what is connected to it before returning.
    MyOperatorTextMessageEditAction edit(room.context, RoomId, 10, nullptr);
    edit.trigger();
    settle(room.pane);
    return host;
}

QWidget* deleteConfirmation(QWidget* host)
{
    WindowedRoom room = windowedRoom(host, "gallery-transcript-delete");
    // windowedRoom has granted the permission to delete. Nothing here answers the question, so the
    // picture shows it still open.
    MyOperatorTextMessageDeleteAction remove(room.context, RoomId, 10, nullptr);
    remove.trigger();
    settle(room.pane);
    return host;
}

// Initialising the constant is what registers the state, before main runs. The function given is
// called later, when the gallery wants the picture, with the host to fill, and returns the widget
// to show.
const bool registeredTypingOne = gallery::registerState("text_message_pane", "typing-one-name",
    [](QWidget* host) { return typingRoom(host, QStringLiteral("gallery-transcript-typing-one"), QStringLiteral("Anna")); });

const bool registeredTypingSeveral = gallery::registerState("text_message_pane", "typing-several-names",
    [](QWidget* host) { return typingRoom(host, QStringLiteral("gallery-transcript-typing-several"), QStringLiteral("Anna, Lou, Kim")); });

const bool registeredUndelivered = gallery::registerState("text_message_pane", "undelivered-lines",
    [](QWidget* host) { return undeliveredRoom(host, QStringLiteral("gallery-transcript-undelivered"), QSize(620, 560)); });
const bool registeredUndeliveredNarrow = gallery::registerState("text_message_pane", "undelivered-lines-narrow",
    [](QWidget* host) { return undeliveredRoom(host, QStringLiteral("gallery-transcript-undelivered-narrow"), QSize(340, 560)); });
// selectionRoom takes just the host, so it is passed as it is; rooms with more parameters are
// wrapped in a lambda that fixes them.
const bool registeredSelection = gallery::registerState("text_message_pane", "selection-across-messages", selectionRoom);

const bool registeredMenuOverMessage = gallery::registerState(
    "text_message_pane", "menu-over-own-message", [](QWidget* host) { return menuRoom(host, "gallery-transcript-menu", 10); });

const bool registeredMenuBetween = gallery::registerState(
    "text_message_pane", "menu-between-messages", [](QWidget* host) { return menuRoom(host, "gallery-transcript-menu-between", 0); });

const bool registeredEditing = gallery::registerState("text_message_pane", "editing-own-message", editedRoom);

const bool registeredDeleteConfirmation = gallery::registerState("text_message_pane", "delete-confirmation", deleteConfirmation);

const bool registeredDemo = gallery::registerState(
    "text_message_pane", "demo-room", [](QWidget* host) { return demoRoom(host, QStringLiteral("gallery-transcript"), Options(), false); });

// The one picture that opens with an edit already set, on message 10.
const bool registeredRightAligned = gallery::registerState("text_message_pane", "right-aligned-with-edit", [](QWidget* host) {
    Options options;
    options.leftAligned = false;
    return demoRoom(host, QStringLiteral("gallery-transcript-right"), options, true);
});

const bool registeredRightToLeft = gallery::registerState("text_message_pane", "right-to-left", [](QWidget* host) {
    Options options;
    options.rightToLeft = true;
    // Too short for the conversation: the scroll bar shows, on the left.
    options.height = 560;
    return demoRoom(host, QStringLiteral("gallery-transcript-rtl"), options, false);
});

// As narrow as the chats get beside the side bar: long lines wrap.
const bool registeredNarrow = gallery::registerState("text_message_pane", "narrow", [](QWidget* host) {
    Options options;
    options.width = 400;
    return demoRoom(host, QStringLiteral("gallery-transcript-narrow"), options, false);
});

const bool registeredInjection = gallery::registerState("text_message_pane", "injection-room", injectionRoom);
const bool registeredHostileText = gallery::registerState("text_message_pane", "hostile-text-room", hostileTextRoom);

// A visitor's file line with two pictures. The gallery's network fetches
// nothing, so each keeps its placeholder until the pictures are handed over.
QWidget* fileLineRoom(QWidget* host, const QString& name, bool loaded)
{
    ViewContext* context = signedInContext(galleryProfile(name, Options()), host);
    post(context, 1, Who::Visitor, 0, QStringLiteral("Here are the photos of the parcel"));
    post(context, 2, Who::System, 1,
        QStringLiteral("Files sent: ") + QStringLiteral("<a href=\"%1\">size-chart.png</a> ").arg(ChartHref)
            + QStringLiteral("<a href=\"%1\">label.jpg</a>").arg(LabelHref),
        QString(), -1, QString(), VisitorId);
    post(context, 3, Who::Me, 3, QStringLiteral("Thank you, looking at them now."));
    TextMessagePaneImpl* pane = openPane(host, context, QSize(560, 720));
    // The two file line pictures differ in this step alone: without it the line keeps its
    // placeholders.
    if (loaded)
        showPictures(pane);
    settle(pane);
    return host;
}

const bool registeredFileLineLoading = gallery::registerState("text_message_pane", "file-line-loading",
    [](QWidget* host) { return fileLineRoom(host, QStringLiteral("gallery-transcript-loading"), false); });

const bool registeredFileLineLoaded = gallery::registerState("text_message_pane", "file-line-loaded",
    [](QWidget* host) { return fileLineRoom(host, QStringLiteral("gallery-transcript-loaded"), true); });

// A clicked picture larger than the window, shrunk to fit over the dimmed transcript.
const bool registeredImageViewer = gallery::registerState("text_message_pane", "image-viewer", [](QWidget* host) {
    // The result is not needed, as fileLineRoom returns the same host it was given.
    fileLineRoom(host, QStringLiteral("gallery-transcript-viewer"), true);
    // 640 by 320 doubled to 1280 by 640 keeps the proportions, so the chart is not distorted, and
    // it is wider than the 560 pixel pane it has to fit over.
    OverlayWidget::showNeatly(new ImageViewWidget(sizeChart().scaled(1280, 640), nullptr), host);
    return host;
});

} // namespace
