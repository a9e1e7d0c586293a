#pragma once

#include <QString>

namespace profile_manager_impl {

/// The profile manager's texts.
class Msg
{
public:
    static const QString& create_a_new_profile();
    static const QString& rename_profile();
    static const QString& delete_profile();
    static const QString& show_profile_window();
    static const QString& profile_name();
    /// %1: the profile's name in bold.
    static const QString& profile_will_be_deleted();
    static const QString& use_english_letters();
    static const QString& remove_extra_spaces();
    static const QString& do_not_use_slashes();
    static const QString& profile_name_in_use();
    /// %1, %2: the shortest and longest name.
    static const QString& profile_name_requirements();
    /// No Romanian: it shows in English there.
    static const QString& profiles_help();
};

} // namespace profile_manager_impl
