/*
 * Builds the tree by recursive descent: a file is read into text, the text is scanned for its
 * root, and each element builds its children before itself. An include leads back to the file
 * step, so the nesting depth and the list of open files are shared by the whole chain of reads. A
 * failure is recorded once and travels up as a null node.
 */
#include "qtaux_core_middle/xmlconfigbuilder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopedValueRollback>

namespace {

const QString IncludeElementName = QStringLiteral("include");

QString enumText(int value, const char* name, const char* unknownName)
{
    // Gives, for example, "(4) QXmlStreamReader::StartElement"; the number keeps an unknown code
    // readable.
    return QStringLiteral("(%1) QXmlStreamReader::%2").arg(value).arg(QLatin1String(name ? name : unknownName));
}

} // namespace

XmlConfig XmlConfigBuilder::fromXmlFile(const QString& pathName)
{
    // Only the outermost read starts with a clean slate; an include reports
    // its own failure through the same error text.
    if (m_filesInProgress.isEmpty())
        m_errorText.clear();
    // Made absolute so that a relative outermost path matches the absolute path an include builds
    // for the same file.
    const QString key = QFileInfo(pathName).absoluteFilePath();
    if (m_filesInProgress.contains(key))
        return fail(QStringLiteral("Cannot include file \"%1\" into itself.").arg(pathName));
    QString text;
    if (!readUtf8StringFromFile(pathName, &text))
        return XmlConfig();
    // Listed only while its content is parsed, so two sibling includes of one file are fine and
    // only nesting is refused. The filled list also keeps fromXmlString() from clearing the error
    // text.
    m_filesInProgress.append(key);
    XmlConfig result = fromXmlString(text, pathName);
    m_filesInProgress.removeLast();
    return result;
}

bool XmlConfigBuilder::readUtf8StringFromFile(const QString& pathName, QString* text)
{
    QFile file(pathName);
    if (!file.open(QIODevice::ReadOnly)) {
        fail(QStringLiteral("Cannot read file \"%1\". %2.").arg(pathName, file.errorString()));
        return false;
    }
    // Checked before readAll(), so an oversized file is never loaded into memory.
    if (file.size() > MaxDocumentCharacters) {
        fail(tooLongText(file.size()));
        return false;
    }
    const QByteArray bytes = file.readAll();
    file.close();
    *text = QString::fromUtf8(bytes);
    return true;
}

XmlConfig XmlConfigBuilder::fromXmlString(const QString& xml, const QString& parentXmlFilePathName)
{
    if (m_filesInProgress.isEmpty())
        m_errorText.clear();
    if (xml.size() > MaxDocumentCharacters)
        return fail(tooLongText(xml.size()));
    QXmlStreamReader reader(xml);
    // Skips whatever precedes the root, such as the XML declaration and comments. Empty text, or
    // an error before the first start tag, ends in the message below.
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement)
            return fromXmlElement(&reader, parentXmlFilePathName);
    }
    return fail(QStringLiteral("Cannot find root element in XML."));
}

XmlConfig XmlConfigBuilder::fromXmlElement(QXmlStreamReader* reader, const QString& parentXmlFilePathName)
{
    if (reader->tokenType() != QXmlStreamReader::StartElement) {
        return fail(QStringLiteral("QXmlStreamReader::StartElement expected, but %1 encountered.").arg(toString(reader->tokenType())));
    }
    // The root is built at depth 0, so 256 nested levels pass and the next is refused. Included
    // files continue the count of the element around them.
    if (m_depth >= MaxElementDepth)
        return fail(QStringLiteral("XML document refused: elements nested more than %1 deep, at line %2.")
                        .arg(MaxElementDepth)
                        .arg(reader->lineNumber()));
    // Restores the depth on every way out, the failing returns included.
    const QScopedValueRollback<int> depth(m_depth, m_depth + 1);
    const QString name = reader->name().toString();
    const XmlConfigAttrs attrs(reader->attributes());
    QString text;
    QList<XmlConfig> children;
    while (!reader->atEnd()) {
        switch (reader->readNext()) {
        case QXmlStreamReader::StartElement: {
            if (!text.isEmpty())
                return fail(QStringLiteral("Element containing text must not contain any child."));
            // The nested call consumes the child's end tag, so an end tag seen by this loop
            // belongs to this element.
            XmlConfig child = fromXmlElement(reader, parentXmlFilePathName);
            // The reason is already recorded, so it is passed up without another fail().
            if (child.isNull())
                return XmlConfig();
            if (child.name() == IncludeElementName) {
                child = processInclude(child, parentXmlFilePathName);
                if (child.isNull())
                    return XmlConfig();
            }
            children.append(child);
            break;
        }
        case QXmlStreamReader::Characters: {
            const QStringView chunk = reader->text();
            // Blank chunks are dropped, so indentation between children does not count as text. A
            // comment can split text into chunks, and trimming waits for the end tag: "a
            // <!--x-->b" gives "a b".
            if (!chunk.trimmed().isEmpty())
                text += chunk;
            break;
        }
        case QXmlStreamReader::EndElement:
            return XmlConfig(name, attrs, text.trimmed(), children);
        default:
            break;
        }
    }
    // Reached when the reader stops before this element's end tag, because the XML is malformed or
    // cut short.
    return fail(QStringLiteral("XML parse error: %1 at line %2.").arg(toString(reader->error())).arg(reader->lineNumber()));
}

XmlConfig XmlConfigBuilder::processInclude(const XmlConfig& includeElement, const QString& parentXmlFilePathName)
{
    const QString pathName = includeElement.attr(QStringLiteral("pathname"), QString());
    if (pathName.isEmpty())
        return fail(QStringLiteral("Cannot include file. The \"pathname\" attribute required."));
    // Comes after the attribute check, so an include in text in memory needs a pathname too.
    if (parentXmlFilePathName.isEmpty())
        return includeElement;
    const QFileInfo parentInfo(parentXmlFilePathName);
    if (!parentInfo.isFile())
        return fail(QStringLiteral("The parentXmlFilePathName is not a file: \"%1\".").arg(parentXmlFilePathName));
    // From "/cfg/app/main.xml", "../common/a.xml" leads to "/cfg/common/a.xml". Cleaning the path
    // gives the check for files in progress one spelling to compare.
    return fromXmlFile(QDir::cleanPath(parentInfo.absolutePath() + QLatin1Char('/') + pathName));
}

QString XmlConfigBuilder::toString(QXmlStreamReader::TokenType tokenType)
{
    // Indexed by the enum's value, so the order must match Qt's; a value outside the table gets
    // the fallback name.
    static const char* const names[] = { "NoToken", "Invalid", "StartDocument", "EndDocument", "StartElement", "EndElement", "Characters",
        "Comment", "DTD", "EntityReference", "ProcessingInstruction" };
    const int value = int(tokenType);
    const bool known = value >= 0 && value < int(std::size(names));
    return enumText(value, known ? names[value] : nullptr, "UnexpectedTokenTypeCode");
}

QString XmlConfigBuilder::toString(QXmlStreamReader::Error error)
{
    static const char* const names[]
        = { "NoError", "UnexpectedElementError", "CustomError", "NotWellFormedError", "PrematureEndOfDocumentError" };
    const int value = int(error);
    const bool known = value >= 0 && value < int(std::size(names));
    return enumText(value, known ? names[value] : nullptr, "UnexpectedErrorCode");
}

QString XmlConfigBuilder::tooLongText(qint64 size)
{
    return QStringLiteral("XML document refused: %1 long, more than %2 characters or bytes.").arg(size).arg(MaxDocumentCharacters);
}

XmlConfig XmlConfigBuilder::fail(const QString& errorText)
{
    // Returning the null node lets callers record the reason and leave in one statement.
    m_errorText = errorText;
    return XmlConfig();
}
