/*
 * Checks the logger's texts in the application's languages and the names given to severity values.
 * One table pairs each text's name with its accessor, and both the data rows and the check itself
 * are made from it. Vietnamese falls back to English and has a test of its own.
 */
#include "application_logger_gui/impl/msg.h"
#include "test_support/testrunner.h"
#include "test_support/translationcheck.h"

#include <QTest>

using application_logger_gui_impl::Msg;

namespace {

const QList<translation_check::Entry>& entries()
{
    // A text added to Msg is checked only once it has a row here. log_severity_helper() takes an
    // argument and is tested separately.
    static const QList<translation_check::Entry> list {
        { "log_severity", &Msg::log_severity },
        { "write_logs_to_system_console", &Msg::write_logs_to_system_console },
        { "write_logs_to_log_file", &Msg::write_logs_to_log_file },
        { "max_size_of_log_file", &Msg::max_size_of_log_file },
        { "max_number_of_log_files", &Msg::max_number_of_log_files },
        { "open_log_folder", &Msg::open_log_folder },
        { "enable_log_event_filter", &Msg::enable_log_event_filter },
        { "fatal", &Msg::fatal },
        { "critical", &Msg::critical },
        { "warning", &Msg::warning },
        { "info", &Msg::info },
        { "debug", &Msg::debug },
        { "log_viewer", &Msg::log_viewer },
    };
    return list;
}

} // namespace

class tst_LoggerMsg : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void ownTextInEachLanguage_data() { translation_check::addRows(entries()); }
    void ownTextInEachLanguage();
    void vietnameseShowsEnglish();
    void severityNames_data();
    void severityNames();
};

void tst_LoggerMsg::ownTextInEachLanguage()
{
    QFETCH(int, language);
    if (language == Tr::Vietnamese)
        return; // The logger's texts have no Vietnamese; vietnameseShowsEnglish covers it.
    translation_check::verifyOwnText(entries());
}

void tst_LoggerMsg::vietnameseShowsEnglish()
{
    QCOMPARE(translation_check::textIn(Tr::Vietnamese, &Msg::log_viewer), QStringLiteral("Log Viewer"));
}

void tst_LoggerMsg::severityNames_data()
{
    QTest::addColumn<int>("severity");
    QTest::addColumn<QString>("name");
    QTest::newRow("fatal") << 0 << "Fatal";
    QTest::newRow("critical") << 1 << "Critical";
    QTest::newRow("warning") << 2 << "Warning";
    QTest::newRow("info") << 3 << "Info";
    QTest::newRow("debug") << 4 << "Debug";
    // 5 is one past Debug, the last severity, and must give a null string.
    QTest::newRow("out of range") << 5 << QString();
}

void tst_LoggerMsg::severityNames()
{
    QFETCH(int, severity);
    QFETCH(QString, name);
    const Tr::LanguageId before = Tr::displayLanguage();
    Tr::setDisplayLanguage(Tr::English);
    // Copied while English is still set. The checks wait until the language is restored, so a
    // failure cannot leave it switched.
    const QString shown = Msg::log_severity_helper(LogSeverity(LogSeverity::Value(severity)));
    Tr::setDisplayLanguage(before);
    QCOMPARE(shown, name);
    // QString counts a null and an empty string as equal, so the comparison above cannot tell them
    // apart.
    QCOMPARE(shown.isNull(), name.isNull());
}

TALVORA_TEST_CLASS(tst_LoggerMsg)

#include "tst_msg.moc"
