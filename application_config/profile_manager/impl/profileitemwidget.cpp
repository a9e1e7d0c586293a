/*
 * Shows one profile as a row with its name, a login line and a switch that opens or closes it,
 * plus a context menu for the other operations. Row and menu store only the name and look the
 * profile up when they need it, so their handlers do nothing once it is unknown. A toggle goes to
 * Profile::setActive(); the profileActiveChanged signal of ApplicationConfig then leads back to
 * adjust(), which sets the row to match. The login line has its own path, from the profile's
 * profileUpdated signal to the text supplied by ProfileManagerNeeds.
 */
#include "profile_manager/impl/profileitemwidget.h"

#include "application_config_core/applicationconfig.h"
#include "options_gui_kit/optionsaction.h"
#include "profile_manager/impl/msg.h"
#include "profile_manager/impl/profileactions.h"
#include "profile_manager/profilemanagerneeds.h"
#include "qtaux_core_base/trcommon.h"
#include "qtaux_gui/fontutil.h"
#include "qtaux_widgets_base/mcheckbox.h"
#include "qtaux_widgets_base/mouseclickwatcher.h"

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace profile_manager_impl {

namespace {

/// The last open profile stays open.
bool isLastActive(const Profile* profile)
{
    // With two open profiles this is false for both; when one closes, it becomes true for the
    // other.
    return profile->isActive() && ApplicationConfig::global()->profiles().activeProfiles().size() <= 1;
}

} // namespace

LoginInfoLabel::LoginInfoLabel(ProfileManagerNeeds* needs, const QString& profileName, QWidget* parent)
    : MLabel(parent)
    , m_needs(needs)
    , m_profile(ApplicationConfig::global()->findProfile(profileName))
{
    setTextContrastLevel(1);
    setTextElidingEnabled(true);
    // Without a profile of that name there is nothing to listen to, and adjust() sets no text
    // either.
    if (!m_profile.isNull())
        connect(m_profile.data(), &Profile::profileUpdated, this, &LoginInfoLabel::adjust);
    adjust();
}

void LoginInfoLabel::adjust()
{
    if (!m_profile.isNull())
        setText(m_needs->infoText(m_profile.data()));
}

ProfileItemContextMenu::ProfileItemContextMenu(ProfileManagerNeeds* needs, const QString& profileName, QWidget* parent)
    : MMenu(profileName + QStringLiteral(" - ") + TrCommon::profile(), parent)
    , m_needs(needs)
    , m_profileName(profileName)
{
    createMenu();
}

void ProfileItemContextMenu::createMenu()
{
    const Profile* profile = ApplicationConfig::global()->findProfile(m_profileName);
    const bool active = profile != nullptr && profile->isActive();

    addTitle(menuAction()->text());
    beginSection();
    addAction(new OptionsAction(m_profileName, this));

    // Label and enabled state are fixed when the menu is built. They need no updating, because
    // showContextMenu() builds a new menu each time.
    m_toggleActive = addAction(active ? TrCommon::close() : TrCommon::open());
    m_toggleActive->setEnabled(profile != nullptr && !isLastActive(profile));
    connect(m_toggleActive, &QAction::triggered, this, &ProfileItemContextMenu::onToggleActiveActionTriggered);

    m_showMainWindow = addAction(Msg::show_profile_window());
    m_showMainWindow->setEnabled(active);
    connect(m_showMainWindow, &QAction::triggered, this, &ProfileItemContextMenu::onShowMainWindowTriggered);

    beginSection();
    addAction(new RenameProfileAction(m_profileName, m_needs, this));
    addAction(new DeleteProfileAction(m_profileName, this));
}

void ProfileItemContextMenu::onToggleActiveActionTriggered()
{
    // Goes by the state at the moment of the click, not by the one the label was made from.
    if (Profile* profile = ApplicationConfig::global()->findProfile(m_profileName))
        profile->setActive(!profile->isActive());
}

void ProfileItemContextMenu::onShowMainWindowTriggered()
{
    if (Profile* profile = ApplicationConfig::global()->findProfile(m_profileName))
        m_needs->showMainWindow(profile);
}

ProfileItemWidget::ProfileItemWidget(ProfileManagerNeeds* needs, const QString& profileName, QWidget* parent)
    : QWidget(parent)
    , m_needs(needs)
    , m_profileName(profileName)
    , m_switch(new MCheckBox(this))
    , m_nameLabel(new MLabel(this))
    , m_loginInfo(new LoginInfoLabel(needs, profileName, this))
{
    auto* watcher = new MouseClickWatcher(this);
    watcher->setTargetBackgroundHighlightOnMouseHoverEnabled(true);
    watcher->setTargetBackgroundHighlightOnMouseLeftButtonPressEnabled(true);
    connect(watcher, &MouseClickWatcher::mouseLeftButtonClicked, this, &ProfileItemWidget::onClicked);

    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    FontUtil::stepFontSize(3, m_nameLabel);
    m_nameLabel->setTextElidingEnabled(true);
    m_switch->setMode(MCheckBox::ToggleSwitch);
    connect(m_switch, &MCheckBox::toggled, this, &ProfileItemWidget::toggleActive);

    createLayout();

    // Changes to other profiles matter too: when one of two open profiles closes, the switch of
    // the remaining one has to be locked.
    connect(ApplicationConfig::global(), &ApplicationConfig::profileActiveChanged, this, &ProfileItemWidget::adjust);
    adjust();
}

void ProfileItemWidget::createLayout()
{
    auto* texts = new QVBoxLayout();
    texts->addWidget(m_nameLabel);
    texts->addWidget(m_loginInfo);
    auto* layout = new QHBoxLayout(this);
    // The stretch of 1 gives spare width to the texts, while the switch keeps its own size.
    layout->addLayout(texts, 1);
    layout->addWidget(m_switch);
}

Profile* ProfileItemWidget::findProfile() const
{
    return ApplicationConfig::global()->findProfile(m_profileName);
}

void ProfileItemWidget::adjust()
{
    const Profile* profile = findProfile();
    // Once the name is unknown, the row keeps what it showed last.
    if (profile == nullptr)
        return;
    const bool active = profile->isActive();
    // A closed profile called work is shown as "work - " followed by the word for closed, at
    // contrast level 1 instead of 0.
    m_nameLabel->setText(active ? m_profileName : m_profileName + QStringLiteral(" - ") + TrCommon::closed());
    m_nameLabel->setTextContrastLevel(active ? 0 : 1);
    // This can emit toggled and so call toggleActive(), which then passes setActive() the value
    // the profile already has.
    m_switch->setChecked(active);
    m_switch->setEnabled(!isLastActive(profile));
    updateToolTips();
}

// The tip names what using the switch will do, not the present state, so an open profile offers to
// close.
void ProfileItemWidget::updateToolTips()
{
    if (const Profile* profile = findProfile())
        m_switch->setToolTip(profile->isActive() ? TrCommon::close() : TrCommon::open());
}

void ProfileItemWidget::toggleActive()
{
    if (Profile* profile = findProfile())
        profile->setActive(m_switch->isChecked());
}

void ProfileItemWidget::onClicked()
{
    Profile* profile = findProfile();
    if (profile == nullptr)
        return;
    // A click on an open profile is handed to ProfileManagerNeeds. A closed one gets the menu
    // instead, where it can be opened.
    if (profile->isActive())
        m_needs->clicked(profile);
    else
        showContextMenu();
    // Looks the profile up anew rather than using the pointer from above, which the calls in
    // between may have made stale.
    updateToolTips();
}

void ProfileItemWidget::showContextMenu()
{
    (new ProfileItemContextMenu(m_needs, m_profileName, this))->popup();
}

void ProfileItemWidget::contextMenuEvent(QContextMenuEvent* event)
{
    // Accepting keeps the event from going on to the parent widget, which could answer it with a
    // menu of its own.
    event->accept();
    showContextMenu();
}

} // namespace profile_manager_impl
