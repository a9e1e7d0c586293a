/*
 * Declares the accessors for the menu texts; they are static and return references, so no Msg
 * object is needed.
 */
#pragma once

#include <QString>

namespace main_menu_impl {

/// The menu titles.
class Msg
{
public:
    static const QString& file();
    static const QString& view();
    static const QString& room();
    static const QString& tools();
    static const QString& help();
    static const QString& diagnostics();
    static const QString& my_status();
};

} // namespace main_menu_impl
