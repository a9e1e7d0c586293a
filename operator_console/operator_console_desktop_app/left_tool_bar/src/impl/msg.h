#pragma once

#include <QString>

namespace left_tool_bar_impl {

/// The tool bar's own texts; the view names are the shared ones.
class Msg
{
public:
    static const QString& dark_mode();
    static const QString& light_mode();
};

} // namespace left_tool_bar_impl
