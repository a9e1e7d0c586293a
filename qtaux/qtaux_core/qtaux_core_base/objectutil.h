#pragma once

#include <QVariant>

class QObject;

/// Access to properties that an object's class declares (Q_PROPERTY); dynamic
/// properties are deliberately not consulted.
class ObjectUtil
{
public:
    /// Invalid when no readable property of that name is declared.
    static QVariant getDeclaredProperty(const QObject* object, const char* propertyName);
    /// False (nothing written) unless a readable and writable property of that
    /// name is declared and the write succeeds.
    static bool setDeclaredProperty(QObject* object, const char* propertyName, const QVariant& value);
};
