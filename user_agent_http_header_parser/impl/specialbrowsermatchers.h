/*
 * Declares browser matchers that share the base class's interface and replace parts of its
 * behaviour. Each isMatch override requires the base test to succeed and adds conditions, so it
 * can only narrow what the patterns accept. extractVersion does not repeat that test; its result
 * is meaningful only for a text that isMatch has accepted. An empty string means that no version
 * was found, not that the browser was not recognised.
 */
#pragma once

#include "user_agent_http_header_parser/impl/matcher.h"

#include <QHash>

namespace user_agent_http_header_parser {

// Browsers that the plain rows cannot tell apart: extra conditions, versions read
// from another token, tested, completed or looked up. The browser list asks them
// before any row.

class AndroidBrowserMatcher : public BrowserMatcher
{
public:
    AndroidBrowserMatcher();
    QString extractVersion(QString const& userAgent) const override;
};

class ChromeMatcher : public BrowserMatcher
{
public:
    ChromeMatcher();
    QString extractVersion(QString const& userAgent) const override;
};

// The version may be compound, such as "43.0, Foo 2.5", so it must not be parsed as a single
// number.
class ChromiumWebViewMatcher : public BrowserMatcher
{
public:
    ChromiumWebViewMatcher();
    QString extractVersion(QString const& userAgent) const override;
    bool isMatch(QString const& userAgent) const override;
};

class MSIEMatcher : public BrowserMatcher
{
public:
    MSIEMatcher();
    QString extractVersion(QString const& userAgent) const override;
};

class MobileChromeMatcher : public BrowserMatcher
{
public:
    MobileChromeMatcher();
    QString extractVersion(QString const& userAgent) const override;
    bool isMatch(QString const& userAgent) const override;
};

// Shares the Trident and MSIE tokens with MSIEMatcher; the device named in the text decides
// between them.
class MobileMSIEMatcher : public BrowserMatcher
{
public:
    MobileMSIEMatcher();
    QString extractVersion(QString const& userAgent) const override;
    bool isMatch(QString const& userAgent) const override;
};

class MobileSafariMatcher : public BrowserMatcher
{
public:
    MobileSafariMatcher();
    QString extractVersion(QString const& userAgent) const override;
    bool isMatch(QString const& userAgent) const override;

private:
    QHash<QString, QString> m_buildVersions; // WebKit build to Safari version; none known.
};

class ObigoMatcher : public BrowserMatcher
{
public:
    ObigoMatcher();
    QString extractVersion(QString const& userAgent) const override;
};

class OperaMatcher : public BrowserMatcher
{
public:
    OperaMatcher();
    QString extractVersion(QString const& userAgent) const override;
};

class OperaMiniMatcher : public BrowserMatcher
{
public:
    OperaMiniMatcher();
    QString extractVersion(QString const& userAgent) const override;
};

// Overlaps with OperaMatcher on the OPR token and is told apart by the platform.
class OperaMobileMatcher : public BrowserMatcher
{
public:
    OperaMobileMatcher();
    QString extractVersion(QString const& userAgent) const override;
    bool isMatch(QString const& userAgent) const override;
};

class QQBrowserMatcher : public BrowserMatcher
{
public:
    QQBrowserMatcher();
    QString extractVersion(QString const& userAgent) const override;
};

// Refuses texts that hold both "Mobile" and "Safari", whatever the base patterns say.
class SafariMatcher : public BrowserMatcher
{
public:
    SafariMatcher();
    QString extractVersion(QString const& userAgent) const override;
    bool isMatch(QString const& userAgent) const override;

private:
    QHash<QString, QString> m_buildVersions; // WebKit build to Safari version.
};

class VivaldiMatcher : public BrowserMatcher
{
public:
    VivaldiMatcher();
    QString extractVersion(QString const& userAgent) const override;
};

} // namespace user_agent_http_header_parser
