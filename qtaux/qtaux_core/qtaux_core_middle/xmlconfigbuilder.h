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
    /// Elements nested deeper than this refuse the document: configuration
    /// documents are a few levels deep, and each level costs stack.
    static constexpr int MaxElementDepth = 256;
    /// A document longer than this, in characters of a text or bytes of a
    /// file, is refused unread: the console's documents are a few kilobytes.
    static constexpr qsizetype MaxDocumentCharacters = 4 * 1024 * 1024;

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
    static QString tooLongText(qint64 size);

    QString m_errorText;
    /// How many elements enclose the one being built.
    int m_depth = 0;
    // The files being read, outermost first: a file that includes itself,
    // directly or through others, would otherwise recurse until the stack ends.
    QStringList m_filesInProgress;
};
