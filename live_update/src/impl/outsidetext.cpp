/*
 * Prepares text from outside for a rich-text label. The text first gets closing marks for the
 * direction marks still counted open, then goes through character by character, escaped and with
 * zero-width spaces put into long runs.
 */
#include "live_update/src/impl/outsidetext.h"

namespace live_update_impl {

namespace {

constexpr char16_t ZeroWidthSpace = 0x200B;
constexpr char16_t PopDirectionalFormatting = 0x202C;
constexpr char16_t PopDirectionalIsolate = 0x2069;

bool opensEmbedding(char16_t c)
{
    return c == 0x202A || c == 0x202B || c == 0x202D || c == 0x202E; // LRE, RLE, LRO, RLO
}

bool opensIsolate(char16_t c)
{
    return c == 0x2066 || c == 0x2067 || c == 0x2068; // LRI, RLI, FSI
}

} // namespace

QString OutsideText::toHtml(const QString& text)
{
    const QString closed = sealed(text);
    QString html;
    html.reserve(closed.size() + closed.size() / 8);
    int run = 0;
    for (qsizetype i = 0; i < closed.size(); ++i) {
        const QChar c = closed.at(i);
        html += QString(c).toHtmlEscaped();
        run = c.isSpace() ? 0 : run + 1;
        // A surrogate pair must not be split, so a run ending on its first half breaks one unit
        // later. A run of 45 letters gets breaks after the 20th and the 40th.
        if (run >= LongestUnbrokenRun && !c.isHighSurrogate()) {
            html += QChar(ZeroWidthSpace);
            run = 0;
        }
    }
    return html;
}

QString OutsideText::sealed(const QString& text)
{
    int openEmbeddings = 0;
    int openIsolates = 0;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // A closing mark with nothing open is not counted, so a stray one cannot cancel an opener
        // that comes later.
        if (opensEmbedding(u))
            ++openEmbeddings;
        else if (u == PopDirectionalFormatting && openEmbeddings > 0)
            --openEmbeddings;
        else if (opensIsolate(u))
            ++openIsolates;
        else if (u == PopDirectionalIsolate && openIsolates > 0)
            --openIsolates;
    }
    return text + QString(openEmbeddings, QChar(PopDirectionalFormatting)) + QString(openIsolates, QChar(PopDirectionalIsolate));
}

} // namespace live_update_impl
