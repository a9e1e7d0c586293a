/*
 * Turns a User-Agent text into names, versions, display names and icons for the operating system
 * and the browser. One instance holds the rule lists and is built on first use, by the preloading
 * task or by the first parse. Then parse cuts the text, looks among the calling thread's own
 * results and calls analyse on a miss. The two sides are filled independently, so either may stay
 * unknown.
 */
#include "user_agent_http_header_parser/impl/useragenthttpheaderparserimpl.h"

#include "qtaux_core_base/stringutil.h"
#include "qtaux_gui/screendpiinfo.h"
#include "user_agent_http_header_parser/impl/resources.h"

#include <QHash>
#include <QThreadPool>

#include <atomic>

using namespace Qt::StringLiterals;

namespace user_agent_http_header_parser {

namespace {

std::atomic<int> buildCounter { 0 };

} // namespace

UserAgentHttpHeaderParserImpl::UserAgentHttpHeaderParserImpl()
{
    Resources::global();
    // Copying is deleted, so this constructor is the one place where the lists are built and the
    // count is exact.
    ++buildCounter;
}

int UserAgentHttpHeaderParserImpl::buildCount()
{
    return buildCounter.load();
}

UserAgentHttpHeaderParserImpl const& UserAgentHttpHeaderParserImpl::instance()
{
    // A local static is initialised once even when threads race for it: the others wait here until
    // the constructor returns.
    static UserAgentHttpHeaderParserImpl const parser;
    return parser;
}

void UserAgentHttpHeaderParserImpl::startPreloading()
{
    // The screen belongs to the GUI thread; the tables are built on a pool thread.
    ScreenDpiInfo::capture();
    QThreadPool::globalInstance()->start([] { instance(); });
}

void UserAgentHttpHeaderParserImpl::postprocessArch64Detection(QString const& userAgent, QString& version)
{
    // Case counts here, so "WOW64" is a mark and "wow64" is not. A version 13.2 becomes "13.2
    // x64", an empty one becomes "x64".
    static SharedExpression const arch64(u"x64|WOW64|Win64|IA64|amd64|x86_64|IRIX64"_s, QRegularExpression::NoPatternOption);
    if (!arch64.occursIn(userAgent))
        return;
    if (!version.isEmpty())
        version += u' ';
    version += u"x64"_s;
}

UserAgentHttpHeader UserAgentHttpHeaderParserImpl::parse(QString const& fullUserAgent) const
{
    // Keyed by the text the rules see, so a hostile header costs no more memory than a long one.
    QString const userAgent = StringUtil::leftWhole(fullUserAgent, maxUserAgentLength);
    // One table per thread needs no lock, but a header seen by several threads is analysed once in
    // each.
    thread_local QHash<QString, UserAgentHttpHeader> recent;
    if (auto const found = recent.constFind(userAgent); found != recent.cend())
        return *found;
    UserAgentHttpHeader header = analyse(userAgent);
    // Starting afresh when full keeps the bookkeeping off the path of a repeated header.
    if (recent.size() >= recentCapacity)
        recent.clear();
    recent.insert(userAgent, header);
    return header;
}

UserAgentHttpHeader UserAgentHttpHeaderParserImpl::analyse(QString const& fullUserAgent) const
{
    // A pair cut in two would be broken UTF-16, on which no expression matches.
    QString const userAgent = StringUtil::leftWhole(fullUserAgent, maxUserAgentLength);
    // Stays alive to the end of the function, so that the matches below run while it is in force.
    SharedExpression::CheckedText const checked(userAgent);
    Resources const& resources = Resources::global();

    QString osName, osVersion, osDisplayName;
    QString osIconPath = resources.unknownIconPath();
    QImage osIcon = resources.unknownIcon();
    OsMatcher const* os = m_osMatchers.findOsMatcher(userAgent);
    if (!os->isNull()) {
        osName = os->name();
        osVersion = os->extractVersion(userAgent);
        postprocessArch64Detection(userAgent, osVersion);
        osDisplayName = Matcher::formatDisplayName(osName, osVersion);
        osIconPath = os->iconPath();
        osIcon = os->icon();
    }

    QString browserName, browserVersion, browserDisplayName;
    QString browserIconPath = resources.unknownIconPath();
    QImage browserIcon = resources.unknownIcon();
    // Robots go first, because their texts often carry browser tokens too.
    Matcher const* browser = m_botMatchers.findBotMatcher(userAgent);
    if (browser->isNull())
        browser = m_browserMatchers.findBrowserMatcher(userAgent);
    if (!browser->isNull()) {
        browserName = browser->name();
        browserVersion = browser->extractVersion(userAgent);
        browserDisplayName = Matcher::formatDisplayName(browserName, browserVersion);
        browserIconPath = browser->iconPath();
        browserIcon = browser->icon();
    }

    // With neither side known the result is a null header, without the unknown icons.
    if (os->isNull() && browser->isNull())
        return UserAgentHttpHeader();
    return UserAgentHttpHeader(browserName, browserVersion, browserDisplayName, browserIconPath, browserIcon, osName, osVersion,
        osDisplayName, osIconPath, osIcon);
}

} // namespace user_agent_http_header_parser
