#pragma once

#include "input_pane/src/impl/selectemoticondialog.h"
#include "qtaux_widgets_base/mbutton.h"
#include "qtaux_widgets_base/mbuttonstyle.h"

#include <QPointer>
#include <QWidget>

class TextMessageEditor;
class ViewContext;

namespace input_pane_impl {

class InputPaneImpl;

/// The tool bar's buttons: no background at rest, a light overlay under the
/// mouse and a second one while pressed.
class ToolBarButtonStyle : public MButtonStyleLight
{
public:
    static ToolBarButtonStyle* global();

    QSize iconSizeInDip() const override;
    QMargins paddingInDip() const override;
    QColor bgColor(const MButton* button) const override;
    /// Disabled, every icon greys out alike, a coloured one (the screenshot's) too.
    QColor textColor(const MButton* button) const override;
    QColor iconColor(const MButton* button) const override;
};

/// A small icon button of the tool bar, as a rule mirroring an action owned
/// elsewhere (its state and tool tip, not its text).
class ToolBarButton : public MButton
{
public:
    explicit ToolBarButton(QWidget* parent);
    /// A null action leaves the button disabled.
    ToolBarButton(const SvgIcon& icon, QAction* action, QWidget* parent);
};

/// Opens the profile's canned responses window.
class ShowCannedResponsesButton : public ToolBarButton
{
public:
    ShowCannedResponsesButton(ViewContext* viewContext, QWidget* parent);

private:
    void onClicked();

    ViewContext* m_viewContext; // Not owned.
};

/// Opens the emoticon picker under itself; the chosen emoticon goes into the editor.
class SelectSmileyButton : public ToolBarButton
{
public:
    SelectSmileyButton(TextMessageEditor* editor, QWidget* parent);

    /// The picker opened last, null once it is gone.
    SelectEmoticonDialog* picker() const { return m_picker; }
    /// Where the picker opens while the button is out of sight (the tool
    /// bar's overflow button).
    void setStandIn(QWidget* standIn);

private:
    void onClicked();

    TextMessageEditor* m_editor; // Not owned.
    QPointer<SelectEmoticonDialog> m_picker; // Owned (child) until it deletes itself.
    QPointer<QWidget> m_standIn; // Not owned.
};

/// The room's image-preview toggle, its icon telling whether previews are shown.
class ToggleImagePreviewButton : public ToolBarButton
{
public:
    ToggleImagePreviewButton(qint64 roomId, ViewContext* viewContext, QWidget* parent);

private:
    void adjust();

    const qint64 m_roomId;
    ViewContext* m_viewContext; // Not owned.
};

/// The row of buttons across the top of a room's input pane: canned
/// responses, the room's actions, the emoticon picker and the editor's edit
/// actions.
class ToolBar : public QWidget
{
public:
    ToolBar(InputPaneImpl* pane, QWidget* parent);

    void adjust();

    ShowCannedResponsesButton* cannedResponsesButton() const { return m_cannedResponsesButton; }
    SelectSmileyButton* selectSmileyButton() const { return m_selectSmileyButton; }
    ToggleImagePreviewButton* toggleImagePreviewButton() const { return m_toggleImagePreviewButton; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    InputPaneImpl* m_pane; // Not owned.
    ShowCannedResponsesButton* m_cannedResponsesButton; // Owned (child).
    SelectSmileyButton* m_selectSmileyButton; // Owned (child).
    ToggleImagePreviewButton* m_toggleImagePreviewButton; // Owned (child).
};

} // namespace input_pane_impl
