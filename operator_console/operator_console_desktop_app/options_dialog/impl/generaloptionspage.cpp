/*
 * Builds the options page for start-up, away status and tray behaviour, and moves its values
 * between the controls and two stores. One flag lives in the application-wide CommonConfig; the
 * others live in the GeneralConfig of the current profile. The constructor creates the controls,
 * has layoutControls place them and registers them with watchForChange. After that, load copies
 * stored or default values into the controls and save copies the controls back. A new setting
 * therefore needs a place in the constructor, the watch list, the layout, load and save.
 */
#include "options_dialog/impl/generaloptionspage.h"

#include "application_config_core/applicationconfig.h"
#include "config/commonconfig.h"
#include "config/generalconfig.h"
#include "options_dialog/impl/msg.h"
#include "options_dialog/impl/pagelayout.h"
#include "options_dialog/impl/resources.h"
#include "qtaux_core_top/startupmanager.h"
#include "qtaux_widgets_base/mcheckbox.h"
#include "qtaux_widgets_base/mlabel.h"
#include "qtaux_widgets_middle/mgroupbox.h"

#include <QHBoxLayout>
#include <QSpinBox>
#include <QVBoxLayout>

namespace options_dialog_impl {

namespace {

QString withTray(const QString& text)
{
    return text.arg(Msg::menu_bar_term());
}

} // namespace

// The initialisers follow the declaration order in the header, which is the order C++ uses
// whatever is written here. The open-profile box gets an empty text because load attaches a
// separate label that carries the profile name.
GeneralOptionsPage::GeneralOptionsPage(OptionsWidget* widget)
    : OptionsPage(widget)
    , m_launchCheckBox(createCheckBox("launch", Msg::launch_operator_console_when_placeholder_starts(), this))
    , m_openProfileCheckBox(createCheckBox("openProfile", QString(), this))
    , m_autoLoginCheckBox(createCheckBox("autoLogin", Msg::automatically_login_when_main_window_is_opening(), this))
    , m_hideAtStartCheckBox(
          createCheckBox("hideAtStart", withTray(Msg::hide_main_window_into_placeholder_when_operator_console_starts()), this))
    , m_awayWhenInactiveCheckBox(createCheckBox("awayWhenInactive", Msg::show_me_as_away_when_im_inactive_for(), this))
    , m_minutesSpinBox(new QSpinBox(this))
    , m_awayAtLoginCheckBox(createCheckBox("awayAtLogin", Msg::show_me_as_away_when_i_login(), this))
    , m_visitorsInIconCheckBox(createCheckBox(
          "visitorsInIcon", withTray(Msg::show_number_of_visitors_in_placeholder_icon_when_the_visitor_monitoring_is_enabled()), this))
    , m_awayWithScreenSaverCheckBox(createCheckBox("awayWithScreenSaver", Msg::show_me_as_away_when_screensaver_is_active(), this))
    , m_hideWhenMinimizedCheckBox(
          createCheckBox("hideWhenMinimized", withTray(Msg::hide_operator_console_to_placeholder_when_i_minimize_it()), this))
    , m_hideWhenClosedCheckBox(
          createCheckBox("hideWhenClosed", withTray(Msg::hide_operator_console_to_placeholder_when_i_try_to_close_it()), this))
    , m_awayWhenLockedCheckBox(createCheckBox("awayWhenLocked", Msg::show_me_as_away_when_my_computer_is_locked(), this))
{
    setIcon(Resources::global().icon(Resources::GeneralIcon));
    setTitle(Msg::general());
    m_minutesSpinBox->setObjectName(QStringLiteral("minutes"));
    // Must come before load sets a value, since a fresh QSpinBox stops at 99: a stored 120 would
    // be cut to 99 without this line.
    m_minutesSpinBox->setRange(1, 999);
    // This box shares one row with the spin box and the "minutes" label, and the three read as one
    // sentence, so its text stays on one line.
    m_awayWhenInactiveCheckBox->setWordWrapEnabled(false);
    // Loaded and saved all the same, so their stored values survive every save.
    for (MCheckBox* hidden : { m_launchCheckBox, m_hideWhenMinimizedCheckBox, m_awayWhenLockedCheckBox })
        hidden->setVisible(false);
    // Runs after the hiding above. Qt leaves explicitly hidden widgets hidden when a layout takes
    // them over, and gives them no space.
    layoutControls();
    // Lists all twelve controls, hidden ones included. A control left out here would still be
    // loaded and saved, but its edits would not be watched.
    watchForChange({ m_launchCheckBox, m_openProfileCheckBox, m_autoLoginCheckBox, m_hideAtStartCheckBox, m_awayWhenInactiveCheckBox,
        m_minutesSpinBox, m_awayAtLoginCheckBox, m_awayWithScreenSaverCheckBox, m_awayWhenLockedCheckBox, m_hideWhenMinimizedCheckBox,
        m_hideWhenClosedCheckBox, m_visitorsInIconCheckBox });
}

// Stacks a heading and three group boxes from top to bottom. The controls were created as children
// of the page; adding them to a group's layout makes that group box their parent, so the groups
// then own them.
void GeneralOptionsPage::layoutControls()
{
    QVBoxLayout* page = createPageLayout(this);
    auto* common = new MLabel(Msg::common_settings_for_all_profiles(), this);
    common->setObjectName(QStringLiteral("commonSettings"));
    page->addWidget(common);

    auto* startup = new MGroupBox(paddedTitle(Msg::startup()), this);
    startup->setObjectName(QStringLiteral("startupGroup"));
    auto* startupColumn = new QVBoxLayout(startup);
    for (MCheckBox* box : { m_launchCheckBox, m_openProfileCheckBox, m_autoLoginCheckBox, m_hideAtStartCheckBox })
        startupColumn->addWidget(box);
    page->addWidget(startup);

    auto* status = new MGroupBox(paddedTitle(Msg::my_status()), this);
    status->setObjectName(QStringLiteral("myStatusGroup"));
    auto* statusColumn = new QVBoxLayout(status);
    // Created without a parent, because addLayout below hands it to the status column, which then
    // owns it.
    auto* inactive = new QHBoxLayout();
    inactive->addWidget(m_awayWhenInactiveCheckBox, 0, Qt::AlignVCenter);
    inactive->addWidget(m_minutesSpinBox, 0, Qt::AlignVCenter);
    inactive->addWidget(new QLabel(Msg::minutes(), status), 0, Qt::AlignVCenter);
    // Takes up the spare width, so the box, the number and the unit stay together at the leading
    // edge.
    inactive->addStretch(1);
    statusColumn->addLayout(inactive);
    for (MCheckBox* box : { m_awayAtLoginCheckBox, m_awayWithScreenSaverCheckBox, m_awayWhenLockedCheckBox })
        statusColumn->addWidget(box);
    page->addWidget(status);

    auto* tray = new MGroupBox(paddedTitle(Msg::menu_bar_title()), this);
    tray->setObjectName(QStringLiteral("trayGroup"));
    auto* trayColumn = new QVBoxLayout(tray);
    for (MCheckBox* box : { m_hideWhenMinimizedCheckBox, m_hideWhenClosedCheckBox, m_visitorsInIconCheckBox })
        trayColumn->addWidget(box);
    page->addWidget(tray);
    // Takes up the spare height, so the groups stay at the top when the dialog grows.
    page->addStretch(1);
}

// The minutes count only while the inactivity box is checked. Disabling the spin box keeps its
// number, and save writes that number in either state.
void GeneralOptionsPage::adjustControls()
{
    m_minutesSpinBox->setEnabled(m_awayWhenInactiveCheckBox->isChecked());
}

void GeneralOptionsPage::load(bool useDefaults)
{
    // Made anew at every load, so a renamed profile shows its new name.
    auto* openProfileLabel = new MLabel(
        Msg::open_profile_placeholder_when_operator_console_starts().arg(profile() != nullptr ? profile()->profileName() : QString()),
        this);
    openProfileLabel->setObjectName(QStringLiteral("openProfileLabel"));
    // A profile name can be of any length, so the label may shorten its text instead of widening
    // the page.
    openProfileLabel->setTextElidingEnabled(true);
    m_openProfileCheckBox->setBuddy(openProfileLabel);

    const CommonConfig& common = useDefaults ? CommonConfig::getDefault() : CommonConfig::getFrom(ApplicationConfig::global());
    m_launchCheckBox->setChecked(common.m_isLaunchWhenOsStartsEnabled);
    StartupManager::setAutomaticStartupEnabled(common.m_isLaunchWhenOsStartsEnabled);

    // Unlike the launch flag above, these values belong to the current profile.
    const GeneralConfig& general = useDefaults ? GeneralConfig::getDefault() : GeneralConfig::getFrom(profile());
    m_openProfileCheckBox->setChecked(general.m_bAutostart);
    m_autoLoginCheckBox->setChecked(general.m_bAutologin);
    m_hideAtStartCheckBox->setChecked(general.m_bHideInSysTray);
    m_awayWhenInactiveCheckBox->setChecked(general.m_bShowAwayWhenInactive);
    // The spin box brings a stored value outside 1 to 999 into its range.
    m_minutesSpinBox->setValue(general.m_iShowAwayWhenInactiveMin);
    m_awayAtLoginCheckBox->setChecked(general.m_bShowAwayWhenLogin);
    m_awayWithScreenSaverCheckBox->setChecked(general.m_showAwayWhenScreenSaverIsActive);
    m_awayWhenLockedCheckBox->setChecked(general.m_showAwayWhenSystemIsLocked);
    m_visitorsInIconCheckBox->setChecked(general.m_showNumberOfVisitorsInSystemTrayIcon);
    m_hideWhenMinimizedCheckBox->setChecked(general.m_bHideWhenMinimized);
    m_hideWhenClosedCheckBox->setChecked(general.m_bHideWhenClose);
    // Needed after the values are set: setChecked emits no signal when the state stays the same,
    // so the spin box must be brought into line explicitly.
    adjustControls();
}

// The reverse of load: the launch flag goes to the application configuration and the rest to the
// profile.
void GeneralOptionsPage::save()
{
    // Starts from the stored section, so common settings that have no control here keep their
    // values when the section is written back.
    CommonConfig common = CommonConfig::getFrom(ApplicationConfig::global());
    common.m_isLaunchWhenOsStartsEnabled = m_launchCheckBox->isChecked();
    common.saveTo(ApplicationConfig::global());
    StartupManager::setAutomaticStartupEnabled(common.m_isLaunchWhenOsStartsEnabled);

    // A copy of the stored section: the send-file folder is not on this page.
    GeneralConfig general = GeneralConfig::getFrom(profile());
    general.m_bAutostart = m_openProfileCheckBox->isChecked();
    general.m_bAutologin = m_autoLoginCheckBox->isChecked();
    general.m_bHideInSysTray = m_hideAtStartCheckBox->isChecked();
    general.m_bShowAwayWhenInactive = m_awayWhenInactiveCheckBox->isChecked();
    general.m_iShowAwayWhenInactiveMin = m_minutesSpinBox->value();
    general.m_bShowAwayWhenLogin = m_awayAtLoginCheckBox->isChecked();
    general.m_showAwayWhenScreenSaverIsActive = m_awayWithScreenSaverCheckBox->isChecked();
    general.m_showAwayWhenSystemIsLocked = m_awayWhenLockedCheckBox->isChecked();
    general.m_showNumberOfVisitorsInSystemTrayIcon = m_visitorsInIconCheckBox->isChecked();
    general.m_bHideWhenMinimized = m_hideWhenMinimizedCheckBox->isChecked();
    general.m_bHideWhenClose = m_hideWhenClosedCheckBox->isChecked();
    general.saveTo(profile());
}

} // namespace options_dialog_impl
