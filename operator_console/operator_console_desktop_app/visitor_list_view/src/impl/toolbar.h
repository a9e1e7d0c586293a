#pragma once

#include "qtaux_widgets_middle/mmenu/contextmenubase.h"

#include <QWidget>

class MButton;
class ProfileUpdatedEvent;
class ViewContext;

namespace visitor_list_view_impl {

class Actions;
class VisitorTableView;

/// The row of buttons above the visitor table: each button triggers the
/// list's action of the same command; the freeze button follows the table's
/// frozen state. Shown while the profile's visitor table settings ask for it.
class ToolBar : public QWidget
{
    Q_OBJECT

public:
    ToolBar(VisitorTableView* tableView, ViewContext* viewContext, Actions* actions, QWidget* parent);

    MButton* generalInfoButton() const { return m_generalInfo; }
    MButton* navigationsButton() const { return m_navigations; }
    MButton* goToChatButton() const { return m_goToChat; }
    MButton* proactiveChatButton() const { return m_proactiveChat; }
    MButton* findButton() const { return m_find; }
    MButton* freezeButton() const { return m_freeze; }
    MButton* optionsButton() const { return m_options; }

public Q_SLOTS:
    void adjustControls();
    void onProfileUpdated(const ProfileUpdatedEvent& event);
    void onClickFreezeUnfreezeButton();
    void updateFreezeButton(bool isFrozen);

protected:
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    VisitorTableView* m_tableView; // Not owned.
    Actions* m_actions; // Not owned.
    ViewContext* m_viewContext; // Not owned.
    MButton* m_generalInfo; // Owned (children), the seven buttons.
    MButton* m_navigations;
    MButton* m_goToChat;
    MButton* m_proactiveChat;
    MButton* m_find;
    MButton* m_options;
    MButton* m_freeze;
};

/// The tool bar's menu: hide the tool bar, or open the "Visitors" options.
class ToolBarContextMenu : public ContextMenuBase
{
    Q_OBJECT

public:
    ToolBarContextMenu(ViewContext* viewContext, QWidget* parent);

    QAction* toolBarAction() const { return m_toolBar; }
    QAction* optionsAction() const { return m_options; }

public Q_SLOTS:
    void onActionTriggered(QAction* action);

private:
    ViewContext* m_viewContext; // Not owned.
    QAction* m_toolBar; // Owned (child).
    QAction* m_options; // Owned (child).
};

} // namespace visitor_list_view_impl
