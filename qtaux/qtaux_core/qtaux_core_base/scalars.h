#pragma once

#include <QString>

/// Text to number conversions with a success flag. On failure the target is
/// left unchanged, so callers can preload it with their default.
class Scalars
{
public:
    static bool fromString(const QString& text, qint32* value, int base);
    static bool fromString(const QString& text, qint64* value, int base);
    static bool fromString(const QString& text, quint16* value, int base);
    static bool fromString(const QString& text, float* value);
    static bool fromString(const QString& text, double* value);
};
