/*
 * Edits two settings that are stored in different places: the display language in the application
 * config's common section, and the text direction in the profile's regional section. load() and
 * save() therefore each handle two config objects, and must pair each with its own store. A
 * selection in the language widget or a toggle of either radio button reports an edit through
 * onOptionChanged().
 */
#include "options_dialog/impl/regionaloptionspage.h"

#include "application_config_core/applicationconfig.h"
#include "config/commonconfig.h"
#include "config/regionalconfig.h"
#include "options_dialog/impl/msg.h"
#include "options_dialog/impl/pagelayout.h"
#include "options_dialog/impl/resources.h"
#include "qtaux_widgets_base/mcheckbox.h"
#include "qtaux_widgets_base/mlabel.h"
#include "qtaux_widgets_middle/mgroupbox.h"
#include "qtaux_widgets_middle/selectdisplaylanguagewidget.h"

#include <QVBoxLayout>

namespace options_dialog_impl {

RegionalOptionsPage::RegionalOptionsPage(OptionsWidget* widget)
    : OptionsPage(widget)
    , m_languageWidget(new SelectDisplayLanguageWidget(RegionalConfig::supportedLanguages(), this))
    , m_leftToRightRadioButton(new MCheckBox(MCheckBox::RadioButton, Msg::left_to_right(), this))
    , m_rightToLeftRadioButton(new MCheckBox(MCheckBox::RadioButton, Msg::right_to_left(), this))
{
    m_languageWidget->setObjectName(QStringLiteral("displayLanguage"));
    m_leftToRightRadioButton->setObjectName(QStringLiteral("leftToRight"));
    m_rightToLeftRadioButton->setObjectName(QStringLiteral("rightToLeft"));
    setIcon(Resources::global().icon(Resources::RegionalIcon));
    setTitle(Msg::regional());

    QVBoxLayout* page = createPageLayout(this);
    page->addWidget(new MLabel(Msg::common_settings_for_all_profiles(), this));
    auto* language = new MGroupBox(paddedTitle(Msg::console_language()), this);
    // The language widget was made as a child of the page and moves into its group here; the radio
    // buttons do the same below.
    m_languageWidget->setParent(language);
    (new QVBoxLayout(language))->addWidget(m_languageWidget);
    page->addWidget(language);
    // The two choices are siblings in their group, which makes them exclusive.
    auto* direction = new MGroupBox(paddedTitle(Msg::text_layout()), this);
    auto* directionColumn = new QVBoxLayout(direction);
    for (MCheckBox* choice : { m_leftToRightRadioButton, m_rightToLeftRadioButton }) {
        choice->setParent(direction);
        directionColumn->addWidget(choice);
    }
    page->addWidget(direction);
    page->addStretch(1);

    connect(m_languageWidget, &SelectDisplayLanguageWidget::displayLanguageSelected, this, &RegionalOptionsPage::onOptionChanged);
    connect(m_leftToRightRadioButton, &MCheckBox::toggled, this, &RegionalOptionsPage::onOptionChanged);
    connect(m_rightToLeftRadioButton, &MCheckBox::toggled, this, &RegionalOptionsPage::onOptionChanged);
}

void RegionalOptionsPage::load(bool useDefaults)
{
    const CommonConfig& common = useDefaults ? CommonConfig::getDefault() : CommonConfig::getFrom(ApplicationConfig::global());
    m_languageWidget->setSelectedDisplayLanguage(common.m_displayLanguage);
    // Checking one button is enough, since its sibling is then unchecked. A stored true checks the
    // right-to-left button, a stored false the left-to-right one.
    const RegionalConfig& regional = useDefaults ? RegionalConfig::getDefault() : RegionalConfig::getFrom(profile());
    (regional.m_bUseRTL ? m_rightToLeftRadioButton : m_leftToRightRadioButton)->setChecked(true);
}

void RegionalOptionsPage::save()
{
    RegionalConfig regional;
    // Only the right-to-left button is read; the other is its opposite and needs no field of its
    // own.
    regional.m_bUseRTL = m_rightToLeftRadioButton->isChecked();
    regional.saveTo(profile());
    // The common section has other users, so the stored one is copied and only the language
    // replaced. Saving a newly made CommonConfig would reset its other fields for all profiles.
    CommonConfig common = CommonConfig::getFrom(ApplicationConfig::global());
    common.m_displayLanguage = m_languageWidget->selectedDisplayLanguage();
    common.saveTo(ApplicationConfig::global());
}

} // namespace options_dialog_impl
