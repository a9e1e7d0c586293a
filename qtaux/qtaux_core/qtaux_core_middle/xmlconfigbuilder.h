#pragma once

#include "qtaux_core_middle/xmlconfig.h"

#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

/// Builds an XmlConfig tree with Qt's streaming reader. An element named
/// "include" is replaced by the root element of the file it names, read from
/// the including file's folder. One builder per read.
class XmlConfigBuilder
{
public:
    XmlConfig fromXmlFile(const QString& pathName);
    bool readUtf8StringFromFile(const QString& pathName, QString* text);
    /// `parentXmlFilePathName` is the file the text came from, empty for text in memory.
    XmlConfig fromXmlString(const QString& xml, const QString& parentXmlFilePathName);
    /// The reader stands on the element's start tag.
    XmlConfig fromXmlElement(QXmlStreamReader* reader, const QString& parentXmlFilePathName);
    XmlConfig processInclude(const XmlConfig& includeElement, const QString& parentXmlFilePathName);

    /// The reason of the last failure; cleared when a read starts.
    const QString& errorText() const { return m_errorText; }

    static QString toString(QXmlStreamReader::TokenType tokenType);
    static QString toString(QXmlStreamReader::Error error);

private:
    XmlConfig fail(const QString& errorText);

    QString m_errorText;
    // The files being read, outermost first: a file that includes itself,
    // directly or through others, would otherwise recurse until the stack ends.
    QStringList m_filesInProgress;
};
