#pragma once

#include <QString>
#include <QStringList>

/// Builds the log text of a value type: ClassName[name=value, ...]. A first
/// pair named m_isNull (or isNull()) is left out, and when it is "true" the
/// text is ClassName[Null].
class ToStringHelper
{
public:
    /// `baseText` is a base class's toString() or empty; its body becomes the first part.
    explicit ToStringHelper(const QString& className, const QString& baseText = QString());

    /// A name ending in ".toString()" loses that ending.
    void append(const QString& name, const QString& value);
    void append(const QString& name, const char* value) { append(name, QString::fromUtf8(value)); }
    /// Appends "true" or "false".
    void append(const QString& name, bool value);
    /// Anything else would silently become a bool: convert it to a string first.
    template <typename T> void append(const QString& name, T value) = delete;

    QString toString() const;

    /// What lies between the first "[" (not at position 0) and a final "]";
    /// otherwise the text unchanged.
    static QString extractToStringBody(const QString& text);

private:
    QString m_className;
    QStringList m_parts; // name and value alternately
};
