#include "qtaux_core_base/outsidetext.h"

#include <algorithm>

namespace {

constexpr char16_t ZeroWidthSpace = 0x200B;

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
// paragraph separators, surrogates.
bool isSpecialInLine(char16_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == QChar::LineSeparator || c == QChar::ParagraphSeparator || QChar::isSurrogate(c);
}

QString codeOf(char32_t codePoint)
{
    return QStringLiteral("<U+%1>").arg(uint(codePoint), 4, 16, QLatin1Char('0')).toUpper();
}

} // namespace

QString OutsideText::isolated(const QString& text)
{
    if (text.isEmpty())
        return text;
    const QChar fsi(FirstStrongIsolate);
    const QChar pdi(PopDirectionalIsolate);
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
        } else if (u == PopDirectionalIsolate) {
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

QString OutsideText::isolatedHtml(const QString& text)
{
    return isolated(text).toHtmlEscaped();
}

QString OutsideText::withVisibleControls(const QString& text)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool pair = text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        const char32_t codePoint = pair ? QChar::surrogateToUcs4(text.at(i), text.at(i + 1)) : text.at(i).unicode();
        if (isInvisibleControl(codePoint))
            result += codeOf(codePoint);
        else
            result += QStringView(text).mid(i, pair ? 2 : 1);
        if (pair)
            ++i;
    }
    return result;
}

QString OutsideText::singleLine(const QString& text)
{
    const auto first = std::find_if(text.cbegin(), text.cend(), [](QChar c) { return isSpecialInLine(c.unicode()); });
    if (first == text.cend())
        return text;
    QString result;
    result.reserve(text.size() + 16);
    result += QStringView(text.cbegin(), first);
    for (qsizetype i = first - text.cbegin(); i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (!isSpecialInLine(c)) {
            result += QChar(c);
        } else if (isLineBreak(c)) {
            result += QChar(LineBreakMark);
            // CR LF is one break.
            if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
        } else if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            result += QChar(c);
            result += text.at(++i);
        } else {
            result += codeOf(c);
        }
    }
    return result;
}

QString OutsideText::toWrappableHtml(const QString& text)
{
    QString html;
    html.reserve(text.size() + text.size() / 8);
    int run = 0;
    for (const QChar c : text) {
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
        if (run >= LongestUnbrokenRun && !c.isHighSurrogate()) {
            html += QChar(ZeroWidthSpace);
            run = 0;
        }
    }
    return html;
}
