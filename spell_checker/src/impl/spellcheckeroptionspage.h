#pragma once

#include "options_gui_kit/optionspage.h"

#include <QList>

class MCheckBox;
class MGroupBox;
class MSpinBox;
class QLabel;

namespace spell_checker_impl {

class LanguagesWidget;

/// The "Spelling" page of a profile's options: whether words are checked as
/// they are typed, the dictionaries, the word rules and the suggestions.
/// Changes wait for OK or Apply.
class SpellCheckerOptionsPage : public OptionsPage
{
    Q_OBJECT

public:
    explicit SpellCheckerOptionsPage(OptionsWidget* widget);

    void adjustControls() override;
    void load(bool useDefaults) override;
    void save() override;

    LanguagesWidget* languagesWidget() const { return m_languagesWidget; }

private:
    void layoutControls();
    void connectControls();

    MGroupBox* m_generalOptionsGroup; // Owned (children), all of them.
    MGroupBox* m_suggestOptionsGroup;
    MGroupBox* m_languageDependentOptionsGroup;
    MGroupBox* m_languagesGroup;
    MCheckBox* m_disableSpellCheckerCheckBox;
    LanguagesWidget* m_languagesWidget;
    /// The ten flags from m_bCaseSensitive to m_bSuggestSplitWords, in the
    /// section's order, the phonetic one among them.
    QList<MCheckBox*> m_flagCheckBoxes;
    QLabel* m_maxSuggestCountLabel;
    MSpinBox* m_maxSuggestCountSpinBox;
    MCheckBox* m_splitContractedWordsCheckBox;
    MCheckBox* m_splitWordsCheckBox;
};

} // namespace spell_checker_impl
