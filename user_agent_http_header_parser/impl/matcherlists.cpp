#include "user_agent_http_header_parser/impl/matcherlist.h"

#include "user_agent_http_header_parser/impl/matchertables.h"
#include "user_agent_http_header_parser/impl/specialbrowsermatchers.h"
#include "user_agent_http_header_parser/impl/specialosmatchers.h"

using namespace Qt::StringLiterals;

namespace user_agent_http_header_parser {

BotMatcherList::BotMatcherList()
{
    for (char16_t const* name : tables::botNames)
        append(new BotMatcher(tables::text(name)));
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
        if (i > start) {
            BotMatcher const* matcher = findByName(userAgent.sliced(start, i - start));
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
}

BrowserMatcher const* BrowserMatcherList::findBrowserMatcher(QString const& userAgent) const
{
    // The Mozilla marks lead nearly every text and would make the "Mozilla" row
    // accept all of them; they are removed for the choice of the rule only.
    static QRegularExpression const mozillaMarks = compiled(u"Mozilla/5.0|Mozilla/4.0"_s);
    QString text = userAgent;
    text.remove(mozillaMarks);
    return findFirstMatch(text);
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
}

OsMatcher const* OsMatcherList::findOsMatcher(QString const& userAgent) const
{
    return findFirstMatch(userAgent);
}

} // namespace user_agent_http_header_parser
