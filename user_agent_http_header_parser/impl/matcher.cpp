/*
 * Decides whether a User-Agent text fits a rule and reads the version that follows the matched
 * name. A matcher pairs a positive pattern with an optional excluding one, and builds its
 * VersionRule from the positive pattern. The browser, system and robot constructors differ in the
 * icon path and patterns they pass down to Matcher.
 */
#include "user_agent_http_header_parser/impl/matcher.h"

#include "user_agent_http_header_parser/impl/resources.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace user_agent_http_header_parser {

namespace {

// With inverted greediness a plain quantifier takes as little as it can, and a trailing "?" makes
// it greedy. Patterns passed to a matcher are read this way.
QRegularExpression::PatternOptions const matcherOptions
    = QRegularExpression::CaseInsensitiveOption | QRegularExpression::InvertedGreedinessOption;

// The name "OS/2" with the folder ":/os-icons/" gives ":/os-icons/os-2.png", so renaming a matcher
// also changes the icon file it needs.
QString iconPathOf(QString const& folder, QString const& name)
{
    QString file = name;
    file.replace(u' ', u'-').replace(u'.', u'-').replace(u'/', u'-');
    return folder + file.toLower() + u".png"_s;
}

} // namespace

double toNumber(QString const& text)
{
    bool ok = false;
    double const value = QLocale::c().toDouble(text, &ok);
    return ok ? value : 0.0;
}

bool asciiLowered(QStringView text, QString& into)
{
    into.resize(text.size());
    QChar* out = into.data();
    for (QChar c : text) {
        char16_t const u = c.unicode();
        if (u >= 128)
            return false;
        *out++ = QChar(u >= u'A' && u <= u'Z' ? char16_t(u + (u'a' - u'A')) : u);
    }
    return true;
}

// The number part is appended as plain text, so a pattern with alternatives needs brackets around
// them; otherwise the number belongs to the last alternative only.
VersionRule::VersionRule(QString const& pattern)
    : m_full(pattern + uR"([^\d]{0,4}\d{1,3}[.\s_,]\d{1,2})"_s)
    , m_prefix(pattern + uR"([^\d]{0,4})"_s)
{ }

QString VersionRule::apply(QString const& userAgent) const
{
    QRegularExpressionMatch const match = m_full.match(userAgent);
    if (!match.hasMatch())
        return QString();
    // With the pattern "Foo", the text "Foo 10_3_1" is captured as "Foo 10_3"; removing the prefix
    // leaves "10_3", which becomes "10.3". Further parts of the number are dropped.
    QString version = match.captured(0);
    version.remove(m_prefix.local());
    version.replace(u'_', u'.').replace(u',', u'.');
    return version;
}

Matcher::Matcher() = default;

Matcher::Matcher(QString const& name, QString const& iconPath, QString const& positivePattern, QString const& negativePattern,
    QString const& fixedVersion)
    : m_isNull(false)
    , m_name(name)
    , m_iconPath(iconPath)
    // The lists look for the fixed texts of all their positive patterns at once.
    , m_positivePattern(positivePattern, matcherOptions, SharedExpression::Prefilter::None)
    , m_negativePattern(negativePattern.isNull() ? QString() : negativePattern,
          negativePattern.isNull() ? QRegularExpression::NoPatternOption : matcherOptions)
    , m_hasNegativePattern(!negativePattern.isEmpty())
    , m_fixedVersion(fixedVersion)
    , m_versionRule(std::make_unique<VersionRule const>(positivePattern))
{
    // Loaded once at construction, so icon() needs no lookup later.
    m_icon = Resources::global().loadIcon(m_iconPath);
}

Matcher::~Matcher() = default;

bool Matcher::isMatch(QString const& userAgent) const
{
    if (!m_positivePattern.occursIn(userAgent))
        return false;
    // The flag is tested first because an empty expression matches any text and would reject
    // everything.
    return !m_hasNegativePattern || !m_negativePattern.occursIn(userAgent);
}

QString Matcher::extractVersion(QString const& userAgent) const
{
    // The test is for null, not empty: an empty but non-null fixed version is returned as it is
    // and suppresses the search in the text.
    if (!m_fixedVersion.isNull())
        return m_fixedVersion;
    return extractVersionByPositivePattern(userAgent);
}

QString Matcher::extractVersionByPositivePattern(QString const& userAgent) const
{
    return m_versionRule ? m_versionRule->apply(userAgent) : QString();
}

QString Matcher::extractVersion(QString const& pattern, QString const& userAgent)
{
    return VersionRule(pattern).apply(userAgent);
}

QString Matcher::formatDisplayName(QString const& name, QString const& version)
{
    if (version.isEmpty())
        return name;
    return name + u" ("_s + version + u')';
}

BrowserMatcher::BrowserMatcher(QString const& name, QString const& positivePattern)
    : BrowserMatcher(name, positivePattern, QString(), QString())
{ }

BrowserMatcher::BrowserMatcher(
    QString const& name, QString const& positivePattern, QString const& negativePattern, QString const& fixedVersion)
    : Matcher(name, toIconPath(name), positivePattern, negativePattern, fixedVersion)
{ }

QString BrowserMatcher::toIconPath(QString const& name)
{
    return iconPathOf(QStringLiteral(":/browser-icons/"), name);
}

OsMatcher::OsMatcher(QString const& name, QString const& positivePattern)
    : OsMatcher(name, positivePattern, QString(), QString())
{ }

OsMatcher::OsMatcher(QString const& name, QString const& positivePattern, QString const& negativePattern, QString const& fixedVersion)
    : Matcher(name, toIconPath(name), positivePattern, negativePattern, fixedVersion)
{ }

QString OsMatcher::toIconPath(QString const& name)
{
    return iconPathOf(QStringLiteral(":/os-icons/"), name);
}

// The token serves as both name and pattern, and all robots share one icon.
// BotMatcherList::findBotMatcher compares whole words with the name and does not consult the
// pattern.
BotMatcher::BotMatcher(QString const& token)
    : Matcher(token, QStringLiteral(":/browser-icons/bot.png"), token, QString(), QString())
{ }

} // namespace user_agent_http_header_parser
