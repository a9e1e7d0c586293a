/*
 * Copies attribute texts into strings of its own and converts them to numbers only on request, so
 * a malformed number shows up at the lookup and not while the document is read.
 */
#include "qtaux_core_middle/xmlconfigattrs.h"

#include "qtaux_core_base/scalars.h"

XmlConfigAttrs::XmlConfigAttrs(const QXmlStreamAttributes& attributes)
{
    for (const QXmlStreamAttribute& attribute : attributes)
        insert(attribute.name().toString(), attribute.value().toString());
}

bool XmlConfigAttrs::valueAsInt32(const QString& name, int* value) const
{
    QString text;
    if (!get(name, &text))
        return false;
    return Scalars::fromString(text, value, 10);
}

bool XmlConfigAttrs::valueAsDouble(const QString& name, double* value) const
{
    QString text;
    if (!get(name, &text))
        return false;
    return Scalars::fromString(text, value);
}
