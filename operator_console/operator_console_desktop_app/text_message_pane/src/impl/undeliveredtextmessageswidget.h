#pragma once

#include <QWidget>

class MLabel;
class QGridLayout;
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

/// One undelivered line: the "Not delivered" mark over the operator's words,
/// with the buttons beside both while the words fit there whole. In a row too
/// narrow for that the buttons stand beside the mark and the words take the
/// row's whole width under them.
class UndeliveredTextMessageRow : public QWidget
{
public:
    explicit UndeliveredTextMessageRow(QWidget* parent);

    /// The row's children that it arranges; set once.
    void setParts(MLabel* marker, MLabel* text, QWidget* buttons);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void arrange(bool buttonsBesideText);

    MLabel* m_marker = nullptr; // Owned (a child).
    MLabel* m_text = nullptr; // Owned (a child).
    QWidget* m_buttons = nullptr; // Owned (a child).
    QGridLayout* m_grid; // Owned (this widget's layout).
    bool m_buttonsBesideText = true;
};

} // namespace text_message_pane_impl
