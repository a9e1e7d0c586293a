#pragma once

#include <QWidget>

class ViewContext;

/// The colleagues who can be invited to a room, each with an invite button;
/// an invitation sent closes it.
class OperatorInvitationWidget : public QWidget
{
public:
    static OperatorInvitationWidget* createImpl(qint64 roomId, ViewContext* viewContext, QWidget* parent);

    explicit OperatorInvitationWidget(QWidget* parent)
        : QWidget(parent)
    { }
};
