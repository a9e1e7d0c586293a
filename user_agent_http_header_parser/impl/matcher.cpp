#include "user_agent_http_header_parser/impl/matcher.h"

#include "user_agent_http_header_parser/impl/resources.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace user_agent_http_header_parser {

namespace {

QRegularExpression::PatternOptions const matcherOptions
    = QRegularExpression::CaseInsensitiveOption | QRegularExpression::InvertedGreedinessOption;

QString iconPathOf(QString const& folder, QString const& name)
{
    QString file = name;
    file.replace(u' ', u'-').replace(u'.', u'-').replace(u'/', u'-');
    return folder + file.toLower() + u".png"_s;
}

} // namespace

QRegularExpression compiled(QString const& pattern, QRegularExpression::PatternOptions options)
{
    QRegularExpression expression(pattern, options);
    expression.optimize();
    return expression;
}

double toNumber(QString const& text)
{
    bool ok = false;
    double const value = QLocale::c().toDouble(text, &ok);
    return ok ? value : 0.0;
}

VersionRule::VersionRule(QString const& pattern)
    : m_full(compiled(pattern + uR"([^\d]{0,4}\d{1,3}[.\s_,]\d{1,2})"_s))
    , m_prefix(compiled(pattern + uR"([^\d]{0,4})"_s))
{ }

QString VersionRule::apply(QString const& userAgent) const
{
    QRegularExpressionMatch const match = m_full.match(userAgent);
    if (!match.hasMatch())
        return QString();
    QString version = match.captured(0);
    version.remove(m_prefix);
    version.replace(u'_', u'.').replace(u',', u'.');
    return version;
}

Matcher::Matcher() = default;

Matcher::Matcher(QString const& name, QString const& iconPath, QString const& positivePattern, QString const& negativePattern,
    QString const& fixedVersion)
    : m_isNull(false)
    , m_name(name)
    , m_iconPath(iconPath)
    , m_positivePattern(compiled(positivePattern, matcherOptions))
    , m_fixedVersion(fixedVersion)
    , m_versionRule(std::make_unique<VersionRule const>(positivePattern))
{
    if (!negativePattern.isNull())
        m_negativePattern = compiled(negativePattern, matcherOptions);
    m_icon = Resources::global().loadIcon(m_iconPath);
}

Matcher::~Matcher() = default;

bool Matcher::isMatch(QString const& userAgent) const
{
    if (!m_positivePattern.match(userAgent).hasMatch())
        return false;
    if (m_negativePattern.pattern().isEmpty())
        return true;
    return !m_negativePattern.match(userAgent).hasMatch();
}

QString Matcher::extractVersion(QString const& userAgent) const
{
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

BotMatcher::BotMatcher(QString const& token)
    : Matcher(token, QStringLiteral(":/browser-icons/bot.png"), token, QString(), QString())
{ }

} // namespace user_agent_http_header_parser
