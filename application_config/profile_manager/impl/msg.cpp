/*
 * Holds the wording of the profile manager in up to eleven languages. Each function owns one table
 * of translations, built on its first call and kept until the program ends, and asks that table
 * for its text on every call, so nothing here remembers which language was shown last. The
 * functions share no state and may be called in any order. Two of them return templates whose
 * numbered markers the caller fills with QString::arg(); the rest contain no markers.
 */
#include "profile_manager/impl/msg.h"

#include "qtaux_core_base/tr.h"

namespace profile_manager_impl {

// CreateProfileDialog::actionText() passes this reference on, and it ends up both as the label of
// CreateProfileAction and as the dialog's window title. A change of wording shows in both places,
// so it has to read well as a menu entry and as a title.
const QString& Msg::create_a_new_profile()
{
    // The table must be static because the function returns a reference: an ordinary local would
    // be destroyed on return, and a text living inside it would go too. C++ runs the initialiser
    // once, on the first call, even if several threads arrive together.
    static const Tr m {
        { Tr::German, QStringLiteral("Neues Profil erstellen") },
        { Tr::English, QStringLiteral("Create a New Profile") },
        { Tr::Spanish, QStringLiteral("Crear un perfil nuevo") },
        { Tr::French, QStringLiteral("Créer un nouveau profil") },
        { Tr::Hungarian, QStringLiteral("Új profil létrehozása") },
        { Tr::Romanian, QStringLiteral("Creează un profil nou") },
        { Tr::Russian, QStringLiteral("Создать новый профиль") },
        { Tr::Turkish, QStringLiteral("Yeni profil oluştur") },
        { Tr::Ukrainian, QStringLiteral("Створити новий профіль") },
        { Tr::Vietnamese, QStringLiteral("Tạo hồ sơ mới") },
        { Tr::Chinese, QStringLiteral("新建配置文件") },
    };
    // Asked again on each call instead of being kept in a second static, which would freeze
    // whatever language was chosen at the first call.
    return m.text();
}

// Reached through RenameProfileDialog::actionText(). The menu action shows it alone, the dialog
// puts the old name in front: for a profile called work the English title is "work - Rename
// Profile". The text must therefore make sense after a dash as well as by itself.
const QString& Msg::rename_profile()
{
    // QStringLiteral lays the characters out at compile time, so the accented, Cyrillic and
    // Chinese texts come out right only if the compiler reads this file in the encoding it was
    // saved in.
    static const Tr m {
        { Tr::German, QStringLiteral("Profil umbenennen") },
        { Tr::English, QStringLiteral("Rename Profile") },
        { Tr::Spanish, QStringLiteral("Cambiar nombre del perfil") },
        { Tr::French, QStringLiteral("Renommer le profil") },
        { Tr::Hungarian, QStringLiteral("Profil átnevezése") },
        { Tr::Romanian, QStringLiteral("Redenumește profilul") },
        { Tr::Russian, QStringLiteral("Переименовать профиль") },
        { Tr::Turkish, QStringLiteral("Profili yeniden adlandır") },
        { Tr::Ukrainian, QStringLiteral("Перейменувати профіль") },
        { Tr::Vietnamese, QStringLiteral("Đổi tên hồ sơ") },
        { Tr::Chinese, QStringLiteral("重命名配置文件") },
    };
    // The reference is const, so a caller that wants a longer text builds a new QString from it,
    // as RenameProfileDialog does for its window title.
    return m.text();
}

// Label of DeleteProfileAction, which only opens the confirmation. The entry that really deletes
// takes its text from TrCommon::del(), so changing this wording leaves that one alone.
const QString& Msg::delete_profile()
{
    // Each entry carries its own language key. A translation placed under the wrong key still
    // compiles and is noticed only when that language is in use.
    static const Tr m {
        { Tr::German, QStringLiteral("Profil löschen") },
        { Tr::English, QStringLiteral("Delete Profile") },
        { Tr::Spanish, QStringLiteral("Eliminar perfil") },
        { Tr::French, QStringLiteral("Supprimer le profil") },
        { Tr::Hungarian, QStringLiteral("Profil törlése") },
        { Tr::Romanian, QStringLiteral("Șterge profilul") },
        { Tr::Russian, QStringLiteral("Удалить профиль") },
        { Tr::Turkish, QStringLiteral("Profili sil") },
        { Tr::Ukrainian, QStringLiteral("Видалити профіль") },
        { Tr::Vietnamese, QStringLiteral("Xóa hồ sơ") },
        { Tr::Chinese, QStringLiteral("删除配置文件") },
    };
    return m.text();
}

// ProfileItemContextMenu uses this for the entry that is enabled only while the profile is active.
// The text is fetched while the menu is being built, and a new menu is built for each opening, so
// the label is as current as the menu.
const QString& Msg::show_profile_window()
{
    static const Tr m {
        { Tr::German, QStringLiteral("Profilfenster anzeigen") },
        { Tr::English, QStringLiteral("Show profile window") },
        { Tr::Spanish, QStringLiteral("Mostrar la ventana del perfil") },
        { Tr::French, QStringLiteral("Afficher la fenêtre du profil") },
        { Tr::Hungarian, QStringLiteral("Profilablak megjelenítése") },
        { Tr::Romanian, QStringLiteral("Arată fereastra profilului") },
        { Tr::Russian, QStringLiteral("Показать окно профиля") },
        { Tr::Turkish, QStringLiteral("Profil penceresini göster") },
        { Tr::Ukrainian, QStringLiteral("Показати вікно профілю") },
        { Tr::Vietnamese, QStringLiteral("Hiện cửa sổ hồ sơ") },
        { Tr::Chinese, QStringLiteral("显示配置文件窗口") },
    };
    return m.text();
}

// The plain term for a profile's name. profile_name_in_use() and profile_name_requirements() spell
// the term out again in their own sentences, for example Profilname in all three German texts, so
// a change of term here has to be carried over there by hand.
const QString& Msg::profile_name()
{
    // Bare nouns without a colon, so that a caller can add the punctuation its place needs.
    static const Tr m {
        { Tr::German, QStringLiteral("Profilname") },
        { Tr::English, QStringLiteral("Profile name") },
        { Tr::Spanish, QStringLiteral("Nombre del perfil") },
        { Tr::French, QStringLiteral("Nom du profil") },
        { Tr::Hungarian, QStringLiteral("Profilnév") },
        { Tr::Romanian, QStringLiteral("Numele profilului") },
        { Tr::Russian, QStringLiteral("Имя профиля") },
        { Tr::Turkish, QStringLiteral("Profil adı") },
        { Tr::Ukrainian, QStringLiteral("Назва профілю") },
        { Tr::Vietnamese, QStringLiteral("Tên hồ sơ") },
        { Tr::Chinese, QStringLiteral("配置文件名称") },
    };
    return m.text();
}

// A sentence template: the caller must replace the marker, or it is shown as it stands. For a
// profile called work, DeleteProfileConfirmationBox::createHtml() turns the English entry into
// "The profile work will be deleted along with all its settings", with the name in bold.
const QString& Msg::profile_will_be_deleted()
{
    // Each entry needs one %1, placed where the grammar wants it: English has it after the word
    // profile, Turkish opens with it. Hungarian writes A(z) because the article depends on the
    // sound the inserted name begins with. The result goes into HTML, so a bare angle bracket or
    // ampersand in a translation would be read as markup.
    static const Tr m {
        { Tr::German, QStringLiteral("Das Profil %1 wird mit allen seinen Einstellungen gelöscht") },
        { Tr::English, QStringLiteral("The profile %1 will be deleted along with all its settings") },
        { Tr::Spanish, QStringLiteral("El perfil %1 se eliminará junto con todos sus ajustes") },
        { Tr::French, QStringLiteral("Le profil %1 sera supprimé avec tous ses réglages") },
        { Tr::Hungarian, QStringLiteral("A(z) %1 profil az összes beállításával együtt törlődik") },
        { Tr::Romanian, QStringLiteral("Profilul %1 va fi șters împreună cu toate setările sale") },
        { Tr::Russian, QStringLiteral("Профиль %1 будет удалён вместе со всеми его настройками") },
        { Tr::Turkish, QStringLiteral("%1 profili tüm ayarlarıyla birlikte silinecek") },
        { Tr::Ukrainian, QStringLiteral("Профіль %1 буде видалено разом з усіма його налаштуваннями") },
        { Tr::Vietnamese, QStringLiteral("Hồ sơ %1 sẽ bị xóa cùng với mọi thiết lập của nó") },
        { Tr::Chinese, QStringLiteral("配置文件 %1 及其所有设置将被删除") },
    };
    // No entry ends with a full stop, since createHtml() adds one after the filled sentence and a
    // second would show. QString::arg() returns a new string and leaves this one, marker included,
    // ready for the next profile.
    return m.text();
}

// Speaks of punctuation in general, while profile_name_requirements() names the exact set:
// lowercase letters, numbers, - and _. Following this text alone is therefore not enough to arrive
// at a name that meets those requirements.
const QString& Msg::use_english_letters()
{
    // The translations address the user formally, as in the German "Verwenden Sie" and the French
    // "Utilisez", and so do the two texts that follow. A new translation should keep that form, so
    // that hints shown in turn do not change their tone.
    static const Tr m {
        { Tr::German, QStringLiteral("Verwenden Sie englische Buchstaben, Ziffern und Satzzeichen") },
        { Tr::English, QStringLiteral("Use English letters, numbers and punctuation") },
        { Tr::Spanish, QStringLiteral("Use letras inglesas, números y signos de puntuación") },
        { Tr::French, QStringLiteral("Utilisez des lettres anglaises, des chiffres et de la ponctuation") },
        { Tr::Hungarian, QStringLiteral("Angol betűket, számokat és írásjeleket használjon") },
        { Tr::Romanian, QStringLiteral("Folosiți litere englezești, cifre și semne de punctuație") },
        { Tr::Russian, QStringLiteral("Используйте английские буквы, цифры и знаки препинания") },
        { Tr::Turkish, QStringLiteral("İngilizce harfler, rakamlar ve noktalama işaretleri kullanın") },
        { Tr::Ukrainian, QStringLiteral("Використовуйте англійські літери, цифри та розділові знаки") },
        { Tr::Vietnamese, QStringLiteral("Hãy dùng chữ cái tiếng Anh, chữ số và dấu câu") },
        { Tr::Chinese, QStringLiteral("请使用英文字母、数字和标点符号") },
    };
    return m.text();
}

// Asks the user to make the correction; nothing here alters the name. The text does not say which
// spaces are meant, so it fits leading, trailing and doubled ones alike.
const QString& Msg::remove_extra_spaces()
{
    static const Tr m {
        { Tr::German, QStringLiteral("Entfernen Sie überflüssige Leerzeichen") },
        { Tr::English, QStringLiteral("Remove extra spaces") },
        { Tr::Spanish, QStringLiteral("Quite los espacios sobrantes") },
        { Tr::French, QStringLiteral("Supprimez les espaces superflus") },
        { Tr::Hungarian, QStringLiteral("Távolítsa el a felesleges szóközöket") },
        { Tr::Romanian, QStringLiteral("Eliminați spațiile în plus") },
        { Tr::Russian, QStringLiteral("Удалите лишние пробелы") },
        { Tr::Turkish, QStringLiteral("Fazla boşlukları kaldırın") },
        { Tr::Ukrainian, QStringLiteral("Видаліть зайві пробіли") },
        { Tr::Vietnamese, QStringLiteral("Hãy bỏ các khoảng trắng thừa") },
        { Tr::Chinese, QStringLiteral("请删除多余的空格") },
    };
    return m.text();
}

const QString& Msg::do_not_use_slashes()
{
    static const Tr m {
        { Tr::German, QStringLiteral("Verwenden Sie weder / noch \\") },
        { Tr::English, QStringLiteral("Do not use / or \\") },
        { Tr::Spanish, QStringLiteral("No use / ni \\") },
        { Tr::French, QStringLiteral("N’utilisez ni / ni \\") },
        { Tr::Hungarian, QStringLiteral("Ne használjon / vagy \\ jelet") },
        { Tr::Romanian, QStringLiteral("Nu folosiți / sau \\") },
        { Tr::Russian, QStringLiteral("Не используйте / и \\") },
        { Tr::Turkish, QStringLiteral("/ veya \\ kullanmayın") },
        { Tr::Ukrainian, QStringLiteral("Не використовуйте / та \\") },
        { Tr::Vietnamese, QStringLiteral("Không dùng / hoặc \\") },
        { Tr::Chinese, QStringLiteral("请勿使用 / 或 \\") },
    };
    return m.text();
}

// States the clash without naming the profile. There is no marker to fill, so passing this text
// through QString::arg() would insert nothing and make Qt print a warning about a missing
// argument.
const QString& Msg::profile_name_in_use()
{
    static const Tr m {
        { Tr::German, QStringLiteral("Dieser Profilname wird bereits verwendet") },
        { Tr::English, QStringLiteral("This profile name is already in use") },
        { Tr::Spanish, QStringLiteral("Este nombre de perfil ya está en uso") },
        { Tr::French, QStringLiteral("Ce nom de profil est déjà utilisé") },
        { Tr::Hungarian, QStringLiteral("Ez a profilnév már foglalt") },
        { Tr::Romanian, QStringLiteral("Acest nume de profil este deja folosit") },
        { Tr::Russian, QStringLiteral("Это имя профиля уже используется") },
        { Tr::Turkish, QStringLiteral("Bu profil adı zaten kullanılıyor") },
        { Tr::Ukrainian, QStringLiteral("Ця назва профілю вже використовується") },
        { Tr::Vietnamese, QStringLiteral("Tên hồ sơ này đã được dùng") },
        { Tr::Chinese, QStringLiteral("此配置文件名称已被使用") },
    };
    return m.text();
}

// With limits of 3 and 20, for example, the English text reads "between 3 and 20 characters long".
// QString::arg() fills the lowest-numbered marker that is left, so chained calls must pass the
// shorter length first; the other order would give "between 20 and 3".
const QString& Msg::profile_name_requirements()
{
    // The split sentences are adjacent literals, which the compiler joins with nothing between
    // them. Each first piece therefore ends in a space; without it the English entry would contain
    // "Englishletters". The permitted characters are spelled out in words, so a change to the
    // accepted set means editing all eleven entries.
    static const Tr m {
        { Tr::German,
            QStringLiteral("Der Profilname muss eindeutig und %1 bis %2 Zeichen lang sein und darf nur englische Kleinbuchstaben, "
                           "Ziffern sowie die Zeichen - und _ enthalten") },
        { Tr::English,
            QStringLiteral("The profile name must be unique, between %1 and %2 characters long, and contain only lowercase English "
                           "letters, numbers, and the characters - and _") },
        { Tr::Spanish,
            QStringLiteral("El nombre del perfil debe ser único, tener entre %1 y %2 caracteres y contener solo letras inglesas "
                           "minúsculas, números y los caracteres - y _") },
        { Tr::French,
            QStringLiteral("Le nom du profil doit être unique, compter entre %1 et %2 caractères et ne contenir que des lettres "
                           "anglaises minuscules, des chiffres et les caractères - et _") },
        { Tr::Hungarian,
            QStringLiteral("A profilnévnek egyedinek, %1–%2 karakter hosszúnak kell lennie, és csak angol kisbetűket, számokat, "
                           "valamint a - és _ karaktereket tartalmazhatja") },
        { Tr::Romanian,
            QStringLiteral("Numele profilului trebuie să fie unic, să aibă între %1 și %2 caractere și să conțină doar litere "
                           "englezești mici, cifre și caracterele - și _") },
        { Tr::Russian,
            QStringLiteral("Имя профиля должно быть уникальным, длиной от %1 до %2 символов и содержать только строчные "
                           "английские буквы, цифры и символы - и _") },
        { Tr::Turkish,
            QStringLiteral("Profil adı benzersiz olmalı, %1 ile %2 karakter arasında olmalı ve yalnızca küçük İngilizce harfler, "
                           "rakamlar ile - ve _ karakterlerini içermelidir") },
        { Tr::Ukrainian,
            QStringLiteral("Назва профілю має бути унікальною, довжиною від %1 до %2 символів і містити лише малі англійські "
                           "літери, цифри та символи - і _") },
        { Tr::Vietnamese,
            QStringLiteral("Tên hồ sơ phải là duy nhất, dài từ %1 đến %2 ký tự và chỉ gồm chữ cái tiếng Anh viết thường, chữ số "
                           "cùng các ký tự - và _") },
        { Tr::Chinese, QStringLiteral("配置文件名称必须唯一，长度为 %1 到 %2 个字符，且只能包含小写英文字母、数字以及字符 - 和 _") },
    };
    // Still holds both markers. The limits come from the caller, so they can change without
    // touching a translation.
    return m.text();
}

// Three sentences in one string, with full stops between them but none after the last, as with the
// other texts here. A caller that appends more text has to add the stop itself.
const QString& Msg::profiles_help()
{
    // Romanian has no entry here, unlike in the other tables, so text() has to fall back for it,
    // to English according to the header. The English entry thus serves two languages and must
    // stay for as long as the Romanian one is absent.
    static const Tr m {
        { Tr::German,
            QStringLiteral("Sie können sich gleichzeitig bei mehreren Konten anmelden. Für jedes Konto sollte ein eigenes Profil "
                           "erstellt werden. Ihre Anmeldedaten und die Einstellungen der App werden im Profil gespeichert") },
        { Tr::English,
            QStringLiteral("You can login to several accounts concurrently. A separate profile should be created for each account. "
                           "Your login credentials and the app preferences will be stored in the profile") },
        { Tr::Spanish,
            QStringLiteral("Puede iniciar sesión en varias cuentas a la vez. Conviene crear un perfil distinto para cada cuenta. "
                           "Sus credenciales y las preferencias de la aplicación se guardarán en el perfil") },
        { Tr::French,
            QStringLiteral("Vous pouvez vous connecter à plusieurs comptes en même temps. Créez un profil distinct pour chaque "
                           "compte. Vos identifiants et les préférences de l’application seront enregistrés dans le profil") },
        { Tr::Hungarian,
            QStringLiteral("Egyszerre több fiókba is bejelentkezhet. Minden fiókhoz külön profilt érdemes létrehozni. A "
                           "bejelentkezési adatok és az alkalmazás beállításai a profilban tárolódnak") },
        { Tr::Russian,
            QStringLiteral("Можно одновременно войти в несколько учётных записей. Для каждой учётной записи следует создать "
                           "отдельный профиль. Ваши учётные данные и настройки приложения будут храниться в профиле") },
        { Tr::Turkish,
            QStringLiteral("Aynı anda birden fazla hesaba giriş yapabilirsiniz. Her hesap için ayrı bir profil oluşturulmalıdır. "
                           "Giriş bilgileriniz ve uygulama tercihleri profilde saklanır") },
        { Tr::Ukrainian,
            QStringLiteral("Ви можете одночасно увійти до кількох облікових записів. Для кожного облікового запису варто "
                           "створити окремий профіль. Ваші облікові дані та налаштування застосунку зберігатимуться в профілі") },
        { Tr::Vietnamese,
            QStringLiteral("Bạn có thể đăng nhập nhiều tài khoản cùng lúc. Nên tạo một hồ sơ riêng cho mỗi tài khoản. Thông tin "
                           "đăng nhập và các tùy chọn của ứng dụng sẽ được lưu trong hồ sơ") },
        { Tr::Chinese, QStringLiteral("您可以同时登录多个账户。应为每个账户创建单独的配置文件。您的登录凭据和应用偏好设置将保存在配置文件中") },
    };
    return m.text();
}

} // namespace profile_manager_impl
