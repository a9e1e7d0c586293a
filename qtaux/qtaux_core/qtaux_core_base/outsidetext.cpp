#include "qtaux_core_base/outsidetext.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace {

constexpr char16_t ZeroWidthSpace = 0x200B;
constexpr char16_t Ellipsis = 0x2026;
constexpr char16_t PopDirectionalFormatting = 0x202C;
// Levels the bidirectional algorithm nests at most. An opener past them
// changes no level, but it takes a closer of its own before any closer
// reaches the openers under it: multiLine() does not write it.
constexpr int MostNestedLevels = 125;

bool opensEmbedding(char16_t c)
{
    return c == 0x202A || c == 0x202B; // LRE, RLE
}

bool isOverride(char16_t c)
{
    return c == 0x202D || c == 0x202E; // LRO, RLO
}

bool opensIsolate(char16_t c)
{
    return c == 0x2066 || c == 0x2067 || c == OutsideText::FirstStrongIsolate; // LRI, RLI, FSI
}

// The paragraph separators of the bidirectional algorithm: each ends every
// embedding, override and isolate open before it.
bool endsParagraph(char16_t c)
{
    return c == u'\n' || c == u'\r' || c == 0x1C || c == 0x1D || c == 0x1E || c == 0x85 || c == 0x2029;
}

bool needsCare(QStringView text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (opensIsolate(u) || u == OutsideText::PopDirectionalIsolate || endsParagraph(u))
            return true;
    }
    return false;
}

bool isInvisibleControl(char32_t codePoint)
{
    switch (QChar::category(codePoint)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

bool isLineBreak(char16_t c)
{
    return c == u'\n' || c == u'\r' || c == 0x85 || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

// What singleLine() writes otherwise: C0 and C1 controls, DEL, the line and
// paragraph separators, the overrides, surrogates.
bool isSpecialInLine(char16_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == QChar::LineSeparator || c == QChar::ParagraphSeparator || isOverride(c)
        || QChar::isSurrogate(c);
}

// What multiLine() looks at: the same, and the embeddings and isolates it closes.
bool isSpecialInText(char16_t c)
{
    return isSpecialInLine(c) || opensEmbedding(c) || c == PopDirectionalFormatting || opensIsolate(c)
        || c == OutsideText::PopDirectionalIsolate;
}

QString codeOf(char32_t codePoint)
{
    return QStringLiteral("<U+%1>").arg(uint(codePoint), 4, 16, QLatin1Char('0')).toUpper();
}

// Every code point that extends a grapheme (combining marks, joiners,
// variation selectors, modifiers, vowels of a Hangul syllable) is at U+0300 or
// above: a grapheme longer than `LongestGrapheme` needs a run that long.
bool mayHoldLongGrapheme(QStringView text)
{
    int run = 0;
    for (const QChar c : text) {
        run = c.unicode() >= 0x300 ? run + 1 : 0;
        if (run >= OutsideText::LongestGrapheme)
            return true;
    }
    return false;
}

// Signs that join the grapheme after them, however many come in a row (such
// as the Arabic number sign).
bool prependsToGrapheme(char32_t codePoint)
{
    return (codePoint >= 0x0600 && codePoint <= 0x0605) || codePoint == 0x06DD || codePoint == 0x070F
        || (codePoint >= 0x0890 && codePoint <= 0x0891) || codePoint == 0x08E2 || codePoint == 0x0D4E || codePoint == 0x110BD
        || codePoint == 0x110CD || (codePoint >= 0x111C2 && codePoint <= 0x111C3) || codePoint == 0x1193F || codePoint == 0x11941
        || codePoint == 0x11A3A || (codePoint >= 0x11A84 && codePoint <= 0x11A89) || codePoint == 0x11D46 || codePoint == 0x11F02;
}

// Combining marks, joiners, emoji modifiers and tags: what extends the
// grapheme before it; and the signs that join the one after them.
bool extendsGrapheme(char32_t codePoint)
{
    switch (QChar::category(codePoint)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        return true;
    default:
        return codePoint == 0x200C || codePoint == 0x200D || (codePoint >= 0x1F3FB && codePoint <= 0x1F3FF)
            || (codePoint >= 0xE0020 && codePoint <= 0xE007F) || prependsToGrapheme(codePoint);
    }
}

// What of `grapheme` stays after `head`, the code points kept of the folded
// grapheme before it. A boundary stood between the two before the fold, but
// the head may join what follows it (Hangul jamo chain on, an emoji joiner
// may end it): what would join it goes with the fold, or the graphemes folded
// one after another would make one grapheme as long as all of them.
QStringView withoutWhatJoins(const QString& head, QStringView grapheme)
{
    while (!head.isEmpty() && !grapheme.isEmpty()) {
        const QString joined = head + grapheme.toString();
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, joined);
        finder.setPosition(head.size());
        if (finder.isAtBoundary())
            break;
        const qsizetype end = finder.toNextBoundary();
        if (end <= head.size())
            return {};
        grapheme = grapheme.mid(end - head.size());
    }
    return grapheme;
}

bool surrogatePairAt(QStringView text, qsizetype i)
{
    return text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
}

// A blank that multiLine() writes as it is; one written as its code (a form
// feed, a separator) breaks no run.
bool breaksARun(char16_t c)
{
    return c == u'\n' || c == u'\r' || c == u'\t' || (QChar::isSpace(c) && !isSpecialInLine(c));
}

enum class Lines
{
    One,
    Many,
};

// singleLine() and multiLine(). The codes make the text longer: it is cut
// again at the limit.
QString shownText(const QString& text, Lines lines, qsizetype limit)
{
    const QString kept = OutsideText::bounded(text, limit);
    const auto special = lines == Lines::One ? isSpecialInLine : isSpecialInText;
    // Runs without a blank are measured in a text of several lines only.
    int run = 0;
    const auto first = std::find_if(kept.cbegin(), kept.cend(), [lines, special, &run](QChar c) {
        if (lines == Lines::Many)
            run = breaksARun(c.unicode()) ? 0 : run + 1;
        return special(c.unicode()) || run > OutsideText::LongestWord;
    });
    if (first == kept.cend())
        return kept;
    // The run before the first character written one by one.
    run = std::max(0, run - 1);
    QString result;
    result.reserve(kept.size() + 16);
    result += QStringView(kept.cbegin(), first);
    int openEmbeddings = 0;
    int openIsolates = 0;
    int lineBreaks = 0;
    const auto closeLine = [&] {
        result += QString(openIsolates, QChar(OutsideText::PopDirectionalIsolate));
        result += QString(openEmbeddings, QChar(PopDirectionalFormatting));
        openIsolates = 0;
        openEmbeddings = 0;
    };
    bool cut = false;
    for (qsizetype i = first - kept.cbegin(); i < kept.size(); ++i) {
        if (result.size() >= limit) {
            cut = true;
            break;
        }
        const char16_t c = kept.at(i).unicode();
        if (lines == Lines::Many) {
            const bool lineBreak = c == u'\n' || c == u'\r';
            // Past the lines shown, a break is a mark inside the last line,
            // which breaks no run.
            const bool folded = lineBreak && lineBreaks == OutsideText::MostLines;
            run = breaksARun(c) && !folded ? 0 : run + 1;
            if (run > OutsideText::LongestWord) {
                result += QChar(ZeroWidthSpace);
                run = 1;
            }
            if (lineBreak) {
                if (folded) {
                    result += QChar(OutsideText::LineBreakMark);
                } else {
                    closeLine();
                    result += QLatin1Char('\n');
                    ++lineBreaks;
                }
                if (c == u'\r' && i + 1 < kept.size() && kept.at(i + 1) == QLatin1Char('\n'))
                    ++i;
                continue;
            }
            if (c == u'\t') {
                result += QChar(c);
                continue;
            }
            if (c == PopDirectionalFormatting) {
                openEmbeddings = std::max(openEmbeddings - 1, 0);
                result += QChar(c);
                continue;
            }
            if (opensEmbedding(c)) {
                if (openEmbeddings < MostNestedLevels) {
                    ++openEmbeddings;
                    result += QChar(c);
                }
                continue;
            }
            if (opensIsolate(c)) {
                if (openIsolates < MostNestedLevels) {
                    ++openIsolates;
                    result += QChar(c);
                }
                continue;
            }
            if (c == OutsideText::PopDirectionalIsolate) {
                // One the text did not open would close the console's own.
                if (openIsolates > 0) {
                    --openIsolates;
                    result += QChar(c);
                }
                continue;
            }
        }
        if (!isSpecialInLine(c)) {
            result += QChar(c);
        } else if (isLineBreak(c) && lines == Lines::One) {
            result += QChar(OutsideText::LineBreakMark);
            // CR LF is one break.
            if (c == u'\r' && i + 1 < kept.size() && kept.at(i + 1) == QLatin1Char('\n'))
                ++i;
        } else if (surrogatePairAt(kept, i)) {
            result += QChar(c);
            result += kept.at(++i);
            ++run;
        } else {
            const QString code = codeOf(c);
            result += code;
            // A run is as long as what is written of it.
            run += int(code.size()) - 1;
        }
    }
    if (lines == Lines::Many)
        closeLine();
    if (cut)
        result += QChar(Ellipsis);
    return result;
}

// The overrides of a text as their codes.
QString withOverridesAsCodes(const QString& text)
{
    if (std::none_of(text.cbegin(), text.cend(), [](QChar c) { return isOverride(c.unicode()); }))
        return text;
    QString result;
    result.reserve(text.size() + 16);
    for (const QChar c : text) {
        if (isOverride(c.unicode()))
            result += codeOf(c.unicode());
        else
            result += c;
    }
    return result;
}

} // namespace

QString OutsideText::bounded(const QString& text, qsizetype limit)
{
    limit = std::max<qsizetype>(limit, 0);
    if (text.size() <= limit && !mayHoldLongGrapheme(text))
        return text;
    // Marks past the first few in a row go before the length is counted, so
    // that the letters after a flood of them stay; what is written stops one
    // past the limit.
    QString kept;
    kept.reserve(std::min(text.size(), limit + 1));
    bool folded = false;
    int extending = 0;
    for (qsizetype i = 0; i < text.size() && kept.size() <= limit; ++i) {
        const bool pair = surrogatePairAt(text, i);
        const char32_t codePoint = pair ? QChar::surrogateToUcs4(text.at(i), text.at(i + 1)) : text.at(i).unicode();
        extending = extendsGrapheme(codePoint) ? extending + 1 : 0;
        if (extending >= LongestGrapheme) {
            folded = true;
        } else {
            kept += text.at(i);
            if (pair)
                kept += text.at(i + 1);
        }
        if (pair)
            ++i;
    }
    const bool tooLong = kept.size() > limit;
    if (tooLong) {
        kept.truncate(limit);
        // A pair of surrogates stays whole or goes.
        if (!kept.isEmpty() && kept.back().isHighSurrogate())
            kept.chop(1);
    }
    // Any other grapheme too long (a run of joiners, of vowels of one Hangul
    // syllable) keeps its first code points.
    if (mayHoldLongGrapheme(kept)) {
        QString result;
        result.reserve(kept.size() + 1);
        QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, kept);
        // The head of the grapheme folded last, while what follows may join it.
        QString foldedHead;
        qsizetype start = 0;
        for (qsizetype end = graphemes.toNextBoundary(); end > start; start = end, end = graphemes.toNextBoundary()) {
            const QStringView whole = QStringView(kept).mid(start, end - start);
            const QStringView grapheme = withoutWhatJoins(foldedHead, whole);
            if (grapheme.size() < whole.size())
                folded = true;
            if (grapheme.isEmpty())
                continue;
            qsizetype units = 0;
            for (int codePoints = 0; units < grapheme.size() && codePoints < LongestGrapheme; ++codePoints)
                units += surrogatePairAt(grapheme, units) ? 2 : 1;
            result += grapheme.left(units);
            const bool cut = units < grapheme.size();
            foldedHead = cut ? grapheme.left(units).toString() : QString();
            folded = folded || cut;
        }
        kept = result;
    }
    if (!folded && !tooLong)
        return text;
    if (tooLong)
        kept += QChar(Ellipsis);
    return kept;
}

namespace {

// isolated() of a text as it is shown already: bounded, its overrides as codes.
QString isolatedAsShown(const QString& text)
{
    if (text.isEmpty())
        return text;
    const QChar fsi(OutsideText::FirstStrongIsolate);
    const QChar pdi(OutsideText::PopDirectionalIsolate);
    QString result;
    result.reserve(text.size() + 2);
    result += fsi;
    if (!needsCare(text)) {
        result += text;
        result += pdi;
        return result;
    }
    // Isolates the text opens itself, still open.
    int open = 0;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (endsParagraph(u)) {
            // An isolate just opened holds nothing yet: it moves behind the break.
            if (open == 0 && result.back() == fsi)
                result.chop(1);
            else
                result += QString(open + 1, pdi);
            result += c;
            result += fsi;
            open = 0;
            continue;
        }
        if (opensIsolate(u)) {
            ++open;
        } else if (u == OutsideText::PopDirectionalIsolate) {
            // It would close the isolate around the text.
            if (open == 0)
                continue;
            --open;
        }
        result += c;
    }
    if (open == 0 && result.back() == fsi)
        result.chop(1);
    else
        result += QString(open + 1, pdi);
    return result;
}

} // namespace

QString OutsideText::isolated(const QString& text)
{
    return isolatedAsShown(withOverridesAsCodes(bounded(text, LongestLine)));
}

QString OutsideText::isolatedHtml(const QString& text)
{
    return isolated(text).toHtmlEscaped();
}

QString OutsideText::isolatedValue(const QString& text, qsizetype limit)
{
    // singleLine() has bounded the text and written its overrides as codes:
    // cut once more, a line that ends in codes could lose the end of one.
    return isolatedAsShown(singleLine(text, limit));
}

QString OutsideText::mnemonicEscaped(const QString& text)
{
    if (!text.contains(QLatin1Char('&')))
        return text;
    return QString(text).replace(QLatin1Char('&'), QLatin1String("&&"));
}

QString OutsideText::withVisibleControls(const QString& outsideText)
{
    const QString text = bounded(outsideText);
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool pair = surrogatePairAt(text, i);
        const char32_t codePoint = pair ? QChar::surrogateToUcs4(text.at(i), text.at(i + 1)) : text.at(i).unicode();
        const QString code = isInvisibleControl(codePoint) ? codeOf(codePoint) : QString();
        const QStringView written = code.isEmpty() ? QStringView(text).mid(i, pair ? 2 : 1) : QStringView(code);
        // A code is several characters: what is written is bounded too.
        if (result.size() + written.size() > LongestText) {
            result += QChar(Ellipsis);
            break;
        }
        result += written;
        if (pair)
            ++i;
    }
    return result;
}

QString OutsideText::singleLine(const QString& text, qsizetype limit)
{
    return shownText(text, Lines::One, limit);
}

QString OutsideText::multiLine(const QString& text, qsizetype limit)
{
    return shownText(text, Lines::Many, limit);
}

QString OutsideText::toWrappableHtml(const QString& text)
{
    QString html;
    html.reserve(text.size() + text.size() / 8);
    int run = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        switch (c.unicode()) {
        case u'<':
            html += QLatin1String("&lt;");
            break;
        case u'>':
            html += QLatin1String("&gt;");
            break;
        case u'&':
            html += QLatin1String("&amp;");
            break;
        case u'"':
            html += QLatin1String("&quot;");
            break;
        default:
            html += c;
        }
        run = c.isSpace() ? 0 : run + 1;
        // A pair of surrogates stays whole; a lone one is a character of its own.
        if (run >= LongestUnbrokenRun && !surrogatePairAt(text, i)) {
            html += QChar(ZeroWidthSpace);
            run = 0;
        }
    }
    return html;
}
