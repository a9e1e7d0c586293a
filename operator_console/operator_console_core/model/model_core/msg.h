#pragma once

#include <QString>

namespace model_core_impl {

/// The translated texts of the chat model.
class Msg
{
public:
    static const QString& callMissed();
    static const QString& callAccepted();
    static const QString& nickname();
    static const QString& cannotInitiateProactiveChat();
    static const QString& initiatingProactiveChat();
    static const QString& changeStatus();
    static const QString& cannotInitiateProactiveChatLower();
    static const QString& visitorChating();
    /// %1 is the operator's nickname; the status follows after a blank.
    static const QString& operatorIsNow();
};

} // namespace model_core_impl
