/*
 * Supplies the options widget's own texts in eleven languages. Each function keeps its
 * translations in a static table, built on the first call, and asks that table for the text on
 * every call. A further language needs an entry in all three tables.
 */
#include "options_gui_kit/impl/msg.h"

#include "qtaux_core_base/tr.h"

namespace options_gui_kit_impl {

const QString& Msg::restoreDefaults()
{
    // Static because callers get a reference: the table stays in place after the function returns.
    // C++ guarantees that it is built once, even if two threads make the first call together.
    static const Tr m { { Tr::German, QStringLiteral("Standard") }, { Tr::English, QStringLiteral("Default") },
        { Tr::Spanish, QStringLiteral("Predeterminado") }, { Tr::French, QStringLiteral("Par défaut") },
        { Tr::Hungarian, QStringLiteral("Alapértelmezett") }, { Tr::Romanian, QStringLiteral("Implicit") },
        { Tr::Russian, QStringLiteral("По умолчанию") }, { Tr::Turkish, QStringLiteral("Varsayılan") },
        { Tr::Ukrainian, QStringLiteral("За замовчуванням") }, { Tr::Vietnamese, QStringLiteral("Mặc định") },
        { Tr::Chinese, QStringLiteral("默认") } };
    // Looked up anew on each call, so this function does not itself pin the language of the first
    // call.
    return m.text();
}

const QString& Msg::restoreDefaultsToolTip()
{
    // The longer wording for the same action: "Restore Defaults" in English, where the short text
    // is just "Default".
    static const Tr m { { Tr::German, QStringLiteral("Standardwerte wiederherstellen") },
        { Tr::English, QStringLiteral("Restore Defaults") }, { Tr::Spanish, QStringLiteral("Restablecer valores predeterminados") },
        { Tr::French, QStringLiteral("Rétablir les valeurs par défaut") },
        { Tr::Hungarian, QStringLiteral("Alapértelmezések visszaállítása") },
        { Tr::Romanian, QStringLiteral("Restabilire valori implicite") },
        { Tr::Russian, QStringLiteral("Восстановить значения по умолчанию") }, { Tr::Turkish, QStringLiteral("Varsayılanları Geri Yükle") },
        { Tr::Ukrainian, QStringLiteral("Відновити значення за замовчуванням") }, { Tr::Vietnamese, QStringLiteral("Khôi phục mặc định") },
        { Tr::Chinese, QStringLiteral("恢复默认设置") } };
    return m.text();
}

const QString& Msg::appRestartIsRequired()
{
    // AppRestartRequiredBox shows this as its whole message, so each translation has to make sense
    // without a title or further explanation.
    static const Tr m { { Tr::German, QStringLiteral("Ein Neustart der Anwendung ist erforderlich, damit die Änderung wirksam wird") },
        { Tr::English, QStringLiteral("Application restart is required to take effect") },
        { Tr::Spanish, QStringLiteral("Es necesario reiniciar la aplicación para que el cambio surta efecto") },
        { Tr::French, QStringLiteral("Un redémarrage de l'application est nécessaire pour que la modification prenne effet") },
        { Tr::Hungarian, QStringLiteral("A változás érvénybe lépéséhez újra kell indítani az alkalmazást") },
        { Tr::Romanian, QStringLiteral("Este necesară repornirea aplicației pentru ca modificarea să aibă efect") },
        { Tr::Russian, QStringLiteral("Изменение вступит в силу после перезапуска приложения") },
        { Tr::Turkish, QStringLiteral("Değişikliğin etkili olması için uygulamanın yeniden başlatılması gerekiyor") },
        { Tr::Ukrainian, QStringLiteral("Зміна набуде чинності після перезапуску застосунку") },
        { Tr::Vietnamese, QStringLiteral("Cần khởi động lại ứng dụng để thay đổi có hiệu lực") },
        { Tr::Chinese, QStringLiteral("需要重新启动应用程序才能生效") } };
    return m.text();
}

} // namespace options_gui_kit_impl
