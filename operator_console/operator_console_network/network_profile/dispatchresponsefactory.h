#pragma once

#include "network_profile/dispatchresponse.h"

#include <QString>

#include <memory>

class XmlConfig;

namespace network_profile_impl {

/// Reads the dispatch document. Every failure is logged and gives a null
/// result; a chat web or address that fails is dropped and the rest is used.
class DispatchResponseFactory
{
public:
    /// Null when the text is not a usable dispatch document.
    static std::unique_ptr<DispatchResponse> createDispatchResponse(const QString& dispatchResponseXml, const QString& accountName);

    static NetworkProfileConfig createNetworkProfileConfig(const XmlConfig& element, const QString& accountName);
    static ServerUnavailableErrorConfig createServerUnavailableErrorConfig(const XmlConfig& element, const QString& accountName);
    /// The outputs are written only when both attributes are read.
    static bool getDispatchResponseAttributes(const XmlConfig& element, int* serialVersionId, int* timeToLiveSec);
    static ChatWebConfig createChatWebConfig(const XmlConfig& element);
    static NetworkProfileUrlConfig createNetworkProfileUrlConfig(const XmlConfig& element, bool isSslSecured);

    static constexpr int MinTimeToLiveSec = 5;
    static constexpr int MaxTimeToLiveSec = 900;
    /// Chat webs kept from one answer, the best by metric; an account has a
    /// handful, and each costs the selection and the diagnostics.
    static constexpr int MaxChatWebs = 64;
    /// The longest document read, in characters: an answer names a handful
    /// of chat webs in a few kilobytes.
    static constexpr int MaxDocumentCharacters = 64 * 1024;
};

} // namespace network_profile_impl
