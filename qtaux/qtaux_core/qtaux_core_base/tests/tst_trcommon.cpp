/*
 * Compares the shared interface texts of TrCommon with a table of expected words in eleven
 * languages. A row pairs the address of a text function with a list in which the index is the
 * language id; the test sets one display language after another and calls the function again each
 * time. Two smaller tests look at words that coincide between languages or functions, and at a
 * language change after the first call. The display language is shared state, so cleanup() returns
 * it to English after each row.
 */
#include "qtaux_core_base/tr.h"
#include "qtaux_core_base/trcommon.h"

#include "test_support/testrunner.h"

#include <QTest>

using TextFunction = const QString& (*)();
// Makes the function pointer known to QMetaType, so that it can be a column of the test table and
// be read back with QFETCH.
Q_DECLARE_METATYPE(TextFunction)

class tst_TrCommon : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void textsInEveryLanguage_data();
    void textsInEveryLanguage();
    void sameWordsWhereLanguagesShareThem();
    void followsDisplayLanguageChangedAfterFirstCall();
};

// textsInEveryLanguage() leaves the language at Chinese, while the other two tests begin by
// expecting English words, so they depend on this reset.
void tst_TrCommon::cleanup()
{
    Tr::setDisplayLanguage(Tr::English);
}

// To cover a further function, add a row with its address and eleven texts in id order. Two texts
// in swapped places fail at the first of the two languages, unless they are the same word.
void tst_TrCommon::textsInEveryLanguage_data()
{
    QTest::addColumn<TextFunction>("function");
    // In language id order: de, en, es, fr, hu, ro, ru, tr, uk, vi, zh.
    QTest::addColumn<QStringList>("texts");

    // Punctuation is compared too: the Spanish text opens with "¿" and the Chinese one ends in the
    // full-width "？".
    QTest::newRow("areYouSure") << &TrCommon::areYouSure
                                << QStringList { "Sind Sie sicher?", "Are you sure?", "¿Está seguro?", "Es-tu sûr?", "Biztos vagy benne?",
                                       "Ești sigur?", "Вы уверены?", "Emin misin?", "Ви впевнені?", "Bạn có chắc chắn không?",
                                       "您确定吗？" };
    // Capitals matter: the Vietnamese entry at index 9 is "OK", while German, English, French,
    // Romanian and Russian have "Ok".
    QTest::newRow("ok") << &TrCommon::ok
                        << QStringList { "Ok", "Ok", "Aceptar", "Ok", "Rendben", "Ok", "Ok", "Tamam", "Гаразд", "OK", "确定" };
    QTest::newRow("cancel") << &TrCommon::cancel
                            << QStringList { "Abbrechen", "Cancel", "Cancelar", "Annuler", "Mégse", "Anulează", "Отмена", "İptal",
                                   "Скасувати", "Hủy bỏ", "取消" };
    QTest::newRow("search") << &TrCommon::search
                            << QStringList { "Suchen", "Search", "Buscar", "Recherche", "Keresés", "Căutare", "Поиск", "Ara", "Пошук",
                                   "Tìm kiếm", "搜索" };
    // The capital letter is needed, since default is a C++ keyword and cannot name a function.
    QTest::newRow("Default") << &TrCommon::Default
                             << QStringList { "Standard", "Default", "Predeterminada", "Défaut", "Alapértelmezett", "Implicit",
                                    "По умолчанию", "Varsayılan", "За замовчуванням", "Mặc định", "默认" };
    // The qualified name matters here, as it does for close, send and rename: system C libraries
    // declare global functions with these names.
    QTest::newRow("open") << &TrCommon::open
                          << QStringList { "Öffnen", "Open", "Abrir", "Ouvrir", "Megnyitás", "Deschide", "Открыть", "Aç", "Відкрити", "Mở",
                                 "打开" };
    QTest::newRow("close") << &TrCommon::close
                           << QStringList { "Schließen", "Close", "Cerrar", "Fermer", "Bezárás", "Închide", "Закрыть", "Kapat", "Закрити",
                                  "Đóng", "关闭" };
    // The state, not the action: the word differs from that of close in all eleven languages, for
    // example "Geschlossen" against "Schließen", so one cannot stand in for the other.
    QTest::newRow("closed") << &TrCommon::closed
                            << QStringList { "Geschlossen", "Closed", "Cerrado", "Fermé", "Zárt", "Închis", "Закрыто", "Kapalı", "Закрито",
                                   "Đã đóng", "已关闭" };
    QTest::newRow("apply") << &TrCommon::apply
                           << QStringList { "Anwenden", "Apply", "Aplicar", "Appliquer", "Alkalmaz", "Aplică", "Применить", "Uygula",
                                  "Застосувати", "Áp dụng", "应用" };
    QTest::newRow("clear") << &TrCommon::clear
                           << QStringList { "Löschen", "Clear", "Limpiar", "Effacer", "Törlés", "Șterge", "Очистить", "Temizle", "Очистити",
                                  "Xóa", "清除" };
    QTest::newRow("cut") << &TrCommon::cut
                         << QStringList { "Ausschneiden", "Cut", "Cortar", "Couper", "Kivágás", "Taie", "Вырезать", "Kes", "Вирізати",
                                "Cắt", "剪切" };
    QTest::newRow("copy") << &TrCommon::copy
                          << QStringList { "Kopieren", "Copy", "Copiar", "Copier", "Másolás", "Copiază", "Копировать", "Kopyala",
                                 "Копіювати", "Sao chép", "复制" };
    // German, Russian and Ukrainian use the same word here as for insert, but the other eight
    // differ, so the two functions need separate texts.
    QTest::newRow("paste") << &TrCommon::paste
                           << QStringList { "Einfügen", "Paste", "Pegar", "Coller", "Beillesztés", "Lipește", "Вставить", "Yapıştır",
                                  "Вставити", "Dán", "粘贴" };
    QTest::newRow("save") << &TrCommon::save
                          << QStringList { "Speichern", "Save", "Guardar", "Sauvegarder", "Mentés", "Salvează", "Сохранить", "Kaydet",
                                 "Зберегти", "Lưu", "保存" };
    // Not simply save with a negation: French has "Sauvegarder" there and "Ne pas enregistrer"
    // here, so the text cannot be put together from the other one.
    QTest::newRow("dontSave") << &TrCommon::dontSave
                              << QStringList { "Nicht speichern", "Don't Save", "No guardar", "Ne pas enregistrer", "Ne mentse", "Nu salva",
                                     "Не сохранять", "Kaydetme", "Не зберігати", "Không lưu", "不保存" };
    // English and French share the word "Options", so indexes 1 and 3 hold the same text on
    // purpose of the wording, not through a shifted list.
    QTest::newRow("options") << &TrCommon::options
                             << QStringList { "Optionen", "Options", "Opciones", "Options", "Beállítások", "Opțiuni", "Настройки",
                                    "Seçenekler", "Налаштування", "Tùy chọn", "设置" };
    QTest::newRow("send") << &TrCommon::send
                          << QStringList { "Senden", "Send", "Enviar", "Envoyer", "Küldés", "Trimite", "Отправить", "Gönder", "Надіслати",
                                 "Gửi", "发送" };
    QTest::newRow("insert") << &TrCommon::insert
                            << QStringList { "Einfügen", "Insert", "Insertar", "Insérer", "Beszúrás", "Inserare", "Вставить", "Ekle",
                                   "Вставити", "Chèn", "插入" };
    QTest::newRow("update") << &TrCommon::update
                            << QStringList { "Aktualisieren", "Update", "Actualizar", "Mettre à jour", "Frissítés", "Actualiza", "Обновить",
                                   "Güncelle", "Оновити", "Cập nhật", "更新" };
    // Named del because delete is a C++ keyword. The word equals that of clear in German,
    // Hungarian, Romanian and Vietnamese and differs in the other seven.
    QTest::newRow("del") << &TrCommon::del
                         << QStringList { "Löschen", "Delete", "Eliminar", "Supprimer", "Törlés", "Șterge", "Удалить", "Sil", "Видалити",
                                "Xóa", "删除" };
    QTest::newRow("gotIt") << &TrCommon::gotIt
                           << QStringList { "Verstanden", "Got it", "Entendido", "Compris", "Értettem", "Am înțeles", "Понял", "Anladım",
                                  "Зрозумів", "Đã hiểu", "明白了" };
    QTest::newRow("start") << &TrCommon::start
                           << QStringList { "Starten", "Start", "Iniciar", "Démarrer", "Indítás", "Pornire", "Запустить", "Başlat",
                                  "Запустити", "Bắt đầu", "启动" };
    QTest::newRow("stop") << &TrCommon::stop
                          << QStringList { "Stoppen", "Stop", "Detener", "Arrêter", "Leállítás", "Oprire", "Остановить", "Durdur",
                                 "Зупинити", "Dừng", "停止" };
    QTest::newRow("revert") << &TrCommon::revert
                            << QStringList { "Zurück", "Revert", "Restaurar", "Restaurer", "Vissza", "Restaurează", "Вернуть", "Geri",
                                   "Повернути", "Hoàn nguyên", "还原" };
    // English capitals vary from text to text, "Select All" here but "Got it" above, and the
    // comparison is exact, so keep them as they are.
    QTest::newRow("selectAll") << &TrCommon::selectAll
                               << QStringList { "Alles auswählen", "Select All", "Seleccionar todo", "Tout sélectionner",
                                      "Összes kijelölése", "Selectează tot", "Выбрать всё", "Tümünü seç", "Вибрати все", "Chọn tất cả",
                                      "全选" };
    // French, Romanian and Ukrainian have the same word for undo and cancel. Russian does not:
    // "Отменить" here, "Отмена" for cancel.
    QTest::newRow("undo") << &TrCommon::undo
                          << QStringList { "Rückgängig", "Undo", "Deshacer", "Annuler", "Visszavonás", "Anulează", "Отменить", "Geri Al",
                                 "Скасувати", "Hoàn tác", "撤销" };
    QTest::newRow("redo") << &TrCommon::redo
                          << QStringList { "Wiederholen", "Redo", "Rehacer", "Rétablir", "Ismét", "Refă", "Повторить", "Yeniden Yap",
                                 "Повторити", "Làm lại", "重做" };
    QTest::newRow("rename") << &TrCommon::rename
                            << QStringList { "Umbenennen", "Rename", "Renombrar", "Renommer", "Átnevezés", "Redenumește", "Переименовать",
                                   "Yeniden Adlandır", "Перейменувати", "Đổi tên", "重命名" };
    QTest::newRow("profile") << &TrCommon::profile
                             << QStringList { "Profil", "Profile", "Perfil", "Profil", "Profil", "Profil", "Профайл", "Profil", "Профіль",
                                    "Hồ sơ", "配置文件" };
    // "Profile" is the German plural here and the English singular in the row above, so the same
    // string stands at index 0 in one list and at index 1 in the other.
    QTest::newRow("profiles") << &TrCommon::profiles
                              << QStringList { "Profile", "Profiles", "Perfiles", "Profils", "Profilok", "Profiluri", "Профайлы",
                                     "Profiller", "Профілі", "Hồ sơ", "配置文件" };
    QTest::newRow("create") << &TrCommon::create
                            << QStringList { "Erstellen", "Create", "Crear", "Créer", "Létrehozás", "Creează", "Создать", "Oluştur",
                                   "Створити", "Tạo", "创建" };
    QTest::newRow("undefined") << &TrCommon::undefined
                               << QStringList { "Nicht definiert", "Undefined", "No definido", "Non défini", "Nincs meghatározva",
                                      "Nedefinit", "Не определено", "Tanımsız", "Не визначено", "Chưa xác định", "未定义" };
    // The Chinese text begins with the whole text of cancel, "取消", so a comparison by prefix would
    // not tell the two apart.
    QTest::newRow("undock") << &TrCommon::undock
                            << QStringList { "Abdocken", "Undock", "Desacoplar", "Détacher", "Leválasztás", "Decuplare", "Открепить",
                                   "Ayır", "Відкріпити", "Bỏ neo", "取消停靠" };
}

void tst_TrCommon::textsInEveryLanguage()
{
    QFETCH(TextFunction, function);
    QFETCH(QStringList, texts);
    // Checked before the loop, because texts.at(language) needs a valid index: a list of ten would
    // be read past its end at Chinese, id 10.
    QCOMPARE(texts.size(), 11);

    // Relies on German being the first id, 0, and Chinese the last, 10, with no gaps between. A
    // language added after Chinese would need a new end here and a twelfth text in each row.
    for (int language = Tr::German; language <= Tr::Chinese; ++language) {
        Tr::setDisplayLanguage(Tr::LanguageId(language));
        // The function is called anew after each switch, so a text frozen at the first language
        // would fail in the second round.
        QCOMPARE(function(), texts.at(language));
    }
}

void tst_TrCommon::sameWordsWhereLanguagesShareThem()
{
    QCOMPARE(TrCommon::ok(), QString("Ok"));
    Tr::setDisplayLanguage(Tr::Vietnamese);
    QCOMPARE(TrCommon::ok(), QString("OK"));
    QCOMPARE(TrCommon::profile(), QString("Hồ sơ"));
    // Vietnamese has one form for singular and plural. The line before fixes the word itself, so
    // this comparison cannot pass with both functions wrong in the same way.
    QCOMPARE(TrCommon::profiles(), TrCommon::profile());
    Tr::setDisplayLanguage(Tr::Chinese);
    QCOMPARE(TrCommon::profile(), QString("配置文件"));
    QCOMPARE(TrCommon::profiles(), TrCommon::profile());
}

void tst_TrCommon::followsDisplayLanguageChangedAfterFirstCall()
{
    // The text object is built on first use; later calls must still follow the language.
    const QString& first = TrCommon::cancel();
    // The reference is read before the language changes. After the switch the test calls cancel()
    // again and makes no demand on what the old reference shows.
    QCOMPARE(first, QString("Cancel"));
    Tr::setDisplayLanguage(Tr::Russian);
    QCOMPARE(TrCommon::cancel(), QString("Отмена"));
}

TALVORA_TEST_CLASS(tst_TrCommon)
#include "tst_trcommon.moc"
