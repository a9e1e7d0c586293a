/*
 * Looks up one string in the top-level dictionary of an XML property list by streaming through the
 * file. readString() opens it and lets findString() move the reader forward to the key. Parse
 * errors are logged; a file that cannot be opened, another root element or an absent key fail
 * without a message.
 */
#include "info_plist/infoplistplatform.h"

#include <QDebug>
#include <QFile>
#include <QXmlStreamReader>

namespace {

// Walks the top-level dictionary, whose entries are a <key> element followed
// by the value's element; values of other keys are skipped whole.
bool findString(QXmlStreamReader* reader, const QString& key, QString* text)
{
    if (!reader->readNextStartElement() || reader->name() != QLatin1String("plist"))
        return false;
    if (!reader->readNextStartElement() || reader->name() != QLatin1String("dict"))
        return false;
    while (reader->readNextStartElement()) {
        if (reader->name() != QLatin1String("key")) {
            reader->skipCurrentElement();
            continue;
        }
        const QString name = reader->readElementText();
        if (!reader->readNextStartElement())
            return false;
        if (name != key) {
            reader->skipCurrentElement();
            continue;
        }
        // The first entry with the key decides: if its value is of another type, the search ends
        // here, even if the key comes again later.
        if (reader->name() != QLatin1String("string"))
            return false;
        *text = reader->readElementText();
        // A file that breaks off inside the string leaves an error in the reader, and the partial
        // text then does not count as found.
        return !reader->hasError();
    }
    return false;
}

} // namespace

bool InfoPlistPlatform::readString(const QString& plistPath, const QString& key, QString* value)
{
    QFile file(plistPath);
    if (!file.open(QIODevice::ReadOnly))
        return false;

    QXmlStreamReader reader(&file);
    QString text;
    if (findString(&reader, key, &text)) {
        *value = text;
        return true;
    }
    if (reader.hasError())
        qCritical().noquote() << "Cannot parse property list:" << plistPath << ";" << reader.errorString();
    return false;
}
