#pragma once

#include <QString>

namespace text_message_pane_impl {

/// The transcript's own texts.
class Msg
{
public:
    static const QString& copy_nickname();
};

} // namespace text_message_pane_impl
