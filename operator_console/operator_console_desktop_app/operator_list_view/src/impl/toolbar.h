#pragma once

#include "qtaux_widgets_base/mbutton.h"
#include "qtaux_widgets_middle/mmenu/contextmenubase.h"

#include <QWidget>

class Profile;
class ViewContext;

namespace operator_list_view_impl {

class Actions;
class OperatorTableView;

/// Bound to the room's invite action for one colleague: enabled only where
/// that colleague can be invited into the room.
class InviteOperatorButton : public MButton
{
    Q_OBJECT

public:
    InviteOperatorButton(ViewContext* viewContext, QWidget* parent);

    /// Binds a new invite action of that room (-1: none current) for that
    /// operator (-1: none selected).
    void update(qint64 roomId, qint64 operatorNumber);

    qint64 roomId() const { return m_roomId; }
    qint64 operatorNumber() const { return m_operatorNumber; }

private:
    ViewContext* m_viewContext; // Not owned.
    qint64 m_roomId = -1;
    qint64 m_operatorNumber = -1;
};

/// The row of buttons above the operator table: call, invite, mail and options,
/// with their labels while the view is wide enough, with only their icons in a narrow one.
class ToolBar : public QWidget
{
    Q_OBJECT

public:
    ToolBar(ViewContext* viewContext, Actions* actions, OperatorTableView* tableView, QWidget* parent);

    MButton* const callButton; // Owned (children), all of them.
    InviteOperatorButton* const inviteButton;
    MButton* const mailButton;
    MButton* const optionsButton;

    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void layoutControls();
    /// The buttons show their labels where the view is wide enough for them,
    /// only their icons where it is not (the narrow pane of split mode).
    void adjustLabelsToWidth();
    void onCallActionHandlerChanged();
    void adjustInviteButton();
    void adjustVisibility();
    void onContextMenuRequest();

    ViewContext* m_viewContext; // Not owned.
    Actions* m_actions; // Not owned.
    OperatorTableView* m_tableView; // Not owned.
    int m_labelledWidth = 0; // The tool bar's least width with the buttons' labels.
};

/// The tool bar's menu: hide the tool bar, or open the options.
class ToolBarContextMenu : public ContextMenuBase
{
    Q_OBJECT

public:
    ToolBarContextMenu(Profile* profile, Actions* actions, QWidget* parent);

    QAction* const toolBarAction; // Owned (child).
};

} // namespace operator_list_view_impl
