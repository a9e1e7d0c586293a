#pragma once

#include "qtaux_widgets_base/typingindicator.h"

#include <QPointer>
#include <QWidget>

class ProfileUpdatedEvent;
class ViewContext;

namespace room_tab_pane_impl {

/// The small typing animation of a room tab, shown while someone in the
/// room types (unless the profile turns it off).
class TypingIndicatorWidget : public QWidget
{
public:
    TypingIndicatorWidget(qint64 roomId, ViewContext* viewContext, QWidget* parent);

    TypingIndicator* typingIndicator() const { return m_typingIndicator.data(); }

private:
    void adjust();
    void recreateAnimationPlayerWidget();
    QColor color() const;

    const qint64 m_roomId;
    ViewContext* const m_viewContext; // Not owned.
    QPointer<TypingIndicator> m_typingIndicator; // Owned (child).
};

} // namespace room_tab_pane_impl
