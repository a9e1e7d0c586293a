#pragma once

#include "user_agent_http_header_parser/impl/sharedexpression.h"

#include <QImage>
#include <QRegularExpression>
#include <QString>

#include <memory>

namespace user_agent_http_header_parser {

/// The version rule with one pattern: the pattern, at most four non-digits, then a
/// number of one to three digits, a separator and one or two digits. Both of its
/// expressions are compiled when the rule is made, so a rule kept for the run costs
/// no compilation per lookup.
class VersionRule
{
public:
    explicit VersionRule(QString const& pattern);
    QString apply(QString const& userAgent) const;

private:
    SharedExpression m_full;
    SharedExpression m_prefix;
};

// "Reads as a number": the whole text in the C locale; a failed conversion counts as 0.
double toNumber(QString const& text);

// The text lower-cased into `into` (whose memory is reused) when it is all ASCII;
// false, with `into` undefined, otherwise.
bool asciiLowered(QStringView text, QString& into);

/// One recognition rule: does a User-Agent text name this browser, robot or
/// operating system, and which version does it name.
class Matcher
{
public:
    Matcher();
    Matcher(QString const& name, QString const& iconPath, QString const& positivePattern, QString const& negativePattern,
        QString const& fixedVersion);
    virtual ~Matcher();
    Matcher(Matcher const&) = delete;
    Matcher& operator=(Matcher const&) = delete;

    virtual QString extractVersion(QString const& userAgent) const;
    // An override accepts only texts in which the positive pattern occurs: the
    // lists ask a matcher only when the pattern's fixed texts are in the text.
    virtual bool isMatch(QString const& userAgent) const;

    // The version rule with any pattern. It compiles its expressions on each call:
    // meant for patterns that are only known at lookup time.
    static QString extractVersion(QString const& pattern, QString const& userAgent);
    static QString formatDisplayName(QString const& name, QString const& version);

    bool isNull() const { return m_isNull; }
    QString const& name() const { return m_name; }
    QImage const& icon() const { return m_icon; }
    QString const& iconPath() const { return m_iconPath; }
    QRegularExpression const& positivePattern() const { return m_positivePattern.expression(); }
    QRegularExpression const& negativePattern() const { return m_negativePattern.expression(); }
    QString const& fixedVersion() const { return m_fixedVersion; }

protected:
    // The version rule on the positive pattern, ignoring any fixed version.
    QString extractVersionByPositivePattern(QString const& userAgent) const;

private:
    bool m_isNull = true;
    QString m_name;
    QImage m_icon;
    QString m_iconPath;
    SharedExpression m_positivePattern;
    SharedExpression m_negativePattern;
    bool m_hasNegativePattern = false;
    QString m_fixedVersion;
    std::unique_ptr<VersionRule const> m_versionRule; // Null for the null matcher.
};

class BrowserMatcher : public Matcher
{
public:
    BrowserMatcher() = default;
    BrowserMatcher(QString const& name, QString const& positivePattern);
    BrowserMatcher(QString const& name, QString const& positivePattern, QString const& negativePattern, QString const& fixedVersion);
    static QString toIconPath(QString const& name);
};

class OsMatcher : public Matcher
{
public:
    OsMatcher() = default;
    OsMatcher(QString const& name, QString const& positivePattern);
    OsMatcher(QString const& name, QString const& positivePattern, QString const& negativePattern, QString const& fixedVersion);
    static QString toIconPath(QString const& name);
};

class BotMatcher : public Matcher
{
public:
    BotMatcher() = default;
    explicit BotMatcher(QString const& token);
};

} // namespace user_agent_http_header_parser
