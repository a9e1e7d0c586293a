/*
 * Stores the constructor arguments of an emoticon and of its sign data as given, without checking
 * them.
 */
#include "emoticon.h"

// The result is non-null even when `signs` is empty.
EmoticonSignInfo::EmoticonSignInfo(const QList<QString>& signs, const QString& title, const QString& htmlName, int signOrder)
    : m_isNull(false)
    , m_signs(signs)
    , m_title(title)
    , m_htmlName(htmlName)
    , m_signOrder(signOrder)
{ }

Emoticon::Emoticon(
    const QString& unicode, const QString& category, const QString& name, const QString& file, const EmoticonSignInfo& signInfo)
    : m_unicode(unicode)
    , m_category(category)
    , m_name(name)
    , m_file(file)
    , m_signInfo(signInfo)
{ }
