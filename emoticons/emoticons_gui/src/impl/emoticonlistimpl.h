/*
 * Owns the emoticons and categories and hands out borrowed pointers and references to them. The
 * lists are filled once in the constructor, and the public lookups are const.
 */
#pragma once

#include "emoticonlist.h"

namespace emoticons_impl {

class EmoticonCategoryImpl;

class EmoticonListImpl : public EmoticonList
{
public:
    EmoticonListImpl();
    ~EmoticonListImpl() override;
    // The destructor deletes through raw pointers, so a copy would delete the same objects a
    // second time.
    EmoticonListImpl(const EmoticonListImpl&) = delete;
    EmoticonListImpl& operator=(const EmoticonListImpl&) = delete;

    const QString& htmlTagPattern() const override;
    const Emoticon* emoticonByUnicodeCharacter(const QString& text) const override;
    const Emoticon* emoticonBySign(const QString& sign) const override;
    const Emoticon* emoticonByHtmlTag(const QString& tag) const override;
    QStringList categoryNames() const override;
    const EmoticonCategory* findCategoryByName(const QString& name) const override;
    const QList<const Emoticon*>& emoticonsByCategory(const QString& name) const override;
    const QList<const Emoticon*>& emoticonsWithSigns() const override { return m_emoticonsWithSigns; }
    const QList<const Emoticon*>& emoticonsAll() const override { return m_emoticonsAll; }

    static bool emoticonWithSignLessThan(const Emoticon* a, const Emoticon* b);

private:
    QList<const Emoticon*> m_emoticonsAll; // Owned.
    // The subset of m_emoticonsAll that has sign info, in ascending sign order; not owned
    // separately.
    QList<const Emoticon*> m_emoticonsWithSigns;
    QList<EmoticonCategoryImpl*> m_categories; // Owned.
};

} // namespace emoticons_impl
