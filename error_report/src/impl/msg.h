#pragma once

#include <QString>

namespace error_report_impl {

/// The error report's user texts in English, Russian, Chinese, German and French; any other
/// display language shows English.
class Msg
{
public:
    /// The caption of a heading and a coloured paragraph: %1 the heading level, %2 the heading,
    /// %3 the paragraph, %4 its colour. Not translated.
    static const QString& htmlTemplate();

    static const QString& error_report();
    static const QString& help_us_improve_tv_live_chat_for_you();
    static const QString& we_will_treat_all_information_you_send_to_tv_as_confidential();
    static const QString& please_enter_your_comments_suggestions_or_additional_information();
    static const QString& if_possible_provide_us_with_instructions_on_how_we_can_reproduce_the_problem_in_order_to_fix_it();
    static const QString& technical_information_that_will_be_sent_to_tv();
    static const QString& leave_this_field_blank_if_you_dont_want_to_send_this_information_to_us();
    static const QString& submit_information_to_tv();
    static const QString& sending_error_report();
    static const QString& your_error_report_has_been_sent();
    static const QString& error_occurred_while_sending_error_report();
    static const QString& please_contact_us_in_our_support_chat();
    static const QString& ok();
    static const QString& send_log_files_content();
    static const QString& fatal_error();
    static const QString& save_error_report();
    static const QString& text_files();
    static const QString& save_as();
    static const QString& copy_to_clipboard();
};

} // namespace error_report_impl
