#include "qtaux_widgets_top/src/impl/msg.h"

#include "qtaux_core_base/tr.h"

namespace qtaux_widgets_top_impl {

const QString& Msg::unsavedChanges()
{
    static const Tr m { { Tr::German, QStringLiteral("Ungespeicherte Änderungen") }, { Tr::English, QStringLiteral("Unsaved changes") },
        { Tr::Spanish, QStringLiteral("Cambios sin guardar") }, { Tr::French, QStringLiteral("Modifications non enregistrées") },
        { Tr::Hungarian, QStringLiteral("Nem mentett módosítások") }, { Tr::Romanian, QStringLiteral("Modificări nesalvate") },
        { Tr::Russian, QStringLiteral("Несохранённые изменения") }, { Tr::Turkish, QStringLiteral("Kaydedilmemiş değişiklikler") },
        { Tr::Ukrainian, QStringLiteral("Незбережені зміни") }, { Tr::Chinese, QStringLiteral("未保存的更改") } };
    return m.text();
}

const QString& Msg::youHaveUnsavedChanges()
{
    static const Tr m { { Tr::German, QStringLiteral("Sie haben ungespeicherte Änderungen.\r\n\r\nMöchten Sie sie speichern?") },
        { Tr::English, QStringLiteral("You have unsaved changes.\r\n\r\nDo you want to save them?") },
        { Tr::Spanish, QStringLiteral("Tiene cambios sin guardar.\r\n\r\n¿Desea guardarlos?") },
        { Tr::French, QStringLiteral("Vous avez des modifications non enregistrées.\r\n\r\nVoulez-vous les enregistrer ?") },
        { Tr::Hungarian, QStringLiteral("Nem mentett módosításai vannak.\r\n\r\nSzeretné menteni őket?") },
        { Tr::Romanian, QStringLiteral("Aveți modificări nesalvate.\r\n\r\nDoriți să le salvați?") },
        { Tr::Russian, QStringLiteral("У вас есть несохранённые изменения.\r\n\r\nСохранить их?") },
        { Tr::Turkish, QStringLiteral("Kaydedilmemiş değişiklikleriniz var.\r\n\r\nBunları kaydetmek istiyor musunuz?") },
        { Tr::Ukrainian, QStringLiteral("У вас є незбережені зміни.\r\n\r\nЗберегти їх?") },
        { Tr::Chinese, QStringLiteral("您有未保存的更改。\r\n\r\n是否要保存这些更改？") } };
    return m.text();
}

const QString& Msg::datePicker()
{
    static const Tr m { { Tr::German, QStringLiteral("Datumsauswahl") }, { Tr::English, QStringLiteral("Date Picker") },
        { Tr::Spanish, QStringLiteral("Selector de fecha") }, { Tr::French, QStringLiteral("Sélecteur de date") },
        { Tr::Hungarian, QStringLiteral("Dátumválasztó") }, { Tr::Romanian, QStringLiteral("Selector de dată") },
        { Tr::Russian, QStringLiteral("Выбор даты") }, { Tr::Turkish, QStringLiteral("Tarih Seçici") },
        { Tr::Ukrainian, QStringLiteral("Вибір дати") }, { Tr::Chinese, QStringLiteral("日期选择器") } };
    return m.text();
}

const QString& Msg::screenRecordingPermissionNotGranted()
{
    static const Tr m { { Tr::English,
        QStringLiteral("Screen capture is not allowed for this application.\n"
                       "Allow it in the screen sharing or privacy settings of your desktop.") } };
    return m.text();
}

const QString& Msg::featureDisabled()
{
    static const Tr m { { Tr::English, QStringLiteral("Feature Disabled") } };
    return m.text();
}

const QString& Msg::selectFontFamily()
{
    static const Tr m { { Tr::English, QStringLiteral("Select Font Family - ") } };
    return m.text();
}

} // namespace qtaux_widgets_top_impl
