#pragma once

#include <QWidget>

class ViewContext;

/// The side bar of the chats workspace: the current room's visitor and the
/// canned responses.
class SideBar : public QWidget
{
    Q_OBJECT

public:
    static SideBar* createImpl(ViewContext* viewContext, QWidget* parent);

Q_SIGNALS:
    void insertCannedResponseTextRequested(const QString& text);
    void cannedResponseItemActionPerformed();

protected:
    using QWidget::QWidget;
};
