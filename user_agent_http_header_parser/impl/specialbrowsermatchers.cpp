/*
 * Tells apart browsers whose user agents carry each other's tokens, and reads a version for each.
 * The constructors hand the base matcher a name and patterns; where these do not suffice, isMatch
 * combines the base test with tests of its own. extractVersion works from the text alone, mostly
 * as a chain in which the next source is tried only when the one before gave an empty string. Some
 * matchers then complete or reject the number found. Expressions and rules are function statics,
 * built once at the first call and used by every thread.
 */
#include "user_agent_http_header_parser/impl/specialbrowsermatchers.h"

#include "user_agent_http_header_parser/impl/matchertables.h"

using namespace Qt::StringLiterals;

namespace user_agent_http_header_parser {

namespace {

bool contains(SharedExpression const& expression, QString const& text)
{
    return expression.occursIn(text);
}

// A version that does not read as a positive number is no version.
QString positiveOrEmpty(QString const& version)
{
    return toNumber(version) > 0 ? version : QString();
}

// Brings "5_1" and "5,1" to the form "5.1", which the later checks for a dot rely on.
QString normaliseSeparators(QString version)
{
    return version.replace(u'_', u'.').replace(u',', u'.');
}

// The version rule for a pattern that is a plain word, found in the text at lookup
// time: the same result as the rule's own expressions, without compiling any.
QString versionAfterWord(QString const& word, QString const& userAgent)
{
    // Skips up to four non-digits, then needs a major of one to three digits, a separator and a
    // minor. After the word in "Foo/12.345" this captures "12.34"; "Foo/1234.5" gives nothing,
    // because no separator follows the third digit.
    static SharedExpression const number(uR"([^\d]{0,4}(\d{1,3}[.\s_,]\d{1,2}))"_s);
    // The first occurrence that has a number wins. One without a number is passed over, so "Foo;
    // Foo/2.5" still gives 2.5.
    for (qsizetype at = userAgent.indexOf(word, 0, Qt::CaseInsensitive); at >= 0;
         at = userAgent.indexOf(word, at + 1, Qt::CaseInsensitive)) {
        // Anchored at the end of the word: an unanchored search would run on and take the number
        // of some later token.
        QRegularExpressionMatch const match
            = number.match(userAgent, at + word.size(), QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
        if (match.hasMatch())
            return normaliseSeparators(match.captured(1));
    }
    return QString();
}

} // namespace

// The pieces join into one alternation, so each piece after the first must begin with a bar.
// Without it the last word of one piece and the first of the next would fuse into a single word.
AndroidBrowserMatcher::AndroidBrowserMatcher()
    : BrowserMatcher(u"Android Browser"_s, u"android"_s,
        uR"(vivaldi|firefox|chrome|chromium|chromeplus|iron|rockmelt|coolnovo|nichrome|comodo.{0,1}dragon|tao.{0,1}browser)"_s
            + uR"(|qqbrowser|coolnovo|maxthon|yabrowser|webpositive|avantbrowser|flock|OPR|edge|silk|uc?\s*browser|ucweb|miuibrowser)"_s
            + uR"(|sogou(mobile)?browser|samsung(\s)?browser|miuibrowser)"_s,
        QString())
{ }

QString AndroidBrowserMatcher::extractVersion(QString const& userAgent) const
{
    // The number after "Android" is that of the operating system. The browser's own stands in the
    // Version token, so "Android 4.1; ... Version/4.0" gives 4.0.
    static VersionRule const version(uR"(\s+Version)"_s);
    return version.apply(userAgent);
}

// Many browsers built on Chromium also send a Chrome token, hence the long list of their names.
// "android" is among them, which leaves phones and tablets to the mobile matchers.
ChromeMatcher::ChromeMatcher()
    : BrowserMatcher(u"Chrome"_s, u"chrome"_s,
        uR"(android|vivaldi|chromium|chromeplus|aol|iron|rockmelt|coolnovo|nichrome|comodo.{0,1}dragon|tao.{0,1}browser|qqbrowser|coolnovo|maxthon|yabrowser|webpositive|avantbrowser|flock|OPR|edge|edg|silk|uc?\s*browser|ucweb|samsung?\s*browser|se\s[\w.]+|360\s?browser)"_s,
        QString())
{ }

QString ChromeMatcher::extractVersion(QString const& userAgent) const
{
    return positiveOrEmpty(BrowserMatcher::extractVersion(userAgent));
}

// The Chrome and Safari tokens must be neighbours, with at most "Mobile" between them, as in
// "Chrome/43.0 Mobile Safari/537.36".
ChromiumWebViewMatcher::ChromiumWebViewMatcher()
    : BrowserMatcher(u"Chromium WebView"_s, uR"(chrome[\d\.\/\s]+(mobile\s?)?safari[\d\.\/]+)"_s,
        uR"(vivaldi|chromium|chromeplus|iron|rockmelt|coolnovo|nichrome|comodo.{0,1}dragon|tao.{0,1}browser)"_s
            + uR"(|qqbrowser|coolnovo|maxthon|yabrowser|webpositive|avantbrowser|flock|OPR|edge|silk|uc?\s*browser)"_s
            + uR"(|ucweb|miuibrowser|sogou(mobile)?browser|micromessenger|oppobrowser|vivobrowser|baidubrowser)"_s,
        QString())
{ }

bool ChromiumWebViewMatcher::isMatch(QString const& userAgent) const
{
    // Android's WebView puts a Version token into its user agent and Chrome itself does not, so
    // this token separates the two.
    static SharedExpression const re(uR"(version[\d\.\/]+)"_s);
    return BrowserMatcher::isMatch(userAgent) && contains(re, userAgent);
}

QString ChromiumWebViewMatcher::extractVersion(QString const& userAgent) const
{
    static VersionRule const chromeVersion(u"chrome"_s);
    static VersionRule const versionVersion(u"version"_s);
    static SharedExpression const regExpSafariLast(uR"(safari[\d\.\/]+)"_s);
    static SharedExpression const regExpBrowser(uR"([\w]+[a-z])"_s);

    // The result can have two parts. "Version/4.0 Chrome/43.0 Mobile Safari/537.36 Foo/2.5" gives
    // "43.0" here, then finds "Foo" behind the Safari token and ends as "43.0, Foo 2.5".
    QString const version = chromeVersion.apply(userAgent);
    qsizetype safariEnd = -1;
    // The loop keeps the end of the last Safari token, since the embedding application adds its
    // name after it. With no such token, or no word after it, the Chrome version is returned
    // alone.
    for (QRegularExpressionMatchIterator it = regExpSafariLast.local().globalMatch(userAgent); it.hasNext();)
        safariEnd = it.next().capturedEnd(0);
    if (safariEnd < 0)
        return version;
    // The match has to end in a letter, so digits attached to the name stay out: "Foo2" gives the
    // word "Foo".
    QRegularExpressionMatch const browser = regExpBrowser.match(userAgent, safariEnd);
    if (!browser.hasMatch())
        return version;
    QString const browserWord = browser.captured(0);
    // The word consists of word characters only, so as a pattern it spells itself.
    QString browserVersion = versionAfterWord(browserWord, userAgent);
    // An application named without a number gets that of the Version token instead.
    if (browserVersion.isEmpty())
        browserVersion = versionVersion.apply(userAgent);
    return version + u", %1 %2"_s.arg(browserWord, browserVersion);
}

// Internet Explorer 11 dropped the MSIE token, so Trident/7.0 stands in for it. The ARM and
// Windows Phone words leave those devices to MobileMSIEMatcher.
MSIEMatcher::MSIEMatcher()
    : BrowserMatcher(u"Internet Explorer"_s, u"(MSIE|Trident/7.0)"_s,
        uR"(ARM|Win\w*\s*Phone|aol|america\s*online|avant\s*browser|embeddedwb|bsalsa|blackberry|obigo|crazy\s+browser|Opera|maxthon|greenbrowser|qqbrowser|iemobile|cobrowser|talvora)"_s,
        QString())
{ }

QString MSIEMatcher::extractVersion(QString const& userAgent) const
{
    static VersionRule const rv(uR"(\s+rv:)"_s);
    // Tried first because version 11 states its number only here: "Trident/7.0; rv:11.0" gives
    // 11.0. Older versions have no rv part and fall through to the base rule.
    QString const version = rv.apply(userAgent);
    return version.isEmpty() ? BrowserMatcher::extractVersion(userAgent) : version;
}

// Chrome on iOS calls itself CriOS, hence the two names.
MobileChromeMatcher::MobileChromeMatcher()
    : BrowserMatcher(u"Mobile Chrome"_s, u"(CriOS|chrome)"_s,
        uR"(vivaldi|chromium|chromeplus|iron|rockmelt|coolnovo|nichrome)"_s
            + uR"(|comodo.{0,1}dragon|tao.{0,1}browser|qqbrowser|coolnovo|maxthon)"_s
            + uR"(|yabrowser|webpositive|avantbrowser|flock|OPR|edge|silk)"_s + uR"(|uc\s*browser|ucweb|samsungbrowser|vivobrowser)"_s,
        QString())
{ }

bool MobileChromeMatcher::isMatch(QString const& userAgent) const
{
    static SharedExpression const mobile(uR"(android|iOS|iPod|iPad|iPhone|like\s+Mac\s+OS\s+X)"_s, SharedExpression::LazyCaseInsensitive);
    static SharedExpression const androidStock(uR"(Version/\s{0,3}\d{1,2}\.\d{1,2})"_s, SharedExpression::LazyCaseInsensitive);
    if (!BrowserMatcher::isMatch(userAgent) || !contains(mobile, userAgent))
        return false;
    // On Android a token such as "Version/4.0" marks the stock browser or a WebView, so the text
    // is refused. The test is confined to Android: an iPhone text with CriOS passes whatever its
    // Version token says.
    return !userAgent.contains(u"android"_s, Qt::CaseInsensitive) || !contains(androidStock, userAgent);
}

QString MobileChromeMatcher::extractVersion(QString const& userAgent) const
{
    return positiveOrEmpty(BrowserMatcher::extractVersion(userAgent));
}

MobileMSIEMatcher::MobileMSIEMatcher()
    : BrowserMatcher(u"Mobile Internet Explorer"_s, u"(Trident|iemobile|MSIE)"_s,
        uR"(aol|america\s*online|avant\s*browser|embeddedwb|bsalsa|obigo|crazy\s+browser|opera|maxthon|greenbrowser|qqbrowser|cobrowser|talvora)"_s,
        QString())
{ }

bool MobileMSIEMatcher::isMatch(QString const& userAgent) const
{
    // The browser pattern also fits desktop Internet Explorer, so a sign of a phone or an ARM
    // device is required as well.
    static SharedExpression const mobile(
        uR"(Win\w*\s*Phone|ARM|Win\w*\s*Mobile|MSIEMobile|IEMobile)"_s, SharedExpression::LazyCaseInsensitive);
    return BrowserMatcher::isMatch(userAgent) && contains(mobile, userAgent);
}

QString MobileMSIEMatcher::extractVersion(QString const& userAgent) const
{
    static VersionRule const rv(uR"(\s+rv:)"_s);
    static SharedExpression const shortRv(uR"(\s+rv:[^\d]{0,4}\d{1,2}[\.\s\_\,]{0,1}\d{0,1})"_s);
    static SharedExpression const shortRvPrefix(uR"(\s+rv:[^\d]{0,4})"_s);
    QString version = rv.apply(userAgent);
    if (!version.isEmpty())
        return version;
    // Reached when the rule found no full number. In "; rv:11)" the match is " rv:11", removing
    // the prefix leaves "11", and the missing minor makes it "11.0".
    QRegularExpressionMatch const match = shortRv.match(userAgent);
    if (match.hasMatch()) {
        version = normaliseSeparators(match.captured(0).remove(shortRvPrefix.local()));
        if (!version.contains(u'.'))
            version += u".0"_s;
    }
    return version.isEmpty() ? BrowserMatcher::extractVersion(userAgent) : version;
}

// The alternative with AppleWebKit covers web views inside applications, which may send no Safari
// token.
MobileSafariMatcher::MobileSafariMatcher()
    : BrowserMatcher(u"Mobile Safari"_s, u"(Mobile.*Safari|Safari.*Mobile|AppleWebKit.*Mobile)"_s,
        uR"(vivaldi|chrome|chromium|windows|cobrowser|android|talvora|maxton|obigo|coolnovo)"_s
            + uR"(|chromeplus|iron|qttestbrowser|blackberry|linux|webpositive|phantomjs|surf|yabrowser)"_s
            + uR"(|shiira|arora|epiphany|flock|icab|rekonq|googleearth|puffin|qqbrowser|\sqq\/|dolphin|dolfin|iris|nichrome)"_s
            + uR"(|netnewswire|omniweb|rockmelt|Polaris|Browserng|nokia.{0,1}browser|comodo.{0,1}dragon|tao.{0,1}browser)"_s
            + uR"(|maxthon|uc\s*browser|ucweb|fxios|ba?idubrowser|sogou(mobile)?browser|nx)"_s,
        QString())
{ }

bool MobileSafariMatcher::isMatch(QString const& userAgent) const
{
    // The pattern alone would accept other WebKit phones, so the text must also name an Apple
    // system or device.
    static SharedExpression const appleMobile(u"iOS|iPod|iPad|iPhone"_s, SharedExpression::LazyCaseInsensitive);
    return BrowserMatcher::isMatch(userAgent) && contains(appleMobile, userAgent);
}

QString MobileSafariMatcher::extractVersion(QString const& userAgent) const
{
    static VersionRule const safari(u"safari"_s);
    static VersionRule const version(uR"(\s+Version)"_s);
    static VersionRule const build(u"ApleWebkit"_s);
    // The number after "safari" has precedence over the Version token. The table comes last, and a
    // key it lacks gives a null string, which means no version.
    QString result = safari.apply(userAgent);
    if (result.isEmpty())
        result = version.apply(userAgent);
    if (result.isEmpty())
        result = m_buildVersions.value(build.apply(userAgent));
    return result;
}

ObigoMatcher::ObigoMatcher()
    : BrowserMatcher(u"Obigo"_s, u"(obigo|teleca)"_s)
{ }

QString ObigoMatcher::extractVersion(QString const& userAgent) const
{
    static SharedExpression const shortVersion(uR"((obigo|teleca)[^\d]{0,4}\d{1,2})"_s);
    static SharedExpression const shortVersionPrefix(uR"((obigo|teleca)[^\d]{0,4})"_s);
    QString version = BrowserMatcher::extractVersion(userAgent);
    if (version.isEmpty()) {
        // Takes a number without a minor part: "Obigo/Q7" matches, the prefix "Obigo/Q" is removed
        // and "7" remains, which is completed to "7.0" below.
        QRegularExpressionMatch const match = shortVersion.match(userAgent);
        if (match.hasMatch())
            version = match.captured(0).remove(shortVersionPrefix.local());
        // Must return before the completion, or a text without any number would get the version
        // ".0".
        if (version.isEmpty())
            return version;
    }
    if (!version.contains(u'.'))
        version += u".0"_s;
    return version;
}

// The words mini, mobi and android leave those texts to the two matchers below.
OperaMatcher::OperaMatcher()
    : BrowserMatcher(u"Opera"_s, u"(opera|opr)"_s, u"mini|mobi|android"_s, QString())
{ }

QString OperaMatcher::extractVersion(QString const& userAgent) const
{
    static VersionRule const version(uR"(\s+Version)"_s);
    QString const own = BrowserMatcher::extractVersion(userAgent);
    return own.isEmpty() ? version.apply(userAgent) : own;
}

OperaMiniMatcher::OperaMiniMatcher()
    : BrowserMatcher(u"Opera Mini"_s, uR"(opera\s+mini)"_s)
{ }

QString OperaMiniMatcher::extractVersion(QString const& userAgent) const
{
    // Covers texts where a carrier mark separates the name from the number: "Opera Mini/att/4.2"
    // gives 4.2.
    static VersionRule const versionOrAtt(uR"(\s+Version|(\/att))"_s);
    QString const own = BrowserMatcher::extractVersion(userAgent);
    return own.isEmpty() ? versionOrAtt.apply(userAgent) : own;
}

OperaMobileMatcher::OperaMobileMatcher()
    : BrowserMatcher(u"Opera Mobile"_s, uR"(opera\s+mobi|opr)"_s, u"micromessenger"_s, QString())
{ }

bool OperaMobileMatcher::isMatch(QString const& userAgent) const
{
    // Desktop Opera sends the OPR token too, so the text must also name a mobile platform.
    static SharedExpression const mobile(uR"(android|iOS|iPod|iPad|iPhone|MTK|PPC|like\s+Mac\s+OS\s+X)"_s);
    return BrowserMatcher::isMatch(userAgent) && contains(mobile, userAgent);
}

QString OperaMobileMatcher::extractVersion(QString const& userAgent) const
{
    static VersionRule const version(uR"(\s+Version)"_s);
    QString const own = BrowserMatcher::extractVersion(userAgent);
    return own.isEmpty() ? version.apply(userAgent) : own;
}

QQBrowserMatcher::QQBrowserMatcher()
    : BrowserMatcher(u"QQBrowser"_s, u"m?qq(browser)?"_s)
{ }

QString QQBrowserMatcher::extractVersion(QString const& userAgent) const
{
    static SharedExpression const twoDigits(uR"(m?qq(browser)?\s{0,2}[^\d]{0,2}\d{2})"_s);
    static SharedExpression const twoDigitsPrefix(uR"(m?qq(browser)?\s{0,2}[^\d]{0,2})"_s);
    QString version = BrowserMatcher::extractVersion(userAgent);
    if (!version.isEmpty())
        return version;
    // Two digits without a separator are read as major and minor: "MQQBrowser/26" leaves "26", and
    // the dot goes before the last digit, giving "2.6".
    QRegularExpressionMatch const match = twoDigits.match(userAgent);
    if (!match.hasMatch())
        return QString();
    version = normaliseSeparators(match.captured(0).remove(twoDigitsPrefix.local()));
    if (!version.contains(u'.') && !version.isEmpty())
        version.insert(version.size() - 1, u'.');
    return version;
}

SafariMatcher::SafariMatcher()
    : BrowserMatcher(u"Safari"_s, u"safari"_s, u"midori"_s, QString())
    , m_buildVersions(tables::toHash(tables::safariBuildVersions))
{ }

bool SafariMatcher::isMatch(QString const& userAgent) const
{
    // Texts with both words, in either order, belong to MobileSafariMatcher.
    static SharedExpression const mobile(u"Mobile.*Safari|Safari.*Mobile"_s);
    // Browsers built on WebKit send a Safari token as well. The words match anywhere and in any
    // case, so a new entry must not be a fragment of ordinary Safari text.
    static SharedExpression const otherBrowser(
        uR"(chrome|chromium|cobrowser|android|vivaldi|talvora|SymbianOS|WebPositive|Shiira|maxton|obigo|coolnovo|chromeplus|iron|qttestbrowser|qt|ucweb|webpositive|phantomjs|surf|yabrowser|shiira|arora|epiphany|flock|icab|rekonq|googleearth|puffin|dolphin|qqbrowser|dolfin|iris|nichrome|netnewswire|omniweb|rockmelt|Polaris|browserng|nokia.{0,1}browser|comodo.{0,1}dragon|tao.{0,1}browser|maxthon)"_s);
    if (contains(mobile, userAgent))
        return false;
    if (!BrowserMatcher::isMatch(userAgent))
        return false;
    return !contains(otherBrowser, userAgent);
}

QString SafariMatcher::extractVersion(QString const& userAgent) const
{
    static VersionRule const safari(u"Safari"_s);
    static VersionRule const version(uR"(\s+Version)"_s);
    static VersionRule const build(u"ApleWebkit"_s);
    QString result = safari.apply(userAgent);
    if (result.isEmpty())
        result = version.apply(userAgent);
    if (result.isEmpty())
        result = m_buildVersions.value(build.apply(userAgent));
    // A number this high is a WebKit build, not a Safari release.
    if (toNumber(result) > 20)
        return QString();
    return result;
}

VivaldiMatcher::VivaldiMatcher()
    : BrowserMatcher(u"Vivaldi"_s, u"Vivaldi"_s)
{ }

QString VivaldiMatcher::extractVersion(QString const& userAgent) const
{
    // Needs whitespace before the name, as in "Safari/537.36 Vivaldi/1.0", which gives 1.0. A text
    // that begins with the name is left to the base rule.
    static VersionRule const version(uR"(\s+Vivaldi)"_s);
    QString const own = version.apply(userAgent);
    return own.isEmpty() ? BrowserMatcher::extractVersion(userAgent) : own;
}

} // namespace user_agent_http_header_parser
