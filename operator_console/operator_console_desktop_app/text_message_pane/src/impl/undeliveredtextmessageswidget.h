#pragma once

#include <QWidget>

class QVBoxLayout;
class ViewContext;

namespace text_message_pane_impl {

/// Under the transcript, the operator's lines of the room that the service
/// does not have: each marked "Not delivered", with buttons to send it again
/// or to discard it. Hidden while there are none; rebuilt on the room's
/// changes of them only.
class UndeliveredTextMessagesWidget : public QWidget
{
    Q_OBJECT

public:
    UndeliveredTextMessagesWidget(qint64 roomId, ViewContext* viewContext, QWidget* parent);

private:
    void rebuild();
    QWidget* createRow(qint64 undeliveredId, const QString& text);

    qint64 m_roomId;
    ViewContext* m_viewContext; // Not owned.
    QVBoxLayout* m_layout; // Owned (this widget's layout).
};

} // namespace text_message_pane_impl
