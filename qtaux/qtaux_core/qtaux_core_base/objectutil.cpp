/*
 * Reads and writes an object's declared properties by name through its meta object. Both public
 * functions first ask findDeclaredProperty(), which turns down a null object, a null name and an
 * unknown or unreadable property.
 */
#include "qtaux_core_base/objectutil.h"

#include <QMetaProperty>
#include <QObject>

namespace {

bool findDeclaredProperty(const QObject* object, const char* propertyName, QMetaProperty* property)
{
    if (!object || !propertyName)
        return false;
    const QMetaObject* metaObject = object->metaObject();
    const int index = metaObject->indexOfProperty(propertyName);
    if (index < 0)
        return false;
    *property = metaObject->property(index);
    // `property` may be filled even when the result is false, so callers go by the result.
    return property->isReadable();
}

} // namespace

QVariant ObjectUtil::getDeclaredProperty(const QObject* object, const char* propertyName)
{
    QMetaProperty property;
    if (!findDeclaredProperty(object, propertyName, &property))
        return QVariant();
    return property.read(object);
}

bool ObjectUtil::setDeclaredProperty(QObject* object, const char* propertyName, const QVariant& value)
{
    QMetaProperty property;
    if (!findDeclaredProperty(object, propertyName, &property) || !property.isWritable())
        return false;
    // Fails when the value cannot be converted to the property's type.
    return property.write(object, value);
}
