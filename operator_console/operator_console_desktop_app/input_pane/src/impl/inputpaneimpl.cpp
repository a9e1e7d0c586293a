/*
 * Turns what the operator does in one room's message editor into controller commands, and uses the
 * same editor for new messages and for edits of sent ones. The editor's send signal and the send
 * button meet in sendTextMessage(), which picks the command by mode. The mode follows the view
 * context's current edit: code that ends an edit only resets that value, and its change signal
 * leads to setMode(), which saves or restores the draft. The buttons work out their own enabled
 * state from the room, which is looked up by id each time.
 */
#include "input_pane/src/impl/inputpaneimpl.h"

#include "controller/controller.h"
#include "input_pane/src/impl/msg.h"
#include "input_pane/src/impl/resources.h"
#include "input_pane/src/impl/roomevents.h"
#include "input_pane/src/impl/textmessageeditorspellcheckerimpl.h"
#include "input_pane/src/impl/textmessageeditorstatewatcher.h"
#include "input_pane/src/impl/textmessageeditorviewconfigimpl.h"
#include "input_pane/src/impl/toolbar.h"
#include "model_core/model.h"
#include "model_core/modelerror.h"
#include "model_core/modeleventdispatcher.h"
#include "model_core/room.h"
#include "model_core/roompool.h"
#include "model_core/textmessagepool.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_gui/painterutil.h"
#include "qtaux_widgets_base/glyphs.h"
#include "view_context/viewcontext.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QShortcut>
#include <QVBoxLayout>

namespace input_pane_impl {

namespace {

// Around the editor and the column of buttons.
constexpr int EditorSpacingDip = 6;

} // namespace

// Built on the first call and kept until the program ends, so buttons can share it and none of
// them owns it.
SendButtonStyle* SendButtonStyle::global()
{
    static SendButtonStyle style;
    return &style;
}

QSize SendButtonStyle::iconSizeInDip() const
{
    return QSize(24, 24);
}

// With the icon's 24 this adds up to 4 + 24 + 4 = 32 DIP each way.
QMargins SendButtonStyle::paddingInDip() const
{
    return QMargins(4, 4, 4, 4);
}

EditButtonStyle* EditButtonStyle::global()
{
    static EditButtonStyle style;
    return &style;
}

QSize EditButtonStyle::iconSizeInDip() const
{
    return QSize(24, 24);
}

QMargins EditButtonStyle::paddingInDip() const
{
    return QMargins(4, 4, 4, 4);
}

InputPaneImpl::InputPaneImpl(qint64 roomId, ViewContext* viewContext, QWidget* parent)
    : InputPane(parent)
    , m_roomId(roomId)
    , m_viewContext(viewContext)
{
    setObjectName(QStringLiteral("inputPane"));
    Profile* profile = viewContext->profile;
    auto* viewConfig = new TextMessageEditorViewConfigImpl(profile, this);
    // The editor has to exist before the buttons: the send button's constructor connects to it and
    // reads its text. They also call findRoom(), which needs the room id and view context set in
    // the initialiser list.
    m_editor = TextMessageEditor::createInstance(viewConfig, this);
    m_editor->setObjectName(QStringLiteral("editor"));
    m_editor->setSpellChecker(new TextMessageEditorSpellCheckerImpl(profile, this));
    new TextMessageEditorStateWatcher(this, this);

    m_toolBar = new ToolBar(this, this);
    m_sendButton = new SendTextMessageButton(this, this);
    m_exitEditButton = new ExitEditModeButton(this, this);
    // Hidden explicitly, because Qt would otherwise show this child together with the pane.
    // setMode() shows it for an edit.
    m_exitEditButton->hide();

    // Calls of setFocus() on the pane, as after sending or on showing, therefore land in the
    // editor.
    setFocusProxy(m_editor);
    setAutoFillBackground(false);

    connect(m_editor, &TextMessageEditor::textChanged, this, &InputPaneImpl::onTextMessageEditorTextChanged);
    connect(m_editor, &TextMessageEditor::sendOrUpdateMessage, this, &InputPaneImpl::sendTextMessage);
    connect(m_sendButton, &MButton::clicked, this, &InputPaneImpl::onTextMessageSendButtonClicked);
    connect(m_exitEditButton, &MButton::clicked, this, &InputPaneImpl::onExitEditButtonClicked);
    connect(m_editor, &TextMessageEditor::sendFiles, this, &InputPaneImpl::sendFiles);
    connect(m_editor, &TextMessageEditor::sendImage, this, &InputPaneImpl::sendImage);
    viewContext->model->modelEventDispatcher->subscribe(this, { ModelEventType::AcceptVisitorCallCommandSentModelEvent },
        ModelEventKey::room(m_roomId), &InputPaneImpl::onAcceptVisitorCallCommandSent);
    // This signal covers the whole view context, not one room, so the slot filters by room id
    // itself.
    connect(viewContext, &ViewContext::currentTextMessageEditChanged, this, &InputPaneImpl::onCurrentTextMessageEditChanged);

    const DpiInfo dpi(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_toolBar);
    auto* row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addSpacing(dpi.dipToLogicalX(EditorSpacingDip));
    m_editor->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    row->addWidget(m_editor);
    row->addSpacing(dpi.dipToLogicalX(EditorSpacingDip));
    auto* buttons = new QVBoxLayout();
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addWidget(m_exitEditButton, 0, Qt::AlignHCenter);
    buttons->addWidget(m_sendButton, 0, Qt::AlignHCenter);
    buttons->addStretch();
    row->addLayout(buttons);
    row->addSpacing(dpi.dipToLogicalX(EditorSpacingDip));
    // The editor takes the height the tool bar's rows leave.
    layout->addLayout(row, 1);

    auto* cancelEdit = new QShortcut(QKeySequence::Cancel, this);
    // The shortcut fires wherever the focus is in the window; the slot then checks that it is in
    // this editor.
    cancelEdit->setContext(Qt::WindowShortcut);
    connect(cancelEdit, &QShortcut::activated, this, &InputPaneImpl::onCancelEditShortcutActivated);
}

// Returns null, after logging, when the pool has no such room, so callers have to check. The pane
// keeps the id and not the pointer.
Room* InputPaneImpl::findRoom() const
{
    Room* room = m_viewContext->model->roomPool->findRoomByRoomId(m_roomId);
    if (room == nullptr)
        qCritical().noquote() << ModelError::msgRoomNotFoundByRoomId(m_roomId);
    return room;
}

void InputPaneImpl::insertPlainText(const QString& text)
{
    m_editor->insertText(text);
}

// Text that is empty after trimming, such as two spaces and a line break, is dropped and the
// editor keeps it. Otherwise the trimmed text goes out as a new message or, in Edit mode, as the
// new text of the message being edited.
void InputPaneImpl::sendTextMessage(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return;
    const Room* room = findRoom();
    if (room == nullptr)
        return;
    Controller* controller = m_viewContext->controller;
    if (m_mode == Normal) {
        // A room that is not yet Regular is accepted first, so the accept command is issued before
        // the message.
        if (room->roomStatus != RoomStatus::Regular)
            controller->acceptVisitorCall(m_roomId);
        m_editor->clear();
        controller->sendTextMessageToChatServer(trimmed, m_roomId);
        setFocus(Qt::OtherFocusReason);
        return;
    }
    const CurrentTextMessageEdit edit = m_viewContext->currentTextMessageEdit;
    if (edit.isNull)
        return;
    // Has to come before the edit ends: ending it puts the saved draft back, and a later clear()
    // would wipe that draft.
    m_editor->clear();
    controller->sendEditTextMessageCommandToChatServer(trimmed, edit.roomId, edit.textMessageId);
    // Back to the unsent text through the change of the current edit.
    m_viewContext->setCurrentTextMessageEdit(CurrentTextMessageEdit());
    setFocus(Qt::OtherFocusReason);
}

void InputPaneImpl::onTextMessageSendButtonClicked()
{
    sendTextMessage(m_editor->text());
}

// Resets only the shared value; the pane itself changes back in onCurrentTextMessageEditChanged().
void InputPaneImpl::onExitEditButtonClicked()
{
    m_viewContext->setCurrentTextMessageEdit(CurrentTextMessageEdit());
}

void InputPaneImpl::onCancelEditShortcutActivated()
{
    const QWidget* focused = QApplication::focusWidget();
    // With no focus widget both tests are false and the edit stays open.
    if (focused == m_editor || m_editor->isAncestorOf(focused))
        m_viewContext->setCurrentTextMessageEdit(CurrentTextMessageEdit());
}

// Reports typing in both modes, for a new message and for an edit alike.
void InputPaneImpl::onTextMessageEditorTextChanged()
{
    m_viewContext->controller->onTextEditedInMessageInputArea(m_roomId);
}

// The pane does not send files itself; it adds its room id and passes the request on through the
// view context.
void InputPaneImpl::sendFiles(const QList<QString>& paths)
{
    Q_EMIT m_viewContext->sendFilesToRoomRequested(m_roomId, paths);
}

void InputPaneImpl::sendImage(const QImage& image)
{
    Q_EMIT m_viewContext->sendImageToRoomRequested(m_roomId, image);
}

// Takes the focus only for the current room, so a call accepted in another room does not pull the
// operator's typing away.
void InputPaneImpl::onAcceptVisitorCallCommandSent()
{
    if (m_viewContext->currentRoomId() == m_roomId && !isHidden())
        setFocus(Qt::OtherFocusReason);
}

// Leaves at once if neither the new nor the previous edit is in this room. For room 5, a change
// from no edit to one in room 8 is ignored, while a change from an edit in room 5 to none returns
// to the draft.
void InputPaneImpl::onCurrentTextMessageEditChanged(const CurrentTextMessageEdit& current, const CurrentTextMessageEdit& previous)
{
    const bool namesThisRoom = !current.isNull && current.roomId == m_roomId;
    if (!namesThisRoom && (previous.isNull || previous.roomId != m_roomId))
        return;
    // Goes through Normal even when one edit follows another in the same room. Moving from message
    // 3 to 4 first restores the draft, so the next snapshot holds the draft and not the text of
    // message 3; without this step setMode(Edit) would see no change and return.
    setMode(Normal);
    if (namesThisRoom)
        setMode(Edit);
}

// Entering an edit saves the editor's state and loads the message's text; leaving it brings that
// state back. The message comes from the view context's current edit, so that value must be set
// before this is called with Edit.
void InputPaneImpl::setMode(Mode mode)
{
    if (mode == m_mode)
        return;
    m_mode = mode;
    if (mode == Edit) {
        const CurrentTextMessageEdit edit = m_viewContext->currentTextMessageEdit;
        if (edit.isNull) {
            setMode(Normal);
            return;
        }
        const Room* room = findRoom();
        if (room == nullptr)
            return;
        const TextMessage message = room->textMessagePool->findTextMessageByTextMessageId(edit.textMessageId);
        if (message.m_isNull)
            return;
        // Taken before setText(), which replaces the draft.
        m_savedEditorState = m_editor->makeSnapshot();
        m_editor->setText(message.m_text);
        m_sendButton->setIcon(Glyphs::circleCheckMark());
        m_exitEditButton->show();
        m_editor->setFocus(Qt::OtherFocusReason);
        return;
    }
    // An empty snapshot means there is no draft to bring back, so the message's text is cleared
    // instead.
    if (!m_savedEditorState.isEmpty())
        m_editor->restoreFromSnapshot(m_savedEditorState);
    else
        m_editor->clear();
    // Dropped once used, so that a later edit cannot bring back an old draft.
    m_savedEditorState = TextMessageEditorSnapshot();
    m_sendButton->setIcon(Resources::global().sendIcon);
    m_exitEditButton->hide();
}

void InputPaneImpl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const MPalette* palette = MPalette::instance(this);
    // Fills the whole pane, since automatic background filling is off. The hairline is drawn
    // afterwards, or the fill would cover it.
    painter.fillRect(rect(), palette->isDark() ? palette->bg(1) : palette->bg(0));
    PainterUtil::drawOnePhysicalPixelEdges(palette->hairline, Qt::TopEdge, &painter);
}

// Each time the pane is shown the editor gets the focus, so the operator can type at once.
void InputPaneImpl::showEvent(QShowEvent* event)
{
    setFocus(Qt::OtherFocusReason);
    InputPane::showEvent(event);
}

SendTextMessageButton::SendTextMessageButton(InputPaneImpl* pane, QWidget* parent)
    : MButton(parent)
    , m_pane(pane)
{
    setObjectName(QStringLiteral("sendButton"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setToolTip(Msg::send());
    setIcon(Resources::global().sendIcon);
    setStyle(SendButtonStyle::global());
    connect(pane->editor(), &TextMessageEditor::textChanged, this, &SendTextMessageButton::adjust);
    pane->viewContext()->model->modelEventDispatcher->subscribe(
        this, WritabilityKinds, ModelEventKey::room(pane->roomId()), &SendTextMessageButton::adjust);
    adjust();
}

// Runs on each change of the text and on the room's WritabilityKinds events. The room's state
// decides first: without a room, or with a relation other than Talker, the text does not matter,
// and a pending proactive room waits for the server.
void SendTextMessageButton::adjust()
{
    const Room* room = m_pane->findRoom();
    if (room == nullptr || room->roomRelationType != RoomRelationType::Talker) {
        setEnabled(false);
        setToolTip(Msg::send());
        return;
    }
    if (room->isProactive() && room->isProactivePending()) {
        setEnabled(false);
        setToolTip(Msg::waiting_for_server());
        return;
    }
    // The same trimming as in sendTextMessage(), so the button is off for text that would be
    // dropped there.
    setEnabled(!m_pane->editor()->text().trimmed().isEmpty());
    setToolTip(room->isProactive() ? Msg::invite() : Msg::send_the_message());
}

ExitEditModeButton::ExitEditModeButton(InputPaneImpl* pane, QWidget* parent)
    : MButton(parent)
    , m_pane(pane)
{
    setObjectName(QStringLiteral("exitEditButton"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setToolTip(Msg::cancel_edit());
    setIcon(Glyphs::windowClose());
    setStyle(EditButtonStyle::global());
    pane->viewContext()->model->modelEventDispatcher->subscribe(
        this, { ModelEventType::RoomRelationTypeChangedModelEvent }, ModelEventKey::room(pane->roomId()), &ExitEditModeButton::adjust);
    adjust();
}

// Decides only whether the button can be pressed; whether it shows is up to the pane's setMode().
void ExitEditModeButton::adjust()
{
    const Room* room = m_pane->findRoom();
    setEnabled(room != nullptr && room->roomRelationType == RoomRelationType::Talker);
}

} // namespace input_pane_impl
