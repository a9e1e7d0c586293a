#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class Emoticon;
class EmoticonCategory;

/// The process-wide, read-only table of the console's emoticons; built on first
/// use and safe to read from any thread afterwards. Look-ups that find nothing
/// give null.
class EmoticonList
{
public:
    static EmoticonList* instance();

    virtual ~EmoticonList() = default;

    /// Regular-expression text matching the chat server's smiley image tags;
    /// callers compile it once and pass every whole match to emoticonByHtmlTag.
    virtual const QString& htmlTagPattern() const = 0;
    /// First emoticon in table order whose text equals `text`.
    virtual const Emoticon* emoticonByUnicodeCharacter(const QString& text) const = 0;
    /// Signs are compared whole and case-sensitively.
    virtual const Emoticon* emoticonBySign(const QString& sign) const = 0;
    virtual const Emoticon* emoticonByHtmlTag(const QString& tag) const = 0;
    virtual QStringList categoryNames() const = 0;
    virtual const EmoticonCategory* findCategoryByName(const QString& name) const = 0;
    /// A shared empty list for a name that is no category.
    virtual const QList<const Emoticon*>& emoticonsByCategory(const QString& name) const = 0;
    /// In picker order.
    virtual const QList<const Emoticon*>& emoticonsWithSigns() const = 0;
    /// In table order.
    virtual const QList<const Emoticon*>& emoticonsAll() const = 0;
};
