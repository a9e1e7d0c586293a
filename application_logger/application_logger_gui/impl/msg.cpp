/*
 * Supplies the texts of the log settings, the severity names and the viewer's title in English,
 * Russian, Chinese, German and French. Each text has a function with its own static table, built
 * on the first call and kept from then on, while the text itself is asked of the table on every
 * call. A helper maps a severity value to the function with its name, which is how the severity
 * label and its menu get their words.
 */
#include "application_logger_gui/impl/msg.h"

#include "qtaux_core_base/tr.h"

namespace application_logger_gui_impl {

// The colon belongs to each translation, because its form differs: Chinese uses a full-width one
// and French puts a space before it. A caller must not add another.
const QString& Msg::log_severity()
{
    // The literals hold characters outside ASCII, so the file has to stay in UTF-8 and be compiled
    // as such, or the texts come out garbled. Initialising a local static is thread-safe in C++,
    // so first calls from two threads still build one table.
    static const Tr m { { Tr::English, QStringLiteral("Log severity:") }, { Tr::Russian, QStringLiteral("Уровень журнала:") },
        { Tr::Chinese, QStringLiteral("日志级别：") }, { Tr::German, QStringLiteral("Protokollstufe:") },
        { Tr::French, QStringLiteral("Niveau de journalisation :") } };
    return m.text();
}

const QString& Msg::write_logs_to_system_console()
{
    static const Tr m { { Tr::English, QStringLiteral("Write log events to system console") },
        { Tr::Russian, QStringLiteral("Записывать события журнала в системную консоль") },
        { Tr::Chinese, QStringLiteral("将日志事件写入系统控制台") },
        { Tr::German, QStringLiteral("Protokollereignisse in die Systemkonsole schreiben") },
        { Tr::French, QStringLiteral("Écrire les événements du journal dans la console système") } };
    return m.text();
}

const QString& Msg::write_logs_to_log_file()
{
    static const Tr m { { Tr::English, QStringLiteral("Write log events to log file") },
        { Tr::Russian, QStringLiteral("Записывать события журнала в файл журнала") },
        { Tr::Chinese, QStringLiteral("将日志事件写入日志文件") },
        { Tr::German, QStringLiteral("Protokollereignisse in die Protokolldatei schreiben") },
        { Tr::French, QStringLiteral("Écrire les événements du journal dans le fichier journal") } };
    return m.text();
}

const QString& Msg::max_size_of_log_file()
{
    // The unit is part of the text, so the number beside it must be in megabytes, while
    // ApplicationLoggerConfig takes bytes: 64 here stands for 64 * 1048576 = 67108864 there.
    static const Tr m { { Tr::English, QStringLiteral("Max size of log file in MB:") },
        { Tr::Russian, QStringLiteral("Макс. размер файла журнала в МБ:") }, { Tr::Chinese, QStringLiteral("日志文件最大大小（MB）：") },
        { Tr::German, QStringLiteral("Maximale Größe der Protokolldatei in MB:") },
        { Tr::French, QStringLiteral("Taille max. du fichier journal en Mo :") } };
    return m.text();
}

const QString& Msg::max_number_of_log_files()
{
    static const Tr m { { Tr::English, QStringLiteral("Max number of log files:") },
        { Tr::Russian, QStringLiteral("Макс. количество файлов журнала:") }, { Tr::Chinese, QStringLiteral("日志文件最大数量：") },
        { Tr::German, QStringLiteral("Maximale Anzahl der Protokolldateien:") },
        { Tr::French, QStringLiteral("Nombre max. de fichiers journaux :") } };
    return m.text();
}

const QString& Msg::open_log_folder()
{
    static const Tr m { { Tr::English, QStringLiteral("Open log folder") }, { Tr::Russian, QStringLiteral("Открыть папку журналов") },
        { Tr::Chinese, QStringLiteral("打开日志文件夹") }, { Tr::German, QStringLiteral("Protokollordner öffnen") },
        { Tr::French, QStringLiteral("Ouvrir le dossier des journaux") } };
    return m.text();
}

const QString& Msg::enable_log_event_filter()
{
    // The words in brackets tell the user that patterns use wildcards, as in *HttpChannel*, and
    // are not regular expressions. A change in how the filter matches has to be carried into all
    // five languages.
    static const Tr m { { Tr::English, QStringLiteral("Enable (wildcard-based) log event filter:") },
        { Tr::Russian, QStringLiteral("Включить фильтр событий журнала (по шаблону):") },
        { Tr::Chinese, QStringLiteral("启用（基于通配符的）日志事件过滤器：") },
        { Tr::German, QStringLiteral("Filter für Protokollereignisse (mit Platzhaltern) aktivieren:") },
        { Tr::French, QStringLiteral("Activer le filtre d’événements du journal (par caractères génériques) :") } };
    return m.text();
}

// The first of five severity names, which are reached through log_severity_helper. A further
// severity needs a function like this one and a case there.
const QString& Msg::fatal()
{
    static const Tr m { { Tr::English, QStringLiteral("Fatal") }, { Tr::Russian, QStringLiteral("Фатальная ошибка") },
        { Tr::Chinese, QStringLiteral("致命") }, { Tr::German, QStringLiteral("Schwerwiegend") },
        { Tr::French, QStringLiteral("Erreur fatale") } };
    return m.text();
}

const QString& Msg::critical()
{
    static const Tr m { { Tr::English, QStringLiteral("Critical") }, { Tr::Russian, QStringLiteral("Критическая ошибка") },
        { Tr::Chinese, QStringLiteral("严重") }, { Tr::German, QStringLiteral("Kritisch") }, { Tr::French, QStringLiteral("Critique") } };
    return m.text();
}

const QString& Msg::warning()
{
    static const Tr m { { Tr::English, QStringLiteral("Warning") }, { Tr::Russian, QStringLiteral("Предупреждение") },
        { Tr::Chinese, QStringLiteral("警告") }, { Tr::German, QStringLiteral("Warnung") },
        { Tr::French, QStringLiteral("Avertissement") } };
    return m.text();
}

const QString& Msg::info()
{
    // German and French share a spelling here but keep separate entries, so either can be changed
    // alone.
    static const Tr m { { Tr::English, QStringLiteral("Info") }, { Tr::Russian, QStringLiteral("Информация") },
        { Tr::Chinese, QStringLiteral("信息") }, { Tr::German, QStringLiteral("Information") },
        { Tr::French, QStringLiteral("Information") } };
    return m.text();
}

const QString& Msg::debug()
{
    static const Tr m { { Tr::English, QStringLiteral("Debug") }, { Tr::Russian, QStringLiteral("Отладка") },
        { Tr::Chinese, QStringLiteral("调试") }, { Tr::German, QStringLiteral("Fehlersuche") },
        { Tr::French, QStringLiteral("Débogage") } };
    return m.text();
}

const QString& Msg::log_viewer()
{
    // The viewer reads this once, in its constructor, so a window that is already open keeps the
    // title it got then.
    static const Tr m { { Tr::English, QStringLiteral("Log Viewer") }, { Tr::Russian, QStringLiteral("Просмотр журнала") },
        { Tr::Chinese, QStringLiteral("日志查看器") }, { Tr::German, QStringLiteral("Protokollanzeige") },
        { Tr::French, QStringLiteral("Visionneuse de journal") } };
    return m.text();
}

// Returns a reference to the text of the matching function, so nothing is copied here. The
// severity label calls it for its own text and for each entry of its menu.
const QString& Msg::log_severity_helper(LogSeverity severity)
{
    // There is no default case, so a compiler that checks switches over enumerations can report a
    // severity that was added but not handled.
    switch (severity.value()) {
    case LogSeverity::Fatal:
        return fatal();
    case LogSeverity::Critical:
        return critical();
    case LogSeverity::Warning:
        return warning();
    case LogSeverity::Info:
        return info();
    case LogSeverity::Debug:
        return debug();
    }
    // Reached only by a value outside the five cases, which yields an empty text. It is static
    // because the function returns a reference, and a plain local would be gone by the time the
    // caller reads it.
    static const QString none;
    return none;
}

} // namespace application_logger_gui_impl
