/*
 * Supplies the captions that several components share, one function per caption and all of the
 * same shape. The first call builds a static table of eleven translations; later calls only look
 * up the entry for the current display language. Nothing here notifies widgets of a language
 * switch, so a caption already set on a button or menu stays as it was until the caller asks again
 * and sets it anew. The captions contain no "&" shortcut mark, colon or ellipsis; a caller that
 * wants one adds it.
 */
#include "qtaux_core_base/trcommon.h"

#include "qtaux_core_base/tr.h"

// The punctuation belongs to the text and varies by language, such as the opening mark in Spanish
// and the full-width one in Chinese, so callers must not append a question mark.
const QString& TrCommon::areYouSure()
{
    // The plain literals become QString through its const char* constructor, which reads UTF-8.
    // The file must therefore stay saved as UTF-8 and be compiled with a UTF-8 execution character
    // set, or the accented, Cyrillic and Chinese texts turn to garbage.
    static const Tr m {
        { Tr::German, "Sind Sie sicher?" },
        { Tr::English, "Are you sure?" },
        { Tr::Spanish, "¿Está seguro?" },
        { Tr::French, "Es-tu sûr?" },
        { Tr::Hungarian, "Biztos vagy benne?" },
        { Tr::Romanian, "Ești sigur?" },
        { Tr::Russian, "Вы уверены?" },
        { Tr::Turkish, "Emin misin?" },
        { Tr::Ukrainian, "Ви впевнені?" },
        { Tr::Vietnamese, "Bạn có chắc chắn không?" },
        { Tr::Chinese, "您确定吗？" },
    };
    // The look-up is repeated on each call on purpose: keeping its result in a static as well
    // would freeze the language of the first call.
    return m.text();
}

// The spelling is "Ok" in five languages but "OK" in Vietnamese, and Spanish has a different word,
// so a test for this button must not compare its caption with a literal.
const QString& TrCommon::ok()
{
    static const Tr m {
        { Tr::German, "Ok" },
        { Tr::English, "Ok" },
        { Tr::Spanish, "Aceptar" },
        { Tr::French, "Ok" },
        { Tr::Hungarian, "Rendben" },
        { Tr::Romanian, "Ok" },
        { Tr::Russian, "Ok" },
        { Tr::Turkish, "Tamam" },
        { Tr::Ukrainian, "Гаразд" },
        { Tr::Vietnamese, "OK" },
        { Tr::Chinese, "确定" },
    };
    return m.text();
}

// Means dismissing a dialog. Russian uses the noun "Отмена" here and the verb "Отменить" in
// undo(), so the two are not interchangeable even where other languages spell them alike.
const QString& TrCommon::cancel()
{
    static const Tr m {
        { Tr::German, "Abbrechen" },
        { Tr::English, "Cancel" },
        { Tr::Spanish, "Cancelar" },
        { Tr::French, "Annuler" },
        { Tr::Hungarian, "Mégse" },
        { Tr::Romanian, "Anulează" },
        { Tr::Russian, "Отмена" },
        { Tr::Turkish, "İptal" },
        { Tr::Ukrainian, "Скасувати" },
        { Tr::Vietnamese, "Hủy bỏ" },
        { Tr::Chinese, "取消" },
    };
    return m.text();
}

// Some languages give a noun, as French "Recherche" and Russian "Поиск", others a verb, as German
// "Suchen"; the caption suits a button or a field label but not the middle of a sentence.
const QString& TrCommon::search()
{
    static const Tr m {
        { Tr::German, "Suchen" },
        { Tr::English, "Search" },
        { Tr::Spanish, "Buscar" },
        { Tr::French, "Recherche" },
        { Tr::Hungarian, "Keresés" },
        { Tr::Romanian, "Căutare" },
        { Tr::Russian, "Поиск" },
        { Tr::Turkish, "Ara" },
        { Tr::Ukrainian, "Пошук" },
        { Tr::Vietnamese, "Tìm kiếm" },
        { Tr::Chinese, "搜索" },
    };
    return m.text();
}

// Capitalised because default is a C++ keyword and cannot name a function. The Spanish form is
// feminine, which matters if the word is placed beside a noun.
const QString& TrCommon::Default()
{
    static const Tr m {
        { Tr::German, "Standard" },
        { Tr::English, "Default" },
        { Tr::Spanish, "Predeterminada" },
        { Tr::French, "Défaut" },
        { Tr::Hungarian, "Alapértelmezett" },
        { Tr::Romanian, "Implicit" },
        { Tr::Russian, "По умолчанию" },
        { Tr::Turkish, "Varsayılan" },
        { Tr::Ukrainian, "За замовчуванням" },
        { Tr::Vietnamese, "Mặc định" },
        { Tr::Chinese, "默认" },
    };
    return m.text();
}

// The action, not the state of being open. Caption lengths vary widely: Turkish has 2 letters and
// Hungarian 9 against 4 in English, so widths should come from the text and not from a fixed size.
const QString& TrCommon::open()
{
    static const Tr m {
        { Tr::German, "Öffnen" },
        { Tr::English, "Open" },
        { Tr::Spanish, "Abrir" },
        { Tr::French, "Ouvrir" },
        { Tr::Hungarian, "Megnyitás" },
        { Tr::Romanian, "Deschide" },
        { Tr::Russian, "Открыть" },
        { Tr::Turkish, "Aç" },
        { Tr::Ukrainian, "Відкрити" },
        { Tr::Vietnamese, "Mở" },
        { Tr::Chinese, "打开" },
    };
    return m.text();
}

// The action; the matching state is closed().
const QString& TrCommon::close()
{
    static const Tr m {
        { Tr::German, "Schließen" },
        { Tr::English, "Close" },
        { Tr::Spanish, "Cerrar" },
        { Tr::French, "Fermer" },
        { Tr::Hungarian, "Bezárás" },
        { Tr::Romanian, "Închide" },
        { Tr::Russian, "Закрыть" },
        { Tr::Turkish, "Kapat" },
        { Tr::Ukrainian, "Закрити" },
        { Tr::Vietnamese, "Đóng" },
        { Tr::Chinese, "关闭" },
    };
    return m.text();
}

// A separate table because the state cannot be derived from close(): adding "d" works in English,
// but German goes from "Schließen" to "Geschlossen".
const QString& TrCommon::closed()
{
    static const Tr m {
        { Tr::German, "Geschlossen" },
        { Tr::English, "Closed" },
        { Tr::Spanish, "Cerrado" },
        { Tr::French, "Fermé" },
        { Tr::Hungarian, "Zárt" },
        { Tr::Romanian, "Închis" },
        { Tr::Russian, "Закрыто" },
        { Tr::Turkish, "Kapalı" },
        { Tr::Ukrainian, "Закрито" },
        { Tr::Vietnamese, "Đã đóng" },
        { Tr::Chinese, "已关闭" },
    };
    return m.text();
}

// The caption names no object, so it stands alone on a button; what gets applied has to be clear
// from the dialog around it.
const QString& TrCommon::apply()
{
    static const Tr m {
        { Tr::German, "Anwenden" },
        { Tr::English, "Apply" },
        { Tr::Spanish, "Aplicar" },
        { Tr::French, "Appliquer" },
        { Tr::Hungarian, "Alkalmaz" },
        { Tr::Romanian, "Aplică" },
        { Tr::Russian, "Применить" },
        { Tr::Turkish, "Uygula" },
        { Tr::Ukrainian, "Застосувати" },
        { Tr::Vietnamese, "Áp dụng" },
        { Tr::Chinese, "应用" },
    };
    return m.text();
}

// German, Hungarian, Romanian and Vietnamese use the same word here as in del(). A window offering
// both commands shows two equal captions in those languages unless an icon or a longer text tells
// them apart.
const QString& TrCommon::clear()
{
    static const Tr m {
        { Tr::German, "Löschen" },
        { Tr::English, "Clear" },
        { Tr::Spanish, "Limpiar" },
        { Tr::French, "Effacer" },
        { Tr::Hungarian, "Törlés" },
        { Tr::Romanian, "Șterge" },
        { Tr::Russian, "Очистить" },
        { Tr::Turkish, "Temizle" },
        { Tr::Ukrainian, "Очистити" },
        { Tr::Vietnamese, "Xóa" },
        { Tr::Chinese, "清除" },
    };
    return m.text();
}

// Belongs with copy() and paste(): the three usually appear together in an edit menu, so a change
// of word form in one language should be made in all three.
const QString& TrCommon::cut()
{
    static const Tr m {
        { Tr::German, "Ausschneiden" },
        { Tr::English, "Cut" },
        { Tr::Spanish, "Cortar" },
        { Tr::French, "Couper" },
        { Tr::Hungarian, "Kivágás" },
        { Tr::Romanian, "Taie" },
        { Tr::Russian, "Вырезать" },
        { Tr::Turkish, "Kes" },
        { Tr::Ukrainian, "Вирізати" },
        { Tr::Vietnamese, "Cắt" },
        { Tr::Chinese, "剪切" },
    };
    return m.text();
}

// With Russian as the display language, the first call stores all eleven texts and returns
// "Копировать"; after a switch to French the next call finds "Copier" in the same table without
// rebuilding it.
const QString& TrCommon::copy()
{
    static const Tr m {
        { Tr::German, "Kopieren" },
        { Tr::English, "Copy" },
        { Tr::Spanish, "Copiar" },
        { Tr::French, "Copier" },
        { Tr::Hungarian, "Másolás" },
        { Tr::Romanian, "Copiază" },
        { Tr::Russian, "Копировать" },
        { Tr::Turkish, "Kopyala" },
        { Tr::Ukrainian, "Копіювати" },
        { Tr::Vietnamese, "Sao chép" },
        { Tr::Chinese, "复制" },
    };
    return m.text();
}

// The clipboard command. German, Russian and Ukrainian use the same word for insert(), so the two
// captions differ only in the other languages.
const QString& TrCommon::paste()
{
    static const Tr m {
        { Tr::German, "Einfügen" },
        { Tr::English, "Paste" },
        { Tr::Spanish, "Pegar" },
        { Tr::French, "Coller" },
        { Tr::Hungarian, "Beillesztés" },
        { Tr::Romanian, "Lipește" },
        { Tr::Russian, "Вставить" },
        { Tr::Turkish, "Yapıştır" },
        { Tr::Ukrainian, "Вставити" },
        { Tr::Vietnamese, "Dán" },
        { Tr::Chinese, "粘贴" },
    };
    return m.text();
}

// French has "Sauvegarder" here but the verb "enregistrer" in dontSave(); the two tables are
// independent, and changing one leaves the other as it is.
const QString& TrCommon::save()
{
    static const Tr m {
        { Tr::German, "Speichern" },
        { Tr::English, "Save" },
        { Tr::Spanish, "Guardar" },
        { Tr::French, "Sauvegarder" },
        { Tr::Hungarian, "Mentés" },
        { Tr::Romanian, "Salvează" },
        { Tr::Russian, "Сохранить" },
        { Tr::Turkish, "Kaydet" },
        { Tr::Ukrainian, "Зберегти" },
        { Tr::Vietnamese, "Lưu" },
        { Tr::Chinese, "保存" },
    };
    return m.text();
}

// Kept as a whole phrase because negation is not a fixed prefix: German puts "Nicht" in front,
// while Turkish adds an ending, "Kaydet" becoming "Kaydetme".
const QString& TrCommon::dontSave()
{
    static const Tr m {
        { Tr::German, "Nicht speichern" },
        { Tr::English, "Don't Save" },
        { Tr::Spanish, "No guardar" },
        { Tr::French, "Ne pas enregistrer" },
        { Tr::Hungarian, "Ne mentse" },
        { Tr::Romanian, "Nu salva" },
        { Tr::Russian, "Не сохранять" },
        { Tr::Turkish, "Kaydetme" },
        { Tr::Ukrainian, "Не зберігати" },
        { Tr::Vietnamese, "Không lưu" },
        { Tr::Chinese, "不保存" },
    };
    return m.text();
}

// Hungarian, Russian, Ukrainian and Chinese use their word for settings, so a separate caption
// meaning "Settings" would probably read the same there. English and French share one spelling, so
// the caption does not reveal the language in use.
const QString& TrCommon::options()
{
    static const Tr m {
        { Tr::German, "Optionen" },
        { Tr::English, "Options" },
        { Tr::Spanish, "Opciones" },
        { Tr::French, "Options" },
        { Tr::Hungarian, "Beállítások" },
        { Tr::Romanian, "Opțiuni" },
        { Tr::Russian, "Настройки" },
        { Tr::Turkish, "Seçenekler" },
        { Tr::Ukrainian, "Налаштування" },
        { Tr::Vietnamese, "Tùy chọn" },
        { Tr::Chinese, "设置" },
    };
    return m.text();
}

// A display language id outside the table, say 42, finds no entry in text() and gives the English
// "Send"; the eleven known ids each find their own text here.
const QString& TrCommon::send()
{
    static const Tr m {
        { Tr::German, "Senden" },
        { Tr::English, "Send" },
        { Tr::Spanish, "Enviar" },
        { Tr::French, "Envoyer" },
        { Tr::Hungarian, "Küldés" },
        { Tr::Romanian, "Trimite" },
        { Tr::Russian, "Отправить" },
        { Tr::Turkish, "Gönder" },
        { Tr::Ukrainian, "Надіслати" },
        { Tr::Vietnamese, "Gửi" },
        { Tr::Chinese, "发送" },
    };
    return m.text();
}

// For placing something new, as opposed to paste(). The functions stay separate although some
// languages share a word, since merging them would lose the distinction in English and the rest.
const QString& TrCommon::insert()
{
    static const Tr m {
        { Tr::German, "Einfügen" },
        { Tr::English, "Insert" },
        { Tr::Spanish, "Insertar" },
        { Tr::French, "Insérer" },
        { Tr::Hungarian, "Beszúrás" },
        { Tr::Romanian, "Inserare" },
        { Tr::Russian, "Вставить" },
        { Tr::Turkish, "Ekle" },
        { Tr::Ukrainian, "Вставити" },
        { Tr::Vietnamese, "Chèn" },
        { Tr::Chinese, "插入" },
    };
    return m.text();
}

// A verb, as German "Aktualisieren" shows; a notice about an available update needs the noun and
// therefore a text of its own. French takes three words, so the caption may contain spaces.
const QString& TrCommon::update()
{
    static const Tr m {
        { Tr::German, "Aktualisieren" },
        { Tr::English, "Update" },
        { Tr::Spanish, "Actualizar" },
        { Tr::French, "Mettre à jour" },
        { Tr::Hungarian, "Frissítés" },
        { Tr::Romanian, "Actualiza" },
        { Tr::Russian, "Обновить" },
        { Tr::Turkish, "Güncelle" },
        { Tr::Ukrainian, "Оновити" },
        { Tr::Vietnamese, "Cập nhật" },
        { Tr::Chinese, "更新" },
    };
    return m.text();
}

// Shortened because delete is a C++ keyword. It means removing an item, where clear() means
// emptying something, though several languages do not show the difference.
const QString& TrCommon::del()
{
    static const Tr m {
        { Tr::German, "Löschen" },
        { Tr::English, "Delete" },
        { Tr::Spanish, "Eliminar" },
        { Tr::French, "Supprimer" },
        { Tr::Hungarian, "Törlés" },
        { Tr::Romanian, "Șterge" },
        { Tr::Russian, "Удалить" },
        { Tr::Turkish, "Sil" },
        { Tr::Ukrainian, "Видалити" },
        { Tr::Vietnamese, "Xóa" },
        { Tr::Chinese, "删除" },
    };
    return m.text();
}

// An acknowledgement to be used alone: Russian and Ukrainian phrase it in the first person, as
// something the user says.
const QString& TrCommon::gotIt()
{
    static const Tr m {
        { Tr::German, "Verstanden" },
        { Tr::English, "Got it" },
        { Tr::Spanish, "Entendido" },
        { Tr::French, "Compris" },
        { Tr::Hungarian, "Értettem" },
        { Tr::Romanian, "Am înțeles" },
        { Tr::Russian, "Понял" },
        { Tr::Turkish, "Anladım" },
        { Tr::Ukrainian, "Зрозумів" },
        { Tr::Vietnamese, "Đã hiểu" },
        { Tr::Chinese, "明白了" },
    };
    return m.text();
}

// Pairs with stop(). Romanian and Hungarian use nouns in both, "Pornire" and "Oprire", "Indítás"
// and "Leállítás", so a button that toggles between the two keeps one style; change both together.
const QString& TrCommon::start()
{
    static const Tr m {
        { Tr::German, "Starten" },
        { Tr::English, "Start" },
        { Tr::Spanish, "Iniciar" },
        { Tr::French, "Démarrer" },
        { Tr::Hungarian, "Indítás" },
        { Tr::Romanian, "Pornire" },
        { Tr::Russian, "Запустить" },
        { Tr::Turkish, "Başlat" },
        { Tr::Ukrainian, "Запустити" },
        { Tr::Vietnamese, "Bắt đầu" },
        { Tr::Chinese, "启动" },
    };
    return m.text();
}

// A button that toggles between start() and this one has to set its caption at each change of
// state, since the returned text does not follow the state.
const QString& TrCommon::stop()
{
    static const Tr m {
        { Tr::German, "Stoppen" },
        { Tr::English, "Stop" },
        { Tr::Spanish, "Detener" },
        { Tr::French, "Arrêter" },
        { Tr::Hungarian, "Leállítás" },
        { Tr::Romanian, "Oprire" },
        { Tr::Russian, "Остановить" },
        { Tr::Turkish, "Durdur" },
        { Tr::Ukrainian, "Зупинити" },
        { Tr::Vietnamese, "Dừng" },
        { Tr::Chinese, "停止" },
    };
    return m.text();
}

// Spanish, French and Romanian say "restore", while German, Hungarian and Turkish say "back".
// Turkish "Geri" is also the first word of undo()'s "Geri Al", so matching captions by their
// beginning would confuse the two.
const QString& TrCommon::revert()
{
    static const Tr m {
        { Tr::German, "Zurück" },
        { Tr::English, "Revert" },
        { Tr::Spanish, "Restaurar" },
        { Tr::French, "Restaurer" },
        { Tr::Hungarian, "Vissza" },
        { Tr::Romanian, "Restaurează" },
        { Tr::Russian, "Вернуть" },
        { Tr::Turkish, "Geri" },
        { Tr::Ukrainian, "Повернути" },
        { Tr::Vietnamese, "Hoàn nguyên" },
        { Tr::Chinese, "还原" },
    };
    return m.text();
}

// English capitalises both words here, as in dontSave(), but not in gotIt(); letter case is part
// of each text and is not normalised anywhere in this file.
const QString& TrCommon::selectAll()
{
    static const Tr m {
        { Tr::German, "Alles auswählen" },
        { Tr::English, "Select All" },
        { Tr::Spanish, "Seleccionar todo" },
        { Tr::French, "Tout sélectionner" },
        { Tr::Hungarian, "Összes kijelölése" },
        { Tr::Romanian, "Selectează tot" },
        { Tr::Russian, "Выбрать всё" },
        { Tr::Turkish, "Tümünü seç" },
        { Tr::Ukrainian, "Вибрати все" },
        { Tr::Vietnamese, "Chọn tất cả" },
        { Tr::Chinese, "全选" },
    };
    return m.text();
}

// French, Romanian and Ukrainian spell this exactly as cancel(). Code that needs to know which
// command was chosen must keep the action itself, because the caption is ambiguous in those
// languages.
const QString& TrCommon::undo()
{
    static const Tr m {
        { Tr::German, "Rückgängig" },
        { Tr::English, "Undo" },
        { Tr::Spanish, "Deshacer" },
        { Tr::French, "Annuler" },
        { Tr::Hungarian, "Visszavonás" },
        { Tr::Romanian, "Anulează" },
        { Tr::Russian, "Отменить" },
        { Tr::Turkish, "Geri Al" },
        { Tr::Ukrainian, "Скасувати" },
        { Tr::Vietnamese, "Hoàn tác" },
        { Tr::Chinese, "撤销" },
    };
    return m.text();
}

// The counterpart of undo(). German and Russian use their ordinary word for repeating, so the
// caption relies on standing next to undo() to be understood.
const QString& TrCommon::redo()
{
    static const Tr m {
        { Tr::German, "Wiederholen" },
        { Tr::English, "Redo" },
        { Tr::Spanish, "Rehacer" },
        { Tr::French, "Rétablir" },
        { Tr::Hungarian, "Ismét" },
        { Tr::Romanian, "Refă" },
        { Tr::Russian, "Повторить" },
        { Tr::Turkish, "Yeniden Yap" },
        { Tr::Ukrainian, "Повторити" },
        { Tr::Vietnamese, "Làm lại" },
        { Tr::Chinese, "重做" },
    };
    return m.text();
}

// Turkish needs 16 characters where English needs 6, a useful pair for checking that a menu or
// toolbar leaves enough room.
const QString& TrCommon::rename()
{
    static const Tr m {
        { Tr::German, "Umbenennen" },
        { Tr::English, "Rename" },
        { Tr::Spanish, "Renombrar" },
        { Tr::French, "Renommer" },
        { Tr::Hungarian, "Átnevezés" },
        { Tr::Romanian, "Redenumește" },
        { Tr::Russian, "Переименовать" },
        { Tr::Turkish, "Yeniden Adlandır" },
        { Tr::Ukrainian, "Перейменувати" },
        { Tr::Vietnamese, "Đổi tên" },
        { Tr::Chinese, "重命名" },
    };
    return m.text();
}

// The singular. Its German plural in profiles() is spelled "Profile", just like the English
// singular here, so a caption alone tells neither number nor language.
const QString& TrCommon::profile()
{
    static const Tr m {
        { Tr::German, "Profil" },
        { Tr::English, "Profile" },
        { Tr::Spanish, "Perfil" },
        { Tr::French, "Profil" },
        { Tr::Hungarian, "Profil" },
        { Tr::Romanian, "Profil" },
        { Tr::Russian, "Профайл" },
        { Tr::Turkish, "Profil" },
        { Tr::Ukrainian, "Профіль" },
        { Tr::Vietnamese, "Hồ sơ" },
        { Tr::Chinese, "配置文件" },
    };
    return m.text();
}

// The plural has its own table because it cannot be formed by adding "s": Hungarian goes from
// "Profil" to "Profilok". Vietnamese and Chinese use one text for both numbers.
const QString& TrCommon::profiles()
{
    static const Tr m {
        { Tr::German, "Profile" },
        { Tr::English, "Profiles" },
        { Tr::Spanish, "Perfiles" },
        { Tr::French, "Profils" },
        { Tr::Hungarian, "Profilok" },
        { Tr::Romanian, "Profiluri" },
        { Tr::Russian, "Профайлы" },
        { Tr::Turkish, "Profiller" },
        { Tr::Ukrainian, "Профілі" },
        { Tr::Vietnamese, "Hồ sơ" },
        { Tr::Chinese, "配置文件" },
    };
    return m.text();
}

// Adding a noun behind this caption does not make a correct phrase in each language, since Turkish
// puts the verb last; "Create profile" would need its own table.
const QString& TrCommon::create()
{
    static const Tr m {
        { Tr::German, "Erstellen" },
        { Tr::English, "Create" },
        { Tr::Spanish, "Crear" },
        { Tr::French, "Créer" },
        { Tr::Hungarian, "Létrehozás" },
        { Tr::Romanian, "Creează" },
        { Tr::Russian, "Создать" },
        { Tr::Turkish, "Oluştur" },
        { Tr::Ukrainian, "Створити" },
        { Tr::Vietnamese, "Tạo" },
        { Tr::Chinese, "创建" },
    };
    return m.text();
}

// A placeholder to show in place of a value. It changes with the display language, so store and
// compare the value itself and never this text.
const QString& TrCommon::undefined()
{
    static const Tr m {
        { Tr::German, "Nicht definiert" },
        { Tr::English, "Undefined" },
        { Tr::Spanish, "No definido" },
        { Tr::French, "Non défini" },
        { Tr::Hungarian, "Nincs meghatározva" },
        { Tr::Romanian, "Nedefinit" },
        { Tr::Russian, "Не определено" },
        { Tr::Turkish, "Tanımsız" },
        { Tr::Ukrainian, "Не визначено" },
        { Tr::Vietnamese, "Chưa xác định" },
        { Tr::Chinese, "未定义" },
    };
    return m.text();
}

// Chinese "取消停靠" begins with the whole of cancel()'s "取消", so a search for a caption by part of
// its text would find both.
const QString& TrCommon::undock()
{
    static const Tr m {
        { Tr::German, "Abdocken" },
        { Tr::English, "Undock" },
        { Tr::Spanish, "Desacoplar" },
        { Tr::French, "Détacher" },
        { Tr::Hungarian, "Leválasztás" },
        { Tr::Romanian, "Decuplare" },
        { Tr::Russian, "Открепить" },
        { Tr::Turkish, "Ayır" },
        { Tr::Ukrainian, "Відкріпити" },
        { Tr::Vietnamese, "Bỏ neo" },
        { Tr::Chinese, "取消停靠" },
    };
    return m.text();
}
