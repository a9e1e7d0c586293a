#pragma once

#include "emoticonsigninfo.h"

#include <QString>

/// One emoticon of the built-in table. The table owns every emoticon and keeps
/// it until the process ends, so users hold plain `Emoticon const*` and compare
/// pointers for identity.
class Emoticon
{
public:
    Emoticon(const QString& unicode, const QString& category, const QString& name, const QString& file, const EmoticonSignInfo& signInfo);

    /// A single code point, without variation selector.
    const QString& unicode() const { return m_unicode; }
    const QString& category() const { return m_category; }
    const QString& name() const { return m_name; }
    /// Path of the image inside the emoticon image set.
    const QString& file() const { return m_file; }
    const EmoticonSignInfo& signInfo() const { return m_signInfo; }

private:
    const QString m_unicode;
    const QString m_category;
    const QString m_name;
    const QString m_file;
    const EmoticonSignInfo m_signInfo;
};
