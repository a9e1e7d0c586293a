/*
 * Reads versions for systems that write them in forms the general version rule does not cover.
 * Each matcher hands its name and patterns to OsMatcher and overrides extractVersion() with its
 * own expressions, which are static and so built once, on first use. When no version is found the
 * answer is an empty text, except for Xbox, which falls back to "360".
 */
#include "user_agent_http_header_parser/impl/specialosmatchers.h"

using namespace Qt::StringLiterals;

namespace user_agent_http_header_parser {

namespace {

// The model expressions for PlayStation and Xbox may run across ";" and ")" to reach a number, so
// these characters are taken out afterwards.
QString removeSemicolonsAndParentheses(QString text)
{
    return text.remove(u';').remove(u')');
}

} // namespace

ALTLinuxMatcher::ALTLinuxMatcher()
    : OsMatcher(u"ALTLinux"_s, u"altlinux"_s)
{ }

QString ALTLinuxMatcher::extractVersion(QString const& userAgent) const
{
    // Exactly ten characters, none a digit or semicolon, must lie between name and number:
    // "altlinux release: 12.0" gives "12.0", while "altlinux/3.0" gives an empty text.
    static SharedExpression const release(uR"(altlinux[^\d\;]{10}\s{0,1}\d{1,2}[\.\_\s]{1}\d{1,2})"_s);
    static SharedExpression const releasePrefix(uR"(altlinux[^\d\;]{10}\s{0,1})"_s);
    QRegularExpressionMatch const match = release.match(userAgent);
    return match.hasMatch() ? match.captured(0).remove(releasePrefix.local()) : QString(u""_s);
}

// The negative pattern wins, so a text with both "iPhone" and "Android" is not taken for iOS.
IOsMatcher::IOsMatcher()
    : OsMatcher(
        u"iOS"_s, uR"((iOS|iPod|iPad|iPhone|like\s+Mac\s+OS\s+X))"_s, uR"(webos|Intel\s+Mac\s+OS\s+X|Android|nintendo)"_s, QString())
{ }

QString IOsMatcher::extractVersion(QString const& userAgent) const
{
    static SharedExpression const release(uR"(OS[^\d]{0,5}(\d{1,2})([._]\d)?)"_s);
    QRegularExpressionMatch const match = release.match(userAgent);
    if (!match.hasMatch())
        return QString(u""_s);
    QString const minor = match.captured(2);
    // The second group includes its separator, which mid(1) drops: "OS 16_5_1" gives "16.5", and
    // "OS 15" without a minor part gives "15.0".
    return match.captured(1) + u'.' + (minor.isEmpty() ? u"0"_s : minor.mid(1));
}

MandrivaMatcher::MandrivaMatcher()
    : OsMatcher(u"Mandriva"_s, u"mandriva"_s)
{ }

QString MandrivaMatcher::extractVersion(QString const& userAgent) const
{
    // The number is taken from behind the "mdv" or "mib" tag, not behind the system's name:
    // "mdv2009.1" gives "2009.1".
    static SharedExpression const release(uR"((mdv|mib)[^\d]*(\d{4}(\.\d)?))"_s);
    QRegularExpressionMatch const match = release.match(userAgent);
    return match.hasMatch() ? match.captured(2) : QString(u""_s);
}

NintendoMatcher::NintendoMatcher()
    : OsMatcher(u"Nintendo"_s, u"nintendo|nitro"_s)
{ }

QString NintendoMatcher::extractVersion(QString const& userAgent) const
{
    static SharedExpression const model(uR"(nintendo\s[\.\w]+)"_s);
    static SharedExpression const modelPrefix(uR"(nintendo\s)"_s);
    QRegularExpressionMatch const match = model.match(userAgent);
    if (match.hasMatch())
        return match.captured(0).remove(modelPrefix.local());
    // Reached when no model word follows "nintendo"; "nitro" alone then stands for the DS.
    if (userAgent.contains(u"nitro"_s, Qt::CaseInsensitive))
        return u"DS"_s;
    return QString(u""_s);
}

OS2Matcher::OS2Matcher()
    : OsMatcher(u"OS/2"_s, u"(Warp|OS/2)"_s)
{ }

QString OS2Matcher::extractVersion(QString const& userAgent) const
{
    static SharedExpression const shortRelease(uR"((Warp|OS/2)[^\d]{0,1}(\d{1,2}(\.\d)?))"_s);
    QString version = OsMatcher::extractVersion(userAgent);
    // The general rule needs a major and a minor number. "Warp 4" fails there, is read here as
    // "4", and ends as "4.0".
    if (version.isEmpty()) {
        QRegularExpressionMatch const match = shortRelease.match(userAgent);
        if (match.hasMatch())
            version = match.captured(2);
    }
    if (version.isEmpty())
        return QString(u""_s);
    if (!version.contains(u'.'))
        version += u".0"_s;
    return version;
}

PlaystationMatcher::PlaystationMatcher()
    : OsMatcher(u"PlayStation"_s, u"playstation"_s)
{ }

QString PlaystationMatcher::extractVersion(QString const& userAgent) const
{
    static SharedExpression const model(uR"(playstation\s[\s\.\w]+([;)\s\d\.]+\d)?)"_s);
    static SharedExpression const modelPrefix(uR"(playstation\s)"_s);
    QRegularExpressionMatch const match = model.match(userAgent);
    if (!match.hasMatch())
        return QString(u""_s);
    // "playstation 3; 1.00)" is matched up to "1.00", loses its prefix and semicolon to become "3
    // 1.00", and ends as "3 v.1.00". Each remaining space is replaced, so the punctuation must go
    // first.
    return removeSemicolonsAndParentheses(match.captured(0).remove(modelPrefix.local())).replace(u" "_s, u" v."_s);
}

RedHatMatcher::RedHatMatcher()
    : OsMatcher(u"Red Hat"_s, uR"(red\s*hat)"_s)
{ }

QString RedHatMatcher::extractVersion(QString const& userAgent) const
{
    // Reads the release from an "el" tag: "el5_2" gives "5_2", with the underscore kept.
    static SharedExpression const release(uR"(el[^\d]{0,1}(\d{1,2}([._]\d)?))"_s);
    QRegularExpressionMatch const match = release.match(userAgent);
    return match.hasMatch() ? match.captured(1) : QString(u""_s);
}

// OsMatcherList appends this matcher after the table rows, so the more specific Windows rows are
// asked first.
WindowsNTMatcher::WindowsNTMatcher()
    : OsMatcher(u"Windows NT"_s, uR"((Win\w*\s*NT|Win\w*\s*\d{1,2}))"_s, u"blackberry|Nintendo|Wii|PlayStation|Xbox"_s, QString())
{ }

QString WindowsNTMatcher::extractVersion(QString const& userAgent) const
{
    // Releases after NT 4 are the named Windows rows; a later number here is not a release.
    QString const version = OsMatcher::extractVersion(userAgent);
    // "Windows NT 4.0" keeps "4.0", while "Windows NT 10.0" gives an empty text.
    if (!version.isEmpty() && toNumber(version) > 4.5)
        return QString(u""_s);
    return version;
}

XboxMatcher::XboxMatcher()
    : OsMatcher(u"Xbox"_s, u"xbox"_s)
{ }

QString XboxMatcher::extractVersion(QString const& userAgent) const
{
    static SharedExpression const model(uR"(xbox\s[\s\.\w]+([;)\s\d\.]+\d)?)"_s);
    static SharedExpression const modelPrefix(uR"(xbox\s)"_s);
    QRegularExpressionMatch const match = model.match(userAgent);
    if (!match.hasMatch())
        return u"360"_s;
    // Unlike PlayStation, spaces stay as they are: "xbox one; 10.0" gives "one 10.0".
    return removeSemicolonsAndParentheses(match.captured(0).remove(modelPrefix.local()));
}

} // namespace user_agent_http_header_parser
