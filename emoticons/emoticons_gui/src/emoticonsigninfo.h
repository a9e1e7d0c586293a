#pragma once

#include <QList>
#include <QString>
#include <QStringList>

/// The typed signs, title, chat server name and picker place of an emoticon;
/// null for the emoticons that have no signs.
class EmoticonSignInfo
{
public:
    EmoticonSignInfo() = default;
    EmoticonSignInfo(const QList<QString>& signs, const QString& title, const QString& htmlName, int signOrder);
    EmoticonSignInfo(const EmoticonSignInfo& other) = default;
    EmoticonSignInfo& operator=(const EmoticonSignInfo& other) = default;

    bool isNull() const { return m_isNull; }
    const QStringList& signs() const { return m_signs; }
    const QString& title() const { return m_title; }
    /// The name in the chat server's smiley image paths.
    const QString& htmlName() const { return m_htmlName; }
    /// Place in the emoticon picker.
    int signOrder() const { return m_signOrder; }

private:
    bool m_isNull = true;
    QStringList m_signs;
    QString m_title;
    QString m_htmlName;
    int m_signOrder = 0;
};
