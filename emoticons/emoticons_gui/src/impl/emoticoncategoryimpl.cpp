/*
 * Collects the emoticons of one category and falls back to the internal name wherever no display
 * name was given.
 */
#include "impl/emoticoncategoryimpl.h"

namespace emoticons_impl {

EmoticonCategoryImpl::EmoticonCategoryImpl(const QString& name, const QString& displayName)
    : m_name(name)
    , m_displayName(displayName)
{ }

const QString& EmoticonCategoryImpl::displayName() const
{
    return m_displayName.isEmpty() ? m_name : m_displayName;
}

void EmoticonCategoryImpl::appendEmoticon(const Emoticon* emoticon)
{
    m_emoticons.append(emoticon);
}

} // namespace emoticons_impl
