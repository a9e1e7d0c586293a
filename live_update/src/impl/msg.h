#pragma once

#include <QString>

namespace live_update_impl {

/// The live update's user texts in the six display languages. A blank at the start or the end of a
/// text belongs to it: callers join such texts to others without adding one.
class Msg
{
public:
    static const QString& update();
    static const QString& setup_file_is_partially_downloaded();
    static const QString& try_download_again();
    static const QString& cannot_calculate_setup_file_checksum_because_of_io_problems();
    static const QString& download_successfully_finished();
    static const QString& an_error_was_encountered_during_download();
    static const QString& checksum_is_ok();
    static const QString& checksum_is_incorrect();
    static const QString& cannot_remove_corrupted_setup_file_colon();
    static const QString& download_and_install();
    static const QString& cancel();
    static const QString& in_order_to_improve_quality_of_the_service();
    static const QString& you_can_also();
    static const QString& download_it_manually_from_our_live_update_server();
    static const QString& update_information_colon();
    static const QString& version_colon();
    static const QString& file_name_colon();
    static const QString& is_critical_colon();
    static const QString& yes();
    static const QString& no();
    static const QString& new_version_placeholder_of_the_placeholder_is_available();
    static const QString& these_changes_are_not_compatible_with();
    static const QString& to_setup_new_version_of_placeholder();
    static const QString& error_colon_cannot_retrieve();
    static const QString& update_from_server();
    static const QString& platform_colon();
    static const QString& your_placeholder_is_up_to_date();
    static const QString& for_more_information_please_visit_the_download_page();
    static const QString& continue_string();
    static const QString& when_you_click_continue_button_the_currently();
    static const QString& if_you_have_other_operator_consoles_running_on_this_computer();
    static const QString& new_placeholder_is_ready_to_install();
    static const QString& the_placeholder_version_placeholder_downloaded();
    static const QString& starting_download_of();
    static const QString& opening_for_writing();
    static const QString& cannot_open_file_for_writing();
    static const QString& starting_download_of_from();
    static const QString& cannot_write_data_into_file();
    static const QString& download_complete();
    static const QString& download_to_user_home_dir();
    static const QString& network_or_other_encountered();
    static const QString& whats_new_in_this_version();

    // Installing a downloaded update on this platform: the failure box and the check it names.
    static const QString& the_update_could_not_be_installed_colon();
    static const QString& setup_file_name_has_not_the_expected_form();
    static const QString& setup_file_size_is_wrong();
    static const QString& setup_file_checksum_is_wrong();
    static const QString& update_did_not_come_over_verified_https();
    static const QString& setup_file_sha256_is_wrong();
    static const QString& setup_file_cannot_be_read_as_archive();
    static const QString& setup_file_holds_unsafe_entry();
    static const QString& setup_file_holds_no_executable();
    static const QString& setup_file_unpacks_too_large();
    static const QString& setup_file_holds_too_many_entries();
    static const QString& folder_cannot_be_written();
    static const QString& setup_file_cannot_be_unpacked();
    static const QString& setup_file_version_is_not_newer();

    // The offer to an installation the operator cannot replace: a package's, or one in folders the operator cannot write.
    static const QString& this_installation_of_placeholder_cannot_update_itself();
    static const QString& this_installation_of_placeholder_cannot_write_its_folder();
    static const QString& close();

    // A manual check whose answer the console cannot use.
    static const QString& error_colon_update_server_answer_cannot_be_used();
};

} // namespace live_update_impl
