#pragma once

#include <QString>

namespace model_entities_impl {

/// The translated texts of the chat model's values.
class Msg
{
public:
    static const QString& online();
    static const QString& offline();
    static const QString& away();
};

} // namespace model_entities_impl
