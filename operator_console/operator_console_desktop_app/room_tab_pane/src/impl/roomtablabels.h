#pragma once

#include "model_core/modeleventdispatcher.h"
#include "qtaux_core_base/endofturncall.h"
#include "qtaux_widgets_base/mlabel.h"

class ViewContext;

namespace room_tab_pane_impl {

/// A line of a room tab: white on the current room's highlight, else in its
/// contrast level. Keeps only the room id and looks the room up when needed.
class AbstractRoomTabLabel : public MLabel
{
public:
    /// How the text follows the room's events: at once, or once at the end
    /// of the turn of the event loop that brought them.
    enum class Refresh
    {
        AtOnce,
        AtEndOfTurn,
    };

    /// The label's text follows the room's events of the kinds.
    AbstractRoomTabLabel(
        qint64 roomId, ViewContext* viewContext, ModelEventDispatcher::Kinds kinds, QWidget* parent, Refresh refresh = Refresh::AtOnce);

protected:
    virtual void adjustTextColor();
    virtual void updateText() = 0;
    /// Shows outside text as it stands, on one line, with the full text as tool tip.
    void setOutsideText(const QString& text);

    const qint64 m_roomId;
    ViewContext* const m_viewContext; // Not owned.

private:
    void onCurrentRoomChanged(qint64 currentRoomId, qint64 oldCurrentRoomId);

    // A reply of the service can bring a room dozens of messages: the label
    // shows the last of them, laid out once.
    EndOfTurnCall m_updateTextAtEndOfTurn;
};

/// The room's display name, bold and a step larger.
class RoomNameLabel : public AbstractRoomTabLabel
{
public:
    RoomNameLabel(qint64 roomId, ViewContext* viewContext, QWidget* parent);

private:
    void updateText() override;
};

/// The time of day of the room's last visitor or operator message.
class LastMessageTimeLabel : public AbstractRoomTabLabel
{
public:
    LastMessageTimeLabel(qint64 roomId, ViewContext* viewContext, QWidget* parent);

private:
    void updateText() override;

    /// The smallest unit of the clock the system's short time format shows,
    /// in milliseconds: a minute, a second where it shows seconds.
    static qint64 shownUnitMillis();

    /// The unit shown, counted from the epoch: a burst of lines within one
    /// unit shows the same time, formatted once.
    qint64 m_shownUnit = -1;
};

/// The text of the room's last visitor or operator message, "You: " before
/// the operator's own.
class LastMessageTextLabel : public AbstractRoomTabLabel
{
public:
    LastMessageTextLabel(qint64 roomId, ViewContext* viewContext, QWidget* parent);

private:
    void updateText() override;
};

} // namespace room_tab_pane_impl
