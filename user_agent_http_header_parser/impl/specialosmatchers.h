/*
 * Declares the operating-system rules that need code of their own. Each class derives from
 * OsMatcher and overrides extractVersion; a few also override isMatch, to turn away texts that the
 * pattern alone would accept. Device tables sit behind a static devices(), while the matchers with
 * release names hold a hash per object. A matcher is first asked whether it accepts a text and
 * then for the version. Both calls are const, so threads can share one matcher.
 */
#pragma once

#include "user_agent_http_header_parser/impl/matcher.h"

#include <QHash>
#include <QList>
#include <QPair>

#include <utility>
#include <vector>

namespace user_agent_http_header_parser {

// Operating systems whose texts do not follow "name, then version": device tables,
// release names and version rules of their own. The list asks them first, except
// the Windows NT matcher, which takes only what the named Windows rows left.

// Android and other mobile devices.

class AndroidMatcher : public OsMatcher
{
public:
    AndroidMatcher();
    QString extractVersion(QString const& userAgent) const override;
    bool isMatch(QString const& userAgent) const override;
    // The tests show the shape of the result: 4.4.2 reads as "4.4 Kit Kat", while 4.3 has no name
    // and shrinks to "4".
    QString detectAndroidReleaseName(QString const& version) const;
    static QString createPositivePattern();
    static QHash<QString, QString> createDevices();
    static QHash<QString, QString> const& devices();
};

class AndroidTVMatcher : public OsMatcher
{
public:
    AndroidTVMatcher();
    QString extractVersion(QString const& userAgent) const override;
    static AndroidMatcher const& androidMatcherInstance();
};

class BrewMatcher : public OsMatcher
{
public:
    BrewMatcher();
    QString extractVersion(QString const& userAgent) const override;
    static QString createPositivePattern();
    static QHash<QString, QString> createDevices();
    static QHash<QString, QString> const& devices();
};

class LimoMatcher : public OsMatcher
{
public:
    LimoMatcher();
    QString extractVersion(QString const& userAgent) const override;
    static QString createPositivePattern();
    static QHash<QString, QString> createDevices();
    static QHash<QString, QString> const& devices();
};

class MobileMatcher : public OsMatcher
{
public:
    MobileMatcher();
    QString extractVersion(QString const& userAgent) const override;
    bool isMatch(QString const& userAgent) const override;
    static QString createPositivePattern();
    static QList<QString> createDevices();
    static QList<QString> const& devices();
};

class SmartTVMatcher : public OsMatcher
{
public:
    // Vendor name and its pattern, in table order: the first vendor that matches names
    // the set, so that a text two patterns accept always gets the same name.
    using Vendors = std::vector<std::pair<QString, SharedExpression>>;

    SmartTVMatcher();
    QString extractVersion(QString const& userAgent) const override;
    static QString createPositivePattern();
    // A vector keeps the order in which rows were added, which a hash would not. Reordering the
    // rows can change the name that a text gets.
    static Vendors createDevices();
    static Vendors const& devices();
};

// Symbian and the Windows mobile family.

class SymbianMatcher : public OsMatcher
{
public:
    SymbianMatcher();
    QString extractVersion(QString const& userAgent) const override;
    static QHash<QString, QString> createDevices();
    static QHash<QString, QString> const& devices();
};

class WindowsCEMatcher : public OsMatcher
{
public:
    WindowsCEMatcher();
    QString extractVersion(QString const& userAgent) const override;
    // Static, so that the constructor can call it for the base-class argument, when the object is
    // not yet constructed.
    static QString createPositivePattern();
    static QHash<QString, QString> createDevices();
    static QHash<QString, QString> const& devices();
};

class WindowsMobileMatcher : public OsMatcher
{
public:
    WindowsMobileMatcher();
    QString extractVersion(QString const& userAgent) const override;
    // Refuses a text that names Linux before the base class looks at the pattern.
    bool isMatch(QString const& userAgent) const override;
    static QString createPositivePattern();
    static QHash<QString, QString> createDevices();
    static QHash<QString, QString> const& devices();
};

class WindowsPhoneMatcher : public OsMatcher
{
public:
    WindowsPhoneMatcher();
    QString extractVersion(QString const& userAgent) const override;
    // Narrows the pattern, which counts the processor name ARM as a hit, to texts that name
    // Windows or match without ARM.
    bool isMatch(QString const& userAgent) const override;
    static QString createPositivePattern();
    static QHash<QString, QString> createDevices();
    static QHash<QString, QString> const& devices();
};

// Release-name tables.

class BlackBerryMatcher : public OsMatcher
{
public:
    BlackBerryMatcher();
    QString extractVersion(QString const& userAgent) const override;

private:
    // Model to system version: "BlackBerry 9800" gives 6.0 although the text holds no such number.
    // An unknown model gives an empty version.
    QHash<QString, QString> m_modelVersions;
};

class DebianMatcher : public OsMatcher
{
public:
    DebianMatcher();
    QString extractVersion(QString const& userAgent) const override;

private:
    QHash<QString, QString> m_releaseNames;
};

class FedoraMatcher : public OsMatcher
{
public:
    FedoraMatcher();
    QString extractVersion(QString const& userAgent) const override;

private:
    QHash<QString, QString> m_releaseNames;
};

class MacOSXMatcher : public OsMatcher
{
public:
    MacOSXMatcher();
    QString extractVersion(QString const& userAgent) const override;

private:
    // A version without a name here is dropped: 10_15_7 gives 10.15 "Catalina", but 13_1 gives an
    // empty version.
    QHash<QString, QString> m_releaseNames;
};

class MintMatcher : public OsMatcher
{
public:
    MintMatcher();
    QString extractVersion(QString const& userAgent) const override;

private:
    // A major version alone is read as point zero, so Mint/18 becomes 18.0 "Sarah" and the unnamed
    // 21 becomes 21.0.
    QHash<QString, QString> m_releaseNames;
};

class UbuntuMatcher : public OsMatcher
{
public:
    UbuntuMatcher();
    QString extractVersion(QString const& userAgent) const override;

private:
    QHash<QString, QString> m_releaseNames;
};

// Version rules of their own.

class ALTLinuxMatcher : public OsMatcher
{
public:
    ALTLinuxMatcher();
    // Keeps the separator as written: "2_0" stays "2_0", where the general version rule would give
    // "2.0".
    QString extractVersion(QString const& userAgent) const override;
};

class IOsMatcher : public OsMatcher
{
public:
    IOsMatcher();
    QString extractVersion(QString const& userAgent) const override;
};

class MandrivaMatcher : public OsMatcher
{
public:
    MandrivaMatcher();
    QString extractVersion(QString const& userAgent) const override;
};

class NintendoMatcher : public OsMatcher
{
public:
    NintendoMatcher();
    QString extractVersion(QString const& userAgent) const override;
};

class OS2Matcher : public OsMatcher
{
public:
    OS2Matcher();
    QString extractVersion(QString const& userAgent) const override;
};

class PlaystationMatcher : public OsMatcher
{
public:
    PlaystationMatcher();
    // Joins model and firmware: "PlayStation 4 5.55" becomes "4 v.5.55".
    QString extractVersion(QString const& userAgent) const override;
};

class RedHatMatcher : public OsMatcher
{
public:
    RedHatMatcher();
    // Reads the number after "el", not the kernel version before it: "3.6.24-3.el6_1" gives "6_1".
    QString extractVersion(QString const& userAgent) const override;
};

class WindowsNTMatcher : public OsMatcher
{
public:
    WindowsNTMatcher();
    // Reports few numbers: 3.51, 4.0 and 4.5 are kept, while 6.4 and 12.0 give an empty version.
    QString extractVersion(QString const& userAgent) const override;
};

class XboxMatcher : public OsMatcher
{
public:
    XboxMatcher();
    // A bare "Xbox" with no model after it gives "360".
    QString extractVersion(QString const& userAgent) const override;
};

} // namespace user_agent_http_header_parser
