/*
 * Holds the texts that the update dialogs show, one function per message. A call builds that
 * message's table of six translations the first time it runs, then asks the table for its text and
 * hands back a reference. The functions share no state and need no order of calls. What ties them
 * together is wording: some texts quote the button labels that others return, some are halves of
 * one sentence, and a group of lower-case clauses fits behind the colon of the message that an
 * update could not be installed. Numbered placeholders are left in the text for the caller to fill
 * with QString::arg().
 */
#include "live_update/src/impl/msg.h"

#include "qtaux_core_base/tr.h"

namespace live_update_impl {

// The translations are nouns, as "Aktualisierung" and "Mise à jour" show, so the text suits a
// title or a caption. A button that orders the update would need a verb in Russian, German and
// French.
const QString& Msg::update()
{
    // Static, so that the table is built once, on the first call, and lives until the program
    // ends; a reference into a plain local table would dangle after the return. C++11 makes this
    // first initialisation safe when two threads arrive together. The same pattern and the same
    // six languages recur in the functions below, so a new language means a new row in each of
    // them.
    static const Tr m {
        { Tr::English, QStringLiteral("Update") },
        { Tr::Russian, QStringLiteral("Обновление") },
        { Tr::Chinese, QStringLiteral("更新") },
        { Tr::German, QStringLiteral("Aktualisierung") },
        { Tr::French, QStringLiteral("Mise à jour") },
        { Tr::Vietnamese, QStringLiteral("Cập nhật") },
    };
    // The table is asked again on every call, and this function stores no result of its own, so
    // which language comes out is up to text().
    return m.text();
}

// Opens the resume dialogue: a part of the file is already on disk and its checksum is being
// fetched to compare. checksum_is_ok() and checksum_is_incorrect() word the two outcomes, so the
// three texts should be changed together.
const QString& Msg::setup_file_is_partially_downloaded()
{
    // The French literal is written in two pieces that the compiler joins without adding anything.
    // The space after "serveur" at the end of the first piece is therefore needed; without it the
    // text would read "serveurde".
    static const Tr m {
        { Tr::English, QStringLiteral("Setup file is partially downloaded. Retrieving checksum from live update server...") },
        { Tr::Russian, QStringLiteral("Установочный файл загружен частично. Получение контрольной суммы с сервера обновлений...") },
        { Tr::Chinese, QStringLiteral("安装文件只下载了一部分。正在从在线更新服务器获取校验和...") },
        { Tr::German, QStringLiteral("Die Setup-Datei ist teilweise heruntergeladen. Die Prüfsumme wird vom Update-Server abgerufen...") },
        { Tr::French,
            QStringLiteral("Le fichier d'installation est partiellement téléchargé. Récupération de la somme de contrôle depuis le serveur "
                           "de mise à jour...") },
        { Tr::Vietnamese, QStringLiteral("Tệp cài đặt mới được tải xuống một phần. Đang lấy tổng kiểm tra từ máy chủ cập nhật...") },
    };
    return m.text();
}

// A button label that an_error_was_encountered_during_download() quotes word for word in all six
// languages. Change a translation here and the quoted one must follow, or the message will tell
// the user to click a button that does not exist.
const QString& Msg::try_download_again()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Try Download Again") },
        { Tr::Russian, QStringLiteral("Повторить загрузку") },
        { Tr::Chinese, QStringLiteral("重新下载") },
        { Tr::German, QStringLiteral("Erneut herunterladen") },
        { Tr::French, QStringLiteral("Réessayer le téléchargement") },
        { Tr::Vietnamese, QStringLiteral("Thử tải xuống lại") },
    };
    return m.text();
}

// For a checksum that could not be computed because reading failed, as opposed to one that was
// computed and did not match. The second case has its own text,
// an_error_was_encountered_during_download(), which offers a new attempt; this one offers none.
const QString& Msg::cannot_calculate_setup_file_checksum_because_of_io_problems()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Cannot calculate setup file checksum because of I/O problems.") },
        { Tr::Russian, QStringLiteral("Невозможно вычислить контрольную сумму установочного файла из-за ошибки ввода-вывода.") },
        { Tr::Chinese, QStringLiteral("由于输入/输出问题，无法计算安装文件的校验和。") },
        { Tr::German, QStringLiteral("Die Prüfsumme der Setup-Datei kann wegen eines Ein-/Ausgabefehlers nicht berechnet werden.") },
        { Tr::French,
            QStringLiteral("Impossible de calculer la somme de contrôle du fichier d'installation à cause d'une erreur d'entrée/sortie.") },
        { Tr::Vietnamese, QStringLiteral("Không thể tính tổng kiểm tra của tệp cài đặt do lỗi vào/ra.") },
    };
    return m.text();
}

// Says that the updates are ready to install, so it belongs after the checksum has been verified.
// The end of the transfer alone is announced by download_complete(), which still speaks of a check
// in progress.
const QString& Msg::download_successfully_finished()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Download successfully finished. Updates are ready to install.") },
        { Tr::Russian, QStringLiteral("Загрузка успешно завершена. Обновления готовы к установке.") },
        { Tr::Chinese, QStringLiteral("下载成功完成。更新已准备好安装。") },
        { Tr::German, QStringLiteral("Download erfolgreich abgeschlossen. Die Updates sind bereit zur Installation.") },
        { Tr::French, QStringLiteral("Téléchargement terminé avec succès. Les mises à jour sont prêtes à être installées.") },
        { Tr::Vietnamese, QStringLiteral("Đã tải xuống thành công. Bản cập nhật đã sẵn sàng để cài đặt.") },
    };
    return m.text();
}

// Contains <br>, so it has to be shown as rich text; a plain text widget would print the tag. The
// words in quotes are the label from try_download_again() in the same language.
const QString& Msg::an_error_was_encountered_during_download()
{
    // Where a literal is split, the cut may fall inside the quoted button label, as in the German
    // "Erneut " followed by "herunterladen". Searching the source for the whole label misses such
    // a place, so look here by hand when the label changes.
    static const Tr m {
        { Tr::English,
            QStringLiteral("An error was encountered during download: invalid setup file checksum.<br>Click \"Try Download Again\" to "
                           "resume download.") },
        { Tr::Russian,
            QStringLiteral("Во время загрузки произошла ошибка: неверная контрольная сумма установочного файла.<br>Нажмите \"Повторить "
                           "загрузку\", чтобы продолжить загрузку.") },
        { Tr::Chinese, QStringLiteral("下载过程中出现错误：安装文件校验和无效。<br>请点击“重新下载”继续下载。") },
        { Tr::German,
            QStringLiteral("Beim Download ist ein Fehler aufgetreten: ungültige Prüfsumme der Setup-Datei.<br>Klicken Sie auf \"Erneut "
                           "herunterladen\", um den Download fortzusetzen.") },
        { Tr::French,
            QStringLiteral("Une erreur s'est produite pendant le téléchargement : somme de contrôle du fichier d'installation non "
                           "valide.<br>Cliquez sur \"Réessayer le téléchargement\" pour reprendre le téléchargement.") },
        { Tr::Vietnamese,
            QStringLiteral("Đã xảy ra lỗi khi tải xuống: tổng kiểm tra của tệp cài đặt không hợp lệ.<br>Nhấn \"Thử tải xuống lại\" để tiếp "
                           "tục tải xuống.") },
    };
    return m.text();
}

// The good outcome of the check on a partly downloaded file. It promises that the bytes on disk
// are kept and the transfer goes on behind them, so it suits a download that starts at an offset
// above zero.
const QString& Msg::checksum_is_ok()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Checksum is ok. Setup file will be downloaded form point of interruption.") },
        { Tr::Russian, QStringLiteral("Контрольная сумма верна. Загрузка установочного файла продолжится с места прерывания.") },
        { Tr::Chinese, QStringLiteral("校验和正确。安装文件将从中断处继续下载。") },
        { Tr::German, QStringLiteral("Die Prüfsumme ist korrekt. Die Setup-Datei wird ab der Unterbrechungsstelle heruntergeladen.") },
        { Tr::French,
            QStringLiteral(
                "La somme de contrôle est correcte. Le téléchargement du fichier d'installation reprendra au point d'interruption.") },
        { Tr::Vietnamese, QStringLiteral("Tổng kiểm tra hợp lệ. Tệp cài đặt sẽ được tải tiếp từ điểm bị gián đoạn.") },
    };
    return m.text();
}

// The bad outcome of the same check. It promises a download from the first byte, so the partial
// file must not be continued once this has been shown; appending to it would carry the wrong bytes
// into the finished file.
const QString& Msg::checksum_is_incorrect()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Checksum is incorrect. Setup file will be downloaded form the beginning.") },
        { Tr::Russian, QStringLiteral("Контрольная сумма неверна. Установочный файл будет загружен с начала.") },
        { Tr::Chinese, QStringLiteral("校验和不正确。安装文件将从头开始下载。") },
        { Tr::German, QStringLiteral("Die Prüfsumme ist falsch. Die Setup-Datei wird von Anfang an heruntergeladen.") },
        { Tr::French, QStringLiteral("La somme de contrôle est incorrecte. Le fichier d'installation sera téléchargé depuis le début.") },
        { Tr::Vietnamese, QStringLiteral("Tổng kiểm tra không đúng. Tệp cài đặt sẽ được tải xuống lại từ đầu.") },
    };
    return m.text();
}

// Half a sentence: it ends with an opening quotation mark, and the caller has to add the path and
// the closing mark. For a file x.tar.gz the whole reads: Cannot remove corrupted setup file:
// "x.tar.gz". There is no placeholder here, so calling arg() on this text would insert nothing.
const QString& Msg::cannot_remove_corrupted_setup_file_colon()
{
    // All six rows end in the same straight quotation mark, the Chinese one too, although Chinese
    // texts further down use curly ones. The closing mark comes from outside the table, so one and
    // the same character has to fit every language.
    static const Tr m {
        { Tr::English, QStringLiteral("Cannot remove corrupted setup file: \"") },
        { Tr::Russian, QStringLiteral("Невозможно удалить повреждённый установочный файл: \"") },
        { Tr::Chinese, QStringLiteral("无法删除损坏的安装文件：\"") },
        { Tr::German, QStringLiteral("Die beschädigte Setup-Datei kann nicht entfernt werden: \"") },
        { Tr::French, QStringLiteral("Impossible de supprimer le fichier d'installation endommagé : \"") },
        { Tr::Vietnamese, QStringLiteral("Không thể xóa tệp cài đặt bị hỏng: \"") },
    };
    return m.text();
}

// A button label that to_setup_new_version_of_placeholder() repeats in bold. The two must stay
// identical in each language, since the user is told to look for exactly these words.
const QString& Msg::download_and_install()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Download and Install") },
        { Tr::Russian, QStringLiteral("Загрузить и установить") },
        { Tr::Chinese, QStringLiteral("下载并安装") },
        { Tr::German, QStringLiteral("Herunterladen und installieren") },
        { Tr::French, QStringLiteral("Télécharger et installer") },
        { Tr::Vietnamese, QStringLiteral("Tải xuống và cài đặt") },
    };
    return m.text();
}

// Gives up an action that is still open. close() is a separate text because dismissing a window
// that only informs takes another word, for example "Abbrechen" here and "Schließen" there.
const QString& Msg::cancel()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Cancel") },
        { Tr::Russian, QStringLiteral("Отмена") },
        { Tr::Chinese, QStringLiteral("取消") },
        { Tr::German, QStringLiteral("Abbrechen") },
        { Tr::French, QStringLiteral("Annuler") },
        { Tr::Vietnamese, QStringLiteral("Hủy") },
    };
    return m.text();
}

// A complete sentence with no space at its end. these_changes_are_not_compatible_with() starts
// with a space and refers back to the changes named here, so the two can be joined directly, this
// one first.
const QString& Msg::in_order_to_improve_quality_of_the_service()
{
    static const Tr m {
        { Tr::English, QStringLiteral("In order to improve quality of the service we have made some changes to our servers.") },
        { Tr::Russian, QStringLiteral("Чтобы улучшить качество обслуживания, мы внесли изменения в работу наших серверов.") },
        { Tr::Chinese, QStringLiteral("为了提高服务质量，我们对服务器进行了一些更改。") },
        { Tr::German,
            QStringLiteral("Um die Qualität des Dienstes zu verbessern, haben wir einige Änderungen an unseren Servern vorgenommen.") },
        { Tr::French, QStringLiteral("Afin d'améliorer la qualité du service, nous avons apporté des modifications à nos serveurs.") },
        { Tr::Vietnamese, QStringLiteral("Để nâng cao chất lượng dịch vụ, chúng tôi đã thực hiện một số thay đổi trên máy chủ.") },
    };
    return m.text();
}

// First half of a sentence that download_it_manually_from_our_live_update_server() completes.
// Neither half has a space at the joint or a full stop at the end, so the caller supplies both:
// "You can also" + " " + "download it manually from our live update server" + ".".
const QString& Msg::you_can_also()
{
    // German names the object here, "das Update", because its verb comes last in the second half.
    // Other languages, such as French with "le télécharger", carry the object in the second half,
    // so a translation has to be checked with both halves joined.
    static const Tr m {
        { Tr::English, QStringLiteral("You can also") },
        { Tr::Russian, QStringLiteral("Вы также можете") },
        { Tr::Chinese, QStringLiteral("您也可以") },
        { Tr::German, QStringLiteral("Sie können das Update auch") },
        { Tr::French, QStringLiteral("Vous pouvez aussi") },
        { Tr::Vietnamese, QStringLiteral("Bạn cũng có thể") },
    };
    return m.text();
}

// Second half of the sentence begun by you_can_also(). It starts in lower case and names what to
// do, which lets it stand as a piece of its own, with different formatting from the words before
// it.
const QString& Msg::download_it_manually_from_our_live_update_server()
{
    static const Tr m {
        { Tr::English, QStringLiteral("download it manually from our live update server") },
        { Tr::Russian, QStringLiteral("загрузить его вручную с нашего сервера обновлений") },
        { Tr::Chinese, QStringLiteral("从我们的在线更新服务器手动下载") },
        { Tr::German, QStringLiteral("manuell von unserem Update-Server herunterladen") },
        { Tr::French, QStringLiteral("le télécharger manuellement depuis notre serveur de mise à jour") },
        { Tr::Vietnamese, QStringLiteral("tải xuống thủ công từ máy chủ cập nhật của chúng tôi") },
    };
    return m.text();
}

// A heading for the details of an update, such as those labelled by version_colon(),
// file_name_colon() and is_critical_colon(). The colon is part of the text, so the caller must not
// add another.
const QString& Msg::update_information_colon()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Update Information:") },
        { Tr::Russian, QStringLiteral("Сведения об обновлении:") },
        { Tr::Chinese, QStringLiteral("更新信息：") },
        { Tr::German, QStringLiteral("Update-Informationen:") },
        { Tr::French, QStringLiteral("Informations sur la mise à jour :") },
        { Tr::Vietnamese, QStringLiteral("Thông tin cập nhật:") },
    };
    return m.text();
}

// The colon is kept inside the translation because its form depends on the language: French puts a
// space before it and Chinese uses the full-width sign. A colon appended in code could not follow
// both.
const QString& Msg::version_colon()
{
    // English and German have the same text, yet both rows are present. Keeping a row for each
    // language means that nothing depends on what the table does when a language is absent.
    static const Tr m {
        { Tr::English, QStringLiteral("Version:") },
        { Tr::Russian, QStringLiteral("Версия:") },
        { Tr::Chinese, QStringLiteral("版本：") },
        { Tr::German, QStringLiteral("Version:") },
        { Tr::French, QStringLiteral("Version :") },
        { Tr::Vietnamese, QStringLiteral("Phiên bản:") },
    };
    return m.text();
}

// A label without a trailing space, like version_colon(). The gap to the value has to come from
// the layout or from the caller.
const QString& Msg::file_name_colon()
{
    static const Tr m {
        { Tr::English, QStringLiteral("File Name:") },
        { Tr::Russian, QStringLiteral("Имя файла:") },
        { Tr::Chinese, QStringLiteral("文件名：") },
        { Tr::German, QStringLiteral("Dateiname:") },
        { Tr::French, QStringLiteral("Nom du fichier :") },
        { Tr::Vietnamese, QStringLiteral("Tên tệp:") },
    };
    return m.text();
}

// Phrased so that yes() or no() can follow as the value: "Is Critical:" and then "Yes". A
// translation that expects a different kind of answer would not fit those two words.
const QString& Msg::is_critical_colon()
{
    // The Russian adjective is neuter, to agree with the Russian word for an update. The noun
    // itself does not appear in the row, so the ending looks arbitrary when the label is read
    // alone.
    static const Tr m {
        { Tr::English, QStringLiteral("Is Critical:") },
        { Tr::Russian, QStringLiteral("Критическое:") },
        { Tr::Chinese, QStringLiteral("是否关键：") },
        { Tr::German, QStringLiteral("Kritisch:") },
        { Tr::French, QStringLiteral("Critique :") },
        { Tr::Vietnamese, QStringLiteral("Quan trọng:") },
    };
    return m.text();
}

// A bare answer with a capital letter and no punctuation, suited to a value beside a label such as
// is_critical_colon(). Inside a running sentence the capital would be wrong.
const QString& Msg::yes()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Yes") },
        { Tr::Russian, QStringLiteral("Да") },
        { Tr::Chinese, QStringLiteral("是") },
        { Tr::German, QStringLiteral("Ja") },
        { Tr::French, QStringLiteral("Oui") },
        { Tr::Vietnamese, QStringLiteral("Có") },
    };
    return m.text();
}

// Counterpart of yes(), in the same form, so that either can fill the same place. Vietnamese
// "Không" also begins longer sentences in this table as a plain negation, so a search and replace
// on it would hit them too.
const QString& Msg::no()
{
    static const Tr m {
        { Tr::English, QStringLiteral("No") },
        { Tr::Russian, QStringLiteral("Нет") },
        { Tr::Chinese, QStringLiteral("否") },
        { Tr::German, QStringLiteral("Nein") },
        { Tr::French, QStringLiteral("Non") },
        { Tr::Vietnamese, QStringLiteral("Không") },
    };
    return m.text();
}

// %1 is the version and %2 the product, the reverse of these_changes_are_not_compatible_with() and
// the_placeholder_version_placeholder_downloaded(). With arg("2.0", "Console") the English text
// begins "New version 2.0 of the Console"; arguments copied from one of the other two would give
// "New version Console of the 2.0".
const QString& Msg::new_version_placeholder_of_the_placeholder_is_available()
{
    // arg() goes by number and not by position, so a translation may turn the order round. The
    // Chinese row has %2 first and, with the same arguments, puts the product before the version.
    // Renumbering the placeholders to look tidy would swap the two values in that language.
    static const Tr m {
        { Tr::English, QStringLiteral("New version %1 of the %2 is available for download with our Auto Update system") },
        { Tr::Russian, QStringLiteral("Новая версия %1 программы %2 доступна для загрузки через нашу систему автоматического обновления") },
        { Tr::Chinese, QStringLiteral("%2 的新版本 %1 已可通过我们的自动更新系统下载") },
        { Tr::German, QStringLiteral("Die neue Version %1 der %2 kann über unser automatisches Update-System heruntergeladen werden") },
        { Tr::French, QStringLiteral("La nouvelle version %1 de %2 peut être téléchargée avec notre système de mise à jour automatique") },
        { Tr::Vietnamese, QStringLiteral("Phiên bản mới %1 của %2 đã sẵn sàng để tải xuống qua hệ thống cập nhật tự động của chúng tôi") },
    };
    return m.text();
}

// Begins with a space because it continues the text of
// in_order_to_improve_quality_of_the_service(). %1 is the product and %2 the version installed
// now, not the version on offer.
const QString& Msg::these_changes_are_not_compatible_with()
{
    // The leading space is present in all six rows, and a new translation needs it as well.
    // Russian and French name the version first, so %2 stands before %1 there; the arguments stay
    // in the same order.
    static const Tr m {
        { Tr::English, QStringLiteral(" These changes are not compatible with %1 version %2 currently installed on your computer.") },
        { Tr::Russian, QStringLiteral(" Эти изменения несовместимы с установленной на вашем компьютере версией %2 программы %1.") },
        { Tr::Chinese, QStringLiteral(" 这些更改与您计算机上当前安装的 %1 版本 %2 不兼容。") },
        { Tr::German, QStringLiteral(" Diese Änderungen sind nicht mit der auf Ihrem Computer installierten %1 Version %2 kompatibel.") },
        { Tr::French,
            QStringLiteral(" Ces modifications ne sont pas compatibles avec la version %2 de %1 installée sur votre ordinateur.") },
        { Tr::Vietnamese,
            QStringLiteral(" Những thay đổi này không tương thích với %1 phiên bản %2 đang được cài đặt trên máy tính của bạn.") },
    };
    return m.text();
}

// Has <b> tags and must be shown as rich text. The bold words are the label from
// download_and_install(), so a new wording there has to be repeated here. The product name in %1
// becomes part of that markup: a character such as < in it would be read as the start of a tag
// unless it is escaped.
const QString& Msg::to_setup_new_version_of_placeholder()
{
    static const Tr m {
        { Tr::English, QStringLiteral("To setup new version of %1 click the <b>Download and Install</b> button below.") },
        { Tr::Russian, QStringLiteral("Чтобы установить новую версию программы %1, нажмите кнопку <b>Загрузить и установить</b> ниже.") },
        { Tr::Chinese, QStringLiteral("要安装 %1 的新版本，请点击下方的<b>下载并安装</b>按钮。") },
        { Tr::German,
            QStringLiteral("Um die neue Version der %1 zu installieren, klicken Sie unten auf <b>Herunterladen und installieren</b>.") },
        { Tr::French,
            QStringLiteral("Pour installer la nouvelle version de %1, cliquez sur le bouton <b>Télécharger et installer</b> ci-dessous.") },
        { Tr::Vietnamese, QStringLiteral("Để cài đặt phiên bản mới của %1, hãy nhấn nút <b>Tải xuống và cài đặt</b> bên dưới.") },
    };
    return m.text();
}

// First half of an error message; the product name and then update_from_server() follow. The
// trailing space is the gap before the name. In English the parts join to "Error: Cannot retrieve
// " + "Console" + " update from server.".
const QString& Msg::error_colon_cannot_retrieve()
{
    // The sentence is cut at a different point in each language. German holds just "Das Update der
    // " here and leaves the whole verb to the second half, while Chinese already says "from the
    // server" in this one. Edit a row only together with its partner in update_from_server().
    static const Tr m {
        { Tr::English, QStringLiteral("Error: Cannot retrieve ") },
        { Tr::Russian, QStringLiteral("Ошибка: не удалось получить обновление ") },
        { Tr::Chinese, QStringLiteral("错误：无法从服务器获取 ") },
        { Tr::German, QStringLiteral("Fehler: Das Update der ") },
        { Tr::French, QStringLiteral("Erreur : impossible de récupérer la mise à jour de ") },
        { Tr::Vietnamese, QStringLiteral("Lỗi: Không thể lấy bản cập nhật ") },
    };
    return m.text();
}

// Second half of the message begun by error_colon_cannot_retrieve(). It starts with the space that
// follows the product name and ends the sentence with a full stop, so nothing needs to be added on
// either side.
const QString& Msg::update_from_server()
{
    // Russian has no word for "update" here, since its first half contains it already. A literal
    // translation of the English row would say it twice.
    static const Tr m {
        { Tr::English, QStringLiteral(" update from server.") },
        { Tr::Russian, QStringLiteral(" с сервера.") },
        { Tr::Chinese, QStringLiteral(" 的更新。") },
        { Tr::German, QStringLiteral(" kann nicht vom Server abgerufen werden.") },
        { Tr::French, QStringLiteral(" depuis le serveur.") },
        { Tr::Vietnamese, QStringLiteral(" từ máy chủ.") },
    };
    return m.text();
}

// A link between two values on one line: the comma and space attach it to what stands before, the
// colon and space lead to the value after it. After a version it gives, for example, "2.0,
// Platform: " and then the platform. It cannot open a line.
const QString& Msg::platform_colon()
{
    static const Tr m {
        { Tr::English, QStringLiteral(", Platform: ") },
        { Tr::Russian, QStringLiteral(", платформа: ") },
        { Tr::Chinese, QStringLiteral(", 平台: ") },
        { Tr::German, QStringLiteral(", Plattform: ") },
        { Tr::French, QStringLiteral(", plateforme : ") },
        { Tr::Vietnamese, QStringLiteral(", nền tảng: ") },
    };
    return m.text();
}

// %1 is the product. No row ends with a full stop, so the text can serve as a headline; a sentence
// placed after it needs its own separation.
const QString& Msg::your_placeholder_is_up_to_date()
{
    // German "Ihre" agrees with a feminine product name, as do "Neue" and "Die" in the messages
    // further down. A name of another gender would need these rows reworded. Russian avoids the
    // matter by putting its word for "program" before the name.
    static const Tr m {
        { Tr::English, QStringLiteral("Your %1 is up to date") },
        { Tr::Russian, QStringLiteral("Ваша программа %1 не требует обновления") },
        { Tr::Chinese, QStringLiteral("您的 %1 已是最新版本") },
        { Tr::German, QStringLiteral("Ihre %1 ist auf dem neuesten Stand") },
        { Tr::French, QStringLiteral("Votre %1 est à jour") },
        { Tr::Vietnamese, QStringLiteral("%1 của bạn đã là phiên bản mới nhất") },
    };
    return m.text();
}

// The two placeholders are not values but the places before and after the words "download page".
// The caller can put an opening link tag in %1 and the closing one in %2, which makes those words
// clickable in each language without cutting the sentence into pieces.
const QString& Msg::for_more_information_please_visit_the_download_page()
{
    // Here a letter follows %1 directly, which is fine. A digit would not be: QString reads up to
    // two digits after the percent sign, so "%1" followed by "2" would count as placeholder 12.
    static const Tr m {
        { Tr::English, QStringLiteral("For more information please visit the %1download page%2 on our website.") },
        { Tr::Russian, QStringLiteral("Подробности можно узнать на %1странице загрузки%2 нашего сайта.") },
        { Tr::Chinese, QStringLiteral("欲了解更多信息，请访问我们网站上的%1下载页面%2。") },
        { Tr::German, QStringLiteral("Weitere Informationen finden Sie auf der %1Download-Seite%2 unserer Website.") },
        { Tr::French, QStringLiteral("Pour plus d'informations, consultez la %1page de téléchargement%2 de notre site web.") },
        { Tr::Vietnamese, QStringLiteral("Để biết thêm thông tin, vui lòng truy cập %1trang tải xuống%2 trên trang web của chúng tôi.") },
    };
    return m.text();
}

// A button label that when_you_click_continue_button_the_currently() repeats in bold, so the two
// must change together. The function cannot be called plain "continue", because that is a C++
// keyword.
const QString& Msg::continue_string()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Continue") },
        { Tr::Russian, QStringLiteral("Продолжить") },
        { Tr::Chinese, QStringLiteral("继续") },
        { Tr::German, QStringLiteral("Weiter") },
        { Tr::French, QStringLiteral("Continuer") },
        { Tr::Vietnamese, QStringLiteral("Tiếp tục") },
    };
    return m.text();
}

// Warns that the running program will be closed, so it has to be on screen before the installation
// starts and not after. The <b> tags require rich text, and the bold word is the label from
// continue_string().
const QString& Msg::when_you_click_continue_button_the_currently()
{
    // The product is called "operator console" in the text itself and not through a placeholder. A
    // product name given to other messages therefore has no effect on this one.
    static const Tr m {
        { Tr::English,
            QStringLiteral("When you click <b>Continue</b> button the currently running operator console will be closed and new operator "
                           "console installed.") },
        { Tr::Russian,
            QStringLiteral("Когда вы нажмёте кнопку <b>Продолжить</b>, запущенная консоль оператора будет закрыта и будет установлена "
                           "новая консоль оператора.") },
        { Tr::Chinese, QStringLiteral("点击<b>继续</b>按钮后，当前运行的操作员控制台将被关闭，并安装新的操作员控制台。") },
        { Tr::German,
            QStringLiteral("Wenn Sie auf <b>Weiter</b> klicken, wird die laufende Operator-Konsole geschlossen und die neue "
                           "Operator-Konsole installiert.") },
        { Tr::French,
            QStringLiteral("Lorsque vous cliquez sur le bouton <b>Continuer</b>, la console opérateur en cours d'exécution sera fermée et "
                           "la nouvelle console opérateur installée.") },
        { Tr::Vietnamese,
            QStringLiteral("Khi bạn nhấn nút <b>Tiếp tục</b>, bảng điều khiển nhân viên đang chạy sẽ được đóng và bảng điều khiển nhân "
                           "viên mới sẽ được cài đặt.") },
    };
    return m.text();
}

// Asks the user to close other running consoles by hand. The text does not say that the program
// does so itself, so it should be readable while the user can still act on it, beside the
// explanation of the button.
const QString& Msg::if_you_have_other_operator_consoles_running_on_this_computer()
{
    static const Tr m {
        { Tr::English, QStringLiteral("If you have other operator consoles running on this computer please close them before continue.") },
        { Tr::Russian, QStringLiteral("Если на этом компьютере запущены другие консоли оператора, закройте их, прежде чем продолжить.") },
        { Tr::Chinese, QStringLiteral("如果此计算机上还运行着其他操作员控制台，请在继续之前将其关闭。") },
        { Tr::German,
            QStringLiteral("Wenn auf diesem Computer weitere Operator-Konsolen laufen, schließen Sie diese bitte, bevor Sie fortfahren.") },
        { Tr::French,
            QStringLiteral("Si d'autres consoles opérateur sont ouvertes sur cet ordinateur, veuillez les fermer avant de continuer.") },
        { Tr::Vietnamese,
            QStringLiteral("Nếu có bảng điều khiển nhân viên khác đang chạy trên máy tính này, vui lòng đóng chúng trước khi tiếp tục.") },
    };
    return m.text();
}

// A title without a full stop; %1 is the product and the version does not appear.
// the_placeholder_version_placeholder_downloaded() gives the same news as a full sentence with the
// version.
const QString& Msg::new_placeholder_is_ready_to_install()
{
    static const Tr m {
        { Tr::English, QStringLiteral("New %1 is Ready to Install") },
        { Tr::Russian, QStringLiteral("Новая версия %1 готова к установке") },
        { Tr::Chinese, QStringLiteral("新的 %1 已准备好安装") },
        { Tr::German, QStringLiteral("Neue %1 ist bereit zur Installation") },
        { Tr::French, QStringLiteral("La nouvelle %1 est prête à être installée") },
        { Tr::Vietnamese, QStringLiteral("%1 mới đã sẵn sàng để cài đặt") },
    };
    return m.text();
}

// %1 is the product and %2 the downloaded version, so arg("Console", "2.0") gives "The Console
// version 2.0 downloaded successfully". Russian and French place the version first, which changes
// the position of the placeholders but not their numbers.
const QString& Msg::the_placeholder_version_placeholder_downloaded()
{
    static const Tr m {
        { Tr::English, QStringLiteral("The %1 version %2 downloaded successfully and ready to install.") },
        { Tr::Russian, QStringLiteral("Версия %2 программы %1 успешно загружена и готова к установке.") },
        { Tr::Chinese, QStringLiteral("%1 版本 %2 已成功下载，可以安装。") },
        { Tr::German, QStringLiteral("Die %1 Version %2 wurde erfolgreich heruntergeladen und ist bereit zur Installation.") },
        { Tr::French, QStringLiteral("La version %2 de %1 a été téléchargée avec succès et est prête à être installée.") },
        { Tr::Vietnamese, QStringLiteral("%1 phiên bản %2 đã được tải xuống thành công và sẵn sàng để cài đặt.") },
    };
    return m.text();
}

// %1 is the setup file. The text says that the file goes to the user's home directory, and
// download_to_user_home_dir() says so again; moving the download elsewhere means changing both.
const QString& Msg::starting_download_of()
{
    // The quotation marks round %1 belong to the translation: the Chinese row has curly ones, the
    // others straight ones. A caller that adds quotes to the name would double them.
    static const Tr m {
        { Tr::English, QStringLiteral("Starting download of \"%1\"  setup file to the user home directory...") },
        { Tr::Russian, QStringLiteral("Начинается загрузка установочного файла \"%1\" в домашнюю папку пользователя...") },
        { Tr::Chinese, QStringLiteral("开始将安装文件“%1”下载到用户主目录...") },
        { Tr::German, QStringLiteral("Der Download der Setup-Datei \"%1\" in das Home-Verzeichnis des Benutzers beginnt...") },
        { Tr::French,
            QStringLiteral("Début du téléchargement du fichier d'installation \"%1\" dans le dossier personnel de l'utilisateur...") },
        { Tr::Vietnamese, QStringLiteral("Bắt đầu tải tệp cài đặt \"%1\" vào thư mục chính của người dùng...") },
    };
    return m.text();
}

// A progress line shown before the attempt, so it says nothing about success.
// cannot_open_file_for_writing() is the matching failure and takes the same %1, which lets both
// lines name the same file.
const QString& Msg::opening_for_writing()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Opening \"%1\" for writing...") },
        { Tr::Russian, QStringLiteral("Открытие \"%1\" для записи...") },
        { Tr::Chinese, QStringLiteral("正在打开“%1”进行写入...") },
        { Tr::German, QStringLiteral("\"%1\" wird zum Schreiben geöffnet...") },
        { Tr::French, QStringLiteral("Ouverture de \"%1\" en écriture...") },
        { Tr::Vietnamese, QStringLiteral("Đang mở \"%1\" để ghi...") },
    };
    return m.text();
}

// Adds a likely cause to the failure, a setup wizard that is still running. It is a hint and not a
// finding: the text has no place for the system's own error, so a caller that knows the exact
// cause must report it separately.
const QString& Msg::cannot_open_file_for_writing()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Cannot open file \"%1\" file for writing. Please check if Setup Wizard is already running.") },
        { Tr::Russian, QStringLiteral("Невозможно открыть файл \"%1\" для записи. Проверьте, не запущен ли уже мастер установки.") },
        { Tr::Chinese, QStringLiteral("无法打开文件“%1”进行写入。请检查安装向导是否已在运行。") },
        { Tr::German,
            QStringLiteral("Die Datei \"%1\" kann nicht zum Schreiben geöffnet werden. Bitte prüfen Sie, ob der Installationsassistent "
                           "bereits läuft.") },
        { Tr::French,
            QStringLiteral("Impossible d'ouvrir le fichier \"%1\" en écriture. Vérifiez si l'assistant d'installation n'est pas déjà en "
                           "cours d'exécution.") },
        { Tr::Vietnamese, QStringLiteral("Không thể mở tệp \"%1\" để ghi. Vui lòng kiểm tra xem trình cài đặt có đang chạy không.") },
    };
    return m.text();
}

// %1 is the file and %2 the byte offset at which the transfer starts; an offset of 0 means the
// whole file. This is what distinguishes it from starting_download_of(), which names no position.
const QString& Msg::starting_download_of_from()
{
    // The Chinese row has the offset first. With chained arg() calls, a file name that itself
    // contains "%2" would have the offset inserted into it by the second call. Passing two strings
    // to a single arg() call replaces both in one pass and avoids this, but the number must be
    // turned into a string first.
    static const Tr m {
        { Tr::English, QStringLiteral("Start downloading of \"%1\" from \"%2\" offset...") },
        { Tr::Russian, QStringLiteral("Начинается загрузка \"%1\" со смещения \"%2\"...") },
        { Tr::Chinese, QStringLiteral("开始从偏移量“%2”下载“%1”...") },
        { Tr::German, QStringLiteral("Der Download von \"%1\" ab Position \"%2\" beginnt...") },
        { Tr::French, QStringLiteral("Début du téléchargement de \"%1\" à partir de la position \"%2\"...") },
        { Tr::Vietnamese, QStringLiteral("Bắt đầu tải \"%1\" từ vị trí \"%2\"...") },
    };
    return m.text();
}

// For a write that fails after the file has been opened; a failure to open it has its own text
// with advice. The disk may hold a part of the file at this point, and the message makes no
// statement about that part.
const QString& Msg::cannot_write_data_into_file()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Cannot write data into the file \"%1\".") },
        { Tr::Russian, QStringLiteral("Невозможно записать данные в файл \"%1\".") },
        { Tr::Chinese, QStringLiteral("无法将数据写入文件“%1”。") },
        { Tr::German, QStringLiteral("Daten können nicht in die Datei \"%1\" geschrieben werden.") },
        { Tr::French, QStringLiteral("Impossible d'écrire des données dans le fichier \"%1\".") },
        { Tr::Vietnamese, QStringLiteral("Không thể ghi dữ liệu vào tệp \"%1\".") },
    };
    return m.text();
}

// The bytes have arrived but are not verified yet. The result of the check follows as
// download_successfully_finished(), as an_error_was_encountered_during_download(), or as the I/O
// message when the file cannot be read.
const QString& Msg::download_complete()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Download complete. Verifying checksum...") },
        { Tr::Russian, QStringLiteral("Загрузка завершена. Проверка контрольной суммы...") },
        { Tr::Chinese, QStringLiteral("下载完成。正在验证校验和...") },
        { Tr::German, QStringLiteral("Download abgeschlossen. Die Prüfsumme wird überprüft...") },
        { Tr::French, QStringLiteral("Téléchargement terminé. Vérification de la somme de contrôle...") },
        { Tr::Vietnamese, QStringLiteral("Đã tải xong. Đang kiểm tra tổng kiểm tra...") },
    };
    return m.text();
}

// %1 is the amount copied so far and %2 the total. The text contains no unit, so the caller has to
// format both values with one: "12 MB" and "40 MB" give "(12 MB of 40 MB copied)", while bare
// numbers would leave the reader guessing.
const QString& Msg::download_to_user_home_dir()
{
    // Sizes, not names: no quotes around them.
    static const Tr m {
        { Tr::English, QStringLiteral("Downloading to the user home directory (%1 of %2 copied)") },
        { Tr::Russian, QStringLiteral("Загрузка в домашнюю папку пользователя (скопировано %1 из %2)") },
        { Tr::Chinese, QStringLiteral("正在下载到用户主目录（已复制 %1，共 %2）") },
        { Tr::German, QStringLiteral("Download in das Home-Verzeichnis des Benutzers (%1 von %2 kopiert)") },
        { Tr::French, QStringLiteral("Téléchargement dans le dossier personnel de l'utilisateur (%1 sur %2 copiés)") },
        { Tr::Vietnamese, QStringLiteral("Đang tải vào thư mục chính của người dùng (đã sao chép %1 trên %2)") },
    };
    return m.text();
}

// Covers a broken transfer of whatever cause and has no placeholder for the details. Text passed
// through arg() would not appear, so the exact error has to be reported some other way.
const QString& Msg::network_or_other_encountered()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Network or other error encountered during download.") },
        { Tr::Russian, QStringLiteral("Во время загрузки произошла сетевая или иная ошибка.") },
        { Tr::Chinese, QStringLiteral("下载过程中出现网络或其他错误。") },
        { Tr::German, QStringLiteral("Beim Download ist ein Netzwerk- oder anderer Fehler aufgetreten.") },
        { Tr::French, QStringLiteral("Une erreur réseau ou autre s'est produite pendant le téléchargement.") },
        { Tr::Vietnamese, QStringLiteral("Đã xảy ra lỗi mạng hoặc lỗi khác trong khi tải xuống.") },
    };
    return m.text();
}

// Has no colon and no question mark, so it can stand as a heading or as the words of a link. The
// English text contains an apostrophe, which matters if it is ever pasted into a single-quoted
// attribute.
const QString& Msg::whats_new_in_this_version()
{
    static const Tr m {
        { Tr::English, QStringLiteral("What's new in this version") },
        { Tr::Russian, QStringLiteral("Что нового в этой версии") },
        { Tr::Chinese, QStringLiteral("此版本的新功能") },
        { Tr::German, QStringLiteral("Neuerungen in dieser Version") },
        { Tr::French, QStringLiteral("Nouveautés de cette version") },
        { Tr::Vietnamese, QStringLiteral("Có gì mới trong phiên bản này") },
    };
    return m.text();
}

// The frame for the reasons that follow. %1 stands at the very end in all six rows, and the
// reasons start in lower case without a full stop, so they read on after the colon: "The update
// could not be installed: the setup file holds too many entries".
const QString& Msg::the_update_could_not_be_installed_colon()
{
    // A reason with placeholders of its own should be filled in before it is inserted here.
    // Otherwise its %1 ends up in the combined text, and a later arg() call is needed to replace
    // it.
    static const Tr m {
        { Tr::English, QStringLiteral("The update could not be installed: %1") },
        { Tr::Russian, QStringLiteral("Не удалось установить обновление: %1") },
        { Tr::Chinese, QStringLiteral("无法安装更新：%1") },
        { Tr::German, QStringLiteral("Das Update konnte nicht installiert werden: %1") },
        { Tr::French, QStringLiteral("La mise à jour n'a pas pu être installée : %1") },
        { Tr::Vietnamese, QStringLiteral("Không thể cài đặt bản cập nhật: %1") },
    };
    return m.text();
}

// The expected form is "<name>-<version>.tar.gz" with one to four dotted numbers as the version,
// as described for createSetupFolderName(). "console-1.2.tar.gz" fits; "console-1.2.zip" does not.
// %1 should be the name as found, so that the user can see what is wrong with it.
const QString& Msg::setup_file_name_has_not_the_expected_form()
{
    static const Tr m {
        { Tr::English, QStringLiteral("the setup file name \"%1\" does not have the expected form") },
        { Tr::Russian, QStringLiteral("имя установочного файла \"%1\" имеет неверный вид") },
        { Tr::Chinese, QStringLiteral("安装文件名“%1”的格式不正确") },
        { Tr::German, QStringLiteral("der Name der Setup-Datei \"%1\" hat nicht die erwartete Form") },
        { Tr::French, QStringLiteral("le nom du fichier d'installation \"%1\" n'a pas la forme attendue") },
        { Tr::Vietnamese, QStringLiteral("tên tệp cài đặt \"%1\" không đúng định dạng") },
    };
    return m.text();
}

// Speaks of a size that differs from the announced one, in either direction: a file cut short and
// a file with extra bytes get the same text. It quotes neither size, so the numbers belong in the
// log.
const QString& Msg::setup_file_size_is_wrong()
{
    static const Tr m {
        { Tr::English, QStringLiteral("the setup file does not have the announced size") },
        { Tr::Russian, QStringLiteral("размер установочного файла не совпадает с объявленным") },
        { Tr::Chinese, QStringLiteral("安装文件的大小与公布的大小不符") },
        { Tr::German, QStringLiteral("die Setup-Datei hat nicht die angekündigte Größe") },
        { Tr::French, QStringLiteral("le fichier d'installation n'a pas la taille annoncée") },
        { Tr::Vietnamese, QStringLiteral("tệp cài đặt không có kích thước như đã công bố") },
    };
    return m.text();
}

// Concerns the checksum, while setup_file_sha256_is_wrong() concerns the SHA-256 digest. Two texts
// are kept so that a user's report shows which of the two comparisons failed.
const QString& Msg::setup_file_checksum_is_wrong()
{
    static const Tr m {
        { Tr::English, QStringLiteral("the checksum of the setup file is wrong") },
        { Tr::Russian, QStringLiteral("неверная контрольная сумма установочного файла") },
        { Tr::Chinese, QStringLiteral("安装文件的校验和错误") },
        { Tr::German, QStringLiteral("die Prüfsumme der Setup-Datei ist falsch") },
        { Tr::French, QStringLiteral("la somme de contrôle du fichier d'installation est incorrecte") },
        { Tr::Vietnamese, QStringLiteral("tổng kiểm tra của tệp cài đặt không đúng") },
    };
    return m.text();
}

// This reason is about how the update arrived and not about the contents of the file. It can
// therefore apply to a file whose size and digests match, and those messages cannot replace it.
const QString& Msg::update_did_not_come_over_verified_https()
{
    static const Tr m {
        { Tr::English, QStringLiteral("the update did not come over a verified HTTPS connection") },
        { Tr::Russian, QStringLiteral("обновление получено не по проверенному соединению HTTPS") },
        { Tr::Chinese, QStringLiteral("更新不是通过经过验证的 HTTPS 连接获取的") },
        { Tr::German, QStringLiteral("das Update kam nicht über eine geprüfte HTTPS-Verbindung") },
        { Tr::French, QStringLiteral("la mise à jour n'a pas été reçue par une connexion HTTPS vérifiée") },
        { Tr::Vietnamese, QStringLiteral("bản cập nhật không được nhận qua kết nối HTTPS đã xác minh") },
    };
    return m.text();
}

// Names the algorithm, which keeps it apart from setup_file_checksum_is_wrong(). If the digest is
// ever changed to another algorithm, the name must be corrected in all six rows, since it is fixed
// text.
const QString& Msg::setup_file_sha256_is_wrong()
{
    static const Tr m {
        { Tr::English, QStringLiteral("the SHA-256 digest of the setup file is wrong") },
        { Tr::Russian, QStringLiteral("неверный хеш SHA-256 установочного файла") },
        { Tr::Chinese, QStringLiteral("安装文件的 SHA-256 摘要错误") },
        { Tr::German, QStringLiteral("der SHA-256-Hash der Setup-Datei ist falsch") },
        { Tr::French, QStringLiteral("l'empreinte SHA-256 du fichier d'installation est incorrecte") },
        { Tr::Vietnamese, QStringLiteral("mã băm SHA-256 của tệp cài đặt không đúng") },
    };
    return m.text();
}

// For a file that cannot be read as an archive in the first place. Faults found in the entries of
// a readable archive have their own texts below, and setup_file_cannot_be_unpacked() is for a
// failure in the unpacking itself.
const QString& Msg::setup_file_cannot_be_read_as_archive()
{
    static const Tr m {
        { Tr::English, QStringLiteral("the setup file cannot be read as an archive") },
        { Tr::Russian, QStringLiteral("установочный файл не читается как архив") },
        { Tr::Chinese, QStringLiteral("无法将安装文件作为压缩包读取") },
        { Tr::German, QStringLiteral("die Setup-Datei kann nicht als Archiv gelesen werden") },
        { Tr::French, QStringLiteral("le fichier d'installation ne peut pas être lu comme une archive") },
        { Tr::Vietnamese, QStringLiteral("không thể đọc tệp cài đặt dưới dạng tệp nén") },
    };
    return m.text();
}

// The text calls the entry not allowed and names neither the entry nor the rule it breaks. There
// is no placeholder for either, so a maintainer who wants to find the entry needs it in the log.
const QString& Msg::setup_file_holds_unsafe_entry()
{
    static const Tr m {
        { Tr::English, QStringLiteral("the setup file holds an entry that is not allowed") },
        { Tr::Russian, QStringLiteral("установочный файл содержит недопустимый элемент") },
        { Tr::Chinese, QStringLiteral("安装文件包含不允许的条目") },
        { Tr::German, QStringLiteral("die Setup-Datei enthält einen unzulässigen Eintrag") },
        { Tr::French, QStringLiteral("le fichier d'installation contient une entrée non autorisée") },
        { Tr::Vietnamese, QStringLiteral("tệp cài đặt chứa một mục không được phép") },
    };
    return m.text();
}

// Applies to an archive that can be read but has no console program to run. Without such a reason
// the user would see a complete download that passed the earlier comparisons and still did not
// install, with no explanation.
const QString& Msg::setup_file_holds_no_executable()
{
    static const Tr m {
        { Tr::English, QStringLiteral("the setup file holds no executable console") },
        { Tr::Russian, QStringLiteral("установочный файл не содержит исполняемого файла консоли") },
        { Tr::Chinese, QStringLiteral("安装文件中没有可执行的控制台程序") },
        { Tr::German, QStringLiteral("die Setup-Datei enthält kein ausführbares Konsolenprogramm") },
        { Tr::French, QStringLiteral("le fichier d'installation ne contient pas de console exécutable") },
        { Tr::Vietnamese, QStringLiteral("tệp cài đặt không chứa tệp thực thi của bảng điều khiển") },
    };
    return m.text();
}

// The limit refers to the unpacked size, not to the size of the downloaded file: a small archive
// can expand to far more than it occupies. 1 GiB is 1024 × 1024 × 1024 = 1,073,741,824 bytes.
const QString& Msg::setup_file_unpacks_too_large()
{
    // The limit is written out in the text and is not a placeholder. A change to the limit in code
    // does not reach these rows, so the number must be edited in all six, including the French
    // one, where the unit is spelled "Gio".
    static const Tr m {
        { Tr::English, QStringLiteral("the setup file unpacks to more than 1 GiB") },
        { Tr::Russian, QStringLiteral("распакованный установочный файл занимает больше 1 ГиБ") },
        { Tr::Chinese, QStringLiteral("安装文件解压后超过 1 GiB") },
        { Tr::German, QStringLiteral("die Setup-Datei ist entpackt größer als 1 GiB") },
        { Tr::French, QStringLiteral("le fichier d'installation décompressé dépasse 1 Gio") },
        { Tr::Vietnamese, QStringLiteral("tệp cài đặt sau khi giải nén lớn hơn 1 GiB") },
    };
    return m.text();
}

// A limit on the number of entries, separate from the one on unpacked size: very many empty files
// add next to no bytes but still have to be created one by one. The text gives no number, so it
// stays true if the limit changes.
const QString& Msg::setup_file_holds_too_many_entries()
{
    static const Tr m {
        { Tr::English, QStringLiteral("the setup file holds too many entries") },
        { Tr::Russian, QStringLiteral("установочный файл содержит слишком много элементов") },
        { Tr::Chinese, QStringLiteral("安装文件包含的条目过多") },
        { Tr::German, QStringLiteral("die Setup-Datei enthält zu viele Einträge") },
        { Tr::French, QStringLiteral("le fichier d'installation contient trop d'entrées") },
        { Tr::Vietnamese, QStringLiteral("tệp cài đặt chứa quá nhiều mục") },
    };
    return m.text();
}

// A clause for use behind the colon, with the folder in %1.
// this_installation_of_placeholder_cannot_write_its_folder() deals with the same obstacle in full
// sentences and takes a product and a version, so the arguments of the two cannot be exchanged.
const QString& Msg::folder_cannot_be_written()
{
    static const Tr m {
        { Tr::English, QStringLiteral("the folder \"%1\" cannot be written") },
        { Tr::Russian, QStringLiteral("нет прав на запись в папку \"%1\"") },
        { Tr::Chinese, QStringLiteral("无法写入文件夹“%1”") },
        { Tr::German, QStringLiteral("in den Ordner \"%1\" kann nicht geschrieben werden") },
        { Tr::French, QStringLiteral("impossible d'écrire dans le dossier \"%1\"") },
        { Tr::Vietnamese, QStringLiteral("không thể ghi vào thư mục \"%1\"") },
    };
    return m.text();
}

// The most general of the reasons: unpacking failed and the text gives no cause. Prefer one of the
// more exact texts where the cause is known, such as folder_cannot_be_written() for a target that
// refuses writing.
const QString& Msg::setup_file_cannot_be_unpacked()
{
    static const Tr m {
        { Tr::English, QStringLiteral("the setup file could not be unpacked") },
        { Tr::Russian, QStringLiteral("не удалось распаковать установочный файл") },
        { Tr::Chinese, QStringLiteral("无法解压安装文件") },
        { Tr::German, QStringLiteral("die Setup-Datei konnte nicht entpackt werden") },
        { Tr::French, QStringLiteral("le fichier d'installation n'a pas pu être décompressé") },
        { Tr::Vietnamese, QStringLiteral("không thể giải nén tệp cài đặt") },
    };
    return m.text();
}

// %1 is the version in the setup file and %2 the running one. "Not newer" includes an equal
// version: with 2.0 on both sides the text still holds. Swapped arguments would go unnoticed
// there, but 1.9 offered to a running 2.0 would then be reported as 2.0 not being newer than 1.9.
const QString& Msg::setup_file_version_is_not_newer()
{
    // These rows match the purpose of notNewerReason(), which returns an empty string when the
    // version is newer. Both values are needed in a translation; if a row lacked %2, the running
    // version would silently be missing from the message.
    static const Tr m {
        { Tr::English, QStringLiteral("the setup file holds version %1, which is not newer than the running version %2") },
        { Tr::Russian, QStringLiteral("установочный файл содержит версию %1, которая не новее запущенной версии %2") },
        { Tr::Chinese, QStringLiteral("安装文件中的版本 %1 并不比正在运行的版本 %2 新") },
        { Tr::German, QStringLiteral("die Setup-Datei enthält die Version %1, die nicht neuer als die laufende Version %2 ist") },
        { Tr::French,
            QStringLiteral("le fichier d'installation contient la version %1, qui n'est pas plus récente que la version en cours %2") },
        { Tr::Vietnamese, QStringLiteral("tệp cài đặt chứa phiên bản %1, không mới hơn phiên bản đang chạy %2") },
    };
    return m.text();
}

// Whole sentences, not a clause for use behind the colon. It sends the user to the system's
// package manager, so it fits a console that was installed that way. %1 is the product and %2 the
// version to update to.
const QString& Msg::this_installation_of_placeholder_cannot_update_itself()
{
    static const Tr m {
        { Tr::English,
            QStringLiteral("This installation of %1 cannot update itself. Please update it to version %2 with your system's package "
                           "manager.") },
        { Tr::Russian,
            QStringLiteral("Эта установка %1 не может обновиться сама. Обновите её до версии %2 с помощью менеджера пакетов вашей "
                           "системы.") },
        { Tr::Chinese, QStringLiteral("此 %1 安装无法自行更新。请使用系统的软件包管理器将其更新到版本 %2。") },
        { Tr::German,
            QStringLiteral("Diese Installation von %1 kann sich nicht selbst aktualisieren. Bitte aktualisieren Sie sie mit der "
                           "Paketverwaltung Ihres Systems auf Version %2.") },
        { Tr::French,
            QStringLiteral("Cette installation de %1 ne peut pas se mettre à jour elle-même. Veuillez la mettre à jour vers la version %2 "
                           "avec le gestionnaire de paquets de votre système.") },
        { Tr::Vietnamese,
            QStringLiteral("Bản cài đặt %1 này không thể tự cập nhật. Vui lòng cập nhật lên phiên bản %2 bằng trình quản lý gói của hệ "
                           "thống.") },
    };
    return m.text();
}

// Differs from the message above in cause and advice: the folder cannot be written, and the user
// is told to install the new version the way the present one was installed. No package manager is
// mentioned, because this obstacle alone does not show that one was used.
const QString& Msg::this_installation_of_placeholder_cannot_write_its_folder()
{
    // Takes the product in %1 and the version in %2, exactly like the message above, so a caller
    // can choose between the two texts and fill either with the same arguments.
    static const Tr m {
        { Tr::English,
            QStringLiteral("This installation of %1 cannot update itself, because its folder cannot be written. Please install version %2 "
                           "the way this one was installed.") },
        { Tr::Russian,
            QStringLiteral("Эта установка %1 не может обновиться сама, так как в её папку нельзя записывать. Установите версию %2 тем же "
                           "способом, которым была установлена эта.") },
        { Tr::Chinese, QStringLiteral("此 %1 安装无法自行更新，因为无法写入其文件夹。请按照安装此版本的方式安装版本 %2。") },
        { Tr::German,
            QStringLiteral("Diese Installation von %1 kann sich nicht selbst aktualisieren, weil in ihren Ordner nicht geschrieben werden "
                           "kann. Bitte installieren Sie Version %2 auf dieselbe Weise, wie diese installiert wurde.") },
        { Tr::French,
            QStringLiteral("Cette installation de %1 ne peut pas se mettre à jour elle-même, car son dossier n'est pas accessible en "
                           "écriture. Veuillez installer la version %2 de la même manière que celle-ci.") },
        { Tr::Vietnamese,
            QStringLiteral("Bản cài đặt %1 này không thể tự cập nhật vì không thể ghi vào thư mục của nó. Vui lòng cài đặt phiên bản %2 "
                           "theo cách đã dùng để cài đặt bản này.") },
    };
    return m.text();
}

// Dismisses a window that offers no further action. Where something can still be called off,
// cancel() is the fitting label.
const QString& Msg::close()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Close") },
        { Tr::Russian, QStringLiteral("Закрыть") },
        { Tr::Chinese, QStringLiteral("关闭") },
        { Tr::German, QStringLiteral("Schließen") },
        { Tr::French, QStringLiteral("Fermer") },
        { Tr::Vietnamese, QStringLiteral("Đóng") },
    };
    return m.text();
}

// For an answer that did arrive but cannot be used, whereas error_colon_cannot_retrieve() says
// that the update could not be fetched. The difference tells a maintainer whether to look at the
// connection or at the content of the answer.
const QString& Msg::error_colon_update_server_answer_cannot_be_used()
{
    // A whole sentence with the product in %1, unlike the older pattern of two halves around a
    // name. German and Chinese can therefore place the name where their grammar wants it, and
    // nothing has to be appended.
    static const Tr m {
        { Tr::English, QStringLiteral("Error: The update server sent an answer that %1 cannot use.") },
        { Tr::Russian, QStringLiteral("Ошибка: сервер обновлений прислал ответ, который %1 не может использовать.") },
        { Tr::Chinese, QStringLiteral("错误：更新服务器发送的回复无法被 %1 使用。") },
        { Tr::German, QStringLiteral("Fehler: Der Update-Server hat eine Antwort gesendet, die %1 nicht verwenden kann.") },
        { Tr::French, QStringLiteral("Erreur : le serveur de mise à jour a envoyé une réponse que %1 ne peut pas utiliser.") },
        { Tr::Vietnamese, QStringLiteral("Lỗi: Máy chủ cập nhật đã gửi một phản hồi mà %1 không thể sử dụng.") },
    };
    return m.text();
}

} // namespace live_update_impl
