/*
 * Shows the current room's details in a text browser and offers to copy or save them. A change of
 * room, palette or model data, and showing the page, all lead to updateHtmlView(), which generates
 * the document and replaces the shown one only if it differs. The buttons trigger the same action
 * objects that the context menu lists, so both reach carryOut(). Copying and saving read the text
 * back from the browser, so they give what is on screen, not fresh model data.
 */
#include "room_details_view/src/impl/roomdetailsdialogimpl.h"

#include "qtaux_widgets_base/outsiderichtext.h"
#include "room_details_view/src/impl/msg.h"
#include "room_details_view/src/impl/roomdetailshtmlgenerator.h"

#include "model_core/model.h"
#include "model_core/modeleventdispatcher.h"
#include "model_core/operatorpool.h"
#include "model_core/room.h"
#include "model_core/visitorpool.h"
#include "model_core/visitortoroomrelations.h"
#include "model_entities/operator.h"
#include "model_entities/visitor.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_widgets_base/linkopener.h"
#include "qtaux_widgets_base/mbutton.h"
#include "qtaux_widgets_base/mscrollbar.h"
#include "view_context/viewcontext.h"

#include <QAction>
#include <QClipboard>
#include <QDate>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace room_details_dialog {

namespace {

// One chooser shared by every Actions object. It is returned by reference so that
// setSaveFileNameChooser() can assign to it, and being local it is built on first use, whatever
// the order of static initialisation.
Actions::SaveFileNameChooser& saveFileNameChooser()
{
    static Actions::SaveFileNameChooser chooser;
    return chooser;
}

QString chooseSaveFileName(QWidget* parent, const QString& caption, const QString& path, const QString& filter)
{
    // An empty std::function tests false, which selects the real file dialog. Both routes signal a
    // cancel with an empty string.
    if (saveFileNameChooser())
        return saveFileNameChooser()(parent, caption, path, filter);
    return QFileDialog::getSaveFileName(parent, caption, path, filter);
}

// Server names may hold anything; a file name must stay one name in the chosen folder.
QString safeFileName(const QString& name)
{
    QString result = name;
    for (QChar& c : result) {
        // "Sales/EU" becomes "Sales_EU". Left in, the slash would make "Sales" a folder in the
        // suggested path.
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            c = QLatin1Char('_');
    }
    return result;
}

} // namespace

// The browser becomes the QObject parent, so this object and its actions are destroyed with it and
// m_browser cannot outlive its use here.
Actions::Actions(ViewContext* viewContext, QTextBrowser* browser)
    : QObject(browser)
    , m_viewContext(viewContext)
    , m_browser(browser)
{
    // Must run first: connectActions() reads the four pointers that this call sets.
    createActions();
    connectActions();
}

void Actions::setSaveFileNameChooser(const SaveFileNameChooser& chooser)
{
    saveFileNameChooser() = chooser;
}

void Actions::createActions()
{
    // Parented to this object, which owns the actions; the menus and buttons only refer to them.
    auto make = [this](const QString& text, const char* name) {
        auto* action = new QAction(text, this);
        action->setObjectName(QLatin1String(name));
        return action;
    };
    copyRoomDetailsAction = make(Msg::copy_room_details_to_clipboard(), "copyRoomDetailsAction");
    saveAsAction = make(Msg::save_room_details_as_ellipsis(), "saveAsAction");
    selectAllAction = make(Msg::select_all(), "selectAllAction");
    copySelectedTextAction = make(Msg::copy_selected_text_to_clipboard(), "copySelectedTextAction");
}

void Actions::connectActions()
{
    // The lambda captures the pointer by value, because the loop variable is gone by the time an
    // action is triggered.
    for (QAction* action : { copyRoomDetailsAction, saveAsAction, selectAllAction, copySelectedTextAction })
        connect(action, &QAction::triggered, this, [this, action] { carryOut(action); });
}

void Actions::carryOut(QAction* action)
{
    if (action == copyRoomDetailsAction) {
        QGuiApplication::clipboard()->setText(m_browser->toPlainText(), QClipboard::Clipboard);
    } else if (action == saveAsAction) {
        saveAsClicked();
    } else if (action == selectAllAction) {
        m_browser->selectAll();
    } else if (action == copySelectedTextAction) {
        const QString selected = m_browser->textCursor().selectedText();
        // With nothing selected the clipboard keeps its content instead of being emptied.
        if (!selected.isEmpty())
            QGuiApplication::clipboard()->setText(selected, QClipboard::Clipboard);
    }
}

// With the English texts, a room "Guest 7" and one online operator give "Room details of
// 05-03-2024. Visitor - Guest 7. Operators - Full Name (nick)". Without a room only the date part
// is returned.
QString Actions::getDefaultNameForFile(Room* room) const
{
    QString name = Msg::room_details_of().arg(QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy")));
    if (!room)
        return safeFileName(name);
    // Each part is filled before it is appended, so a "%1" inside a room name is not taken for a
    // placeholder by a later arg().
    name += Msg::visitor_number().arg(room->name);
    QString operators;
    for (const RoomTalker& talker : std::as_const(room->onlineTalkers)) {
        // A session without an operator belongs to the visitor and is left out of the list.
        // Talkers who have left stay in the container marked offline, hence the second test below.
        const Operator* anOperator = m_viewContext->model->operatorPool->findOperatorByOperatorSessionId(talker.m_sessionId);
        if (!talker.m_isOnline || !anOperator)
            continue;
        // The separator is empty for the first operator and ", " from then on. Passing all three
        // strings to one arg() call replaces them in a single pass, so percent signs in a name
        // stay as they are.
        operators += QStringLiteral("%1%2 (%3)")
                         .arg(operators.isEmpty() ? QString() : QStringLiteral(", "), anOperator->m_fullName, anOperator->m_nickName);
    }
    if (!operators.isEmpty())
        name += Msg::operator_number().arg(operators);
    return safeFileName(name);
}

void Actions::saveAsClicked()
{
    // Only the name part went through safeFileName(); the slash added here must remain a real
    // separator after the home folder.
    const QString suggested = QStringLiteral("%1/%2").arg(
        QStandardPaths::writableLocation(QStandardPaths::HomeLocation), getDefaultNameForFile(m_viewContext->currentRoom()));
    const QString path = chooseSaveFileName(m_browser, Msg::save_file(), suggested, Msg::text_files_extensions());
    if (path.isEmpty())
        return;
    QFile file(path);
    // Truncate drops the old content of an existing file, so a shorter page leaves no remains of a
    // longer one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qWarning().noquote() << "Room details not saved to" << path << "; error:" << file.errorString();
        // show() does not block, so the function returns while the box is still open. The box has
        // no parent and frees itself on closing through WA_DeleteOnClose.
        auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Talvora"), Msg::file_cannot_be_saved(), QMessageBox::Ok);
        box->setObjectName(QStringLiteral("roomDetailsNotSavedBox"));
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->show();
        return;
    }
    // The file is opened without the Text flag, so line ends are written exactly as given here:
    // "a\nb" is stored as "a\r\nb" on every platform.
    file.write(m_browser->toPlainText().toUtf8().replace("\n", "\r\n"));
    file.close();
}

RoomDetailsDialogContextMenu::RoomDetailsDialogContextMenu(Actions* actions, QTextBrowser* browser)
    : ContextMenuBase(browser)
{
    addAction(actions->selectAllAction);
    // Checked once, while the menu is built; onShowContextMenu() makes a new menu for each
    // request, so the entry follows the current selection.
    if (browser->textCursor().hasSelection())
        addAction(actions->copySelectedTextAction);
    addSeparator();
    addAction(actions->copyRoomDetailsAction);
    addAction(actions->saveAsAction);
}

// The page is not filled here. The first document comes from showEvent() or from one of the
// signals connected at the end.
RoomDetailsDialogImpl::RoomDetailsDialogImpl(ViewContext* viewContext, VisibleArea visibleArea, QWidget* parent)
    : RoomDetailsView(parent)
    , m_viewContext(viewContext)
    , m_visibleArea(visibleArea)
    , m_browser(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("roomDetailsView"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_browser->setObjectName(QStringLiteral("roomDetailsBrowser"));
    m_browser->setFrameShape(QFrame::NoFrame);
    // Clicked links go to onUrlClicked; the browser never follows them itself.
    m_browser->setOpenLinks(false);
    OutsideRichText::refuseResources(m_browser);
    m_browser->setOpenExternalLinks(false);
    // With this policy Qt emits customContextMenuRequested instead of opening the browser's
    // standard menu.
    m_browser->setContextMenuPolicy(Qt::CustomContextMenu);
    m_browser->setVerticalScrollBar(new MScrollBar(Qt::Vertical, m_browser));
    m_browser->setHorizontalScrollBar(new MScrollBar(Qt::Horizontal, m_browser));
    connect(m_browser, &QWidget::customContextMenuRequested, this, &RoomDetailsDialogImpl::onShowContextMenu);
    connect(m_browser, &QTextBrowser::anchorClicked, this, &RoomDetailsDialogImpl::onUrlClicked);
    layout->addWidget(m_browser);

    // Needs the browser as its parent and must exist before the buttons below are connected to its
    // actions.
    m_actions = new Actions(viewContext, m_browser);

    const DpiInfo dpi(this);
    auto* buttons = new QHBoxLayout();
    buttons->setSpacing(dpi.dipToLogicalX(4));
    buttons->setContentsMargins(dpi.dipToLogicalX(4), dpi.dipToLogicalY(4), dpi.dipToLogicalX(4), dpi.dipToLogicalY(4));
    m_saveAsButton = new MButton(Msg::save_as_ellipsis(), this);
    m_saveAsButton->setObjectName(QStringLiteral("saveAsButton"));
    m_copyButton = new MButton(Msg::copy_to_clipboard(), this);
    m_copyButton->setObjectName(QStringLiteral("copyButton"));
    buttons->addWidget(m_saveAsButton);
    buttons->addWidget(m_copyButton);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    connect(m_saveAsButton, &QPushButton::clicked, m_actions->saveAsAction, &QAction::trigger);
    connect(m_copyButton, &QPushButton::clicked, m_actions->copyRoomDetailsAction, &QAction::trigger);

    connect(viewContext, &ViewContext::currentRoomChanged, this, &RoomDetailsDialogImpl::updateHtmlView);
    // These events cover what generateHtml() reads from the model: operators, visitors, the
    // talkers in rooms and the link from room to visitor. A page that starts to use other data
    // needs its event added here.
    viewContext->model->modelEventDispatcher->subscribe(this,
        { ModelEventType::OperatorPoolUpdatedModelEvent, ModelEventType::VisitorPoolUpdatedModelEvent,
            ModelEventType::TalkersUpdatedModelEvent, ModelEventType::VisitorToRoomRelationUpdatedModelEvent },
        &RoomDetailsDialogImpl::updateHtmlView);
    // Colours are written into the HTML as values, so a new palette takes effect only when the
    // document is generated again.
    connect(MPalette::instance(this), &MPalette::changed, this, &RoomDetailsDialogImpl::updateHtmlView);
}

void RoomDetailsDialogImpl::showEvent(QShowEvent* event)
{
    RoomDetailsView::showEvent(event);
    updateHtmlView();
}

void RoomDetailsDialogImpl::onShowContextMenu(const QPoint&)
{
    (new RoomDetailsDialogContextMenu(m_actions, m_browser))->popup();
}

void RoomDetailsDialogImpl::onUrlClicked(const QUrl& url)
{
    LinkOpener::open(url);
}

void RoomDetailsDialogImpl::updateHtmlView()
{
    const QString html = generateHtml();
    // Events often leave the page as it was. Skipping setHtml() then keeps the user's selection,
    // which a new document would drop.
    if (html == m_html)
        return;
    m_html = html;
    // setHtml() starts the new document at the top, so the position is read before and put back
    // after. If the new page is shorter, the scroll bar limits the value to its range.
    QScrollBar* scrollBar = m_browser->verticalScrollBar();
    const int position = scrollBar->value();
    m_browser->setHtml(m_html);
    scrollBar->setValue(position);
}

// Besides building the page, this updates the remembered room, location and presence of the
// visitor, so the order of the steps matters.
QString RoomDetailsDialogImpl::generateHtml()
{
    QString html = RoomDetailsHtmlGenerator::DocumentStart;
    Room* room = m_viewContext->currentRoom();
    if (!room)
        return html + RoomDetailsHtmlGenerator::DocumentEnd;
    Model* model = m_viewContext->model;
    // 0 stands for no known visitor, and is set again if the lookup fails, whatever the lookup
    // left in the variable.
    qint64 visitorId = 0;
    if (!model->visitorToRoomRelations->visitorIdByRoomId(room->roomId, &visitorId))
        visitorId = 0;
    const Visitor* visitor = model->visitorPool->findVisitorByVisitorId(visitorId);
    // The remembered state belongs to one room. It must be reset before the test below: otherwise,
    // moving from a room with a visitor to one without would return the previous room's page.
    if (m_lastRoomId == -1 || m_lastRoomId != room->roomId) {
        m_lastRoomId = room->roomId;
        m_location = GeoLocationInfo();
        m_wasVisitorInTalkers = false;
    }
    RoomDetailsHtmlGenerator generator(model, MPalette::instance(this));
    const bool isVisitorInTalkers = generator.isVisitorInTalkers(room);
    // The visitor has left: the page keeps what it showed of the room.
    if (m_wasVisitorInTalkers && !isVisitorInTalkers)
        return m_html;
    // Reached only if the page is not being kept. While it is kept the flag stays true, so later
    // updates also return the old page until a visitor is back or the room changes.
    m_wasVisitorInTalkers = isVisitorInTalkers;
    // Without a record the last location seen in this room stays, and the generator can still show
    // it next to the address from the talker's details.
    if (visitor)
        m_location = visitor->m_geoLocationInfo;
    generator.location = m_location;
    // Two passes put the visitor's block above the operators, whatever the order of the talkers.
    html += generator.generateRoomDetailsHtmlInfo(room, false);
    html += generator.generateRoomDetailsHtmlInfo(room, true);
    return html + RoomDetailsHtmlGenerator::DocumentEnd;
}

} // namespace room_details_dialog
