#pragma once

#include "qtaux_core_middle/xmlconfigattrs.h"

#include <QList>
#include <QString>

/// A read-only element tree of a configuration document: element names,
/// attributes, the text of text-only elements and child elements in document
/// order. Trees are immutable once built, so threads may share them.
class XmlConfig
{
public:
    /// The null node.
    XmlConfig() = default;
    XmlConfig(const QString& name, const XmlConfigAttrs& attrs, const QString& text, const QList<XmlConfig>& children);

    /// Reads a UTF-8 file (a resource path works too). The null node on failure;
    /// `errorText` receives the reason, empty after success.
    static XmlConfig fromXmlFile(const QString& pathName, QString* errorText = nullptr);
    /// Include elements stay ordinary elements: text in memory has no folder.
    static XmlConfig fromXmlString(const QString& xml, QString* errorText = nullptr);

    /// The one node that stands for every missing child.
    static const XmlConfig& nullNode();

    bool isNull() const { return m_isNull; }
    const QString& name() const { return m_name; }
    const QString& text() const { return m_text; }
    const XmlConfigAttrs& attrs() const { return m_attrs; }
    const QList<XmlConfig>& allChildren() const { return m_children; }

    /// Case-sensitive; document order.
    QList<const XmlConfig*> children(const QString& name) const;
    /// The null node when there is none.
    const XmlConfig& firstChild(const QString& name) const;

    bool hasAttr(const QString& name) const;
    QString attr(const QString& name, const QString& defaultValue) const;
    /// False when missing; `*value` is then untouched.
    bool attr(const QString& name, QString* value) const;
    bool attrAsInt32(const QString& name, int* value) const;
    bool attrAsDouble(const QString& name, double* value) const;

private:
    bool m_isNull = true;
    QString m_name;
    XmlConfigAttrs m_attrs;
    QString m_text;
    QList<XmlConfig> m_children;
};
