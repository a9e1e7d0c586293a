/*
 * Lets the user edit a profile's spelling section. The constructor creates the controls, then lays
 * them out, then connects them. load() copies a configuration into the controls and save() copies
 * them back into the profile; both walk the FlagRun table, whose row i belongs to check box i of
 * m_flagCheckBoxes. The few settings outside the table are handled one by one, so a new one has to
 * be added to creation, layout, change watching, load() and save().
 */
#include "spell_checker/src/impl/spellcheckeroptionspage.h"

#include "qtaux_gui/dpiinfo.h"
#include "qtaux_widgets_base/horizontalflowlayout.h"
#include "qtaux_widgets_base/mcheckbox.h"
#include "qtaux_widgets_middle/mgroupbox.h"
#include "qtaux_widgets_middle/mspin_box/mspinbox.h"
#include "spell_checker/src/impl/languageswidget.h"
#include "spell_checker/src/impl/resources.h"
#include "spell_checker/src/impl/spellcheckerconfig.h"
#include "spell_checker/src/impl/spellcheckermsg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace spell_checker_impl {

namespace {

// Ties one boolean setting to its check box, so that creating, loading and saving can be loops.
struct FlagControl
{
    // Serves as the check box's object name; load() and save() reach the setting through member
    // instead.
    const char* key;
    bool SpellCheckerConfig::*member;
    // A function, not a text, so the translation is looked up when the page is built and not when
    // this table is initialised.
    const QString& (*text)();
};

// The run of ten flags in the section's order: the first eight make the
// "General Options" group, the phonetic one sits among the language
// dependent options and the last one among the suggestion options.
const FlagControl FlagRun[] = {
    { "m_bCaseSensitive", &SpellCheckerConfig::m_bCaseSensitive, &Msg::case_sensitive },
    { "m_bSplitHyphenatedWords", &SpellCheckerConfig::m_bSplitHyphenatedWords, &Msg::split_hyphenated_words },
    { "m_bStripPossessives", &SpellCheckerConfig::m_bStripPossessives, &Msg::strip_possessives },
    { "m_bCheckRepeatedWords", &SpellCheckerConfig::m_bCheckRepeatedWords, &Msg::check_repeated_words },
    { "m_bIgnoreAllCapsWord", &SpellCheckerConfig::m_bIgnoreAllCapsWord, &Msg::ignore_upper_case_words },
    { "m_bIgnoreCappedWord", &SpellCheckerConfig::m_bIgnoreCappedWord, &Msg::ignore_capitalized_words },
    { "m_bIgnoreMixedCase", &SpellCheckerConfig::m_bIgnoreMixedCase, &Msg::ignore_mixed_case },
    { "m_bIgnoreMixedDigits", &SpellCheckerConfig::m_bIgnoreMixedDigits, &Msg::ignore_mixed_digits },
    { "m_bSuggestPhonetic", &SpellCheckerConfig::m_bSuggestPhonetic, &Msg::suggest_phonetic },
    { "m_bSuggestSplitWords", &SpellCheckerConfig::m_bSuggestSplitWords, &Msg::suggest_split_words },
};
// Rows 0 to 7. Together with 8 and 9 below this covers the ten rows of FlagRun, so inserting or
// moving a row means adjusting these three constants.
constexpr int GeneralFlagCount = 8;
constexpr int PhoneticFlagIndex = 8;
constexpr int SuggestSplitWordsFlagIndex = 9;

constexpr int PageSpacingInDip = 20;
constexpr int GroupTopMarginInDip = 4;
constexpr int MinimumSuggestCount = 1;
// The spin box's limits; the configuration's default of 6 lies between them.
constexpr int MaximumSuggestCount = 20;

MGroupBox* createGroup(const char* objectName, const QString& title, QWidget* page)
{
    auto* group = new MGroupBox(title, page);
    group->setObjectName(QLatin1String(objectName));
    return group;
}

MCheckBox* createCheckBox(const char* objectName, const QString& text, QWidget* parent)
{
    auto* box = new MCheckBox(text, parent);
    box->setObjectName(QLatin1String(objectName));
    return box;
}

/// A column inside a group, a little below its title.
template <typename Layout> Layout* groupLayout(MGroupBox* group)
{
    // Passing the group to the constructor installs the layout on it, and the group then owns it.
    auto* layout = new Layout(group);
    layout->setContentsMargins(DpiInfo(group).dipToLogicalMargins(0, GroupTopMarginInDip, 0, 0));
    return layout;
}

} // namespace

// Members are initialised in the order the class declares them, not in the order written here.
// m_languagesGroup must therefore be declared before m_languagesWidget, which takes it as its
// parent.
SpellCheckerOptionsPage::SpellCheckerOptionsPage(OptionsWidget* widget)
    : OptionsPage(widget)
    , m_generalOptionsGroup(createGroup("generalOptionsGroup", Msg::general_options(), this))
    , m_suggestOptionsGroup(createGroup("suggestOptionsGroup", Msg::suggest_options(), this))
    , m_languageDependentOptionsGroup(createGroup("languageDependentOptionsGroup", Msg::language_dependent_options(), this))
    , m_languagesGroup(createGroup("languagesGroup", Msg::languages(), this))
    , m_disableSpellCheckerCheckBox(createCheckBox("m_bDisableSpellChecker", Msg::disable_instant_spelling_check(), this))
    , m_languagesWidget(new LanguagesWidget(profile(), m_languagesGroup))
{
    m_languagesWidget->setObjectName(QStringLiteral("languagesWidget"));
    for (int i = 0; i < int(std::size(FlagRun)); ++i) {
        // Row 3 goes to the general group, row 8 to the language dependent one, and row 9 falls
        // through to the suggestions. A row appended after 9 would be created in the suggestion
        // group too, but layoutControls() would not place it.
        MGroupBox* group = i < GeneralFlagCount ? m_generalOptionsGroup
            : i == PhoneticFlagIndex            ? m_languageDependentOptionsGroup
                                                : m_suggestOptionsGroup;
        // Appending in table order is what makes index i mean the same setting in both lists.
        m_flagCheckBoxes.append(createCheckBox(FlagRun[i].key, FlagRun[i].text(), group));
    }
    m_maxSuggestCountLabel = new QLabel(Msg::max_words_in_suggestion_list_colon(), this);
    m_maxSuggestCountSpinBox = new MSpinBox(this);
    m_maxSuggestCountSpinBox->setObjectName(QStringLiteral("m_maxSuggestCount"));
    m_maxSuggestCountLabel->setBuddy(m_maxSuggestCountSpinBox);
    m_maxSuggestCountSpinBox->setMinimum(MinimumSuggestCount);
    m_maxSuggestCountSpinBox->setMaximum(MaximumSuggestCount);
    m_splitContractedWordsCheckBox
        = createCheckBox("m_bSplitContractedWords", Msg::split_contracted_words(), m_languageDependentOptionsGroup);
    m_splitWordsCheckBox = createCheckBox("m_bSplitWords", Msg::split_words(), m_languageDependentOptionsGroup);

    setIcon(Resources::global().spellingIcon);
    setTitle(Msg::spelling());
    setAutoSavePolicy(SaveOnApply);
    // Has to wait until all controls exist, since it places each of them.
    layoutControls();
    connectControls();
}

void SpellCheckerOptionsPage::layoutControls()
{
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(DpiInfo(this).dipToLogicalY(PageSpacingInDip));
    page->addWidget(m_disableSpellCheckerCheckBox);
    for (MGroupBox* group : { m_languagesGroup, m_generalOptionsGroup, m_suggestOptionsGroup, m_languageDependentOptionsGroup })
        page->addWidget(group);
    // Takes up spare height, so the groups stay together at the top.
    page->addStretch(1);

    groupLayout<QHBoxLayout>(m_languagesGroup)->addWidget(m_languagesWidget, 1);

    auto* general = groupLayout<QVBoxLayout>(m_generalOptionsGroup);
    for (int i = 0; i < GeneralFlagCount; ++i)
        general->addWidget(m_flagCheckBoxes.at(i));

    auto* suggest = groupLayout<QVBoxLayout>(m_suggestOptionsGroup);
    suggest->addWidget(m_flagCheckBoxes.at(SuggestSplitWordsFlagIndex));
    auto* maxSuggestCount = new HorizontalFlowLayout();
    maxSuggestCount->addWidget(m_maxSuggestCountLabel);
    maxSuggestCount->addWidget(m_maxSuggestCountSpinBox);
    // Adding the nested layout makes the label and the spin box children of the suggestion group,
    // although they were created on the page. They are thus enabled and disabled with it.
    suggest->addLayout(maxSuggestCount);

    auto* languageDependent = groupLayout<QVBoxLayout>(m_languageDependentOptionsGroup);
    languageDependent->addWidget(m_splitContractedWordsCheckBox);
    languageDependent->addWidget(m_splitWordsCheckBox);
    languageDependent->addWidget(m_flagCheckBoxes.at(PhoneticFlagIndex));
}

void SpellCheckerOptionsPage::connectControls()
{
    // The language choice reports through its own signal, so it is not in the list handed to
    // watchForChange().
    connect(m_languagesWidget, &LanguagesWidget::changed, this, &OptionsPage::onOptionChanged);
    QList<QWidget*> controls { m_disableSpellCheckerCheckBox };
    for (MCheckBox* box : std::as_const(m_flagCheckBoxes))
        controls.append(box);
    controls << m_maxSuggestCountSpinBox << m_splitContractedWordsCheckBox << m_splitWordsCheckBox;
    watchForChange(controls);
}

// Works in two steps. With checking disabled all four groups are greyed out; with checking on but
// no language selected, only the language group is usable, so that one can be picked.
void SpellCheckerOptionsPage::adjustControls()
{
    const bool off = m_disableSpellCheckerCheckBox->isChecked();
    const bool anySelected = !m_languagesWidget->selectedLanguages().isEmpty();
    m_languagesGroup->setEnabled(!off);
    for (MGroupBox* group : { m_generalOptionsGroup, m_suggestOptionsGroup, m_languageDependentOptionsGroup })
        group->setEnabled(!off && anySelected);
}

void SpellCheckerOptionsPage::load(bool useDefaults)
{
    // Defaults are only shown here; the profile keeps its values until save() runs.
    const SpellCheckerConfig& config = useDefaults ? SpellCheckerConfig::getDefault() : SpellCheckerConfig::getFrom(profile());
    m_disableSpellCheckerCheckBox->setChecked(config.m_bDisableSpellChecker);
    // Follows the pointer to member: for i = 0 it reads m_bCaseSensitive into the first check box.
    for (int i = 0; i < int(std::size(FlagRun)); ++i)
        m_flagCheckBoxes.at(i)->setChecked(config.*FlagRun[i].member);
    m_splitContractedWordsCheckBox->setChecked(config.m_bSplitContractedWords);
    m_splitWordsCheckBox->setChecked(config.m_bSplitWords);
    m_maxSuggestCountSpinBox->setValue(config.m_maxSuggestCount);
    m_languagesWidget->setSelectedLanguages(config.m_dictionaries);
    // Comes last because it reads the disable box and the language selection set above.
    adjustControls();
}

void SpellCheckerOptionsPage::save()
{
    // A copy, so that the old dictionary list can still be read below while the new one is put
    // together.
    SpellCheckerConfig config = SpellCheckerConfig::getFrom(profile());
    config.m_bDisableSpellChecker = m_disableSpellCheckerCheckBox->isChecked();
    // A stored name whose folder is missing (not installed here, or the
    // folder not found at all) cannot be shown, but is kept: the page must
    // not drop a selection it never offered.
    QList<QString> dictionaries = m_languagesWidget->selectedLanguages();
    for (const QString& name : std::as_const(config.m_dictionaries)) {
        // With "a" and "b" stored, "b" not available and only "c" now ticked, the result is "c",
        // "b": "a" was offered and unticked, so it goes. The second test prevents duplicates.
        if (!m_languagesWidget->isAvailable(name) && !dictionaries.contains(name))
            dictionaries.append(name);
    }
    // Kept names move to the end. As the lists compare in order, a changed order alone already
    // makes the section count as different.
    config.m_dictionaries = dictionaries;
    for (int i = 0; i < int(std::size(FlagRun)); ++i)
        config.*FlagRun[i].member = m_flagCheckBoxes.at(i)->isChecked();
    config.m_bSplitContractedWords = m_splitContractedWordsCheckBox->isChecked();
    config.m_bSplitWords = m_splitWordsCheckBox->isChecked();
    config.m_maxSuggestCount = m_maxSuggestCountSpinBox->value();
    config.saveTo(profile());
}

} // namespace spell_checker_impl
