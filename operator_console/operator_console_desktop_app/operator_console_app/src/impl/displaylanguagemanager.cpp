/*
 * Keeps the stored display language apart from the one in use, since changing the latter means
 * rebuilding windows. A menu entry only stores its language; the settings signal that follows lets
 * every action group move its check mark and lets the manager offer the restart box. Only the
 * box's first button puts the stored language into use at once, through Tr, the options dialog and
 * the application object. Otherwise it is taken up when the manager is next constructed, at start.
 */
#include "operator_console_app/src/impl/displaylanguagemanager.h"

#include "config/commonconfig.h"
#include "config/config.h"
#include "config/regionalconfig.h"
#include "operator_console_app/src/impl/application.h"
#include "operator_console_app/src/impl/msg.h"
#include "options_dialog/optionsdialog.h"
#include "qtaux_core_base/stringutil.h"
#include "qtaux_widgets_base/mbutton.h"
#include "qtaux_widgets_middle/misc/toolwidget.h"

#include <QApplication>
#include <QMenu>

namespace operator_console_app_impl {

namespace {

Tr::LanguageId storedDisplayLanguage()
{
    return CommonConfig::getFrom(Config::global()).m_displayLanguage;
}

// Compares this one field and not the whole section, so another change in the common settings
// neither opens the box nor touches the menus.
bool displayLanguageChanged(const ConfigUpdatedEvent& event)
{
    return CommonConfig::getFrom(event.oldConfigSections()).m_displayLanguage
        != CommonConfig::getFrom(event.newConfigSections()).m_displayLanguage;
}

} // namespace

DisplayLanguageManager::DisplayLanguageManager(QObject* parent)
    : QObject(parent)
{
    // The first use of the settings loads them all.
    Tr::setDisplayLanguage(storedDisplayLanguage());
    connect(Config::global(), &ApplicationConfig::configUpdated, this, &DisplayLanguageManager::onConfigUpdated);
}

void DisplayLanguageManager::onConfigUpdated(const ConfigUpdatedEvent& event)
{
    if (!displayLanguageChanged(event))
        return;
    // With no window of ours active, the language waits for the next start.
    QWidget* activeWindow = QApplication::activeWindow();
    if (activeWindow == nullptr)
        return;
    // One key for every change: a second change raises the open box.
    ToolWidget::popup([activeWindow] { return new RestartForNewDisplayLanguageDialog(activeWindow); }, activeWindow,
        ToolWidgetKey(StringUtil::fullClassNameFromFullMethodName(QString::fromUtf8(Q_FUNC_INFO))));
}

// The language travels with each action as an integer property, which adjust() and
// onActionTriggered() both read back. The group is a child of the menu and goes with it.
SwitchDisplayLanguageActionGroup::SwitchDisplayLanguageActionGroup(QMenu* menu)
    : QActionGroup(menu)
    , m_menu(menu)
{
    for (Tr::LanguageId language : RegionalConfig::supportedLanguages()) {
        QAction* action = m_menu->addAction(Tr::toLanguageName(language));
        action->setProperty(LanguageIdProperty, int(language));
        // Qt emits triggered for a user's choice but not for setChecked(), so adjust() can move
        // the mark without storing a language.
        connect(action, &QAction::triggered, this, [this, action] { onActionTriggered(action); });
        addAction(action);
    }
    connect(Config::global(), &ApplicationConfig::configUpdated, this, &SwitchDisplayLanguageActionGroup::onConfigUpdated);
    adjust();
}

void SwitchDisplayLanguageActionGroup::adjust()
{
    const int current = int(storedDisplayLanguage());
    const QList<QAction*> all = actions();
    for (QAction* action : all) {
        const bool isCurrent = action->property(LanguageIdProperty).toInt() == current;
        // The entry has to be checkable before it can show a check. The others are not checkable,
        // so clicking one does not mark it; the mark moves here once the choice has been stored.
        action->setCheckable(isCurrent);
        action->setChecked(isCurrent);
    }
}

void SwitchDisplayLanguageActionGroup::onActionTriggered(QAction* action)
{
    // Starts from the section as stored, so that saving changes the language and leaves its other
    // fields alone.
    CommonConfig config = CommonConfig::getFrom(Config::global());
    config.m_displayLanguage = Tr::LanguageId(action->property(LanguageIdProperty).toInt());
    config.saveTo(Config::global());
}

void SwitchDisplayLanguageActionGroup::onConfigUpdated(const ConfigUpdatedEvent& event)
{
    if (displayLanguageChanged(event))
        adjust();
}

RestartForNewDisplayLanguageDialog::RestartForNewDisplayLanguageDialog(QWidget* parent)
    : MMessageBox(parent)
    , m_restartNowButton(new MButton(Msg::restart_now(), this))
    , m_restartLaterButton(new MButton(Msg::restart_later(), this))
{
    setObjectName(QStringLiteral("RestartForNewDisplayLanguageDialog"));
    setWindowTitle(Msg::application_restart_required());
    // The box expects HTML, so the plain message is escaped to keep characters such as "<" or "&"
    // from being read as markup.
    setHtml(Msg::language_settings_will_be_applied_after_restart().toHtmlEscaped());
    setButtons({ m_restartNowButton, m_restartLaterButton });
    connect(m_restartNowButton, &QPushButton::clicked, this, &RestartForNewDisplayLanguageDialog::onRestartNowButtonClicked);
    // Closing is enough for "later": the language was stored before the box opened.
    connect(m_restartLaterButton, &QPushButton::clicked, this, &QWidget::close);
    m_restartNowButton->setFocusLater();
}

void RestartForNewDisplayLanguageDialog::onRestartNowButtonClicked()
{
    // The box stays: it goes with the window it belongs to, which is replaced.
    Tr::setDisplayLanguage(storedDisplayLanguage());
    // Tr must already hold the new language here, because whatever is rebuilt from now on takes
    // its texts from it. It was read from the settings at the click, so a further change made
    // while the box was open counts too.
    OptionsDialog::onDisplayLanguageChanged();
    if (Application* application = Application::global())
        application->onDisplayLanguageChanged();
}

} // namespace operator_console_app_impl
