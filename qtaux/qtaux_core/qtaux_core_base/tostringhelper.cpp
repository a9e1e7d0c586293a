/*
 * Collects names and values in one flat list, m_parts, and joins them into "Class[name=value,
 * ...]" when toString() is called. Names sit at even indexes with their value right after, so
 * entries must be added two at a time. Base text goes in first, in the constructor, under an empty
 * name.
 */
#include "qtaux_core_base/tostringhelper.h"

ToStringHelper::ToStringHelper(const QString& className, const QString& baseText)
    : m_className(className)
{
    if (!baseText.isEmpty())
        m_parts << QString() << extractToStringBody(baseText);
}

void ToStringHelper::append(const QString& name, const QString& value)
{
    static const QLatin1String toStringSuffix(".toString()");
    QString shownName = name;
    if (shownName.endsWith(toStringSuffix))
        shownName.chop(toStringSuffix.size());
    m_parts << shownName << value;
}

void ToStringHelper::append(const QString& name, bool value)
{
    append(name, value ? QStringLiteral("true") : QStringLiteral("false"));
}

QString ToStringHelper::toString() const
{
    qsizetype first = 0;
    // Base text puts an empty name at index 0, so a null pair appended after it does not match
    // here.
    if (m_parts.size() >= 2 && (m_parts.at(0) == QLatin1String("m_isNull") || m_parts.at(0) == QLatin1String("isNull()"))) {
        if (m_parts.at(1) == QLatin1String("true"))
            return m_className + QLatin1String("[Null]");
        first = 2;
    }
    QString body;
    for (qsizetype i = first; i + 1 < m_parts.size(); i += 2) {
        // Tests the body, not the index: an empty base body, as from "Base[]", then leaves no
        // stray comma.
        if (!body.isEmpty())
            body += QLatin1String(", ");
        const QString& name = m_parts.at(i);
        if (!name.isEmpty())
            body += name + QLatin1Char('=');
        body += m_parts.at(i + 1);
    }
    return m_className + QLatin1Char('[') + body + QLatin1Char(']');
}

QString ToStringHelper::extractToStringBody(const QString& text)
{
    const qsizetype open = text.indexOf(QLatin1Char('['));
    if (open <= 0 || !text.endsWith(QLatin1Char(']')))
        return text;
    return text.mid(open + 1, text.size() - open - 2);
}
