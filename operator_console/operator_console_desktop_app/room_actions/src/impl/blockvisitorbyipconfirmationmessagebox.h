#pragma once

#include "qtaux_widgets_base/mmessagebox.h"

class MButton;
class QLabel;
class QLineEdit;
class ViewContext;

namespace room_actions_impl {

/// Asks before the visitor's address is blocked, with a comment to go with
/// it. "Block" leaves the room, sends the request and follows it over the
/// window. Enabled while the operator may block visitors.
class BlockVisitorByIPConfirmationMessageBox : public MMessageBox
{
public:
    BlockVisitorByIPConfirmationMessageBox(ViewContext* viewContext, qint64 roomId, const QString& ip);

    const QString& ip() const { return m_ip; }
    QLabel* ipLabel() const { return m_ipLabel; }
    QLineEdit* commentEdit() const { return m_commentEdit; }
    MButton* blockButton() const { return m_blockButton; }
    MButton* cancelButton() const { return m_cancelButton; }

    QSize sizeHint() const override;

private:
    void onBlockButtonClicked();
    void updateEnabled();

    ViewContext* const m_viewContext; // Not owned.
    const qint64 m_roomId;
    const QString m_ip;
    QLabel* m_ipLabel; // Owned (child).
    QLineEdit* m_commentEdit; // Owned (child).
    MButton* m_blockButton; // Owned (child).
    MButton* m_cancelButton; // Owned (child).
};

} // namespace room_actions_impl
