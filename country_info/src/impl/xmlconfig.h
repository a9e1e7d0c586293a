#pragma once

#include <QList>
#include <QMap>
#include <QString>

#include <memory>
#include <vector>

namespace country_info_impl {

/// An immutable XML element tree, read whole; what the country table needs
/// of the application's XML configuration reader.
class XmlConfig
{
public:
    /// The root element; a null element (no children, no attributes) when the
    /// file cannot be read or is not well-formed. Logs nothing.
    static XmlConfig fromXmlFile(const QString& path, QString* errorText);

    bool isNull() const { return m_name.isNull(); }
    const QString& name() const { return m_name; }
    /// Direct children named exactly `name`, in document order.
    QList<const XmlConfig*> children(const QString& name) const;
    bool attr(const QString& name, QString* value) const;
    /// Base 10, 32 bits.
    bool attrAsInt32(const QString& name, int* value) const;
    bool attrAsDouble(const QString& name, double* value) const;

private:
    QString m_name;
    QMap<QString, QString> m_attributes;
    std::vector<std::unique_ptr<XmlConfig>> m_children;

    friend class XmlConfigReader;
};

} // namespace country_info_impl
