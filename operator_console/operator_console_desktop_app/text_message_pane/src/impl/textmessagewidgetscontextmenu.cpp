/*
 * Builds the transcript's right-click menu in the constructor: it finds the message under the
 * pointer, adds commands for that message's text, image and link, then adds commands for the whole
 * column. Small factory methods make the actions through newAction and connect them to lambdas.
 * The lambdas for a message's text, image or link hold copies of the values, so they no longer
 * need the message widget when they run. The chat text and the column-wide selection are instead
 * read from the column when their action is triggered.
 */
#include "text_message_pane/src/impl/textmessagewidgetscontextmenu.h"

#include "model_core/model.h"
#include "qtaux_widgets_base/glyphs.h"
#include "qtaux_widgets_base/linkopener.h"
#include "qtaux_widgets_base/maction.h"
#include "text_message_pane/src/impl/msg.h"
#include "text_message_pane/src/impl/myoperatortextmessageactions.h"
#include "text_message_pane/src/impl/saveimagedialog.h"
#include "text_message_pane/src/impl/textmessagepaneimpl.h"
#include "text_message_pane/src/impl/textmessagewidget.h"
#include "text_message_pane/src/impl/textmessagewidgetsselectionengine.h"
#include "view_context/mainwindowactions.h"
#include "view_context/viewcontext.h"

#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>
#include <QUrl>

#include <algorithm>

namespace text_message_pane_impl {

namespace {

void setClipboardText(const QString& text)
{
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
}

// A message's text as the server sent it where the bubble shows less of it or
// shows its controls as codes; otherwise what the bubble shows, its
// translation included.
QString copiedText(const TextMessageWidget* widget)
{
    // The whole text is simplified before it is compared with the content, so a difference that
    // simplify removes does not count as one.
    const QString whole = TextMessageItem::simplify(widget->item().wholeText);
    return whole.isEmpty() || whole == widget->item().content ? widget->plainText() : whole;
}

} // namespace

TextMessageWidgetsContextMenu::TextMessageWidgetsContextMenu(
    qint64 roomId, ViewContext* viewContext, TextMessageWidgets* textMessageWidgets)
    : MMenu(textMessageWidgets)
    , m_textMessageWidgets(textMessageWidgets)
    , m_roomId(roomId)
    , m_viewContext(viewContext)
{
    setObjectName(QStringLiteral("transcriptMenu"));
    // May add nothing, when the pointer is not over a message's text. The chat text command below
    // is added in any case.
    addTextMessageSpecificActions();
    beginSection();
    addAction(copyChatTextAction());
    // Null when no message has a selection; the entry is then left out rather than shown disabled.
    if (MAction* copySelection = copySelectionAction())
        addAction(copySelection);
}

void TextMessageWidgetsContextMenu::addTextMessageSpecificActions()
{
    // The pointer is read here, not passed in, so the menu has to be constructed while the pointer
    // is still at the place that was clicked.
    const QPoint p = m_textMessageWidgets->mapFromGlobal(QCursor::pos());
    const TextMessageWidget* widget = nullptr;
    QPoint inWidget;
    for (const TextMessageWidget* candidate : m_textMessageWidgets->widgets()) {
        const QRect geometry = m_textMessageWidgets->geometryOf(candidate);
        if (geometry.contains(p)) {
            widget = candidate;
            // Relative to the message, as its hit tests expect: a pointer at (35, 215) in the
            // column over a message whose top left is (10, 200) gives (25, 15).
            inWidget = p - geometry.topLeft();
            break;
        }
    }
    // Between messages, or beside a message's text, this leaves before the image and link commands
    // too, not just the text ones.
    if (widget == nullptr || !widget->hasTextAt(inWidget))
        return;
    const TextMessageItem& item = widget->item();
    addAction(copyMessageTextAction(copiedText(widget)));
    // This message's own selection. The constructor's copySelectionAction covers the whole column,
    // so both entries can stand in one menu.
    const QString selection = widget->selection();
    if (!selection.isEmpty())
        addAction(copyMessageSelectionAction(selection));
    if ((item.authorType == TextMessageItem::AuthorType::Operator || item.authorType == TextMessageItem::AuthorType::Visitor)
        && !item.hasDownloadLinks)
        addAction(messageToCannedResponseAction(item));
    // The author type is tested as well as the number, so a visitor's message gets no edit or
    // delete command even if its authorId equals this operator's number.
    if (item.authorType != TextMessageItem::AuthorType::Visitor && item.authorId == m_viewContext->model->m_myOperatorNumber) {
        addAction(new MyOperatorTextMessageEditAction(m_viewContext, m_roomId, item.textMessageId, this));
        addAction(new MyOperatorTextMessageDeleteAction(m_viewContext, m_roomId, item.textMessageId, this));
    }
    // A null image means there is none at this point. Image and link are tested independently, so
    // a point that has both gets two sections.
    const QImage image = widget->imageAt(inWidget);
    if (!image.isNull()) {
        beginSection();
        addAction(copyImageAction(image));
        addAction(saveImageAction(image));
    }
    const QString address = widget->anchorAt(inWidget);
    if (!address.isEmpty()) {
        beginSection();
        addAction(copyLinkAction(address));
        addAction(openLinkAction(address));
    }
}

MAction* TextMessageWidgetsContextMenu::newAction(const SvgIcon& icon, const QString& text, const char* objectName)
{
    // The menu is the action's parent, so the action and its captured values go away with the
    // menu.
    auto* action = new MAction(icon, text, this);
    action->setObjectName(QString::fromLatin1(objectName));
    return action;
}

MAction* TextMessageWidgetsContextMenu::copyMessageTextAction(const QString& text)
{
    MAction* action = newAction(Glyphs::copyText(), Msg::copy_message_text(), "copyMessageText");
    // The text is captured by value, and the action is the connection's context, so the lambda
    // cannot run after the action is gone.
    connect(action, &QAction::triggered, action, [text] { setClipboardText(text); });
    return action;
}

MAction* TextMessageWidgetsContextMenu::copyMessageSelectionAction(const QString& selection)
{
    MAction* action = newAction(Glyphs::copySelection(), Msg::copy_selection(), "copyMessageSelection");
    connect(action, &QAction::triggered, action, [selection] { setClipboardText(selection); });
    return action;
}

MAction* TextMessageWidgetsContextMenu::messageToCannedResponseAction(const TextMessageItem& item)
{
    MAction* action = newAction(Glyphs::saveFile(), Msg::save_this_message_as_canned_response(), "saveAsCannedResponse");
    ViewContext* viewContext = m_viewContext;
    // Taken from the item's content and not through copiedText, so it can differ from what the
    // copy command puts on the clipboard. It is copied because the item reference is not kept.
    const QString text = item.content;
    // The lambda captures the view context directly, not the menu, and has it as its context
    // object: nothing in it depends on the menu's members.
    connect(action, &QAction::triggered, viewContext, [viewContext, text] {
        // The canned responses window must exist before it is asked for the new response.
        if (viewContext->mainWindowActions() != nullptr && viewContext->mainWindowActions()->showCannedResponsesAction() != nullptr)
            viewContext->mainWindowActions()->showCannedResponsesAction()->activate(QAction::Trigger);
        // Emitted even if there are no main window actions or no canned responses action to
        // trigger.
        Q_EMIT viewContext->createCannedResponseRequested(QString(), text);
    });
    return action;
}

MAction* TextMessageWidgetsContextMenu::copyImageAction(const QImage& image)
{
    MAction* action = newAction(Glyphs::copyImage(), Msg::copy_image(), "copyImage");
    // Capturing a QImage by value is cheap: the copy shares its pixels until one side is modified.
    connect(action, &QAction::triggered, action, [image] { QGuiApplication::clipboard()->setImage(image, QClipboard::Clipboard); });
    return action;
}

MAction* TextMessageWidgetsContextMenu::saveImageAction(const QImage& image)
{
    MAction* action = newAction(Glyphs::saveFile(), Msg::save_image_as(), "saveImageAs");
    connect(action, &QAction::triggered, action, [image] { SaveImageDialog::run(image); });
    return action;
}

MAction* TextMessageWidgetsContextMenu::copyLinkAction(const QString& address)
{
    MAction* action = newAction(Glyphs::copyHyperlink(), Msg::copy_link_address(), "copyLinkAddress");
    connect(action, &QAction::triggered, action, [address] { setClipboardText(address); });
    return action;
}

MAction* TextMessageWidgetsContextMenu::openLinkAction(const QString& address)
{
    MAction* action = newAction(Glyphs::openHyperlink(), Msg::open_link(), "openLink");
    // Through the console's one link opener, which opens only web and mail addresses.
    connect(action, &QAction::triggered, action, [address] { LinkOpener::open(QUrl(address, QUrl::TolerantMode)); });
    return action;
}

MAction* TextMessageWidgetsContextMenu::copyChatTextAction()
{
    MAction* action = newAction(Glyphs::copyText(), Msg::copy_chat_text(), "copyChatText");
    // Put together when chosen, not for every right click: a transcript can be long.
    TextMessageWidgets* column = m_textMessageWidgets;
    // The column is both captured and the context, so the connection ends if the column is
    // destroyed. Messages added or removed while the menu is open are taken into account.
    connect(action, &QAction::triggered, column, [column] {
        QString text;
        for (const TextMessageWidget* widget : column->widgets()) {
            // The blank line goes between messages, not before the first: two messages give
            // caption, text, an empty line, caption, text.
            if (!text.isEmpty())
                text += QStringLiteral("\r\n\r\n");
            text += widget->item().caption() + QStringLiteral("\r\n") + copiedText(widget);
        }
        setClipboardText(text);
    });
    return action;
}

MAction* TextMessageWidgetsContextMenu::copySelectionAction()
{
    const QList<TextMessageWidget*>& widgets = m_textMessageWidgets->widgets();
    // Checked when the menu is built, so the entry reflects the selections at that moment.
    if (std::none_of(widgets.cbegin(), widgets.cend(), [](const TextMessageWidget* widget) { return widget->hasSelection(); }))
        return nullptr;
    MAction* action = newAction(Glyphs::copySelection(), Msg::copy_selection(), "copySelection");
    // The engine collects the selected text when the action is triggered, in contrast to
    // copyMessageSelectionAction, which captures its string beforehand.
    TextMessageWidgetsSelectionEngine* engine = m_textMessageWidgets->selectionEngine();
    connect(action, &QAction::triggered, engine, [engine] { engine->copySelection(); });
    return action;
}

} // namespace text_message_pane_impl
