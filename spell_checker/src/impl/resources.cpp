#include "spell_checker/src/impl/resources.h"

// Q_INIT_RESOURCE declares the bundle's init function: outside any namespace.
static void initSpellCheckerResources()
{
    Q_INIT_RESOURCE(spell_checker);
}

namespace spell_checker_impl {

const Resources& Resources::global()
{
    static const Resources globalInstance;
    return globalInstance;
}

Resources::Resources()
{
    initSpellCheckerResources();
    spellingIcon.load(QStringLiteral(":/spell_checker_impl/spelling-icon.svg"));
}

} // namespace spell_checker_impl
