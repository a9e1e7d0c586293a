/*
 * Edits one palette section through three radio buttons and two colour boxes, and writes it back
 * whole on each save. The constructor builds the controls and ties their changes to the inherited
 * onOptionChanged(); from then on load() copies a section into the controls and save() copies the
 * controls into a section. Both storedConfig() and save() ask editsProfile() where the section
 * lives, so values go back to the place they were read from. layoutControls() creates the radio
 * buttons and has to run before anything else uses them.
 */
#include "palette_settings/paletteoptionspage.h"

#include "application_config_core/applicationconfig.h"
#include "application_config_core/configsections.h"
#include "application_config_core/profile.h"
#include "palette_settings/impl/displaymodesettingsgroupbox.h"
#include "palette_settings/impl/msg.h"
#include "palette_settings/impl/resources.h"
#include "palette_settings/paletteconfig.h"
#include "qtaux_core_base/trcommon.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_widgets_base/hspaceritem.h"
#include "qtaux_widgets_base/mbutton.h"
#include "qtaux_widgets_base/mbuttonstyle.h"
#include "qtaux_widgets_base/mcheckbox.h"
#include "qtaux_widgets_middle/mgroupbox.h"
#include "qtaux_widgets_middle/systemthemewatcher.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using palette_settings_impl::DisplayModeSettingsGroupBox;
using palette_settings_impl::Msg;
using palette_settings_impl::Resources;

namespace {

constexpr int PageSpacingInDip = 20;
constexpr int ModeRowTopMarginInDip = 4;
constexpr int ModeGapInDip = 6;

// The given parent owns the button. The object name is read as Latin-1, so a literal outside that
// range would come out garbled.
MCheckBox* createRadioButton(const char* objectName, const QString& text, QWidget* parent)
{
    auto* button = new MCheckBox(MCheckBox::RadioButton, text, parent);
    button->setObjectName(QLatin1String(objectName));
    return button;
}

} // namespace

// The radio buttons start as null because their parent is the group box that layoutControls()
// makes, while the boxes and the button can be children of the page from the start. The flag given
// to a box picks its mode: false is light, true is dark.
PaletteOptionsPage::PaletteOptionsPage(OptionsWidget* optionsWidget)
    : OptionsPage(optionsWidget)
    , m_lightRadioButton(nullptr)
    , m_darkRadioButton(nullptr)
    , m_systemRadioButton(nullptr)
    , m_lightBox(new DisplayModeSettingsGroupBox(false, this))
    , m_darkBox(new DisplayModeSettingsGroupBox(true, this))
    , m_defaultButton(new MButton(TrCommon::Default(), this))
{
    m_lightBox->setObjectName(QStringLiteral("m_lightBox"));
    m_darkBox->setObjectName(QStringLiteral("m_darkBox"));
    m_defaultButton->setObjectName(QStringLiteral("m_defaultButton"));
    m_defaultButton->setStyle(MButtonStyleBase::global());
    setTitle(Msg::palette());
    setIcon(Resources::global().pageIcon);
    layoutControls();
    // The button is hidden rather than left out, so load() and save() can use it without a null
    // check.
    m_systemRadioButton->setVisible(SystemThemeWatcher::isWatcherSupported());

    // Passed any earlier, these pointers would still be null. The boxes report edits through their
    // own signal instead.
    watchForChange({ m_lightRadioButton, m_darkRadioButton, m_systemRadioButton });
    connect(m_lightBox, &DisplayModeSettingsGroupBox::changed, this, &PaletteOptionsPage::onOptionChanged);
    connect(m_darkBox, &DisplayModeSettingsGroupBox::changed, this, &PaletteOptionsPage::onOptionChanged);
    connect(m_defaultButton, &MButton::clicked, this, &PaletteOptionsPage::onDefaultButtonClicked);
}

void PaletteOptionsPage::layoutControls()
{
    const DpiInfo dpi(this);
    // The three choices are siblings in one group, which makes them exclusive.
    auto* modeGroup = new MGroupBox(this);
    modeGroup->setObjectName(QStringLiteral("m_displayModeGroup"));
    modeGroup->setTitle(Msg::display_mode() + QStringLiteral(":"));
    m_lightRadioButton = createRadioButton("m_lightRadioButton", Msg::light(), modeGroup);
    m_darkRadioButton = createRadioButton("m_darkRadioButton", Msg::dark(), modeGroup);
    m_systemRadioButton = createRadioButton("m_systemRadioButton", Msg::system(), modeGroup);
    auto* modeRow = new QHBoxLayout(modeGroup);
    modeRow->setContentsMargins(dpi.dipToLogicalMargins(0, ModeRowTopMarginInDip, 0, 0));
    modeRow->setSpacing(0);
    modeRow->addWidget(m_lightRadioButton);
    // A hidden "System" leaves no gap behind "Dark".
    modeRow->addItem(new HSpacerItem(dpi.dipToLogicalX(ModeGapInDip), modeRow));
    modeRow->addWidget(m_darkRadioButton);
    modeRow->addItem(new HSpacerItem(dpi.dipToLogicalX(ModeGapInDip), modeRow));
    modeRow->addWidget(m_systemRadioButton);
    // The stretch takes the spare width, which keeps the buttons together at the left.
    modeRow->addStretch(1);

    auto* page = new QVBoxLayout(this);
    page->setAlignment(Qt::AlignTop);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(dpi.dipToLogicalY(PageSpacingInDip));
    page->addWidget(modeGroup);
    page->addWidget(m_lightBox);
    page->addWidget(m_darkBox);
    page->addWidget(m_defaultButton, 0, Qt::AlignLeft);
}

bool PaletteOptionsPage::editsProfile() const
{
    // The null test guards the lookup. Nothing is cached, so each call looks at the profile's
    // sections as they are now.
    const Profile* owner = profile();
    return owner != nullptr && owner->configSections().findConfigSectionByClassName(PaletteConfig::ClassName) != nullptr;
}

const PaletteConfig& PaletteOptionsPage::storedConfig() const
{
    return editsProfile() ? PaletteConfig::getFrom(profile()) : PaletteConfig::getFrom(ApplicationConfig::global());
}

void PaletteOptionsPage::load(bool useDefaults)
{
    const PaletteConfig& config = useDefaults ? PaletteConfig::getDefault() : storedConfig();
    // The system flag is tested first because the dark flag has a value even while the system is
    // followed: with both true, "System" is checked and not "Dark".
    if (config.m_useSystemMode)
        m_systemRadioButton->setChecked(true);
    else if (config.m_isDarkMode)
        m_darkRadioButton->setChecked(true);
    else
        m_lightRadioButton->setChecked(true);
    showBoxValues(config);
}

// Leaves the radio buttons alone, which is what lets onDefaultButtonClicked() reset the colours
// without the mode.
void PaletteOptionsPage::showBoxValues(const PaletteConfig& config)
{
    m_lightBox->setTintColor(config.m_tintColorLight);
    m_lightBox->setSaturation(config.m_saturationLight);
    m_lightBox->setLightness(config.m_lightnessLight);
    m_darkBox->setTintColor(config.m_tintColorDark);
    m_darkBox->setSaturation(config.m_saturationDark);
    m_darkBox->setLightness(config.m_lightnessDark);
}

void PaletteOptionsPage::save()
{
    const bool toProfile = editsProfile();
    // A copy, so the stored section stays as it is until saveTo(), and a field without a control
    // here keeps its value.
    PaletteConfig config = storedConfig();
    // The setter may refuse the flag, so the next line reads the flag and not the button.
    config.setUseSystemMode(m_systemRadioButton->isChecked());
    // While "System" is checked the dark button is not, so reading that button on a dark desktop
    // would store light.
    config.m_isDarkMode = config.m_useSystemMode ? SystemThemeWatcher::globalInstance()->isDarkTheme() : m_darkRadioButton->isChecked();
    config.m_tintColorLight = m_lightBox->tintColor();
    config.m_saturationLight = m_lightBox->saturation();
    config.m_lightnessLight = m_lightBox->lightness();
    config.m_tintColorDark = m_darkBox->tintColor();
    config.m_saturationDark = m_darkBox->saturation();
    config.m_lightnessDark = m_darkBox->lightness();
    if (toProfile)
        config.saveTo(profile());
    else
        config.saveTo(ApplicationConfig::global());
}

void PaletteOptionsPage::onDefaultButtonClicked()
{
    // The display mode stays as chosen; the boxes' own signals save the rest.
    showBoxValues(PaletteConfig());
}
