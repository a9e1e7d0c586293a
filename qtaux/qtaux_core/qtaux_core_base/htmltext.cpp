/*
 * Cuts lenient HTML into text and tags, and folds the result into plain text. HtmlText::parts()
 * drives the reading: it offers the "<" characters it meets to readTag(), and what readTag()
 * refuses stays in the stretch of text around it. That stretch goes through appendDecoded() once,
 * when the next tag or the end is reached; attribute values are decoded while their tag is read.
 * One UnclosedTags object lives as long as one parts() call and carries what failed reads have
 * learned to later ones. toPlainText() works on the finished parts only, so a "<" that came from
 * an entity cannot become a tag.
 */
#include "qtaux_core_base/htmltext.h"

#include <QHash>

#include <array>
#include <vector>

namespace {

// Stands in for numeric references that name no character: zero, a surrogate, or a value above
// 0x10FFFF.
constexpr char32_t ReplacementCharacter = 0xFFFD;
// Longer names or numbers are no reference: the "&" stays text.
constexpr qsizetype LongestReference = 32;

// HTML 4's names of U+00A0 ... U+00FF, in order.
constexpr std::array<const char*, 96> Latin1Names { "nbsp", "iexcl", "cent", "pound", "curren", "yen", "brvbar", "sect", "uml", "copy",
    "ordf", "laquo", "not", "shy", "reg", "macr", "deg", "plusmn", "sup2", "sup3", "acute", "micro", "para", "middot", "cedil", "sup1",
    "ordm", "raquo", "frac14", "frac12", "frac34", "iquest", "Agrave", "Aacute", "Acirc", "Atilde", "Auml", "Aring", "AElig", "Ccedil",
    "Egrave", "Eacute", "Ecirc", "Euml", "Igrave", "Iacute", "Icirc", "Iuml", "ETH", "Ntilde", "Ograve", "Oacute", "Ocirc", "Otilde",
    "Ouml", "times", "Oslash", "Ugrave", "Uacute", "Ucirc", "Uuml", "Yacute", "THORN", "szlig", "agrave", "aacute", "acirc", "atilde",
    "auml", "aring", "aelig", "ccedil", "egrave", "eacute", "ecirc", "euml", "igrave", "iacute", "icirc", "iuml", "eth", "ntilde", "ograve",
    "oacute", "ocirc", "otilde", "ouml", "divide", "oslash", "ugrave", "uacute", "ucirc", "uuml", "yacute", "thorn", "yuml" };

struct NamedCharacter
{
    const char* name;
    char32_t codePoint;
};

// The other names of HTML 4 that text is written with; its Greek letters and
// mathematical symbols are left out.
constexpr NamedCharacter OtherNames[] = { { "quot", 0x22 }, { "amp", 0x26 }, { "apos", 0x27 }, { "lt", 0x3C }, { "gt", 0x3E },
    { "OElig", 0x152 }, { "oelig", 0x153 }, { "Scaron", 0x160 }, { "scaron", 0x161 }, { "Yuml", 0x178 }, { "fnof", 0x192 },
    { "circ", 0x2C6 }, { "tilde", 0x2DC }, { "ensp", 0x2002 }, { "emsp", 0x2003 }, { "thinsp", 0x2009 }, { "zwnj", 0x200C },
    { "zwj", 0x200D }, { "lrm", 0x200E }, { "rlm", 0x200F }, { "ndash", 0x2013 }, { "mdash", 0x2014 }, { "lsquo", 0x2018 },
    { "rsquo", 0x2019 }, { "sbquo", 0x201A }, { "ldquo", 0x201C }, { "rdquo", 0x201D }, { "bdquo", 0x201E }, { "dagger", 0x2020 },
    { "Dagger", 0x2021 }, { "bull", 0x2022 }, { "hellip", 0x2026 }, { "permil", 0x2030 }, { "prime", 0x2032 }, { "Prime", 0x2033 },
    { "lsaquo", 0x2039 }, { "rsaquo", 0x203A }, { "oline", 0x203E }, { "frasl", 0x2044 }, { "euro", 0x20AC }, { "trade", 0x2122 },
    { "larr", 0x2190 }, { "uarr", 0x2191 }, { "rarr", 0x2192 }, { "darr", 0x2193 }, { "harr", 0x2194 }, { "minus", 0x2212 },
    { "ne", 0x2260 }, { "le", 0x2264 }, { "ge", 0x2265 }, { "infin", 0x221E }, { "hearts", 0x2665 } };

const QHash<QString, char32_t>& namedCharacters()
{
    // Built on the first call and only read afterwards. Keys keep their case, since "Dagger" and
    // "dagger", or "Agrave" and "agrave", are different characters.
    static const QHash<QString, char32_t> names = [] {
        QHash<QString, char32_t> all;
        // The position in the array is the offset from U+00A0: "copy" at index 9 becomes U+00A9.
        // An entry added or dropped in the middle would shift all names after it.
        for (size_t i = 0; i < Latin1Names.size(); ++i)
            all.insert(QString::fromLatin1(Latin1Names[i]), char32_t(0xA0 + i));
        for (const NamedCharacter& named : OtherNames)
            all.insert(QString::fromLatin1(named.name), named.codePoint);
        return all;
    }();
    return names;
}

bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// The no-break space is not among them, so toPlainText() does not fold it away with the other
// white space.
bool isHtmlSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

bool isNameCharacter(QChar c)
{
    return isAsciiLetter(c) || (c >= u'0' && c <= u'9') || c == u'-' || c == u'_' || c == u':';
}

// The character a reference such as "#65", "#x41" or "amp" stands for; 0 for none.
char32_t referencedCharacter(QStringView reference)
{
    if (reference.startsWith(u'#')) {
        const bool hex = reference.size() > 1 && (reference.at(1) == u'x' || reference.at(1) == u'X');
        // "#x41" leaves "41", read in base 16 as 65; "#65" leaves "65", read in base 10 as the
        // same character.
        const QStringView digits = reference.mid(hex ? 2 : 1);
        if (digits.isEmpty())
            return 0;
        bool ok = false;
        const qulonglong value = digits.toULongLong(&ok, hex ? 16 : 10);
        if (!ok)
            return 0;
        // Zero has to be caught here: returned as it is, it would tell appendDecoded() that there
        // is no reference at all.
        if (value == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
            return ReplacementCharacter;
        return char32_t(value);
    }
    return namedCharacters().value(reference.toString(), 0);
}

// Appends to `result` and does not read it again, which is what keeps decoding to one pass:
// "&amp;lt;" gives "&" for its first five characters, and "lt;" follows as plain text.
void appendDecoded(QStringView text, QString* result)
{
    qsizetype from = 0;
    while (from < text.size()) {
        const qsizetype ampersand = text.indexOf(u'&', from);
        if (ampersand < 0)
            break;
        result->append(text.mid(from, ampersand - from));
        // Looked for only as far as a reference reaches: text with many "&"
        // and no ";" was searched to its end for each of them.
        const qsizetype length = text.mid(ampersand + 1, LongestReference).indexOf(u';');
        // `length` counts the characters between "&" and ";". It is -1 without a ";" in reach and
        // 0 for "&;"; neither is a reference.
        const char32_t c = length > 0 ? referencedCharacter(text.mid(ampersand + 1, length)) : 0;
        if (c == 0) {
            result->append(u'&');
            // Only the "&" is used up, so a reference right behind it is still found: in "&&lt;"
            // the name "&lt" is unknown, but the second "&" then starts a valid one.
            from = ampersand + 1;
            continue;
        }
        // Code points above U+FFFF are appended as a surrogate pair.
        result->append(QChar::fromUcs4(c));
        from = ampersand + 1 + length + 1;
    }
    result->append(text.mid(from));
}

qsizetype skipSpaces(const QString& html, qsizetype at)
{
    while (at < html.size() && isHtmlSpace(html.at(at)))
        ++at;
    return at;
}

// Where the reading of a tag's attributes went on to the end of the markup
// without a ">" that closes it. Another "<" read as a tag is read from its
// own start, but once it comes to one of these places it reads on as the
// first did: it is no tag either, and it stops there. Otherwise markup with
// many unclosed tags ("<a b='...", a quote in every one) was read to its end
// once for every one of them.
class UnclosedTags
{
public:
    explicit UnclosedTags(qsizetype size)
        : m_size(size)
    { }

    // The table stays empty until a first tag turns out unclosed, so markup without one does not
    // pay for it.
    bool leadsToTheEnd(qsizetype at) const { return !m_places.empty() && m_places[size_t(at)]; }
    void visit(qsizetype at) { m_visited.push_back(at); }
    /// The places visited since the last tag began all lead to the end.
    void markVisited()
    {
        // One entry more than there are characters: an attribute name that runs to the end of the
        // markup leaves readTag() at the position equal to the size, which is looked up and
        // visited too.
        if (m_places.empty())
            m_places.resize(size_t(m_size) + 1);
        for (const qsizetype at : m_visited)
            m_places[size_t(at)] = true;
        m_visited.clear();
    }
    // Called when the next tag begins, to drop the places of a tag that did close; marking those
    // would make good tags fail later.
    void forgetVisited() { m_visited.clear(); }

private:
    qsizetype m_size;
    std::vector<bool> m_places;
    // Places the current tag has passed, not yet known to lead anywhere; they count only once
    // markVisited() moves them to m_places.
    std::vector<qsizetype> m_visited;
};

// Reads the tag that starts at `start` ("<"); the position behind its ">",
// or -1 when no tag starts there.
qsizetype readTag(const QString& html, qsizetype start, HtmlText::Part* tag, UnclosedTags* unclosed)
{
    const qsizetype size = html.size();
    qsizetype at = start + 1;
    const bool isEnd = at < size && html.at(at) == u'/';
    if (isEnd)
        ++at;
    if (at >= size || !isAsciiLetter(html.at(at)))
        return -1;
    const qsizetype nameStart = at;
    while (at < size && isNameCharacter(html.at(at)))
        ++at;
    // The name must end in white space, "/" or ">". A mail address in angle brackets is therefore
    // text: its name stops at the "@".
    if (at >= size || !(isHtmlSpace(html.at(at)) || html.at(at) == u'/' || html.at(at) == u'>'))
        return -1;
    // Filled in before the tag is known to close. After a result of -1 the contents of `tag` mean
    // nothing, and parts() throws them away.
    tag->type = isEnd ? HtmlText::Part::EndTag : HtmlText::Part::StartTag;
    tag->text = html.mid(nameStart, at - nameStart).toLower();
    unclosed->forgetVisited();
    const auto toTheEnd = [unclosed] {
        unclosed->markVisited();
        return qsizetype(-1);
    };
    while (true) {
        // From here on, whether a ">" is found depends on `at` alone, not on the tag's name or on
        // attributes read before. That is why a place marked by one tag holds for another; state
        // carried from round to round that affects the outcome would break this.
        if (unclosed->leadsToTheEnd(at))
            return toTheEnd();
        unclosed->visit(at);
        while (at < size && (isHtmlSpace(html.at(at)) || html.at(at) == u'/'))
            ++at;
        if (at >= size)
            return toTheEnd();
        // A ">" seen here is outside quotes, since a quoted value is stepped over as a whole
        // below.
        if (html.at(at) == u'>')
            return at + 1;
        const qsizetype attributeStart = at;
        while (at < size && !isHtmlSpace(html.at(at)) && html.at(at) != u'=' && html.at(at) != u'>' && html.at(at) != u'/')
            ++at;
        // Only a "=" can stop the scan at once, the other stop characters being handled above.
        // Without a step past it the loop would not advance.
        if (at == attributeStart) {
            // A "=" without a name before it.
            ++at;
            continue;
        }
        const QString name = html.mid(attributeStart, at - attributeStart).toLower();
        // An attribute without a value has an empty one.
        QString value = QStringLiteral("");
        // `at` moves over these spaces only when a "=" follows. Otherwise they are left to the
        // next round, where another attribute or the ">" may come.
        const qsizetype afterName = skipSpaces(html, at);
        if (afterName < size && html.at(afterName) == u'=') {
            at = skipSpaces(html, afterName + 1);
            if (at >= size)
                return toTheEnd();
            const QChar quote = html.at(at);
            if (quote == u'"' || quote == u'\'') {
                // A missing closing quote makes the whole tag unclosed, even if a ">" stands
                // further on.
                const qsizetype end = html.indexOf(quote, at + 1);
                if (end < 0)
                    return toTheEnd();
                value = HtmlText::decodeEntities(QStringView(html).mid(at + 1, end - at - 1));
                at = end + 1;
            } else {
                const qsizetype valueStart = at;
                // Unlike a name, an unquoted value does not stop at "/", so a path such as a/b is
                // kept whole.
                while (at < size && !isHtmlSpace(html.at(at)) && html.at(at) != u'>')
                    ++at;
                value = HtmlText::decodeEntities(QStringView(html).mid(valueStart, at - valueStart));
            }
        }
        // The attributes of an end tag are read only to find its ">", then dropped. Duplicates in
        // a start tag are all kept.
        if (!isEnd)
            tag->attributes.append({ name, value });
    }
}

/// Elements that stand on lines of their own: paragraphs, divisions,
/// headings, lists and their items, table rows, quotes.
bool isBlockElement(QStringView name)
{
    // The comparison is case-sensitive and relies on readTag() having lowered the name.
    static const QStringList blocks { QStringLiteral("p"), QStringLiteral("div"), QStringLiteral("h1"), QStringLiteral("h2"),
        QStringLiteral("h3"), QStringLiteral("h4"), QStringLiteral("h5"), QStringLiteral("h6"), QStringLiteral("ul"), QStringLiteral("ol"),
        QStringLiteral("li"), QStringLiteral("dl"), QStringLiteral("dt"), QStringLiteral("dd"), QStringLiteral("table"),
        QStringLiteral("tr"), QStringLiteral("blockquote"), QStringLiteral("pre"), QStringLiteral("hr"), QStringLiteral("center") };
    return blocks.contains(name);
}

} // namespace

// The first of several equal names wins. `name` must be in lower case, as the stored names are. An
// attribute without a value gives an empty string that is not null, so isNull() tells it from a
// missing one.
QString HtmlText::Part::attribute(QStringView name) const
{
    for (const auto& [key, value] : attributes) {
        if (key == name)
            return value;
    }
    return QString();
}

QList<HtmlText::Part> HtmlText::parts(const QString& html)
{
    QList<Part> result;
    QString text;
    qsizetype textStart = 0;
    qsizetype at = 0;
    UnclosedTags unclosed(html.size());
    // Decodes the markup from textStart up to `end` and adds it as one part. Nothing is added when
    // two tags touch, so a text part is not empty.
    const auto flushText = [&](qsizetype end) {
        if (end > textStart)
            appendDecoded(QStringView(html).mid(textStart, end - textStart), &text);
        if (!text.isEmpty()) {
            Part part;
            part.text = text;
            result.append(part);
            text.clear();
        }
    };
    while (true) {
        at = html.indexOf(u'<', at);
        if (at < 0)
            break;
        Part tag;
        const qsizetype end = readTag(html, at, &tag, &unclosed);
        if (end < 0) {
            // Only the "<" is passed, because a real tag may begin right behind it. textStart
            // stays, so the refused "<" ends up in the same part as the text around it.
            ++at;
            continue;
        }
        // Must come before textStart moves: it needs the old start, and the text has to precede
        // its tag in the result.
        flushText(at);
        result.append(tag);
        at = textStart = end;
    }
    flushText(html.size());
    return result;
}

QString HtmlText::decodeEntities(QStringView text)
{
    QString result;
    // Enough for the whole result: a reference takes at least four characters and yields at most
    // two.
    result.reserve(text.size());
    appendDecoded(text, &result);
    return result;
}

// Blanks are not written when met but noted in pendingSpace and settled by the next word or break.
// Inline tags have no branch below and leave it alone, so a word split by a bold tag stays one
// word.
QString HtmlText::toPlainText(const QString& html, const QString& imageText)
{
    QString result;
    bool pendingSpace = false;
    // With `always` false a break is added only to a line that holds something. Two paragraphs "a"
    // and "b" give "a", one break, "b", although the end of the first and the start of the second
    // both ask for one.
    const auto breakLine = [&result, &pendingSpace](bool always) {
        pendingSpace = false;
        if (always || (!result.isEmpty() && !result.endsWith(u'\n')))
            result += u'\n';
    };
    const auto appendWord = [&result, &pendingSpace](QStringView word) {
        // The blank is dropped at the start of the text and after a break, so folded white space
        // does not indent a line.
        if (pendingSpace && !result.isEmpty() && !result.endsWith(u'\n'))
            result += u' ';
        pendingSpace = false;
        result += word;
    };
    for (const Part& part : parts(html)) {
        if (part.type == Part::Text) {
            qsizetype from = 0;
            const qsizetype size = part.text.size();
            while (from < size) {
                if (isHtmlSpace(part.text.at(from))) {
                    pendingSpace = true;
                    ++from;
                    continue;
                }
                qsizetype end = from;
                while (end < size && !isHtmlSpace(part.text.at(end)))
                    ++end;
                appendWord(QStringView(part.text).mid(from, end - from));
                from = end;
            }
        } else if (part.text == QLatin1String("br")) {
            if (part.type == Part::StartTag)
                breakLine(true);
        } else if (part.text == QLatin1String("img")) {
            if (part.type == Part::StartTag && !imageText.isEmpty())
                appendWord(imageText);
        } else if (part.text == QLatin1String("td") || part.text == QLatin1String("th")) {
            // Cells of a row stay on one line, parted by a blank.
            pendingSpace = true;
        } else if (isBlockElement(part.text)) {
            breakLine(false);
        }
    }
    while (result.endsWith(u'\n'))
        result.chop(1);
    // Done last, so that no-break spaces in a row become as many blanks instead of being folded to
    // one.
    return result.replace(QChar(QChar::Nbsp), QLatin1Char(' '));
}
