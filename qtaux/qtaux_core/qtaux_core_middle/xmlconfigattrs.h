#pragma once

#include "qtaux_core_base/orderedmap.h"

#include <QString>
#include <QXmlStreamAttributes>

/// The attributes of one configuration element, by local name, in document order.
class XmlConfigAttrs : public OrderedMap<QString, QString>
{
public:
    XmlConfigAttrs() = default;
    explicit XmlConfigAttrs(const QXmlStreamAttributes& attributes);

    /// False when the attribute is missing or is no base-10 32-bit integer;
    /// `*value` is then untouched.
    bool valueAsInt32(const QString& name, int* value) const;
    /// False when the attribute is missing or is no number; `*value` is then untouched.
    bool valueAsDouble(const QString& name, double* value) const;
};
