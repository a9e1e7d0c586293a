/*
 * Looks a key up in the property list file of the resources folder; the caller's default is
 * returned whenever the platform reader reports failure.
 */
#include "qtaux_core_middle/propertylistreader.h"

#include "info_plist/infoplistplatform.h"
#include "qtaux_core_middle/standarddirs.h"

QString PropertyListReader::readString(const QString& key, const QString& defaultValue)
{
    const QString path = StandardDirs::resourcesDir().filePath(QString::fromLatin1(InfoPlistPlatform::FileName));
    QString value;
    if (InfoPlistPlatform::readString(path, key, &value))
        return value;
    return defaultValue;
}
