#pragma once

#include "qtaux_widgets_base/mmessagebox.h"

#include <QActionGroup>
#include <QObject>

class ConfigUpdatedEvent;
class MButton;
class QMenu;

namespace operator_console_app_impl {

/// Sets the display language at start and, when the stored one changes while
/// a window of the console is active, asks over that window whether to apply
/// it now.
class DisplayLanguageManager : public QObject
{
public:
    explicit DisplayLanguageManager(QObject* parent);

private:
    void onConfigUpdated(const ConfigUpdatedEvent& event);
};

/// One checkable entry per display language in a menu; choosing one stores it.
/// Only the stored language is checked, even before it is applied.
class SwitchDisplayLanguageActionGroup : public QActionGroup
{
public:
    static constexpr const char* LanguageIdProperty = "LanguageId";

    explicit SwitchDisplayLanguageActionGroup(QMenu* menu);

    void adjust();

private:
    void onActionTriggered(QAction* action);
    void onConfigUpdated(const ConfigUpdatedEvent& event);

    QMenu* m_menu; // Not owned: the parent.
};

/// The box that applies a new display language now, or leaves it for the
/// next start.
class RestartForNewDisplayLanguageDialog : public MMessageBox
{
public:
    explicit RestartForNewDisplayLanguageDialog(QWidget* parent);

    MButton* restartNowButton() const { return m_restartNowButton; }
    MButton* restartLaterButton() const { return m_restartLaterButton; }

private:
    void onRestartNowButtonClicked();

    MButton* m_restartNowButton; // Owned (child).
    MButton* m_restartLaterButton; // Owned (child).
};

} // namespace operator_console_app_impl
