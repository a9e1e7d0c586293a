#pragma once

#include "user_agent_http_header_parser/impl/matchertables.h"

#include <QHash>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <span>

namespace user_agent_http_header_parser::helpers {

// The first piece of the text, cut at the separators, that the device table knows
// with a non-empty version; keys compare exactly, with regard to case.
inline QString firstDeviceVersion(QString const& userAgent, QRegularExpression const& separators, QHash<QString, QString> const& devices)
{
    for (QString const& piece : userAgent.split(separators)) {
        QString const version = devices.value(piece);
        if (!version.isEmpty())
            return version;
    }
    return QString();
}

// "(" head, then "|" and each key in table order, then ")". Keys go in as they
// stand: they are pattern text.
inline QString alternation(QString const& head, std::span<tables::KeyValueRow const> rows, QString const& tail = QString())
{
    QString pattern = QStringLiteral("(") + head;
    for (tables::KeyValueRow const& row : rows)
        pattern += u'|' + tables::text(row.key);
    return pattern + tail + u')';
}

// A version followed by its release name in straight double quotes, when the table has one.
inline QString withReleaseName(QString const& version, QHash<QString, QString> const& releaseNames)
{
    QString const name = releaseNames.value(version);
    if (name.isEmpty())
        return version;
    return version + QStringLiteral(" \"") + name + u'"';
}

} // namespace user_agent_http_header_parser::helpers
