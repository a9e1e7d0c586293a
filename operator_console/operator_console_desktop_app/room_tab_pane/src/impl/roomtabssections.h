#pragma once

#include "model_entities/roomrelationtype.h"
#include "qtaux_core_base/endofturncall.h"
#include "qtaux_widgets_middle/misc/splitterwidget.h"
#include "view_commons/sectionheaderswitch.h"

#include <QScrollArea>

class ModelEvent;
class RoomCreatedModelEvent;
class RoomRelationTypeChangedModelEvent;
class ViewContext;

namespace room_tab_pane_impl {

class RoomTabListWidget;

/// Scrolls a tab list vertically, frameless, over the pane's background.
class RoomTabPaneScrollArea : public QScrollArea
{
public:
    RoomTabPaneScrollArea(RoomTabListWidget* list, QWidget* parent);

    RoomTabListWidget* list() const { return m_list; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    /// Scrolls the current room's tab into view, once the list is laid out;
    /// the requests of one turn (a dragged splitter's resizes) come to one.
    void showCurrentRoomLater();
    void showCurrentRoom();

    RoomTabListWidget* m_list; // Owned (the scrolled widget).
    EndOfTurnCall m_showCurrentRoomAtEndOfTurn { this, [this] { showCurrentRoom(); } };
};

/// The title of a section, an up-down switch that shows and hides the
/// section's list.
class RoomTabsSectionHeaderSwitch : public SectionHeaderSwitch
{
public:
    explicit RoomTabsSectionHeaderSwitch(QWidget* parent);
};

/// "My Chats" or "Monitored Chats" with the number of rooms, over the list of
/// that relation. Expanded again by a new chat of the operator; keeps its
/// state in the profile's preferences.
class RoomTabsSectionWidget : public QWidget
{
    Q_OBJECT

public:
    RoomTabsSectionWidget(ViewContext* viewContext, const RoomRelationType& relationType, QWidget* parent);
    ~RoomTabsSectionWidget() override;

    bool isExpanded() const;
    RoomTabsSectionHeaderSwitch* headerSwitch() const { return m_headerSwitch; }
    RoomTabListWidget* list() const { return m_list; }

Q_SIGNALS:
    void stateChanged();

public Q_SLOTS:
    void onModelEvent(const ModelEvent& event);
    void onRoomCreatedModelEvent(const RoomCreatedModelEvent& event);
    void onRoomRelationTypeChangedModelEvent(const RoomRelationTypeChangedModelEvent& event);

private:
    void adjust();
    void expand();
    QString uiPrefsKey() const;

    ViewContext* const m_viewContext; // Not owned.
    RoomTabsSectionHeaderSwitch* m_headerSwitch; // Owned (child).
    RoomTabListWidget* m_list; // Owned through the scroll area.
};

/// The two sections one above the other; the first keeps the extent the
/// operator gave it, stored in the profile's preferences.
class RoomTabsSplitter : public SplitterWidget
{
public:
    RoomTabsSplitter(ViewContext* viewContext, QWidget* parent);
    ~RoomTabsSplitter() override;

    RoomTabsSectionWidget* firstSection() const { return m_firstSection; }
    RoomTabsSectionWidget* secondSection() const { return m_secondSection; }

private:
    void loadUiPrefs();
    void saveUiPrefs();

    ViewContext* const m_viewContext; // Not owned.
    RoomTabsSectionWidget* m_firstSection; // Owned (child).
    RoomTabsSectionWidget* m_secondSection; // Owned (child).
};

} // namespace room_tab_pane_impl
