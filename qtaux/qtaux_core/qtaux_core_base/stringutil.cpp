/*
 * Stateless text helpers: trimming, cutting, hashing, decoding of HTML entities and mnemonic
 * marks, class names from method names, and edit distance. Characters are compared and counted as
 * UTF-16 code units, and only the cutting looks at surrogate pairs. The log cut builds on
 * leftWhole(), and both class name functions share one splitter, which logs malformed names and
 * makes them return a null string.
 */
#include "qtaux_core_base/stringutil.h"

#include <QDebug>
#include <QStringList>
#include <QVarLengthArray>

#include <algorithm>

bool StringUtil::containsAnyOfChars(const QString& text, const QString& chars)
{
    for (const QChar ch : chars) {
        if (text.contains(ch))
            return true;
    }
    return false;
}

QString StringUtil::trimmed(const QString& text, const QString& chars)
{
    if (chars.isEmpty())
        return text;
    qsizetype first = 0;
    while (first < text.size() && chars.contains(text.at(first)))
        ++first;
    // Past this point at least one character is kept, so the backward loop stops there and needs
    // no bounds check.
    if (first == text.size())
        return QString();
    qsizetype last = text.size() - 1;
    while (chars.contains(text.at(last)))
        --last;
    return text.mid(first, last - first + 1);
}

QString StringUtil::trimmedRight(const QString& text, const QString& chars)
{
    if (chars.isEmpty())
        return text;
    qsizetype end = text.size();
    while (end > 0 && chars.contains(text.at(end - 1)))
        --end;
    if (end == 0)
        return QString();
    return text.left(end);
}

QString StringUtil::leftWhole(const QString& text, qsizetype maxLength)
{
    if (text.size() <= maxLength)
        return text;
    qsizetype kept = qMax<qsizetype>(maxLength, 0);
    // A cut inside a surrogate pair would leave a lone half, so the pair is dropped whole: "ab"
    // plus an emoji (4 units) cut at 3 keeps 2. Index kept is valid because the text is longer
    // than maxLength.
    if (kept > 0 && text.at(kept - 1).isHighSurrogate() && text.at(kept).isLowSurrogate())
        --kept;
    return text.left(kept);
}

QString StringUtil::cutForLog(const QString& text, qsizetype maxLength)
{
    if (text.size() <= maxLength)
        return text;
    const QString kept = leftWhole(text, maxLength);
    // Counted from what was really kept, so half a pair given up by leftWhole() is included. The
    // note comes on top of maxLength.
    const qsizetype leftOut = text.size() - kept.size();
    return kept + (leftOut == 1 ? QStringLiteral("... (1 more character)") : QStringLiteral("... (%1 more characters)").arg(leftOut));
}

QString StringUtil::reversed(const QString& text)
{
    QString result = text;
    std::reverse(result.begin(), result.end());
    return result;
}

qint32 StringUtil::hashCode(QStringView text)
{
    // Unsigned arithmetic: the wrap-around is part of the checksum. Four units
    // at a time (h * 31^4 + a * 31^3 + b * 31^2 + c * 31 + d gives the same
    // value), so that each step does not wait for the one before.
    quint32 h = 0;
    const char16_t* unit = text.utf16();
    const char16_t* const end = unit + text.size();
    for (; end - unit >= 4; unit += 4)
        h = 923521u * h + 29791u * unit[0] + 961u * unit[1] + 31u * unit[2] + unit[3];
    // Takes the last one to three units. "ab" passes only through here: 31 * 97 + 98 = 3105.
    for (; unit != end; ++unit)
        h = 31u * h + *unit;
    return qint32(h);
}

qint64 StringUtil::int64HashCode(const QString& text)
{
    quint64 h = 0;
    // The same recurrence as hashCode(), so the low 32 bits of both results agree for the same
    // text.
    for (const QChar ch : text)
        h = 31u * h + ch.unicode();
    return qint64(h);
}

QString StringUtil::fromHtmlEscaped(const QString& text)
{
    // The order matters and is relied upon: "&amp;lt;" decodes one level only.
    QString result = text;
    result.replace(QLatin1String("&lt;"), QLatin1String("<"));
    result.replace(QLatin1String("&gt;"), QLatin1String(">"));
    result.replace(QLatin1String("&amp;"), QLatin1String("&"));
    result.replace(QLatin1String("&quot;"), QLatin1String("\""));
    result.replace(QLatin1String("&nbsp;"), QLatin1String(" "));
    return result;
}

QString StringUtil::withoutMnemonics(const QString& text)
{
    if (!text.contains(QLatin1Char('&')))
        return text;
    QString result;
    result.reserve(text.size());
    // "&Save && exit" becomes "Save & exit"; a single mark at the very end is dropped.
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The character after the mark is kept, whatever it is: "&&" is one "&".
        if (text.at(i) == QLatin1Char('&') && ++i == text.size())
            break;
        result += text.at(i);
    }
    return result;
}

namespace {

bool splitFullMethodName(const QString& fullMethodName, QStringList* pieces)
{
    if (fullMethodName.isEmpty()) {
        qCritical() << "fullMethodName is empty";
        return false;
    }
    *pieces = fullMethodName.split(QLatin1String("::"), Qt::SkipEmptyParts);
    // The callers rely on two pieces, a class and a method: they read the last but one or remove
    // the last. "ns::Widget::show" gives "Widget" and "ns::Widget".
    if (pieces->size() < 2) {
        qCritical() << "Wrong fullMethodName:" << fullMethodName;
        return false;
    }
    return true;
}

} // namespace

QString StringUtil::shortClassNameFromFullMethodName(const QString& fullMethodName)
{
    QStringList pieces;
    if (!splitFullMethodName(fullMethodName, &pieces))
        return QString();
    return pieces.at(pieces.size() - 2);
}

QString StringUtil::fullClassNameFromFullMethodName(const QString& fullMethodName)
{
    QStringList pieces;
    if (!splitFullMethodName(fullMethodName, &pieces))
        return QString();
    pieces.removeLast();
    return pieces.join(QLatin1String("::"));
}

int StringUtil::damerauLevenshteinDistance(const QString& a, const QString& b)
{
    if (a.isEmpty())
        return int(b.size());
    if (b.isEmpty())
        return int(a.size());

    // Columns stand for prefixes of a, rows for prefixes of b. With a of up to 63 units the three
    // rows fit the 192 inline cells and need no heap allocation.
    const qsizetype width = a.size() + 1;
    // Three rows only; the one before the previous feeds the transposition step.
    QVarLengthArray<quint16, 192> cells(3 * width);
    quint16* rowBeforePrevious = cells.data();
    quint16* previousRow = rowBeforePrevious + width;
    quint16* currentRow = previousRow + width;
    // Row for an empty b: k units of a cost k edits.
    for (qsizetype k = 0; k < width; ++k)
        previousRow[k] = quint16(k);

    for (qsizetype j = 0; j < b.size(); ++j) {
        currentRow[0] = quint16(j + 1);
        for (qsizetype k = 1; k < width; ++k) {
            const quint16 cost = b.at(j) == a.at(k - 1) ? 0 : 1;
            quint16 value = std::min({ quint16(previousRow[k] + 1), quint16(currentRow[k - 1] + 1), quint16(previousRow[k - 1] + cost) });
            // Two neighbours swapped count as one edit: "ab" against "ba" takes 0 from two rows up
            // and adds 1, where the other steps give 2. The test on j also keeps the first round
            // from reading rowBeforePrevious, which is not filled yet.
            if (j >= 1 && k >= 2 && b.at(j) == a.at(k - 2) && b.at(j - 1) == a.at(k - 1))
                value = std::min(value, quint16(rowBeforePrevious[k - 2] + cost));
            currentRow[k] = value;
        }
        // Only the pointers rotate; the oldest row is overwritten next. This leaves the finished
        // row in previousRow, where the return reads it.
        quint16* const recycled = rowBeforePrevious;
        rowBeforePrevious = previousRow;
        previousRow = currentRow;
        currentRow = recycled;
    }
    return previousRow[width - 1];
}
