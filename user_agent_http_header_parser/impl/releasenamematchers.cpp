/*
 * Reads operating-system versions that are looked up in tables of names or models. Each
 * constructor gives the base matcher its name and patterns and loads one static table into a hash,
 * which is only read afterwards. extractVersion first gets a number, from the base rule or from an
 * expression of its own, and brings it into the form of the table's keys. The number then goes
 * with the hash to withReleaseName; BlackBerry instead looks up a device model when the text
 * states no version.
 */
#include "user_agent_http_header_parser/impl/osmatcherhelpers.h"
#include "user_agent_http_header_parser/impl/specialosmatchers.h"

using namespace Qt::StringLiterals;

namespace user_agent_http_header_parser {

BlackBerryMatcher::BlackBerryMatcher()
    : OsMatcher(u"BlackBerry"_s, u"(blackberry|playbook)"_s, u"Android"_s, QString())
    , m_modelVersions(tables::toHash(tables::blackBerryModelVersions))
{ }

QString BlackBerryMatcher::extractVersion(QString const& userAgent) const
{
    static SharedExpression const model(uR"(BlackBerry[^\d]*\d\d\d\d)"_s);
    static SharedExpression const modelPrefix(uR"(BlackBerry[^\d]*)"_s);
    QString const version = OsMatcher::extractVersion(userAgent);
    if (!version.isEmpty())
        return version;
    // The four-digit model number becomes the key: "BlackBerry 9800" matches as a whole, and
    // removing the prefix leaves "9800". A model missing from the table gives an empty string.
    QRegularExpressionMatch const match = model.match(userAgent);
    if (!match.hasMatch())
        return QString(u""_s);
    return m_modelVersions.value(match.captured(0).remove(modelPrefix.local()), u""_s);
}

DebianMatcher::DebianMatcher()
    : OsMatcher(u"Debian"_s, u"debian"_s, u"mint"_s, QString())
    , m_releaseNames(tables::toHash(tables::debianReleaseNames))
{ }

QString DebianMatcher::extractVersion(QString const& userAgent) const
{
    return helpers::withReleaseName(OsMatcher::extractVersion(userAgent), m_releaseNames);
}

FedoraMatcher::FedoraMatcher()
    : OsMatcher(u"Fedora"_s, u"fedora"_s)
    , m_releaseNames(tables::toHash(tables::fedoraReleaseNames))
{ }

QString FedoraMatcher::extractVersion(QString const& userAgent) const
{
    // One or two digits must follow the slash directly, so "Fedora/14" gives 14. Without them a
    // null version goes into the lookup.
    static SharedExpression const release(uR"(Fedora/(\d{1,2}))"_s);
    QRegularExpressionMatch const match = release.match(userAgent);
    return helpers::withReleaseName(match.hasMatch() ? match.captured(1) : QString(), m_releaseNames);
}

MacOSXMatcher::MacOSXMatcher()
    : OsMatcher(u"macOS"_s, uR"((OS\s{0,1}X|Darwin))"_s, uR"(iOS|iPod|iPad|iPhone|like\s+Mac\s+OS\s+X|\s+Cr\s*OS\s+)"_s, QString())
    , m_releaseNames(tables::toHash(tables::macOsReleaseNames))
{ }

QString MacOSXMatcher::extractVersion(QString const& userAgent) const
{
    static VersionRule const afterOs(uR"(OS\s+)"_s);
    QString version = OsMatcher::extractVersion(userAgent);
    if (version.isEmpty())
        version = afterOs.apply(userAgent);
    if (!version.isEmpty()) {
        bool ok = false;
        // Only the part before the first dot decides: "10.6" has major 10 and is looked up whole,
        // "11.2" is cut to "11". A part that is no number counts as 0 and leaves the version
        // unchanged.
        int major = version.section(u'.', 0, 0).toInt(&ok);
        if (!ok)
            major = 0;
        // From 11 on a release is named by its major number; 13 and later are unnamed here.
        if (major >= 13)
            version = QString();
        else if (major >= 11)
            version = QString::number(major);
    }
    return helpers::withReleaseName(version, m_releaseNames);
}

MintMatcher::MintMatcher()
    : OsMatcher(u"Mint"_s, u"mint"_s)
    , m_releaseNames(tables::toHash(tables::mintReleaseNames))
{ }

QString MintMatcher::extractVersion(QString const& userAgent) const
{
    // The key needs a minor digit, so a missing one is filled in: "Mint 13" gives "13.0", while
    // "Mint 17.1" stays "17.1".
    static SharedExpression const release(uR"(mint[^\d]{0,5}(\d{1,2})(\.\d)?)"_s);
    QRegularExpressionMatch const match = release.match(userAgent);
    QString version;
    if (match.hasMatch()) {
        QString const minor = match.captured(2);
        version = match.captured(1) + (minor.isEmpty() ? u".0"_s : minor);
    }
    return helpers::withReleaseName(version, m_releaseNames);
}

UbuntuMatcher::UbuntuMatcher()
    : OsMatcher(u"Ubuntu"_s, u"ubuntu"_s)
    , m_releaseNames(tables::toHash(tables::ubuntuReleaseNames))
{ }

QString UbuntuMatcher::extractVersion(QString const& userAgent) const
{
    return helpers::withReleaseName(OsMatcher::extractVersion(userAgent), m_releaseNames);
}

} // namespace user_agent_http_header_parser
