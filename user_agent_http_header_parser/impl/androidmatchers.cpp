/*
 * Recognises a few operating systems, phone platforms and television sets in a User-Agent header
 * and works out the version to show. Apart from Android TV, the matchers build their accepting
 * expression from tables of devices, so a header that names just a known device is recognised too.
 * The version comes from the header's own text or is looked up by device; for Smart TV it is the
 * vendor's name, and for Mobile Device it stays empty. The lookup tables are function-local
 * statics, built once on first use, even with several threads, and only read afterwards.
 */
#include "user_agent_http_header_parser/impl/osmatcherhelpers.h"
#include "user_agent_http_header_parser/impl/specialosmatchers.h"

using namespace Qt::StringLiterals;

namespace user_agent_http_header_parser {

// The pattern is built before the base class exists, so createPositivePattern() may not use any
// state of the object.
AndroidMatcher::AndroidMatcher()
    : OsMatcher(u"Android"_s, createPositivePattern(), uR"(\stv|gtv|ouya)"_s, QString())
{ }

QString AndroidMatcher::createPositivePattern()
{
    // The result is dropped on purpose of the side effect: the lookup table is built during
    // construction, not while the first header is parsed.
    devices();
    return helpers::alternation(u"android"_s, tables::androidDevices);
}

QHash<QString, QString> AndroidMatcher::createDevices()
{
    return tables::toHash(tables::androidDevices);
}

QHash<QString, QString> const& AndroidMatcher::devices()
{
    static QHash<QString, QString> const table = createDevices();
    return table;
}

bool AndroidMatcher::isMatch(QString const& userAgent) const
{
    return OsMatcher::isMatch(userAgent) && !userAgent.contains(u"Windows"_s, Qt::CaseInsensitive);
}

QString AndroidMatcher::detectAndroidReleaseName(QString const& version) const
{
    // The first row whose key begins the version wins, so a longer key must stand before a shorter
    // one that begins it.
    for (tables::KeyValueRow const& row : tables::androidReleaseNames) {
        if (version.startsWith(QStringView(row.key)))
            return tables::text(row.value);
    }
    return QString();
}

QString AndroidMatcher::extractVersion(QString const& userAgent) const
{
    static VersionRule const android(u"android"_s);
    static SharedExpression const regExpMajor(uR"(android\s(\d{1,2}))"_s);

    QString version = android.apply(userAgent);
    bool majorOnly = false;
    if (version.isEmpty()) {
        // The device's version is only a fallback: a major number after "android" replaces it
        // below.
        version = helpers::firstDeviceVersion(userAgent, devices());
        QRegularExpressionMatch const major = regExpMajor.match(userAgent);
        if (major.hasMatch()) {
            version = major.captured(1);
            majorOnly = true;
        }
        if (version.isEmpty())
            return QString();
    }
    // A major number alone is looked up as "9."; the shown version stays "9", so
    // Android 9 reads "9 Pie".
    QString const releaseName = detectAndroidReleaseName(majorOnly ? version + u'.' : version);
    if (!releaseName.isEmpty())
        return version + u' ' + releaseName;
    // With no release name the last two characters go, so "7.7.1" would show as "7.7". The bound
    // is needed because chopped() must not be given more than the length.
    return majorOnly ? version : version.chopped(std::min<qsizetype>(2, version.size()));
}

AndroidTVMatcher::AndroidTVMatcher()
    : OsMatcher(u"Android TV"_s, uR"(android[\w\s\d.;-]*tv|pov_tv)"_s, u"gtv"_s, QString())
{ }

AndroidMatcher const& AndroidTVMatcher::androidMatcherInstance()
{
    static AndroidMatcher const instance;
    return instance;
}

QString AndroidTVMatcher::extractVersion(QString const& userAgent) const
{
    QString withoutTv = userAgent;
    // Without the "tv", "AndroidTV 9" reads "Android 9", which the Android rules can parse. Only
    // extractVersion() is borrowed, so AndroidMatcher's own isMatch() has no say here.
    withoutTv.remove(u"tv"_s, Qt::CaseInsensitive);
    return androidMatcherInstance().extractVersion(withoutTv);
}

BrewMatcher::BrewMatcher()
    : OsMatcher(u"Brew"_s, createPositivePattern())
{ }

QString BrewMatcher::createPositivePattern()
{
    devices();
    return helpers::alternation(u"brew"_s, tables::brewDevices);
}

QHash<QString, QString> BrewMatcher::createDevices()
{
    return tables::toHash(tables::brewDevices);
}

QHash<QString, QString> const& BrewMatcher::devices()
{
    static QHash<QString, QString> const table = createDevices();
    return table;
}

QString BrewMatcher::extractVersion(QString const& userAgent) const
{
    // The number needs at least two digits: "brew 3.1.5" gives "brew 3.1" and, with the prefix
    // removed, "3.1", while "brew 3" does not match and falls through to the device table.
    static SharedExpression const brewVersion(uR"(brew[^\d]{0,5}\d{1,2}\.{0,1}\d{1,2})"_s);
    static SharedExpression const brewPrefix(uR"(brew[^\d]{0,5})"_s);
    QRegularExpressionMatch const match = brewVersion.match(userAgent);
    if (match.hasMatch()) {
        QString const version = match.captured(0).remove(brewPrefix.local());
        if (!version.isEmpty())
            return version;
    }
    return helpers::firstDeviceVersion(userAgent, devices());
}

LimoMatcher::LimoMatcher()
    : OsMatcher(u"LiMo"_s, createPositivePattern())
{ }

QString LimoMatcher::createPositivePattern()
{
    devices();
    return helpers::alternation(u"limo"_s, tables::limoDevices);
}

QHash<QString, QString> LimoMatcher::createDevices()
{
    return tables::toHash(tables::limoDevices);
}

QHash<QString, QString> const& LimoMatcher::devices()
{
    static QHash<QString, QString> const table = createDevices();
    return table;
}

QString LimoMatcher::extractVersion(QString const& userAgent) const
{
    static SharedExpression const model(createPositivePattern());
    QString const version = OsMatcher::extractVersion(userAgent);
    if (!version.isEmpty())
        return version;
    QRegularExpressionMatch const match = model.match(userAgent);
    if (!match.hasMatch())
        return QString();
    // The captured text is the key exactly as the header spells it; text that is no key gives an
    // empty version.
    return devices().value(match.captured(1));
}

MobileMatcher::MobileMatcher()
    : OsMatcher(u"Mobile Device"_s, createPositivePattern())
{ }

QString MobileMatcher::createPositivePattern()
{
    QString pattern = u"j2me|Java|SpreadTrum|MTK|VRE"_s;
    // Rows are joined unescaped, so each one must be a valid piece of an expression.
    for (QString const& device : devices())
        pattern += u'|' + device;
    return pattern;
}

QList<QString> MobileMatcher::createDevices()
{
    QList<QString> list;
    for (char16_t const* pattern : tables::mobileDevicePatterns)
        list.append(tables::text(pattern));
    return list;
}

QList<QString> const& MobileMatcher::devices()
{
    static QList<QString> const list = createDevices();
    return list;
}

bool MobileMatcher::isMatch(QString const& userAgent) const
{
    static SharedExpression const excluded(u"symbian|symb|android"_s, SharedExpression::LazyCaseInsensitive);
    // The exclusions are tried only on headers the base rules accept.
    return OsMatcher::isMatch(userAgent) && !excluded.match(userAgent).hasMatch();
}

QString MobileMatcher::extractVersion(QString const&) const
{
    return QString(u""_s);
}

SmartTVMatcher::SmartTVMatcher()
    : OsMatcher(u"Smart TV"_s, createPositivePattern(), u"hbbtv|tizen"_s, QString())
{ }

// Joins the same vendor expressions that extractVersion() tries one by one. A header accepted
// through "opera tv" alone fits no vendor and gets an empty version.
QString SmartTVMatcher::createPositivePattern()
{
    QString pattern = uR"((opera\stv)"_s;
    for (auto const& vendor : devices())
        pattern += u'|' + vendor.second.pattern();
    return pattern + u')';
}

SmartTVMatcher::Vendors SmartTVMatcher::createDevices()
{
    Vendors vendors;
    for (tables::KeyValueRow const& row : tables::smartTvVendors)
        vendors.emplace_back(tables::text(row.key), SharedExpression(tables::text(row.value)));
    return vendors;
}

SmartTVMatcher::Vendors const& SmartTVMatcher::devices()
{
    static Vendors const vendors = createDevices();
    return vendors;
}

QString SmartTVMatcher::extractVersion(QString const& userAgent) const
{
    // Table order decides when several vendors fit, so moving rows can change the result.
    for (auto const& vendor : devices()) {
        if (vendor.second.match(userAgent).hasMatch())
            return vendor.first;
    }
    return QString(u""_s);
}

} // namespace user_agent_http_header_parser
