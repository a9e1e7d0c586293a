/*
 * Reads a document through a short-lived builder and answers lookups on the finished tree. A child
 * that is not found yields a shared null node instead of a null pointer, so lookups can be chained
 * without checks in between.
 */
#include "qtaux_core_middle/xmlconfig.h"

#include "qtaux_core_middle/xmlconfigbuilder.h"

XmlConfig::XmlConfig(const QString& name, const XmlConfigAttrs& attrs, const QString& text, const QList<XmlConfig>& children)
    : m_isNull(false)
    , m_name(name)
    , m_attrs(attrs)
    , m_text(text)
    , m_children(children)
{ }

// Replaces `*errorText` on every call, so a reason left from an earlier read does not survive a
// success.
XmlConfig XmlConfig::fromXmlFile(const QString& pathName, QString* errorText)
{
    XmlConfigBuilder builder;
    XmlConfig result = builder.fromXmlFile(pathName);
    if (errorText)
        *errorText = builder.errorText();
    return result;
}

XmlConfig XmlConfig::fromXmlString(const QString& xml, QString* errorText)
{
    XmlConfigBuilder builder;
    XmlConfig result = builder.fromXmlString(xml, QString());
    if (errorText)
        *errorText = builder.errorText();
    return result;
}

const XmlConfig& XmlConfig::nullNode()
{
    // Being static, it outlives the call, so firstChild() can return it by reference.
    static const XmlConfig node;
    return node;
}

QList<const XmlConfig*> XmlConfig::children(const QString& name) const
{
    // The pointers lead into this node's own child list and must not outlive it.
    QList<const XmlConfig*> result;
    for (const XmlConfig& child : m_children) {
        if (child.m_name == name)
            result.append(&child);
    }
    return result;
}

const XmlConfig& XmlConfig::firstChild(const QString& name) const
{
    for (const XmlConfig& child : m_children) {
        if (child.m_name == name)
            return child;
    }
    // The null node has no children, so a further firstChild() on it ends here again.
    return nullNode();
}

bool XmlConfig::hasAttr(const QString& name) const
{
    return m_attrs.contains(name);
}

QString XmlConfig::attr(const QString& name, const QString& defaultValue) const
{
    return m_attrs.value(name, defaultValue);
}

bool XmlConfig::attr(const QString& name, QString* value) const
{
    return m_attrs.get(name, value);
}

bool XmlConfig::attrAsInt32(const QString& name, int* value) const
{
    return m_attrs.valueAsInt32(name, value);
}

bool XmlConfig::attrAsDouble(const QString& name, double* value) const
{
    return m_attrs.valueAsDouble(name, value);
}
