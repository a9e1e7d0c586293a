#pragma once

#include <QString>

/// Decodes the numeric character references ("&#65;", "&#x41;") that the
/// chat and dispatch servers put into texts. Anything that is not a complete,
/// valid reference stays as written.
class NumericCharacterReferenceEncoder
{
public:
    static QString decode(const QString& text);
};
