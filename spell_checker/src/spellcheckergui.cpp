// The facade's operations that need widgets. They are built into the
// spell_checker_gui library, so that the checker itself links no widgets.

#include "spell_checker/src/spellchecker.h"

#include "application_config_core/profile.h"
#include "spell_checker/src/impl/spellcheckerimpl.h"
#include "spell_checker/src/impl/spellcheckeroptionspage.h"

using spell_checker_impl::SpellCheckerOptionsPage;

OptionsPage* SpellChecker::createOptionsPage(OptionsWidget* widget)
{
    spell_checker_impl::SpellCheckerImpl::registerConfigSection();
    return new SpellCheckerOptionsPage(widget);
}

void SpellChecker::showOptionsPage(Profile* profile)
{
    profile->showOptionsWidget(QString::fromLatin1(SpellCheckerOptionsPage::staticMetaObject.className()));
}
