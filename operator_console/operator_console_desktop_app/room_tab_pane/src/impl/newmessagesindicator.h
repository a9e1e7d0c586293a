#pragma once

#include <QImage>
#include <QWidget>

class ProfileUpdatedEvent;
class ViewContext;

namespace room_tab_pane_impl {

/// The bubble with the number of new incoming messages of a talker room,
/// white on a darkened orange; hidden when there are none, for monitored
/// rooms, and when the profile turns the bubbles off.
class NewMessagesIndicator : public QWidget
{
public:
    NewMessagesIndicator(qint64 roomId, ViewContext* viewContext, QWidget* parent);

    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void updateTag();
    void onProfileUpdated(const ProfileUpdatedEvent& event);

    const qint64 m_roomId;
    ViewContext* const m_viewContext; // Not owned.
    QImage m_image;
};

} // namespace room_tab_pane_impl
