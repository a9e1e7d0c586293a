/*
 * Declares static accessors that return references to shared strings, so callers need no instance
 * and should copy a text before altering it.
 */
#pragma once

#include <QString>

namespace palette_settings_impl {

/// The texts of the palette page.
class Msg
{
public:
    static const QString& palette();
    static const QString& light();
    static const QString& dark();
    static const QString& system();
    static const QString& display_mode();
    static const QString& light_mode_base_color();
    static const QString& dark_mode_base_color();
    static const QString& tint();
    static const QString& saturation();
    static const QString& lightness();
};

} // namespace palette_settings_impl
