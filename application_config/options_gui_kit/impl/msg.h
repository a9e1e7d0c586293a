#pragma once

#include <QString>

namespace options_gui_kit_impl {

/// The texts of the options widget's chrome.
class Msg
{
public:
    static const QString& restoreDefaults();
    static const QString& restoreDefaultsToolTip();
    static const QString& appRestartIsRequired();
};

} // namespace options_gui_kit_impl
