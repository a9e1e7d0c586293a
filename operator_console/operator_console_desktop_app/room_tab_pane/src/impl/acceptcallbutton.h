#pragma once

#include "qtaux_widgets_base/mbutton.h"
#include "qtaux_widgets_base/mbuttonstyle.h"

class QTimer;
class ViewContext;

namespace room_tab_pane_impl {

/// The colours of a waiting call's button, switched at every blink; one
/// instance, so all waiting calls blink together.
class AcceptCallButtonBlinkStyle : public MButtonStyleBase
{
public:
    static constexpr int DefaultBlinkIntervalMillis = 400;

    static AcceptCallButtonBlinkStyle* global();
    /// For tests; takes effect at once.
    static void setBlinkIntervalMillis(int millis);

    QColor textColor(const MButton* button) const override;
    QColor bgColor(const MButton* button) const override;
    /// For the gallery, with a long interval: shows one colour.
    void setPhase(bool phase);

private:
    AcceptCallButtonBlinkStyle();
    void onService();

    bool m_phase = false;
    QTimer* m_timer; // Owned (child).
};

/// The steady colours of the button that joins a monitored chat.
class AcceptCallButtonNoBlinkStyle : public MButtonStyleBase
{
public:
    static AcceptCallButtonNoBlinkStyle* global();

    QColor textColor(const MButton* button) const override;
    QColor bgColor(const MButton* button) const override;
};

/// A tab's "Accept Call" button while the visitor calls (or the call was
/// missed), "Join Chat" in a monitored room, hidden otherwise. Accepts by
/// itself when the profile asks for it and the account allows it.
class AcceptCallButton : public MButton
{
public:
    /// How long a call accepted by itself keeps the button hidden before it
    /// is checked again.
    static constexpr int DefaultRecheckDelayMillis = 5000;
    /// For tests.
    static void setRecheckDelayMillis(int millis);

    AcceptCallButton(qint64 roomId, ViewContext* viewContext, QWidget* parent);

private:
    void adjust();
    void acceptCall();
    void acceptCallAutomatically();
    void handleAutoAcceptCall();

    const qint64 m_roomId;
    ViewContext* const m_viewContext; // Not owned.
};

} // namespace room_tab_pane_impl
