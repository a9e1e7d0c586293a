/*
 * Turns text into numbers with Qt's own parsers. Each overload wraps the matching QString
 * conversion in a lambda and passes it to one shared helper, which alone decides whether the
 * caller's target is written.
 */
#include "qtaux_core_base/scalars.h"

namespace {

template <typename T, typename Convert>
bool convertInto(T* target, Convert convert)
{
    bool ok = false;
    // Qt returns 0 for text it cannot parse, so the result waits here until ok is known.
    const T result = convert(&ok);
    if (!ok)
        return false;
    *target = result;
    return true;
}

} // namespace

bool Scalars::fromString(const QString& text, qint32* value, int base)
{
    return convertInto(value, [&](bool* ok) { return text.toInt(ok, base); });
}

bool Scalars::fromString(const QString& text, qint64* value, int base)
{
    return convertInto(value, [&](bool* ok) { return text.toLongLong(ok, base); });
}

bool Scalars::fromString(const QString& text, quint16* value, int base)
{
    return convertInto(value, [&](bool* ok) { return text.toUShort(ok, base); });
}

bool Scalars::fromString(const QString& text, float* value)
{
    return convertInto(value, [&](bool* ok) { return text.toFloat(ok); });
}

bool Scalars::fromString(const QString& text, double* value)
{
    return convertInto(value, [&](bool* ok) { return text.toDouble(ok); });
}
