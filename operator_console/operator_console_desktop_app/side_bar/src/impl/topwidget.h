#pragma once

#include "qtaux_widgets_base/mbuttonstyle.h"

#include <QWidget>

class MButton;
class QStackedLayout;
class ViewContext;
class VisitorNavigationsView;

namespace side_bar_impl {

class RoomDetails;
class SideBarScrollArea;

/// The look of the side bar's two tabs: the shown tab as plain text, the
/// other one as a link.
class TopWidgetButtonStyle : public MButtonStyleLight
{
    Q_OBJECT

public:
    static TopWidgetButtonStyle* global();

    QFont font(const MButton* button) const override;
    QColor textColor(const MButton* button) const override;
    QColor bgColor(const MButton* button) const override;
    QMargins paddingInDip() const override;
    double borderRadiusInDip() const override;
};

/// "Visitor details" | "Navigations": which page of the top pane shows. The
/// Navigations tab is open only for a room with a known visitor.
class TopWidgetTabBar : public QWidget
{
    Q_OBJECT

public:
    TopWidgetTabBar(ViewContext* viewContext, QWidget* parent);

    bool isRoomDetailsTabActive() const;
    bool isNavigationsTabActive() const;
    MButton* roomDetailsButton() const { return m_roomDetailsButton; }
    MButton* navigationsButton() const { return m_navigationsButton; }

public Q_SLOTS:
    /// Enables and checks the tabs for the current room, then announces the tab.
    void updateState();

Q_SIGNALS:
    void tabChanged();

private:
    ViewContext* m_viewContext; // Not owned.
    MButton* m_roomDetailsButton; // Owned (child).
    MButton* m_navigationsButton; // Owned (child).
};

/// The side bar's top pane: the tab bar over the room details or the
/// visitor's navigation list.
class TopWidget : public QWidget
{
    Q_OBJECT

public:
    TopWidget(ViewContext* viewContext, QWidget* parent);

    TopWidgetTabBar* tabBar() const { return m_tabBar; }
    SideBarScrollArea* scrollArea() const { return m_scrollArea; }
    RoomDetails* roomDetails() const { return m_roomDetails; }
    VisitorNavigationsView* navigationsView() const { return m_navigationsView; }
    QWidget* currentPage() const;

public Q_SLOTS:
    /// Shows the page of the active tab; without one, the room details alone.
    void updateState();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ViewContext* m_viewContext; // Not owned.
    QStackedLayout* m_stackedLayout; // Owned (the layout of this widget's layout).
    SideBarScrollArea* m_scrollArea; // Owned (child).
    RoomDetails* m_roomDetails; // Owned by the scroll area.
    VisitorNavigationsView* m_navigationsView; // Owned (child).
    TopWidgetTabBar* m_tabBar; // Owned (child).
};

} // namespace side_bar_impl
