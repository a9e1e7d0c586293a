/*
 * Turns the text of a dispatch answer into one of the three response classes, or into null when it
 * cannot be used. Cheap checks on the start and length of the text come before the XML parser;
 * after it, the root's name picks the function that reads the rest. The helpers report failure
 * with null objects or false, which createDispatchResponse() turns into a null pointer. A bad chat
 * web costs only itself, while a missing version or time to live costs the whole document.
 */
#include "network_profile/dispatchresponsefactory.h"

#include "qtaux_core_base/stringutil.h"
#include "qtaux_core_middle/numericcharacterreferenceencoder.h"
#include "qtaux_core_middle/xmlconfig.h"

#include <QDebug>

#include <algorithm>

namespace network_profile_impl {

namespace {

const QString NetworkProfileName = QStringLiteral("network-profile");
const QString NotModifiedName = QStringLiteral("not-modified");
const QString ServerUnavailableErrorName = QStringLiteral("server-unavailable-error");

/// The `count` chat webs with the lowest metrics, in document order; among
/// equal metrics the earlier ones.
QList<ChatWebConfig> bestByMetric(const QList<ChatWebConfig>& chatWebConfigs, int count)
{
    // A separate list of metrics is reordered below, so the chat webs keep their document order.
    // `count` must be at least 1 and at most the list's size, or the index count - 1 falls outside
    // it.
    QList<int> metrics;
    metrics.reserve(chatWebConfigs.size());
    for (const ChatWebConfig& chatWebConfig : chatWebConfigs)
        metrics.append(chatWebConfig.m_metric);
    // Puts the metric that a full sort would have at count - 1 in that place. For metrics 3, 1, 2,
    // 2, 2 and a count of 3 this is 2.
    std::nth_element(metrics.begin(), metrics.begin() + (count - 1), metrics.end());
    const int worstKept = metrics.at(count - 1);
    int belowWorst = 0;
    for (const ChatWebConfig& chatWebConfig : chatWebConfigs)
        belowWorst += chatWebConfig.m_metric < worstKept;
    // The places left for chat webs that have exactly the worst kept metric. In the example one
    // metric is below 2, so two places remain. At least one remains in any case, since the worst
    // kept metric itself takes a place.
    int worstLeft = count - belowWorst;
    QList<ChatWebConfig> kept;
    kept.reserve(count);
    for (const ChatWebConfig& chatWebConfig : chatWebConfigs) {
        // The countdown runs only for chat webs with the worst kept metric, because && and || stop
        // early. The example keeps 1 and the first two of the 2s, and drops 3 and the last 2.
        if (chatWebConfig.m_metric < worstKept || (chatWebConfig.m_metric == worstKept && worstLeft-- > 0))
            kept.append(chatWebConfig);
    }
    return kept;
}

} // namespace

// The caller owns the result; null means the text was refused. Since the depot then keeps its
// stored document, a bad answer does not displace a good one.
std::unique_ptr<DispatchResponse> DispatchResponseFactory::createDispatchResponse(
    const QString& dispatchResponseXml, const QString& accountName)
{
    // The service sends the root element first; anything else (an XML
    // declaration, an error page) is not a dispatch document. The caller logs it.
    if (!dispatchResponseXml.startsWith(QLatin1Char('<') + NetworkProfileName)
        && !dispatchResponseXml.startsWith(QLatin1Char('<') + NotModifiedName)
        && !dispatchResponseXml.startsWith(QLatin1Char('<') + ServerUnavailableErrorName)) {
        return nullptr;
    }
    // Checked before parsing, so an overlong document does not reach the parser. The length is in
    // UTF-16 units, on which the getter's byte limit is based.
    if (dispatchResponseXml.size() > MaxDocumentCharacters) {
        qCritical().noquote() << QStringLiteral("Dispatch document refused: %1 characters long, more than %2.")
                                     .arg(dispatchResponseXml.size())
                                     .arg(MaxDocumentCharacters);
        return nullptr;
    }
    QString errorText;
    const XmlConfig root = XmlConfig::fromXmlString(dispatchResponseXml, &errorText);
    if (root.isNull()) {
        qCritical().noquote() << QStringLiteral("Cannot parse as xml config: [pre]") + StringUtil::cutForLog(dispatchResponseXml)
                + QStringLiteral("[/pre] ") + errorText;
        return nullptr;
    }
    // Compares the whole name, since the check at the top looked only at how the text begins:
    // "<network-profiles" passes there and ends in the error at the bottom.
    if (root.name() == NetworkProfileName) {
        NetworkProfileConfig config = createNetworkProfileConfig(root, accountName);
        if (config.m_isNull)
            return nullptr;
        // The object created must be of the class its type tag stands for, because the depot casts
        // by the tag.
        return std::make_unique<NetworkProfileConfig>(config);
    }
    if (root.name() == NotModifiedName) {
        int serialVersionId = 0;
        int timeToLiveSec = 0;
        if (!getDispatchResponseAttributes(root, &serialVersionId, &timeToLiveSec))
            return nullptr;
        return std::make_unique<NotModifiedConfig>(accountName, serialVersionId, timeToLiveSec);
    }
    if (root.name() == ServerUnavailableErrorName) {
        ServerUnavailableErrorConfig config = createServerUnavailableErrorConfig(root, accountName);
        if (config.m_isNull)
            return nullptr;
        return std::make_unique<ServerUnavailableErrorConfig>(config);
    }
    qCritical().noquote() << "Unexpected XmlConfig:" << StringUtil::cutForLog(dispatchResponseXml);
    return nullptr;
}

// Reads the common attributes first, then the chat webs. It returns a null config when no valid
// chat web is left, as a profile without one offers nothing to connect to.
NetworkProfileConfig DispatchResponseFactory::createNetworkProfileConfig(const XmlConfig& element, const QString& accountName)
{
    int serialVersionId = 0;
    int timeToLiveSec = 0;
    if (!getDispatchResponseAttributes(element, &serialVersionId, &timeToLiveSec))
        return NetworkProfileConfig();
    const QList<const XmlConfig*> chatWebElements = element.children(QStringLiteral("chat-web"));
    if (chatWebElements.isEmpty()) {
        qCritical() << "No <chat-web... XML node(s) present in <network-profile... config/";
        return NetworkProfileConfig();
    }
    QList<ChatWebConfig> chatWebConfigs;
    for (const XmlConfig* chatWebElement : chatWebElements) {
        ChatWebConfig chatWebConfig = createChatWebConfig(*chatWebElement);
        // Null means createChatWebConfig() refused the element. The remaining chat webs are still
        // used.
        if (!chatWebConfig.isNull())
            chatWebConfigs.append(chatWebConfig);
    }
    if (chatWebConfigs.isEmpty()) {
        qCritical() << "No valid <chat-web... XML node(s) present in <network-profile... config.";
        return NetworkProfileConfig();
    }
    // The limit applies after the invalid ones are gone, so they take none of the places. This
    // also meets the precondition of bestByMetric(), as the list is longer than the count asked
    // for.
    if (chatWebConfigs.size() > MaxChatWebs) {
        qWarning().noquote() << QStringLiteral("%1 chat webs in the dispatch document; the %2 with the lowest metric are kept.")
                                    .arg(chatWebConfigs.size())
                                    .arg(MaxChatWebs);
        chatWebConfigs = bestByMetric(chatWebConfigs, MaxChatWebs);
    }
    return NetworkProfileConfig(accountName, serialVersionId, timeToLiveSec, chatWebConfigs);
}

ServerUnavailableErrorConfig DispatchResponseFactory::createServerUnavailableErrorConfig(
    const XmlConfig& element, const QString& accountName)
{
    int serialVersionId = 0;
    int timeToLiveSec = 0;
    if (!getDispatchResponseAttributes(element, &serialVersionId, &timeToLiveSec))
        return ServerUnavailableErrorConfig();
    // The explanation is required, unlike the URL below: without the element the whole document is
    // refused.
    const XmlConfig& explanationElement = element.firstChild(QStringLiteral("explanation"));
    if (explanationElement.isNull()) {
        qCritical() << "The \"explanation\" child not found.";
        return ServerUnavailableErrorConfig();
    }
    // References first, entities second: "&amp;#65;" ends as the literal text "&#65;".
    const QString explanation = StringUtil::fromHtmlEscaped(NumericCharacterReferenceEncoder::decode(explanationElement.text()));
    // Optional; a missing attribute gives an empty string and no error.
    const QString moreInfoUrl = element.attr(QStringLiteral("more-info-url"), QString());
    return ServerUnavailableErrorConfig(accountName, serialVersionId, timeToLiveSec, explanation, moreInfoUrl);
}

// Reads the two attributes that all three kinds of document must have. The outputs are written
// only after both were read, so they are unchanged when it returns false.
bool DispatchResponseFactory::getDispatchResponseAttributes(const XmlConfig& element, int* serialVersionId, int* timeToLiveSec)
{
    int serial = 0;
    if (!element.attrAsInt32(QStringLiteral("serial-version-id"), &serial)) {
        qCritical() << "Cannot extract value of the \"serial-version-id\" attribute.";
        return false;
    }
    int ttl = 0;
    if (!element.attrAsInt32(QStringLiteral("time-to-live-sec"), &ttl)) {
        qCritical() << "Cannot extract value of the \"time-to-live-sec\" attribute.";
        return false;
    }
    // A number out of range is corrected and not refused, so the rest of the document stays
    // usable. With the range of 5 to 900, a value of 2 becomes 5 and 3600 becomes 900. A value
    // that is no integer has already failed above.
    if (ttl < MinTimeToLiveSec) {
        qWarning().noquote() << QStringLiteral("Value of \"time-to-live-sec\" too low: %1. Range from %2 to %3 expected. "
                                               "Minimal permissible value (%2) will be used.")
                                    .arg(ttl)
                                    .arg(MinTimeToLiveSec)
                                    .arg(MaxTimeToLiveSec);
        ttl = MinTimeToLiveSec;
    } else if (ttl > MaxTimeToLiveSec) {
        qWarning().noquote() << QStringLiteral("Value of \"time-to-live-sec\" too high: %1. Range from %2 to %3 expected. "
                                               "Maximal permissible value (%3) will be used.")
                                    .arg(ttl)
                                    .arg(MinTimeToLiveSec)
                                    .arg(MaxTimeToLiveSec);
        ttl = MaxTimeToLiveSec;
    }
    *serialVersionId = serial;
    *timeToLiveSec = ttl;
    return true;
}

// Requires the id, both numbers and all four URLs. Any gap gives a null config, which
// createNetworkProfileConfig() leaves out of its list.
ChatWebConfig DispatchResponseFactory::createChatWebConfig(const XmlConfig& element)
{
    QString chatWebId;
    if (!element.attr(QStringLiteral("id"), &chatWebId)) {
        qCritical() << "Attribute \"id\" not found.";
        return ChatWebConfig();
    }
    int metric = 0;
    if (!element.attrAsInt32(QStringLiteral("metric"), &metric)) {
        qCritical() << "Attribute \"metric\" not found.";
        return ChatWebConfig();
    }
    int lbf = 0;
    if (!element.attrAsInt32(QStringLiteral("lbf"), &lbf)) {
        qCritical() << "Attribute \"lbf\" not found.";
        return ChatWebConfig();
    }
    const XmlConfig& urls = element.firstChild(QStringLiteral("urls"));
    // Unlike the missing attributes above, this case is not logged here.
    if (urls.isNull())
        return ChatWebConfig();
    // All four are built before the check below, so every missing address is logged and not just
    // the first. The flag passed must fit the element's scheme, since it also selects the default
    // port.
    const NetworkProfileUrlConfig httpCmd = createNetworkProfileUrlConfig(urls.firstChild(QStringLiteral("http-cmd")), false);
    const NetworkProfileUrlConfig httpJs = createNetworkProfileUrlConfig(urls.firstChild(QStringLiteral("http-js")), false);
    const NetworkProfileUrlConfig httpsCmd = createNetworkProfileUrlConfig(urls.firstChild(QStringLiteral("https-cmd")), true);
    const NetworkProfileUrlConfig httpsJs = createNetworkProfileUrlConfig(urls.firstChild(QStringLiteral("https-js")), true);
    if (httpCmd.isNull() || httpJs.isNull() || httpsCmd.isNull() || httpsJs.isNull())
        return ChatWebConfig();
    return ChatWebConfig(chatWebId, metric, lbf, httpCmd, httpJs, httpsCmd, httpsJs);
}

// Only the address is required. The flag comes from the caller, not from the document.
NetworkProfileUrlConfig DispatchResponseFactory::createNetworkProfileUrlConfig(const XmlConfig& element, bool isSslSecured)
{
    QString address;
    if (!element.attr(QStringLiteral("address"), &address)) {
        qCritical() << "Cannot extract \"address\".";
        return NetworkProfileUrlConfig();
    }
    int port = isSslSecured ? 443 : 80;
    // A missing port and an unreadable one differ: without the attribute an https URL gets 443,
    // while port="abc" makes the URL config null and so drops the whole chat web.
    if (element.hasAttr(QStringLiteral("port")) && !element.attrAsInt32(QStringLiteral("port"), &port)) {
        qCritical() << "Cannot extract \"port\".";
        return NetworkProfileUrlConfig();
    }
    // Both are optional and are empty when the document does not give them.
    const QString hostHeader = element.attr(QStringLiteral("host-header"), QString());
    const QString pathPrefix = element.attr(QStringLiteral("path-prefix"), QString());
    return NetworkProfileUrlConfig(address, port, hostHeader, pathPrefix, isSslSecured);
}

} // namespace network_profile_impl
