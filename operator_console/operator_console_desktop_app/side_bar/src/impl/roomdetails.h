#pragma once

#include "qtaux_widgets_middle/mmenu/contextmenubase.h"

#include <QDateTime>
#include <QWidget>

class ModelEvent;
class QAction;
class ViewContext;

namespace side_bar_impl {

class RoomDetailsGeneralInfo;
class RoomDetailsPreChatSurveyInfo;
class RoomDetailsTechnologyInfo;
class RoomDetailsTextLabel;

/// The "Visitor details" page of the side bar: what the current room's
/// visitor told in the chat request and what the visitor monitoring knows of
/// them, or a placeholder sentence without a current room.
class RoomDetails : public QWidget
{
    Q_OBJECT

public:
    RoomDetails(ViewContext* viewContext, QWidget* parent);

    /// From the details the server sent with the room's visitor talker.
    void updateTalkerDetails();
    /// From the visitor that the model relates to the room.
    void updateVisitorMonitoring();

    /// The text, escaped, in the palette's label colour.
    QString createColoredFontAttr(const QString& text) const;
    /// An anchor in the link colour for a web address; anything else is the
    /// text alone, escaped.
    QString createHtmlLink(const QString& href, const QString& text) const;
    /// What "Copy Room Details" puts on the clipboard.
    QString toPlainText() const;

    RoomDetailsTextLabel* placeholder() const { return m_placeholder; }
    RoomDetailsPreChatSurveyInfo* preChatSurveyInfo() const { return m_preChatSurveyInfo; }
    RoomDetailsGeneralInfo* generalInfo() const { return m_generalInfo; }
    RoomDetailsTechnologyInfo* technologyInfo() const { return m_technologyInfo; }
    ViewContext* viewContext() const { return m_viewContext; }

    /// The clock of the local time row; invalid means now.
    QDateTime nowUtc;

public Q_SLOTS:
    void onCurrentRoomChanged(qint64 currentRoomId, qint64 previousRoomId);
    void updateAppearance();
    void onModelEvent(const ModelEvent& event);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void rebuild();
    void clearSections();
    /// True when there is a current room; without one the placeholder shows alone.
    bool showRoomOrPlaceholder();

    ViewContext* m_viewContext; // Not owned.
    RoomDetailsTextLabel* m_placeholder; // Owned through the parent chain.
    RoomDetailsPreChatSurveyInfo* m_preChatSurveyInfo; // Owned through the parent chain.
    RoomDetailsGeneralInfo* m_generalInfo; // Owned through the parent chain.
    RoomDetailsTechnologyInfo* m_technologyInfo; // Owned through the parent chain.
};

/// The pane's menu: "Copy Room Details".
class RoomDetailsContextMenu : public ContextMenuBase
{
    Q_OBJECT

public:
    explicit RoomDetailsContextMenu(RoomDetails* roomDetails);

    QAction* copyRoomDetailsAction() const { return m_copyRoomDetailsAction; }

public Q_SLOTS:
    void onAboutToShow();
    void onActionTriggered(QAction* action);

private:
    RoomDetails* m_roomDetails; // Not owned: the menu's parent.
    QAction* m_copyRoomDetailsAction; // Owned by the menu.
};

} // namespace side_bar_impl
