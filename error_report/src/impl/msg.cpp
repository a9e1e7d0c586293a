/*
 * Hands out the user texts, nearly all from a table local to the method that returns them. Such a
 * table is built on the method's first call, which C++ makes thread-safe, and stays until the
 * program ends, while text() is asked anew at each call. The HTML frame is a plain string that is
 * the same in each language, and the OK text comes from TrCommon. The literals hold Cyrillic,
 * Chinese and accented letters, so the compiler must read the file in the encoding it is saved in.
 */
#include "error_report/src/impl/msg.h"

#include "qtaux_core_base/tr.h"
#include "qtaux_core_base/trcommon.h"

namespace error_report_impl {

// QString::arg replaces a number wherever it occurs, so one level fills both the opening and the
// closing tag: 2 gives h2 in both. %4 stands ahead of %3, since the numbers and not the positions
// decide which value goes where. The colour sits inside a single-quoted attribute and must not
// contain an apostrophe; heading and paragraph are element content, where the apostrophes of the
// French texts do no harm.
const QString& Msg::htmlTemplate()
{
    static const QString m
        = QStringLiteral("<div style='text-align:center;'><h%1 style='margin: 0;'>%2</h%1><p style='margin: 0; color: %4;'>%3</p></div>");
    return m;
}

// The term for the report recurs inside the texts for sending and saving it, which have their own
// tables. A new word for it in one language has to be repeated there by hand.
const QString& Msg::error_report()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Error Report") },
        { Tr::Russian, QStringLiteral("Отчёт об ошибке") },
        { Tr::Chinese, QStringLiteral("错误报告") },
        { Tr::German, QStringLiteral("Fehlerbericht") },
        { Tr::French, QStringLiteral("Rapport d'erreur") },
    };
    return m.text();
}

// HeaderWidget shows this as its level 2 heading. As with the other methods that have tv in their
// names, no translation carries that word.
const QString& Msg::help_us_improve_tv_live_chat_for_you()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Help us improve for you") },
        { Tr::Russian, QStringLiteral("Помогите нам стать лучше для вас") },
        { Tr::Chinese, QStringLiteral("帮助我们为您做得更好") },
        { Tr::German, QStringLiteral("Helfen Sie uns, für Sie besser zu werden") },
        { Tr::French, QStringLiteral("Aidez-nous à nous améliorer pour vous") },
    };
    return m.text();
}

// The paragraph under the heading in HeaderWidget. It makes a promise to the user, so a change of
// wording changes what is promised, and the translations have to follow together.
const QString& Msg::we_will_treat_all_information_you_send_to_tv_as_confidential()
{
    static const Tr m {
        { Tr::English, QStringLiteral("We will treat all information you send as confidential") },
        { Tr::Russian, QStringLiteral("Вся информация, которую вы отправите, останется конфиденциальной") },
        { Tr::Chinese, QStringLiteral("我们会对您发送的所有信息严格保密") },
        { Tr::German, QStringLiteral("Wir behandeln alle Informationen, die Sie senden, vertraulich") },
        { Tr::French, QStringLiteral("Nous traiterons toutes les informations que vous envoyez de manière confidentielle") },
    };
    return m.text();
}

// The level 3 heading above the comments field in UserFeedbackWidget. The colon belongs to each
// translation, full-width in Chinese and after a space in French, so a caller must not add one.
const QString& Msg::please_enter_your_comments_suggestions_or_additional_information()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Please enter your comments, suggestions or additional information:") },
        { Tr::Russian, QStringLiteral("Введите ваши комментарии, предложения или дополнительную информацию:") },
        { Tr::Chinese, QStringLiteral("请输入您的意见、建议或其他信息：") },
        { Tr::German, QStringLiteral("Bitte geben Sie Ihre Kommentare, Vorschläge oder weitere Informationen ein:") },
        { Tr::French, QStringLiteral("Veuillez saisir vos commentaires, suggestions ou informations complémentaires :") },
    };
    return m.text();
}

// The paragraph under the heading of the comments field. It is a request and not a condition:
// userFeedbackText() returns the comments whatever they contain.
const QString& Msg::if_possible_provide_us_with_instructions_on_how_we_can_reproduce_the_problem_in_order_to_fix_it()
{
    static const Tr m {
        { Tr::English, QStringLiteral("If possible, provide us with instructions on how we can reproduce the problem in order to fix it") },
        { Tr::Russian, QStringLiteral("Если возможно, опишите, как воспроизвести проблему, чтобы мы могли её исправить") },
        { Tr::Chinese, QStringLiteral("如果可能，请告诉我们如何重现该问题，以便我们修复它") },
        { Tr::German,
            QStringLiteral("Beschreiben Sie nach Möglichkeit, wie wir das Problem nachvollziehen können, damit wir es beheben können") },
        { Tr::French, QStringLiteral("Si possible, indiquez-nous comment reproduire le problème afin que nous puissions le corriger") },
    };
    return m.text();
}

// Worded to introduce the report's text, with the colon again in each language's own form.
const QString& Msg::technical_information_that_will_be_sent_to_tv()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Technical information that will be sent to us:") },
        { Tr::Russian, QStringLiteral("Техническая информация, которая будет нам отправлена:") },
        { Tr::Chinese, QStringLiteral("将发送给我们的技术信息：") },
        { Tr::German, QStringLiteral("Technische Informationen, die an uns gesendet werden:") },
        { Tr::French, QStringLiteral("Informations techniques qui nous seront envoyées :") },
    };
    return m.text();
}

// This tells the user that an emptied field means no consent. Code that sends the report has to
// respect that and must not fill the field in again or send the original text instead.
const QString& Msg::leave_this_field_blank_if_you_dont_want_to_send_this_information_to_us()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Leave this field blank if you don't want to send this information to us") },
        { Tr::Russian, QStringLiteral("Оставьте это поле пустым, если не хотите отправлять нам эту информацию") },
        { Tr::Chinese, QStringLiteral("如果您不想向我们发送这些信息，请将此字段留空") },
        { Tr::German, QStringLiteral("Lassen Sie dieses Feld leer, wenn Sie uns diese Informationen nicht senden möchten") },
        { Tr::French, QStringLiteral("Laissez ce champ vide si vous ne souhaitez pas nous envoyer ces informations") },
    };
    return m.text();
}

// Russian, German and French put this command in the infinitive, as they do in the texts for
// saving, copying and sending the log; a new command should follow them.
const QString& Msg::submit_information_to_tv()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Submit information") },
        { Tr::Russian, QStringLiteral("Отправить информацию") },
        { Tr::Chinese, QStringLiteral("提交信息") },
        { Tr::German, QStringLiteral("Informationen senden") },
        { Tr::French, QStringLiteral("Envoyer les informations") },
    };
    return m.text();
}

// The dots are three separate full stops in each language, Chinese included, so a comparison must
// not expect the single ellipsis character.
const QString& Msg::sending_error_report()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Sending error report...") },
        { Tr::Russian, QStringLiteral("Отправка отчёта об ошибке...") },
        { Tr::Chinese, QStringLiteral("正在发送错误报告...") },
        { Tr::German, QStringLiteral("Fehlerbericht wird gesendet...") },
        { Tr::French, QStringLiteral("Envoi du rapport d'erreur...") },
    };
    return m.text();
}

// Claims a completed sending, so it may be shown only after success is known, not when the request
// has merely been started.
const QString& Msg::your_error_report_has_been_sent()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Your error report has been sent") },
        { Tr::Russian, QStringLiteral("Ваш отчёт об ошибке отправлен") },
        { Tr::Chinese, QStringLiteral("您的错误报告已发送") },
        { Tr::German, QStringLiteral("Ihr Fehlerbericht wurde gesendet") },
        { Tr::French, QStringLiteral("Votre rapport d'erreur a été envoyé") },
    };
    return m.text();
}

// The counterpart for a failure. It has no placeholder, so a cause cannot be put in with arg() and
// needs a text of its own beside it.
const QString& Msg::error_occurred_while_sending_error_report()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Error occurred while sending error report") },
        { Tr::Russian, QStringLiteral("При отправке отчёта об ошибке произошла ошибка") },
        { Tr::Chinese, QStringLiteral("发送错误报告时出错") },
        { Tr::German, QStringLiteral("Beim Senden des Fehlerberichts ist ein Fehler aufgetreten") },
        { Tr::French, QStringLiteral("Une erreur s'est produite lors de l'envoi du rapport d'erreur") },
    };
    return m.text();
}

// Rich text with two values to fill in: %1 is the link's colour and %2 its target. A translation
// must keep both, inside their single quotes, and neither value may contain an apostrophe. With
// chained arg() calls the colour goes in first and the target last. No further arg() may follow,
// because a percent escape in the target, such as %20, would then be taken for a placeholder.
const QString& Msg::please_contact_us_in_our_support_chat()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Please contact us in our <a style='color:%1' href='%2'>support chat</a>.") },
        { Tr::Russian, QStringLiteral("Пожалуйста, свяжитесь с нами в нашем <a style='color:%1' href='%2'>чате поддержки</a>.") },
        { Tr::Chinese, QStringLiteral("请在我们的<a style='color:%1' href='%2'>支持聊天</a>中联系我们。") },
        { Tr::German, QStringLiteral("Bitte kontaktieren Sie uns in unserem <a style='color:%1' href='%2'>Support-Chat</a>.") },
        { Tr::French, QStringLiteral("Veuillez nous contacter dans notre <a style='color:%1' href='%2'>chat d'assistance</a>.") },
    };
    return m.text();
}

// The console's one word for it in every window of a language.
const QString& Msg::ok()
{
    return TrCommon::ok();
}

// Speaks of the content because the log goes into the report as text: TechnicalReport::compose()
// takes it as a string.
const QString& Msg::send_log_files_content()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Send log files content") },
        { Tr::Russian, QStringLiteral("Отправить содержимое файлов журнала") },
        { Tr::Chinese, QStringLiteral("发送日志文件内容") },
        { Tr::German, QStringLiteral("Inhalt der Protokolldateien senden") },
        { Tr::French, QStringLiteral("Envoyer le contenu des fichiers journaux") },
    };
    return m.text();
}

const QString& Msg::fatal_error()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Fatal Error") },
        { Tr::Russian, QStringLiteral("Критическая ошибка") },
        { Tr::Chinese, QStringLiteral("严重错误") },
        { Tr::German, QStringLiteral("Schwerwiegender Fehler") },
        { Tr::French, QStringLiteral("Erreur fatale") },
    };
    return m.text();
}

// Names what is saved, so it can stand alone where save_as() would need its surroundings to be
// understood.
const QString& Msg::save_error_report()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Save Error Report") },
        { Tr::Russian, QStringLiteral("Сохранить отчёт об ошибке") },
        { Tr::Chinese, QStringLiteral("保存错误报告") },
        { Tr::German, QStringLiteral("Fehlerbericht speichern") },
        { Tr::French, QStringLiteral("Enregistrer le rapport d'erreur") },
    };
    return m.text();
}

// Only the name of the file type. A file dialog's filter also needs a pattern such as *.txt, which
// the caller has to add.
const QString& Msg::text_files()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Text Files") },
        { Tr::Russian, QStringLiteral("Текстовые файлы") },
        { Tr::Chinese, QStringLiteral("文本文件") },
        { Tr::German, QStringLiteral("Textdateien") },
        { Tr::French, QStringLiteral("Fichiers texte") },
    };
    return m.text();
}

// By common convention the dots tell the user that a question follows before anything is saved.
const QString& Msg::save_as()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Save as...") },
        { Tr::Russian, QStringLiteral("Сохранить как...") },
        { Tr::Chinese, QStringLiteral("另存为...") },
        { Tr::German, QStringLiteral("Speichern unter...") },
        { Tr::French, QStringLiteral("Enregistrer sous...") },
    };
    return m.text();
}

// Without dots, as copying asks nothing further.
const QString& Msg::copy_to_clipboard()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Copy to Clipboard") },
        { Tr::Russian, QStringLiteral("Копировать в буфер обмена") },
        { Tr::Chinese, QStringLiteral("复制到剪贴板") },
        { Tr::German, QStringLiteral("In die Zwischenablage kopieren") },
        { Tr::French, QStringLiteral("Copier dans le presse-papiers") },
    };
    return m.text();
}

} // namespace error_report_impl
