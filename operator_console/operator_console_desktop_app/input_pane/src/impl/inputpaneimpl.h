#pragma once

#include "input_pane/inputpane.h"
#include "qtaux_widgets_base/mbutton.h"
#include "qtaux_widgets_base/mbuttonstyle.h"
#include "text_message_editor_gui/src/textmessageeditor.h"

#include <QImage>
#include <QList>
#include <QString>

class CurrentTextMessageEdit;
class Room;
class ViewContext;

namespace input_pane_impl {

class ExitEditModeButton;
class SendTextMessageButton;
class ToolBar;

/// The send button's look: a light button with a large icon.
class SendButtonStyle : public MButtonStyleLight
{
public:
    static SendButtonStyle* global();

    QSize iconSizeInDip() const override;
    QMargins paddingInDip() const override;
};

/// The exit-edit button's look, the same as the send button's.
class EditButtonStyle : public MButtonStyleLight
{
public:
    static EditButtonStyle* global();

    QSize iconSizeInDip() const override;
    QMargins paddingInDip() const override;
};

class InputPaneImpl : public InputPane
{
    Q_OBJECT

public:
    enum Mode
    {
        Normal = 0,
        /// The editor holds one of the operator's own messages being edited in place.
        Edit = 1,
    };

    InputPaneImpl(qint64 roomId, ViewContext* viewContext, QWidget* parent);

    void insertPlainText(const QString& text) override;

    qint64 roomId() const { return m_roomId; }
    ViewContext* viewContext() const { return m_viewContext; }
    /// Null (logged) when the model does not hold the pane's room.
    Room* findRoom() const;
    Mode mode() const { return m_mode; }
    TextMessageEditor* editor() const { return m_editor; }
    ToolBar* toolBar() const { return m_toolBar; }
    SendTextMessageButton* sendButton() const { return m_sendButton; }
    ExitEditModeButton* exitEditButton() const { return m_exitEditButton; }

    /// Sends the text trimmed, or in edit mode the edit; accepts a waiting
    /// visitor call first. A blank text sends nothing and stays.
    void sendTextMessage(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void onTextMessageSendButtonClicked();
    void onExitEditButtonClicked();
    void onCancelEditShortcutActivated();
    void onTextMessageEditorTextChanged();
    void sendFiles(const QList<QString>& paths);
    void sendImage(const QImage& image);
    void onAcceptVisitorCallCommandSent();
    void onCurrentTextMessageEditChanged(const CurrentTextMessageEdit& current, const CurrentTextMessageEdit& previous);
    void setMode(Mode mode);

    const qint64 m_roomId;
    ViewContext* m_viewContext; // Not owned.
    Mode m_mode = Normal;
    /// The unsent text and its history while an own message is edited.
    TextMessageEditorSnapshot m_savedEditorState;
    ToolBar* m_toolBar = nullptr; // Owned (child).
    TextMessageEditor* m_editor = nullptr; // Owned (child).
    SendTextMessageButton* m_sendButton = nullptr; // Owned (child).
    ExitEditModeButton* m_exitEditButton = nullptr; // Owned (child).
};

/// Sends the editor's text; enabled while there is something to send in a
/// room the operator talks in.
class SendTextMessageButton : public MButton
{
public:
    SendTextMessageButton(InputPaneImpl* pane, QWidget* parent);

    void adjust();

private:
    InputPaneImpl* m_pane; // Not owned: the parent's parent.
};

/// Ends the edit of an own message; shown only in edit mode.
class ExitEditModeButton : public MButton
{
public:
    ExitEditModeButton(InputPaneImpl* pane, QWidget* parent);

    void adjust();

private:
    InputPaneImpl* m_pane; // Not owned.
};

} // namespace input_pane_impl
