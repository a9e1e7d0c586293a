#pragma once

#include <QObject>

class QAction;
class QMenu;
class QWidget;

/// The application-wide actions, one set for the whole process whatever the
/// number of open profiles.
class GlobalActions : public QObject
{
public:
    explicit GlobalActions(QObject* parent)
        : QObject(parent)
    { }

    virtual QAction* exitAction() const = 0;
    virtual QAction* showProfileManagerAction() const = 0;
    virtual QAction* switchDisplayLanguageAction() const = 0;
    virtual QAction* simulateDivisionByZeroAction() const = 0;
    virtual QAction* simulateAssertFailureAction() const = 0;
    virtual QAction* simulateFatalErrorAction() const = 0;
    virtual QAction* showLogViewerAction() const = 0;
    virtual QAction* openOnlineHelpAction() const = 0;
    virtual QAction* openFaqPageAction() const = 0;
    virtual QAction* openShortcutsFaqPageAction() const = 0;
    virtual QAction* openHomePageAction() const = 0;
    virtual QAction* openPricesPageAction() const = 0;
    /// A new menu owned by `parent`, listing the display languages.
    virtual QMenu* createSwitchDisplayLanguageMenu(QWidget* parent) const = 0;
    /// Gives the actions their texts in the new display language.
    virtual void onDisplayLanguageChanged() = 0;
};
