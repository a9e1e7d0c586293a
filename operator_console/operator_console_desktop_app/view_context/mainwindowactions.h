#pragma once

#include <QObject>

class QAction;

/// The actions of one main window: closing it, what it shows, and the
/// windows of its profile it opens.
class MainWindowActions : public QObject
{
public:
    explicit MainWindowActions(QObject* parent)
        : QObject(parent)
    { }

    virtual QAction* closeAction() const = 0;
    virtual QAction* toggleMenuBarAction() const = 0;
    virtual QAction* toggleSideBarAction() const = 0;
    virtual QAction* toggleStatusBarAction() const = 0;
    virtual QAction* toggleSplitModeAction() const = 0;
    virtual QAction* showCannedResponsesAction() const = 0;
    virtual QAction* showAccessRestrictionsAction() const = 0;
    virtual QAction* showFileTransferManagerAction() const = 0;
    virtual QAction* showOptionsAction() const = 0;
    virtual QAction* showAboutDialogAction() const = 0;
    virtual QAction* showHideOperatorConsoleAction() const = 0;
    virtual QAction* showMainContextMenuAction() const = 0;
};
