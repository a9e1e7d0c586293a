#pragma once

#include "qtaux_core_base/orderedmap.h"

#include <QString>

/// An insertion-ordered string map that prints itself for the log.
class StringToStringOrderedMap : public OrderedMap<QString, QString>
{
public:
    /// StringToStringOrderedMap[key=value, ...], keys and values as they are.
    QString toString() const;
};
