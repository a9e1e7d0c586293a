#pragma once

#include "user_agent_http_header_parser/impl/matchertables.h"
#include "user_agent_http_header_parser/impl/sharedexpression.h"

#include <QHash>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <span>

namespace user_agent_http_header_parser::helpers {

// The first piece of the text, cut at every character other than an ASCII letter
// or digit (the expression "[\\s\\W_/()]"), that the device table knows with a
// non-empty version; keys compare exactly, with regard to case.
inline QString firstDeviceVersion(QString const& userAgent, QHash<QString, QString> const& devices)
{
    if (!SharedExpression::CheckedText::isFreeOfSurrogates(userAgent)) {
        // A surrogate pair is one separator for the expression, and broken UTF-16
        // is none: the expression decides.
        static SharedExpression const separators(QStringLiteral(R"([\s\W_/()])"));
        for (QString const& piece : userAgent.split(separators.local())) {
            QString const version = devices.value(piece);
            if (!version.isEmpty())
                return version;
        }
        return QString();
    }
    thread_local QString piece;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= userAgent.size(); ++i) {
        char16_t const c = i < userAgent.size() ? userAgent.at(i).unicode() : u' ';
        if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9'))
            continue;
        piece.resize(i - start);
        std::copy(userAgent.constData() + start, userAgent.constData() + i, piece.data());
        QString const version = devices.value(piece);
        if (!version.isEmpty())
            return version;
        start = i + 1;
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
