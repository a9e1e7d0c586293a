#pragma once

#include <QList>
#include <QString>

class Emoticon;

/// A group of emoticons as the table lists them, e.g. "01-smiles".
class EmoticonCategory
{
public:
    virtual ~EmoticonCategory() = default;

    virtual const QString& name() const = 0;
    /// Translated when the table was built; the name when there is no translation.
    virtual const QString& displayName() const = 0;
    virtual const QList<const Emoticon*>& emoticons() const = 0;
};
