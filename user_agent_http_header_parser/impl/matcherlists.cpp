#include "user_agent_http_header_parser/impl/matcherlist.h"

#include "user_agent_http_header_parser/impl/matchertables.h"
#include "user_agent_http_header_parser/impl/specialbrowsermatchers.h"
#include "user_agent_http_header_parser/impl/specialosmatchers.h"

using namespace Qt::StringLiterals;

namespace user_agent_http_header_parser {

BotMatcherList::BotMatcherList()
{
    for (char16_t const* name : tables::botNames) {
        append(new BotMatcher(tables::text(name)));
        m_nameLengths |= quint64(1) << std::min<qsizetype>(MatcherKey<BotMatcher>::of(matchers().last()->name()).size(), 63);
    }
    indexPatterns();
}

BotMatcher const* BotMatcherList::findBotMatcher(QString const& userAgent) const
{
    // Words end at white space, "/", "(" and ")"; every other character belongs to
    // its word. A split by hand: this runs for every visitor, before the browsers.
    qsizetype start = 0;
    qsizetype const size = userAgent.size();
    for (qsizetype i = 0; i <= size; ++i) {
        if (i < size) {
            QChar const c = userAgent.at(i);
            if (!c.isSpace() && c != u'/' && c != u'(' && c != u')')
                continue;
        }
        qsizetype const length = i - start;
        // Most words have no name of their length; ASCII words are lower-cased
        // into a buffer that is reused, sparing a new text per word.
        if (length > 0 && (m_nameLengths & (quint64(1) << std::min<qsizetype>(length, 63)))) {
            thread_local QString key;
            QStringView const word = QStringView(userAgent).sliced(start, length);
            BotMatcher const* matcher = asciiLowered(word, key) ? findByKey(key) : findByName(word.toString());
            if (!matcher->isNull())
                return matcher;
        }
        start = i + 1;
    }
    return nullValue();
}

BrowserMatcherList::BrowserMatcherList()
{
    append(new ChromiumWebViewMatcher);
    append(new ObigoMatcher);
    append(new OperaMiniMatcher);
    append(new OperaMobileMatcher);
    append(new QQBrowserMatcher);
    append(new SafariMatcher);
    append(new VivaldiMatcher);
    append(new MobileMSIEMatcher);
    append(new AndroidBrowserMatcher);
    append(new ChromeMatcher);
    append(new MSIEMatcher);
    append(new MobileChromeMatcher);
    append(new MobileSafariMatcher);
    append(new OperaMatcher);
    for (tables::MatcherRow const& row : tables::browserRows)
        append(new BrowserMatcher(
            tables::text(row.name), tables::text(row.positivePattern), tables::text(row.negativePattern), tables::text(row.fixedVersion)));
    indexPatterns();
}

QString BrowserMatcherList::withoutMozillaMarks(QString const& userAgent)
{
    static SharedExpression const mozillaMarks(u"Mozilla/5.0|Mozilla/4.0"_s);
    // By hand where the expression surely agrees: in a text without surrogates,
    // where its "." is one character, and up to a line break, which "." may not
    // match (the expression decides then).
    constexpr QStringView name = u"mozilla/";
    constexpr qsizetype markLength = 11;
    QString text;
    qsizetype copied = 0;
    if (SharedExpression::CheckedText::isFreeOfSurrogates(userAgent)) {
        qsizetype const last = userAgent.size() - markLength;
        for (qsizetype at = 0; at <= last; ++at) {
            qsizetype i = 0;
            while (i < name.size()) {
                char16_t const c = userAgent.at(at + i).unicode();
                if ((c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c) != name.at(i).unicode())
                    break;
                ++i;
            }
            if (i < name.size() || (userAgent.at(at + 8) != u'5' && userAgent.at(at + 8) != u'4') || userAgent.at(at + 10) != u'0')
                continue;
            char16_t const any = userAgent.at(at + 9).unicode();
            if (any == u'\n' || any == u'\r' || any == u'\v' || any == u'\f' || any == 0x85 || any == 0x2028 || any == 0x2029) {
                copied = -1;
                break;
            }
            text += QStringView(userAgent).sliced(copied, at - copied);
            copied = at + markLength;
            at = copied - 1;
        }
        if (copied == 0)
            return userAgent;
        if (copied > 0)
            return text.append(QStringView(userAgent).sliced(copied));
    }
    text = userAgent;
    text.remove(mozillaMarks.local());
    return text;
}

BrowserMatcher const* BrowserMatcherList::findBrowserMatcher(QString const& userAgent) const
{
    // The Mozilla marks lead nearly every text and would make the "Mozilla" row
    // accept all of them; they are removed for the choice of the rule only.
    return findFirstMatch(withoutMozillaMarks(userAgent));
}

OsMatcherList::OsMatcherList()
{
    append(new ALTLinuxMatcher);
    append(new BlackBerryMatcher);
    append(new DebianMatcher);
    append(new FedoraMatcher);
    append(new IOsMatcher);
    append(new MacOSXMatcher);
    append(new MandrivaMatcher);
    append(new MintMatcher);
    append(new OS2Matcher);
    append(new RedHatMatcher);
    append(new SymbianMatcher);
    append(new SmartTVMatcher);
    append(new PlaystationMatcher);
    append(new UbuntuMatcher);
    append(new AndroidMatcher);
    append(new AndroidTVMatcher);
    append(new BrewMatcher);
    append(new LimoMatcher);
    append(new MobileMatcher);
    append(new NintendoMatcher);
    append(new WindowsCEMatcher);
    append(new WindowsMobileMatcher);
    append(new WindowsPhoneMatcher);
    append(new XboxMatcher);
    for (tables::MatcherRow const& row : tables::osRows)
        append(new OsMatcher(
            tables::text(row.name), tables::text(row.positivePattern), tables::text(row.negativePattern), tables::text(row.fixedVersion)));
    append(new WindowsNTMatcher);
    for (tables::MatcherRow const& row : tables::linuxRow)
        append(new OsMatcher(
            tables::text(row.name), tables::text(row.positivePattern), tables::text(row.negativePattern), tables::text(row.fixedVersion)));
    indexPatterns();
}

OsMatcher const* OsMatcherList::findOsMatcher(QString const& userAgent) const
{
    return findFirstMatch(userAgent);
}

} // namespace user_agent_http_header_parser
