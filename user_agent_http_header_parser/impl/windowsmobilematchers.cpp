/*
 * Recognises Symbian and the Windows CE, Mobile and Phone systems and reads their versions. Each
 * Windows matcher builds its pattern from a core expression plus the keys of its device table. The
 * version comes from the number after the system name, and failing that from the device table. The
 * hashes and compiled expressions are function statics, built once and then shared by all threads.
 */
#include "user_agent_http_header_parser/impl/osmatcherhelpers.h"
#include "user_agent_http_header_parser/impl/specialosmatchers.h"

using namespace Qt::StringLiterals;

namespace user_agent_http_header_parser {

namespace {

// Each core serves twice, in the matcher's pattern and in its version rule, so a change here moves
// both. This one takes "Windows CE" as well as "WinCE".
QString const windowsCeCore = uR"(Win\w*\s*CE)"_s;
QString const windowsMobileCore = uR"(Win\w*\s*Mobile)"_s;
QString const windowsPhoneCore = uR"(Win\w*\s*Phone)"_s;

// The version after the core, else the version of the first known device named.
QString windowsFamilyVersion(VersionRule const& core, QString const& userAgent, QHash<QString, QString> const& devices)
{
    // "Windows Mobile 6.5" gives 6.5 here. "Windows Mobile; HTC_P3300" has no number close enough
    // and falls through to the table, which gives 5.0.
    QString const version = core.apply(userAgent);
    if (!version.isEmpty())
        return version;
    return helpers::firstDeviceVersion(userAgent, devices);
}

} // namespace

SymbianMatcher::SymbianMatcher()
    : OsMatcher(u"Symbian"_s, uR"((SymbOS|SymbianOS|Symbian|Series\s*60|Series\s*40|S60|S40))"_s)
{ }

QHash<QString, QString> SymbianMatcher::createDevices()
{
    return tables::toHash(tables::symbianDevices);
}

QHash<QString, QString> const& SymbianMatcher::devices()
{
    static QHash<QString, QString> const table = createDevices();
    return table;
}

QString SymbianMatcher::extractVersion(QString const& userAgent) const
{
    // At most one character may stand before the number, and the minor part is optional:
    // "Symbian/3" gives 3 and "SymbOS 10.12.3" gives 10.12. Series 60 is left out, since its
    // number is not the Symbian version.
    static SharedExpression const version(uR"((SymbOS|SymbianOS|Symbian)[^\d]{0,1}(\d{1,2}(\.\d{1,2})?))"_s);
    QRegularExpressionMatch const match = version.match(userAgent);
    if (match.hasMatch())
        return match.captured(2);
    return helpers::firstDeviceVersion(userAgent, devices());
}

WindowsCEMatcher::WindowsCEMatcher()
    : OsMatcher(u"Windows CE"_s, createPositivePattern())
{ }

QString WindowsCEMatcher::createPositivePattern()
{
    // The result is dropped on purpose: the call builds the hash while the matcher is constructed,
    // not during the first extractVersion.
    devices();
    return helpers::alternation(windowsCeCore, tables::windowsCeDevices);
}

QHash<QString, QString> WindowsCEMatcher::createDevices()
{
    return tables::toHash(tables::windowsCeDevices);
}

QHash<QString, QString> const& WindowsCEMatcher::devices()
{
    static QHash<QString, QString> const table = createDevices();
    return table;
}

QString WindowsCEMatcher::extractVersion(QString const& userAgent) const
{
    static VersionRule const core(windowsCeCore);
    return windowsFamilyVersion(core, userAgent, devices());
}

WindowsMobileMatcher::WindowsMobileMatcher()
    : OsMatcher(u"Windows Mobile"_s, createPositivePattern())
{ }

QString WindowsMobileMatcher::createPositivePattern()
{
    devices();
    return helpers::alternation(windowsMobileCore, tables::windowsMobileDevices);
}

QHash<QString, QString> WindowsMobileMatcher::createDevices()
{
    return tables::toHash(tables::windowsMobileDevices);
}

QHash<QString, QString> const& WindowsMobileMatcher::devices()
{
    static QHash<QString, QString> const table = createDevices();
    return table;
}

bool WindowsMobileMatcher::isMatch(QString const& userAgent) const
{
    // Compiled without regard to case, so "LINUX" is refused as well.
    static SharedExpression const linuxText(u"Linux"_s);
    if (linuxText.match(userAgent).hasMatch())
        return false;
    return OsMatcher::isMatch(userAgent);
}

QString WindowsMobileMatcher::extractVersion(QString const& userAgent) const
{
    static VersionRule const core(windowsMobileCore);
    return windowsFamilyVersion(core, userAgent, devices());
}

// The third argument lists words that veto a match, so "Windows Phone 8.0; Sony" is refused.
WindowsPhoneMatcher::WindowsPhoneMatcher()
    : OsMatcher(u"Windows Phone"_s, createPositivePattern(), u"(crkey|netcast|hbbtv|nettv|sony|googletv|xbox)"_s, QString())
{ }

QString WindowsPhoneMatcher::createPositivePattern()
{
    devices();
    return helpers::alternation(windowsPhoneCore, tables::windowsPhoneDevices, u"|ARM"_s);
}

QHash<QString, QString> WindowsPhoneMatcher::createDevices()
{
    return tables::toHash(tables::windowsPhoneDevices);
}

QHash<QString, QString> const& WindowsPhoneMatcher::devices()
{
    static QHash<QString, QString> const table = createDevices();
    return table;
}

bool WindowsPhoneMatcher::isMatch(QString const& userAgent) const
{
    // "ARM" alone would claim every ARM Linux text ("Linux armv7l"): the processor
    // counts only in a text that names Windows.
    static SharedExpression const withoutArm(helpers::alternation(windowsPhoneCore, tables::windowsPhoneDevices),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::InvertedGreedinessOption);
    static SharedExpression const windows(u"windows"_s);
    // The base check comes first because it also applies the veto words, which the two expressions
    // below know nothing of.
    if (!OsMatcher::isMatch(userAgent))
        return false;
    // "Linux armv7l" passes the base check through ARM but fails both tests here. "Windows NT 6.2;
    // ARM" passes through the second.
    return withoutArm.match(userAgent).hasMatch() || windows.match(userAgent).hasMatch();
}

QString WindowsPhoneMatcher::extractVersion(QString const& userAgent) const
{
    // In "Windows Phone OS 7.5" the rule steps over the four characters between core and number
    // and reads 7.5.
    static VersionRule const core(windowsPhoneCore);
    return windowsFamilyVersion(core, userAgent, devices());
}

} // namespace user_agent_http_header_parser
