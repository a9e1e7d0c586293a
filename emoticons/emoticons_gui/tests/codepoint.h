#pragma once

#include <QString>

/// The text of one Unicode character.
inline QString codePoint(char32_t cp)
{
    return QString::fromUcs4(&cp, 1);
}
