/*
 * A named, ordered group of emoticons that only borrows its entries, so whoever fills it must keep
 * the emoticons alive for as long as the list is read.
 */
#pragma once

#include "emoticoncategory.h"

namespace emoticons_impl {

class EmoticonCategoryImpl : public EmoticonCategory
{
public:
    EmoticonCategoryImpl(const QString& name, const QString& displayName);

    const QString& name() const override { return m_name; }
    const QString& displayName() const override;
    const QList<const Emoticon*>& emoticons() const override { return m_emoticons; }

    void appendEmoticon(const Emoticon* emoticon);

private:
    const QString m_name;
    const QString m_displayName;
    QList<const Emoticon*> m_emoticons; // Not owned.
};

} // namespace emoticons_impl
