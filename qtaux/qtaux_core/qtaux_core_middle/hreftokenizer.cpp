/*
 * Finds links in chat text by pattern and fills the gaps with plain text. tokenize() drops URLs
 * that overlap an HTML anchor, then e-mail addresses that overlap a remaining URL, and merges both
 * lists by position. For URLs the pattern finds only the start; HrefTokenizerUrlParser decides
 * where they end. Removal and merge rely on lists that ascend without overlaps, which findTokens()
 * ensures by searching on from the end of its last token.
 */
#include "qtaux_core_middle/hreftokenizer.h"

#include "qtaux_core_middle/hreftokenizerurlparser.h"

namespace {

const QRegularExpression UrlStartRegExp(QStringLiteral("\\b(https?|ftp|file|telnet|quessel)://|\\b(ww(?:w|\\d))\\."),
    QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
const QRegularExpression EmailAddressRegExp(QStringLiteral("\\b(mailto:)?[\\w._%+-]+@[\\w.-]+\\.[\\w]{1,16}\\b"),
    QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
// The lazy ".*?" ends the match at the first closing tag, so two anchors in a row stay two
// matches.
const QRegularExpression HtmlLinkRegExp(QStringLiteral("<[Aa]\\s[^>]*>.*?</[Aa]>"));

} // namespace

HrefTokenizer::HrefTokenizer()
    : m_urlStartRegExp(UrlStartRegExp)
    , m_emailAddressRegExp(EmailAddressRegExp)
    , m_htmlLinkRegExp(HtmlLinkRegExp)
{ }

QList<HrefToken> HrefTokenizer::tokenize(const QString& text) const
{
    m_text = text;
    QList<HrefToken> urls = findTokens(m_urlStartRegExp);
    QList<HrefToken> emails = findTokens(m_emailAddressRegExp);
    if (m_skipUrlsInsideHtmlLinks)
        removeIntersectingTokens(findTokens(m_htmlLinkRegExp), &urls);
    removeIntersectingTokens(urls, &emails);
    return makeResultingTokens(urls, emails);
}

QList<HrefToken> HrefTokenizer::findTokens(const QRegularExpression& regExp) const
{
    QList<HrefToken> tokens;
    // The pattern is recognised by its address, so callers must pass the member itself; a copy
    // would be handled like the anchor pattern.
    const bool isUrlStart = &regExp == &m_urlStartRegExp;
    const HrefTokenType matchType = &regExp == &m_emailAddressRegExp ? HrefTokenType::EmailAddress : HrefTokenType::TextNormal;
    href_tokenizer_impl::HrefTokenizerUrlParser parser;
    qsizetype offset = 0;
    while (offset < m_text.size()) {
        // Searching the full text from an offset, not a cut string, lets \b see the character
        // before the offset.
        const QRegularExpressionMatch match = regExp.match(m_text, offset);
        if (!match.hasMatch())
            break;
        const qsizetype start = match.capturedStart();
        if (!isUrlStart) {
            tokens.append(HrefToken(matchType, match.captured(), static_cast<int>(start)));
            offset = match.capturedEnd();
            continue;
        }
        const bool schemeless = match.capturedLength(1) == 0;
        parser.parseUrl(QStringView(m_text).mid(start), schemeless);
        if (parser.isUrlValid()) {
            const QStringView url = parser.url();
            tokens.append(HrefToken(schemeless ? HrefTokenType::WwwUrl : HrefTokenType::Url, url.toString(), static_cast<int>(start)));
            offset = start + url.size();
        } else {
            // Skips past the matched start, as searching again from the same place would never
            // end.
            offset = match.capturedEnd();
        }
    }
    return tokens;
}

// Walks both ascending lists once and deletes the candidates that overlap a keeper. With keepers
// 0-10 and 20-30, the candidates 5-8 and 25-28 go and 12-15 stays.
void HrefTokenizer::removeIntersectingTokens(const QList<HrefToken>& keepers, QList<HrefToken>* candidates)
{
    qsizetype k = 0;
    qsizetype c = 0;
    while (k < keepers.size() && c < candidates->size()) {
        const HrefToken& keeper = keepers.at(k);
        const HrefToken& candidate = candidates->at(c);
        // Neither index moves: c now points to the next candidate, which the same keeper may
        // overlap too.
        if (keeper.startIndex() < candidate.endIndex() && candidate.startIndex() < keeper.endIndex())
            candidates->removeAt(c);
        else if (keeper.startIndex() >= candidate.startIndex())
            ++c;
        else
            ++k;
    }
}

QList<HrefToken> HrefTokenizer::makeResultingTokens(const QList<HrefToken>& urls, const QList<HrefToken>& emails) const
{
    QList<HrefToken> result;
    int end = 0;
    const auto take = [this, &result, &end](const HrefToken& token) {
        // Text is added only for a real gap, so adjoining links get no empty token between them.
        if (token.startIndex() > end)
            result.append(HrefToken(HrefTokenType::TextNormal, m_text.mid(end, token.startIndex() - end), end));
        result.append(token);
        end = token.endIndex();
    };
    qsizetype u = 0;
    qsizetype e = 0;
    while (u < urls.size() || e < emails.size()) {
        // Takes whichever list has the earlier start, so end never moves backwards.
        if (e < emails.size() && (u == urls.size() || emails.at(e).startIndex() <= urls.at(u).startIndex()))
            take(emails.at(e++));
        else
            take(urls.at(u++));
    }
    if (end < m_text.size())
        result.append(HrefToken(HrefTokenType::TextNormal, m_text.mid(end), end));
    return result;
}
