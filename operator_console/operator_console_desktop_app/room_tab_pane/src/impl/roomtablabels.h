#pragma once

#include "qtaux_widgets_base/mlabel.h"

class ModelEvent;
class ViewContext;

namespace room_tab_pane_impl {

/// A line of a room tab: white on the current room's highlight, else in its
/// contrast level. Keeps only the room id and looks the room up when needed.
class AbstractRoomTabLabel : public MLabel
{
public:
    AbstractRoomTabLabel(qint64 roomId, ViewContext* viewContext, QWidget* parent);

protected:
    virtual void adjustTextColor();
    virtual void onModelEvent(const ModelEvent& event) = 0;
    /// Shows outside text as it stands, on one line, with the full text as tool tip.
    void setOutsideText(const QString& text);

    const qint64 m_roomId;
    ViewContext* const m_viewContext; // Not owned.

private:
    void onCurrentRoomChanged(qint64 currentRoomId, qint64 oldCurrentRoomId);
};

/// The room's display name, bold and a step larger.
class RoomNameLabel : public AbstractRoomTabLabel
{
public:
    RoomNameLabel(qint64 roomId, ViewContext* viewContext, QWidget* parent);

private:
    void onModelEvent(const ModelEvent& event) override;
    void updateText();
};

/// The time of day of the room's last visitor or operator message.
class LastMessageTimeLabel : public AbstractRoomTabLabel
{
public:
    LastMessageTimeLabel(qint64 roomId, ViewContext* viewContext, QWidget* parent);

private:
    void onModelEvent(const ModelEvent& event) override;
    void updateText();
};

/// The text of the room's last visitor or operator message, "You: " before
/// the operator's own.
class LastMessageTextLabel : public AbstractRoomTabLabel
{
public:
    LastMessageTextLabel(qint64 roomId, ViewContext* viewContext, QWidget* parent);

private:
    void onModelEvent(const ModelEvent& event) override;
    void updateText();
};

} // namespace room_tab_pane_impl
