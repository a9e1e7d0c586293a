/*
 * Fills a token only when its text and range have equal lengths; otherwise the members keep their
 * null-token defaults.
 */
#include "spell_checker/src/spellcheckertexttoken.h"

#include <QDebug>

SpellCheckerTextToken::SpellCheckerTextToken(TokenType type, const QString& data, const IndexRange& charRange)
{
    if (data.length() != charRange.length()) {
        qCritical().noquote() << "data.length() != charRange.length()";
        return;
    }
    m_isNull = false;
    m_type = type;
    m_data = data;
    m_charRange = charRange;
}
