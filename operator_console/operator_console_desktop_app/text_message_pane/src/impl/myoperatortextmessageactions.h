#pragma once

#include "qtaux_widgets_base/maction.h"
#include "qtaux_widgets_base/mmessagebox.h"

class ToolWidgetKey;
class ViewContext;

namespace text_message_pane_impl {

/// "Edit message": names one of the operator's own messages as the message
/// edited in place; the room's input pane then loads it. Enabled while the
/// operator may edit it now, with the reason as tool tip when not.
class MyOperatorTextMessageEditAction : public MAction
{
    Q_OBJECT

public:
    MyOperatorTextMessageEditAction(ViewContext* viewContext, qint64 roomId, qint64 textMessageId, QObject* parent);

    void updateFromModel();

private Q_SLOTS:
    void onTriggered();

private:
    ViewContext* m_viewContext; // Not owned.
    qint64 m_roomId;
    qint64 m_textMessageId;
};

/// "Delete this message": asks in a confirmation panel over the main window
/// and deletes the message for everybody once confirmed. Enabled while the
/// account grants deleting own messages.
class MyOperatorTextMessageDeleteAction : public MAction
{
    Q_OBJECT

public:
    MyOperatorTextMessageDeleteAction(ViewContext* viewContext, qint64 roomId, qint64 textMessageId, QObject* parent);

    void updateFromModel();

    /// The confirmation panel of one message of one profile: asking again for
    /// the same message raises it, another message or profile gets its own, so
    /// that "Yes" always deletes the message the panel was opened for.
    static ToolWidgetKey confirmationKey(const QString& profileName, qint64 textMessageId);

private Q_SLOTS:
    void onTriggered();

private:
    ViewContext* m_viewContext; // Not owned.
    qint64 m_roomId;
    qint64 m_textMessageId;
};

/// "The message will be permanently deleted for all chat participants.
/// Proceed?" with "Yes" and "No"; "Yes" sends the delete command. Disabled
/// while the permission to delete own messages is withdrawn.
class TextMessageDeleteConfirmDialog : public MMessageBox
{
    Q_OBJECT

public:
    static constexpr int WidthInDip = 375;

    TextMessageDeleteConfirmDialog(ViewContext* viewContext, qint64 roomId, qint64 textMessageId, QWidget* parent);

    qint64 textMessageId() const { return m_textMessageId; }
    QSize sizeHint() const override;

private Q_SLOTS:
    void onYesButtonClicked();

private:
    void updateFromModel();

    ViewContext* m_viewContext; // Not owned.
    qint64 m_roomId;
    qint64 m_textMessageId;
};

} // namespace text_message_pane_impl
