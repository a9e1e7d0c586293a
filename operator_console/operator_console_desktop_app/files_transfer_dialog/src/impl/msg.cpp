/*
 * Holds the texts in six languages, one table per method, and returns the one `Tr` selects. Each
 * table is a static local: it is built on the first call and lives on, so the returned reference
 * stays valid after the method ends. Where a text has %1 or %2, every translation must keep the
 * same markers, because callers fill them without knowing the language.
 */
#include "files_transfer_dialog/src/impl/msg.h"

#include "qtaux_core_base/tr.h"

namespace files_transfer_dialog_impl {

// Status text for a record waiting its turn: the state a new record starts in and the one
// `onRepeatTransfer` puts it back to.
const QString& Msg::queued()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Queued") },
        { Tr::Russian, QStringLiteral("В очереди") },
        { Tr::Chinese, QStringLiteral("排队中") },
        { Tr::German, QStringLiteral("In der Warteschlange") },
        { Tr::French, QStringLiteral("En attente") },
        { Tr::Vietnamese, QStringLiteral("Đang chờ") },
    };
    return m.text();
}

// `currentStatusString` fills both markers in one `arg` call. The number and not the position
// decides which value goes where, so a translation may move them: with 1 and 4 the German text
// reads "1 von 4 gesendet".
const QString& Msg::sent()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Sent %1 of %2") },
        { Tr::Russian, QStringLiteral("Отправлено %1 из %2") },
        { Tr::Chinese, QStringLiteral("已发送 %1 / %2") },
        { Tr::German, QStringLiteral("%1 von %2 gesendet") },
        { Tr::French, QStringLiteral("%1 envoyé(s) sur %2") },
        { Tr::Vietnamese, QStringLiteral("Đã gửi %1 / %2") },
    };
    return m.text();
}

// %1 takes the record's error text, which is often another text from this class. A file that
// cannot be opened thus reads "Failed: Cannot open file for reading."
const QString& Msg::failed()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Failed: %1") },
        { Tr::Russian, QStringLiteral("Ошибка: %1") },
        { Tr::Chinese, QStringLiteral("失败：%1") },
        { Tr::German, QStringLiteral("Fehlgeschlagen: %1") },
        { Tr::French, QStringLiteral("Échec : %1") },
        { Tr::Vietnamese, QStringLiteral("Thất bại: %1") },
    };
    return m.text();
}

// Describes the state after `onTerminateSend`; the command itself is worded by `terminate()`. The
// two differ in each language and are not interchangeable.
const QString& Msg::terminated()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Terminated") },
        { Tr::Russian, QStringLiteral("Прервано") },
        { Tr::Chinese, QStringLiteral("已终止") },
        { Tr::German, QStringLiteral("Abgebrochen") },
        { Tr::French, QStringLiteral("Interrompu") },
        { Tr::Vietnamese, QStringLiteral("Đã dừng") },
    };
    return m.text();
}

// The name keeps its historical spelling; the text is spelt right.
const QString& Msg::complited()
{
    // Chosen for the Completed status, which the manager sets when the reply ends without a
    // network error.
    static const Tr m {
        { Tr::English, QStringLiteral("Completed") },
        { Tr::Russian, QStringLiteral("Завершено") },
        { Tr::Chinese, QStringLiteral("已完成") },
        { Tr::German, QStringLiteral("Abgeschlossen") },
        { Tr::French, QStringLiteral("Terminé") },
        { Tr::Vietnamese, QStringLiteral("Hoàn tất") },
    };
    return m.text();
}

// Fallback of `currentStatusString` for a status that matches none of its cases; the number itself
// goes to the log.
const QString& Msg::unknown()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Unknown") },
        { Tr::Russian, QStringLiteral("Неизвестно") },
        { Tr::Chinese, QStringLiteral("未知") },
        { Tr::German, QStringLiteral("Unbekannt") },
        { Tr::French, QStringLiteral("Inconnu") },
        { Tr::Vietnamese, QStringLiteral("Không rõ") },
    };
    return m.text();
}

// Has no markers and is a full sentence, so it can stand after the colon of `failed()` without
// further work.
const QString& Msg::fileNotFound()
{
    static const Tr m {
        { Tr::English, QStringLiteral("File not found.") },
        { Tr::Russian, QStringLiteral("Файл не найден.") },
        { Tr::Chinese, QStringLiteral("找不到文件。") },
        { Tr::German, QStringLiteral("Datei nicht gefunden.") },
        { Tr::French, QStringLiteral("Fichier introuvable.") },
        { Tr::Vietnamese, QStringLiteral("Không tìm thấy tệp.") },
    };
    return m.text();
}

// Both markers must be filled, the actual size first: with 12 and 10 it reads "File too long: 12.
// File length should not exceed 10."
const QString& Msg::fileTooLong()
{
    static const Tr m {
        { Tr::English, QStringLiteral("File too long: %1. File length should not exceed %2.") },
        { Tr::Russian, QStringLiteral("Файл слишком большой: %1. Размер файла не должен превышать %2.") },
        { Tr::Chinese, QStringLiteral("文件过大：%1。文件大小不应超过 %2。") },
        { Tr::German, QStringLiteral("Datei zu groß: %1. Die Dateigröße darf %2 nicht überschreiten.") },
        { Tr::French, QStringLiteral("Fichier trop volumineux : %1. La taille du fichier ne doit pas dépasser %2.") },
        { Tr::Vietnamese, QStringLiteral("Tệp quá lớn: %1. Dung lượng tệp không được vượt quá %2.") },
    };
    return m.text();
}

// Set by `postFile` when the operator's or the room's upload path segment is empty. The upload
// address cannot be built without both, so the text tells the operator what to do first.
const QString& Msg::cannotTransferFile()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Cannot transfer file. Invite a visitor first.") },
        { Tr::Russian, QStringLiteral("Невозможно передать файл. Сначала пригласите посетителя.") },
        { Tr::Chinese, QStringLiteral("无法传输文件。请先邀请访客。") },
        { Tr::German, QStringLiteral("Die Datei kann nicht übertragen werden. Laden Sie zuerst einen Besucher ein.") },
        { Tr::French, QStringLiteral("Impossible de transférer le fichier. Invitez d'abord un visiteur.") },
        { Tr::Vietnamese, QStringLiteral("Không thể gửi tệp. Hãy mời một khách truy cập trước.") },
    };
    return m.text();
}

// Set by `postFile` when the request template has no address. The log line written there is a
// separate English literal, so changing this text does not change the log.
const QString& Msg::networkProfileNotReady()
{
    static const Tr m {
        { Tr::English, QStringLiteral("NetworkProfile is not ready.") },
        { Tr::Russian, QStringLiteral("Сетевой профиль ещё не готов.") },
        { Tr::Chinese, QStringLiteral("网络配置尚未就绪。") },
        { Tr::German, QStringLiteral("Das Netzwerkprofil ist noch nicht bereit.") },
        { Tr::French, QStringLiteral("Le profil réseau n'est pas encore prêt.") },
        { Tr::Vietnamese, QStringLiteral("Hồ sơ mạng chưa sẵn sàng.") },
    };
    return m.text();
}

// Set by `postFile` whenever opening the file fails. It does not say why, since the file object's
// own error is not passed on.
const QString& Msg::cannotOpenFileForReading()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Cannot open file for reading.") },
        { Tr::Russian, QStringLiteral("Не удаётся открыть файл для чтения.") },
        { Tr::Chinese, QStringLiteral("无法打开文件进行读取。") },
        { Tr::German, QStringLiteral("Die Datei kann nicht zum Lesen geöffnet werden.") },
        { Tr::French, QStringLiteral("Impossible d'ouvrir le fichier en lecture.") },
        { Tr::Vietnamese, QStringLiteral("Không thể mở tệp để đọc.") },
    };
    return m.text();
}

// A prefix, not a template: the manager appends the reply's error description directly. The
// trailing space is therefore part of the text; only the Chinese one goes without, as its
// full-width colon brings its own spacing. Within `failed()` the result has two colons, as in
// "Failed: File transfer error: ..." followed by the description.
const QString& Msg::fileTransferError()
{
    static const Tr m {
        { Tr::English, QStringLiteral("File transfer error: ") },
        { Tr::Russian, QStringLiteral("Ошибка передачи файла: ") },
        { Tr::Chinese, QStringLiteral("文件传输错误：") },
        { Tr::German, QStringLiteral("Fehler bei der Dateiübertragung: ") },
        { Tr::French, QStringLiteral("Erreur de transfert de fichier : ") },
        { Tr::Vietnamese, QStringLiteral("Lỗi truyền tệp: ") },
    };
    return m.text();
}

// The translations need not match word for word: the German one says just "file transfers".
const QString& Msg::fileTransferManager()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Files transfer manager") },
        { Tr::Russian, QStringLiteral("Менеджер передачи файлов") },
        { Tr::Chinese, QStringLiteral("文件传输管理器") },
        { Tr::German, QStringLiteral("Dateiübertragungen") },
        { Tr::French, QStringLiteral("Gestionnaire de transferts de fichiers") },
        { Tr::Vietnamese, QStringLiteral("Trình quản lý truyền tệp") },
    };
    return m.text();
}

const QString& Msg::operatorConsole()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Operator Console") },
        { Tr::Russian, QStringLiteral("Консоль оператора") },
        { Tr::Chinese, QStringLiteral("客服控制台") },
        { Tr::German, QStringLiteral("Operator-Konsole") },
        { Tr::French, QStringLiteral("Console opérateur") },
        { Tr::Vietnamese, QStringLiteral("Bảng điều khiển nhân viên") },
    };
    return m.text();
}

// Speaks of the place where the file lies, not of opening the file itself; the Russian text names
// the folder outright. Keep that difference when rewording.
const QString& Msg::openFileLocation()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Open File Location") },
        { Tr::Russian, QStringLiteral("Открыть папку с файлом") },
        { Tr::Chinese, QStringLiteral("打开文件所在位置") },
        { Tr::German, QStringLiteral("Dateispeicherort öffnen") },
        { Tr::French, QStringLiteral("Ouvrir l'emplacement du fichier") },
        { Tr::Vietnamese, QStringLiteral("Mở vị trí tệp") },
    };
    return m.text();
}

// The command for a single transfer, in the imperative or infinitive, as opposed to the state
// given by `terminated()`.
const QString& Msg::terminate()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Terminate") },
        { Tr::Russian, QStringLiteral("Прервать") },
        { Tr::Chinese, QStringLiteral("终止") },
        { Tr::German, QStringLiteral("Abbrechen") },
        { Tr::French, QStringLiteral("Interrompre") },
        { Tr::Vietnamese, QStringLiteral("Dừng") },
    };
    return m.text();
}

// Several translations say "try again", which fits what `onRepeatTransfer` does: the same record
// is queued once more, and no second one is made.
const QString& Msg::repeat()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Repeat") },
        { Tr::Russian, QStringLiteral("Повторить") },
        { Tr::Chinese, QStringLiteral("重试") },
        { Tr::German, QStringLiteral("Wiederholen") },
        { Tr::French, QStringLiteral("Réessayer") },
        { Tr::Vietnamese, QStringLiteral("Thử lại") },
    };
    return m.text();
}

// The matching slot, `onTerminateAllSendFiles`, covers waiting records as well as running ones but
// leaves those already Failed as they are, so their error text survives.
const QString& Msg::terminateAll()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Terminate All Transfers") },
        { Tr::Russian, QStringLiteral("Прервать все передачи") },
        { Tr::Chinese, QStringLiteral("终止所有传输") },
        { Tr::German, QStringLiteral("Alle Übertragungen abbrechen") },
        { Tr::French, QStringLiteral("Interrompre tous les transferts") },
        { Tr::Vietnamese, QStringLiteral("Dừng tất cả các lần truyền") },
    };
    return m.text();
}

// Goes further than `terminate()`: `onRemoveTransfer` stops a running upload and then takes the
// record out of the queue, so it cannot be repeated afterwards.
const QString& Msg::remove()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Remove") },
        { Tr::Russian, QStringLiteral("Удалить") },
        { Tr::Chinese, QStringLiteral("移除") },
        { Tr::German, QStringLiteral("Entfernen") },
        { Tr::French, QStringLiteral("Retirer") },
        { Tr::Vietnamese, QStringLiteral("Xóa") },
    };
    return m.text();
}

// The bare noun without a marker, so a room's name or number cannot be filled in through `arg`.
const QString& Msg::room()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Room") },
        { Tr::Russian, QStringLiteral("Комната") },
        { Tr::Chinese, QStringLiteral("聊天室") },
        { Tr::German, QStringLiteral("Raum") },
        { Tr::French, QStringLiteral("Salon") },
        { Tr::Vietnamese, QStringLiteral("Phòng") },
    };
    return m.text();
}

// A complete phrase of its own, not built from `room()`, because word order and endings differ
// between the languages.
const QString& Msg::invalidRoom()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Invalid Room") },
        { Tr::Russian, QStringLiteral("Недействительная комната") },
        { Tr::Chinese, QStringLiteral("无效的聊天室") },
        { Tr::German, QStringLiteral("Ungültiger Raum") },
        { Tr::French, QStringLiteral("Salon non valide") },
        { Tr::Vietnamese, QStringLiteral("Phòng không hợp lệ") },
    };
    return m.text();
}

} // namespace files_transfer_dialog_impl
