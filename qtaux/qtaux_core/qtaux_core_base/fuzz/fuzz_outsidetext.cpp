// libFuzzer entry for the bounding and reading of outside text before it
// reaches a layout: OutsideText's shapes of a text and HtmlText's reading of
// the service's markup. Any text must come out within the bounds each
// promises, with no character left that it promises to write as a code, and
// without a crash, a hang or a sanitizer report.

#include "qtaux_core_base/htmltext.h"
#include "qtaux_core_base/outsidetext.h"
#include "test_support/fuzzinput.h"

#include <QString>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void violated(const char* what, const QString& text)
{
    fuzz_input::violated("Outside text", what, text);
}

// The first byte picks the reading of the rest: bit 0 UTF-8 as chat text
// arrives or raw UTF-16 units (lone surrogates too); bit 1 the rest repeated
// up to the longest text the console shows, so that a cost that grows faster
// than the text shows within one run; bits 2-7 a small limit.
struct Input
{
    QString text;
    qsizetype smallLimit = 0;
};

Input inputFrom(const uint8_t* data, size_t size)
{
    Input input;
    if (size == 0)
        return input;
    const QString piece = fuzz_input::textFrom(data, size);
    input.text = data[0] & 2 ? fuzz_input::repeatedTo(piece, OutsideText::LongestText + 100) : piece;
    input.smallLimit = data[0] >> 2;
    return input;
}

bool hasLoneSurrogate(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            return true;
    }
    return false;
}

bool isOverride(QChar c)
{
    return c.unicode() == 0x202D || c.unicode() == 0x202E;
}

bool isIsolateOpener(QChar c)
{
    return c.unicode() == 0x2066 || c.unicode() == 0x2067 || c.unicode() == 0x2068;
}

enum class Closed
{
    Isolates,
    IsolatesAndEmbeddings,
};

// Every isolate (and embedding) opened in a line is closed in it, and no
// isolate closes more than the line opened.
bool closesWhatItOpens(QStringView text, Closed closed = Closed::IsolatesAndEmbeddings)
{
    for (const QStringView line : text.split(u'\n')) {
        int isolates = 0;
        int embeddings = 0;
        for (const QChar c : line) {
            if (isIsolateOpener(c))
                ++isolates;
            else if (c.unicode() == OutsideText::PopDirectionalIsolate && --isolates < 0)
                return false;
            else if (c.unicode() == 0x202A || c.unicode() == 0x202B)
                ++embeddings;
            else if (c.unicode() == 0x202C)
                embeddings = std::max(0, embeddings - 1);
        }
        if (isolates != 0 || (closed == Closed::IsolatesAndEmbeddings && embeddings != 0))
            return false;
    }
    return true;
}

// Graphemes of a bounded text keep at most `LongestGrapheme` code points.
bool graphemesAreShort(const QString& text)
{
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    for (qsizetype end = graphemes.toNextBoundary(); end > start; start = end, end = graphemes.toNextBoundary()) {
        if (QStringView(text).mid(start, end - start).toUcs4().size() > OutsideText::LongestGrapheme)
            return false;
    }
    return true;
}

void checkBounded(const QString& text, qsizetype limit)
{
    const QString shown = OutsideText::bounded(text, limit);
    if (shown.size() > std::max<qsizetype>(limit, 0) + 1)
        violated("bounded() longer than its limit", text);
    if (!hasLoneSurrogate(text) && hasLoneSurrogate(shown))
        violated("bounded() split a surrogate pair", text);
    if (!graphemesAreShort(shown))
        violated("bounded() kept a grapheme longer than allowed", text);
}

// A code written for a character may pass the limit by its own length and
// the ellipsis; a text of several lines closes what a line left open.
constexpr qsizetype CodeAndEllipsis = 9;
constexpr qsizetype ClosedLevels = 2 * 125;

void checkSingleLine(const QString& text, qsizetype limit)
{
    const QString shown = OutsideText::singleLine(text, limit);
    if (shown.size() > limit + CodeAndEllipsis)
        violated("singleLine() longer than its limit", text);
    for (const QChar c : shown) {
        const char16_t u = c.unicode();
        if (u < 0x20 || (u >= 0x7F && u <= 0x9F) || u == 0x2028 || u == 0x2029 || isOverride(c))
            violated("singleLine() kept a control, separator or override", text);
    }
    if (hasLoneSurrogate(shown))
        violated("singleLine() kept a lone surrogate", text);
    const QString isolated = OutsideText::isolatedValue(text, limit);
    if (!closesWhatItOpens(isolated, Closed::Isolates))
        violated("isolatedValue() leaves an isolate open or closes one it did not open", text);
}

void checkMultiLine(const QString& text, qsizetype limit)
{
    const QString shown = OutsideText::multiLine(text, limit);
    if (shown.size() > limit + CodeAndEllipsis + ClosedLevels + 1)
        violated("multiLine() longer than its limit", text);
    if (shown.count(u'\n') > OutsideText::MostLines)
        violated("multiLine() more lines than shown", text);
    int run = 0;
    for (const QChar c : shown) {
        const char16_t u = c.unicode();
        if ((u < 0x20 && u != u'\n' && u != u'\t') || (u >= 0x7F && u <= 0x9F) || u == 0x2028 || u == 0x2029 || isOverride(c))
            violated("multiLine() kept a control, separator or override", text);
        run = c.isSpace() || u == 0x200B ? 0 : run + 1;
        // The closers written at the end of a line come after its last break.
        if (run > OutsideText::LongestWord + CodeAndEllipsis + ClosedLevels)
            violated("multiLine() left a run without a break longer than a word", text);
    }
    if (hasLoneSurrogate(shown))
        violated("multiLine() kept a lone surrogate", text);
    if (!closesWhatItOpens(shown))
        violated("multiLine() leaves an isolate or embedding open in a line", text);
}

void checkIsolated(const QString& text)
{
    const QString shown = OutsideText::isolated(text);
    if (text.isEmpty() != shown.isEmpty())
        violated("isolated() of a text empty where the text is not, or the reverse", text);
    if (std::any_of(shown.cbegin(), shown.cend(), isOverride))
        violated("isolated() kept an override", text);
    // A line break of the text closes every isolate in it; compare line by line.
    QString withLineFeeds = shown;
    for (const char16_t separator : { u'\r', u'\x1c', u'\x1d', u'\x1e', u'\x85', u'\u2029' })
        withLineFeeds.replace(QChar(separator), QLatin1Char('\n'));
    if (!closesWhatItOpens(withLineFeeds, Closed::Isolates))
        violated("isolated() leaves an isolate open or closes one it did not open", text);
    if (shown.size() > OutsideText::LongestLine * 9 + 2)
        violated("isolated() longer than a line", text);
}

void checkVisibleControls(const QString& text)
{
    const QString shown = OutsideText::withVisibleControls(text);
    if (shown.size() > OutsideText::LongestText + 1)
        violated("withVisibleControls() longer than a text", text);
    const QList<uint> codePoints = shown.toUcs4();
    for (const uint codePoint : codePoints) {
        switch (QChar::category(char32_t(codePoint))) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            violated("withVisibleControls() kept an invisible character", text);
        default:
            break;
        }
    }
}

void checkWrappableHtml(const QString& text)
{
    const QString line = text.left(OutsideText::LongestLine);
    const QString html = OutsideText::toWrappableHtml(line);
    if (html.contains(u'<') || html.contains(u'>') || html.contains(u'"'))
        violated("toWrappableHtml() kept a markup character", text);
    const QString shown = HtmlText::decodeEntities(html);
    int run = 0;
    for (const QChar c : shown) {
        run = c.isSpace() || c.unicode() == 0x200B ? 0 : run + 1;
        // A pair of surrogates is not split.
        if (run > OutsideText::LongestUnbrokenRun + 1)
            violated("toWrappableHtml() left a long run without a break", text);
    }
    if (QString(shown).remove(QChar(0x200B)) != QString(line).remove(QChar(0x200B)))
        violated("toWrappableHtml() does not read back as the text", text);
}

void checkHtml(const QString& html)
{
    const QString decoded = HtmlText::decodeEntities(html);
    if (decoded.size() > html.size())
        violated("decodeEntities() made the text longer", html);
    if (!html.contains(u'&') && decoded != html)
        violated("decodeEntities() changed a text without a reference", html);
    const QList<HtmlText::Part> parts = HtmlText::parts(html);
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const HtmlText::Part& part = parts.at(i);
        if (part.type == HtmlText::Part::Text) {
            if (part.text.isEmpty())
                violated("parts() gave an empty text", html);
            if (i > 0 && parts.at(i - 1).type == HtmlText::Part::Text)
                violated("parts() gave two texts in a row", html);
        } else if (part.text.isEmpty() || part.text != part.text.toLower()) {
            violated("parts() gave a tag without a lower-case name", html);
        }
    }
    const QString plain = HtmlText::toPlainText(html, QStringLiteral("[image]"));
    if (plain.endsWith(u'\n') || plain.contains(QChar(QChar::Nbsp)))
        violated("toPlainText() ends in a line break or kept a no-break space", html);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Input input = inputFrom(data, size);
    const QString& text = input.text;
    for (const qsizetype limit : { input.smallLimit, OutsideText::LongestLine, OutsideText::LongestText })
        checkBounded(text, limit);
    for (const qsizetype limit : { input.smallLimit, OutsideText::LongestWrappedValue, OutsideText::LongestLine })
        checkSingleLine(text, limit);
    for (const qsizetype limit : { input.smallLimit, OutsideText::LongestText })
        checkMultiLine(text, limit);
    checkIsolated(text);
    checkVisibleControls(text);
    checkWrappableHtml(text);
    // Markup is read within the bound a view puts on it first.
    checkHtml(OutsideText::bounded(text));
    (void)OutsideText::mnemonicEscaped(text);
    return 0;
}
