#pragma once

#include "qtaux_widgets_middle/mmenu/contextmenubase.h"

#include <QAction>
#include <QObject>

class Operator;
class Room;
class ViewContext;

namespace operator_list_view_impl {

class OperatorTableView;

/// Calls the selected colleague (the chat server then opens a private room
/// of the two), or switches to the private room the operator already has
/// with him. Disabled, with the reason as its tool tip, where neither works.
class CallToOperatorAction : public QAction
{
    Q_OBJECT

public:
    CallToOperatorAction(ViewContext* viewContext, OperatorTableView* tableView, QObject* parent);

    /// True while the action switches to an existing private room.
    bool switchesToRoom() const { return m_switchesToRoom; }

public Q_SLOTS:
    void adjust();
    void onTriggered();

private:
    /// The private room of the operator and the selected colleague; none for
    /// the operator himself, whose "private room" would be any two-talker room.
    Room* privateRoomWith(const Operator* anOperator) const;
    bool isMe(const Operator* anOperator) const;

    ViewContext* m_viewContext; // Not owned.
    OperatorTableView* m_tableView; // Not owned.
    bool m_switchesToRoom = false;
};

/// Writes an e-mail to the selected colleague with the desktop's mail program.
class MailToOperatorAction : public QAction
{
    Q_OBJECT

public:
    MailToOperatorAction(OperatorTableView* tableView, QObject* parent);

    /// Opens "mailto:" with the operator's address, trimmed, as the link's
    /// path: an address that holds "?" adds no mail parameters. Nothing for
    /// an address of blanks.
    static void writeMailTo(const Operator* anOperator);

public Q_SLOTS:
    void adjust();
    void onTriggered();
    /// A click on an e-mail cell.
    void onItemClicked(const QModelIndex& index);

private:
    OperatorTableView* m_tableView; // Not owned.
};

/// The operator list's actions, shared by its tool bar and context menus.
class Actions : public QObject
{
    Q_OBJECT

public:
    static const QString OptionsPageName;

    Actions(ViewContext* viewContext, OperatorTableView* tableView, QObject* parent);

    CallToOperatorAction* const callAction; // Owned (children), all of them.
    MailToOperatorAction* const mailAction;
    QAction* const ascendingOrder;
    QAction* const descendingOrder;
    QAction* const resizeColumnToContents;
    QAction* const hideColumn;
    QAction* const options;

private:
    void onActionTriggered(QAction* action);

    ViewContext* m_viewContext; // Not owned.
    OperatorTableView* m_tableView; // Not owned.
};

/// The menu of the table (with the selected colleague's call, invite and
/// mail) or of its header (sorting and columns only).
class ContextMenu : public ContextMenuBase
{
    Q_OBJECT

public:
    enum ContextMenuAreaType : int
    {
        TableHeader = 0,
        Table = 1,
    };

    ContextMenu(ViewContext* viewContext, Actions* actions, OperatorTableView* tableView, ContextMenuAreaType area);
};

} // namespace operator_list_view_impl
