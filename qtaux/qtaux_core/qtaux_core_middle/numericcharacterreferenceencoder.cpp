#include "qtaux_core_middle/numericcharacterreferenceencoder.h"

#include "qtaux_core_base/scalars.h"

QString NumericCharacterReferenceEncoder::decode(const QString& text)
{
    QString result;
    result.reserve(text.size());
    const qsizetype size = text.size();
    qsizetype i = 0;
    while (i < size) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('&') || i + 1 >= size || text.at(i + 1) != QLatin1Char('#')) {
            result += c;
            ++i;
            continue;
        }
        // Standing on "&#".
        const qsizetype bodyStart = i + 2;
        // A body ends at the next ";". One with an "&" in it is no number: the
        // search stops there, so that a text of many "&#" and one ";" at its
        // end is not searched and copied again from each of them.
        qsizetype semicolon = bodyStart;
        while (semicolon < size && text.at(semicolon) != QLatin1Char(';') && text.at(semicolon) != QLatin1Char('&'))
            ++semicolon;
        if (semicolon == size) {
            result += QStringView(text).mid(i);
            break;
        }
        if (text.at(semicolon) == QLatin1Char('&')) {
            result += QLatin1String("&#");
            i = bodyStart;
            continue;
        }
        QString body = text.mid(bodyStart, semicolon - bodyStart);
        int base = 10;
        if (body.startsWith(QLatin1Char('x'))) {
            base = 16;
            body.remove(0, 1);
        }
        quint16 unit = 0;
        if (!body.isEmpty() && Scalars::fromString(body, &unit, base)) {
            result += QChar(unit);
            i = semicolon + 1;
        } else {
            // Not a reference: copying goes on with the body as ordinary text.
            result += QLatin1String("&#");
            i = bodyStart;
        }
    }
    return result;
}
