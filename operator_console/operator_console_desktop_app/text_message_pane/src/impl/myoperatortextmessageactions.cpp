/*
 * Provides the edit and delete actions for one message and the box that confirms a deletion. All
 * three follow the operator's permissions in the same way: they subscribe to the permission event
 * and call updateFromModel() once during construction. Editing passes the ids to the view context,
 * while deleting opens the box, whose Yes button sends the command. They hold the ids and the view
 * context, not the message itself.
 */
#include "text_message_pane/src/impl/myoperatortextmessageactions.h"

#include "application_config_core/profile.h"
#include "controller/controller.h"
#include "model_core/model.h"
#include "model_core/modeleventdispatcher.h"
#include "model_core/myoperatorpermissions.h"
#include "qtaux_core_base/stringutil.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_widgets_base/glyphs.h"
#include "qtaux_widgets_base/mbutton.h"
#include "qtaux_widgets_middle/misc/toolwidget.h"
#include "text_message_pane/src/impl/msg.h"
#include "view_context/canmyoperatoreditowntextmessagespermissionchecker.h"
#include "view_context/viewcontext.h"

#include <QMainWindow>

namespace text_message_pane_impl {

namespace {

// The one rule for deleting, asked by the action and by the box, so that the two cannot disagree.
bool mayDelete(const ViewContext* viewContext)
{
    return viewContext->model->myOperatorPermissions->m_deleteMyOperatorTextMessagesPermissionGranted;
}

} // namespace

MyOperatorTextMessageEditAction::MyOperatorTextMessageEditAction(
    ViewContext* viewContext, qint64 roomId, qint64 textMessageId, QObject* parent)
    : MAction(Glyphs::editText(), Msg::edit_message(), parent)
    , m_viewContext(viewContext)
    , m_roomId(roomId)
    , m_textMessageId(textMessageId)
{
    setObjectName(QStringLiteral("editMessage"));
    connect(this, &QAction::triggered, this, &MyOperatorTextMessageEditAction::onTriggered);
    viewContext->model->modelEventDispatcher->subscribe(
        this, { ModelEventType::MyOperatorPermissionsChangedModelEvent }, &MyOperatorTextMessageEditAction::updateFromModel);
    // Sets the starting state; without it the action would stay enabled and unexplained until
    // permissions change.
    updateFromModel();
}

// Takes the verdict and its explanation from the same check, so the tooltip always belongs to the
// current state.
void MyOperatorTextMessageEditAction::updateFromModel()
{
    const auto checker = CanMyOperatorEditOwnTextMessagesPermissionChecker::createFrom(m_viewContext, m_roomId, m_textMessageId);
    setEnabled(checker.isAllowed);
    setToolTip(checker.reason);
}

void MyOperatorTextMessageEditAction::onTriggered()
{
    // The view context asks the checker again and ignores what is no longer allowed.
    m_viewContext->setCurrentTextMessageEdit(CurrentTextMessageEdit(m_roomId, m_textMessageId));
}

MyOperatorTextMessageDeleteAction::MyOperatorTextMessageDeleteAction(
    ViewContext* viewContext, qint64 roomId, qint64 textMessageId, QObject* parent)
    : MAction(Glyphs::trashCan(), Msg::delete_this_message(), parent)
    , m_viewContext(viewContext)
    , m_roomId(roomId)
    , m_textMessageId(textMessageId)
{
    setObjectName(QStringLiteral("deleteMessage"));
    connect(this, &QAction::triggered, this, &MyOperatorTextMessageDeleteAction::onTriggered);
    viewContext->model->modelEventDispatcher->subscribe(
        this, { ModelEventType::MyOperatorPermissionsChangedModelEvent }, &MyOperatorTextMessageDeleteAction::updateFromModel);
    updateFromModel();
}

void MyOperatorTextMessageDeleteAction::updateFromModel()
{
    const bool allowed = mayDelete(m_viewContext);
    setEnabled(allowed);
    // The tip is cleared when the permission returns, or the old explanation would stay on a
    // usable action.
    setToolTip(allowed ? QString() : Msg::this_option_is_currently_disabled_for_you());
}

// Message 7 under two profiles gives two keys, and so do messages 7 and 8 under one profile. The
// room is not part of the key.
ToolWidgetKey MyOperatorTextMessageDeleteAction::confirmationKey(const QString& profileName, qint64 textMessageId)
{
    // The class name is taken from text written by hand, so a renamed class or namespace has to be
    // changed here too.
    static const QString name = StringUtil::fullClassNameFromFullMethodName(
        QStringLiteral("void text_message_pane_impl::MyOperatorTextMessageDeleteAction::onTriggered()"));
    return ToolWidgetKey(name, profileName, textMessageId);
}

void MyOperatorTextMessageDeleteAction::onTriggered()
{
    // Copied to locals so that the function given to popup() does not capture this and does not
    // depend on the action being alive when it is called.
    ViewContext* viewContext = m_viewContext;
    const qint64 roomId = m_roomId;
    const qint64 textMessageId = m_textMessageId;
    ToolWidget::popup(
        [viewContext, roomId, textMessageId] {
            return new TextMessageDeleteConfirmDialog(viewContext, roomId, textMessageId, viewContext->mainWindow());
        },
        viewContext->mainWindow(), confirmationKey(viewContext->profile->profileName(), textMessageId));
}

TextMessageDeleteConfirmDialog::TextMessageDeleteConfirmDialog(
    ViewContext* viewContext, qint64 roomId, qint64 textMessageId, QWidget* parent)
    : MMessageBox(parent)
    , m_viewContext(viewContext)
    , m_roomId(roomId)
    , m_textMessageId(textMessageId)
{
    setObjectName(QStringLiteral("textMessageDeleteConfirmDialog"));
    setWindowTitle(Msg::message_deletion_confirmation());
    // The texts are inserted as markup, without escaping.
    setHtml(QStringLiteral("<div>") + Msg::message_will_be_permanently_deleted() + QStringLiteral("</div><div>") + Msg::proceed()
        + QStringLiteral("</div>"));
    auto* yes = new MButton(Msg::yes(), this);
    yes->setObjectName(QStringLiteral("yesButton"));
    // The message goes for every participant and cannot come back.
    yes->setDestructive(true);
    auto* no = new MButton(Msg::no(), this);
    no->setObjectName(QStringLiteral("noButton"));
    setButtons({ yes, no });
    connect(yes, &MButton::clicked, this, &TextMessageDeleteConfirmDialog::onYesButtonClicked);
    connect(no, &MButton::clicked, this, &QObject::deleteLater);
    viewContext->model->modelEventDispatcher->subscribe(
        this, { ModelEventType::MyOperatorPermissionsChangedModelEvent }, &TextMessageDeleteConfirmDialog::updateFromModel);
    updateFromModel();
}

// Also runs while the box is open, so a permission withdrawn in the meantime disables it before
// Yes can be clicked.
void TextMessageDeleteConfirmDialog::updateFromModel()
{
    setEnabled(mayDelete(m_viewContext));
}

// The width is fixed in device-independent units and converted for this widget; only the height
// comes from the base class.
QSize TextMessageDeleteConfirmDialog::sizeHint() const
{
    return QSize(DpiInfo(this).dipToLogicalX(WidthInDip), MMessageBox::sizeHint().height());
}

void TextMessageDeleteConfirmDialog::onYesButtonClicked()
{
    // The controller checks that the room and the message are still there.
    m_viewContext->controller->sendDeleteTextMessageCommandToChatServer(m_roomId, m_textMessageId);
    // Deferred, because this runs inside the click signal of a button the box owns; deleting at
    // once would destroy the sender in the middle of its signal.
    deleteLater();
}

} // namespace text_message_pane_impl
