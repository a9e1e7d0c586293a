#pragma once

#include "qtaux_widgets_middle/mmenu/contextmenubase.h"

#include <QAction>
#include <QObject>

class ViewContext;
class Visitor;

namespace visitor_list_view_impl {

class VisitorTableView;

/// Makes the visitor's room current and shows the chats; enabled while the
/// table's current visitor is in a room.
class GoToChatAction : public QAction
{
    Q_OBJECT

public:
    GoToChatAction(ViewContext* viewContext, VisitorTableView* tableView, QObject* parent);

public Q_SLOTS:
    void onTriggered();
    void adjust();

private:
    ViewContext* m_viewContext; // Not owned.
    VisitorTableView* m_tableView; // Not owned.
};

/// The commands of one visitor list, shared by its context menus and tool bar.
class Actions : public QObject
{
    Q_OBJECT

public:
    static const QString OptionsPageName;

    Actions(ViewContext* viewContext, VisitorTableView* tableView, QObject* parent);

    GoToChatAction* goToChatAction() const { return m_goToChat; }
    void setCurrentHeaderSection(int column) { m_currentHeaderSection = column; }
    int currentHeaderSection() const { return m_currentHeaderSection; }
    /// Enables Proactive Chat for the visitor (none: disabled).
    void adjustProactiveChat(const Visitor* visitor);

    QAction* copyText;
    QAction* copyLinkLocation;
    QAction* openLinkInDefaultBrowser;
    QAction* generalInfo;
    QAction* navigations;
    QAction* proactiveChat;
    QAction* find;
    QAction* ascendingOrder;
    QAction* descendingOrder;
    QAction* resizeColumnToContents;
    QAction* hideColumn;
    QAction* options;
    QAction* freezeTheList;
    QAction* unfreezeTheList;

private:
    void carryOut(QAction* action);

    ViewContext* m_viewContext; // Not owned.
    VisitorTableView* m_tableView; // Not owned.
    int m_currentHeaderSection = -1;
    GoToChatAction* m_goToChat; // Owned (child).
};

/// The context menu of a table cell or of the table's header, made of the
/// list's actions for each request.
class ContextMenu : public ContextMenuBase
{
    Q_OBJECT

public:
    /// A cell's menu; row and column -1 where nothing was hit.
    ContextMenu(ViewContext* viewContext, Actions* actions, int row, int column, VisitorTableView* tableView);
    /// The header's menu.
    ContextMenu(ViewContext* viewContext, Actions* actions, int column, VisitorTableView* tableView);

private:
    void addVisitorsActions();
    void addDefaultActions();

    ViewContext* m_viewContext; // Not owned.
    Actions* m_actions; // Not owned.
    VisitorTableView* m_tableView; // Not owned: the parent.
    int m_row;
    int m_column;
};

} // namespace visitor_list_view_impl
