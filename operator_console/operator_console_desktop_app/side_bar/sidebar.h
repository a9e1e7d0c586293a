#pragma once

#include <QWidget>

class ViewContext;

/// The side bar of the chats workspace: the current room's visitor details or
/// the visitor's pages, the room's automatic translation and the canned
/// responses.
class SideBar : public QWidget
{
    Q_OBJECT

public:
    /// The caller owns the side bar through `parent`.
    static SideBar* createImpl(ViewContext* viewContext, QWidget* parent);

Q_SIGNALS:
    /// The canned responses tree's own signals, passed on unchanged.
    void insertCannedResponseTextRequested(const QString& text);
    void cannedResponseItemActionPerformed();

protected:
    using QWidget::QWidget;
};
