/*
 * Parses an XML file into a tree in which each element owns its children, and answers look-ups by
 * name on that tree. The recursion follows the nesting of the file, and the root is returned only
 * after the reader has reached the end without an error. The typed getters convert what the text
 * getter finds and report failure by their return value.
 */
#include "xmlconfig.h"

#include <QFile>
#include <QXmlStreamReader>

namespace country_info_impl {

class XmlConfigReader
{
public:
    static bool readElement(QXmlStreamReader& reader, XmlConfig* element)
    {
        element->m_name = reader.name().toString();
        for (const QXmlStreamAttribute& attribute : reader.attributes())
            element->m_attributes.insert(attribute.qualifiedName().toString(), attribute.value().toString());
        // The recursive call reads up to and including the child's end tag, so this loop meets
        // direct children only. It ends at this element's own end tag or at an error, which is why
        // the error state is checked afterwards.
        while (reader.readNextStartElement()) {
            auto child = std::make_unique<XmlConfig>();
            if (!readElement(reader, child.get()))
                return false;
            element->m_children.push_back(std::move(child));
        }
        return !reader.hasError();
    }
};

XmlConfig XmlConfig::fromXmlFile(const QString& path, QString* errorText)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (errorText != nullptr)
            *errorText = file.errorString();
        return XmlConfig();
    }
    QXmlStreamReader reader(file.readAll());
    XmlConfig root;
    if (!reader.readNextStartElement() || !XmlConfigReader::readElement(reader, &root)) {
        if (errorText != nullptr)
            *errorText = reader.hasError() ? reader.errorString() : QStringLiteral("No root element");
        return XmlConfig();
    }
    // Anything after the root must still be well-formed.
    while (!reader.atEnd())
        reader.readNext();
    if (reader.hasError()) {
        if (errorText != nullptr)
            *errorText = reader.errorString();
        return XmlConfig();
    }
    return root;
}

// The pointers are borrowed and stay valid only while this element lives.
QList<const XmlConfig*> XmlConfig::children(const QString& name) const
{
    QList<const XmlConfig*> result;
    for (const auto& child : m_children) {
        if (child->m_name == name)
            result.append(child.get());
    }
    return result;
}

bool XmlConfig::attr(const QString& name, QString* value) const
{
    const auto it = m_attributes.constFind(name);
    if (it == m_attributes.constEnd())
        return false;
    *value = it.value();
    return true;
}

// Writes `value` only on success: "25500100" is stored, while "3000000000" exceeds 2147483647, so
// toInt() fails and `value` keeps its old content.
bool XmlConfig::attrAsInt32(const QString& name, int* value) const
{
    QString text;
    if (!attr(name, &text))
        return false;
    bool ok = false;
    const int number = text.toInt(&ok, 10);
    if (!ok)
        return false;
    *value = number;
    return true;
}

bool XmlConfig::attrAsDouble(const QString& name, double* value) const
{
    QString text;
    if (!attr(name, &text))
        return false;
    bool ok = false;
    const double number = text.toDouble(&ok);
    if (!ok)
        return false;
    *value = number;
    return true;
}

} // namespace country_info_impl
