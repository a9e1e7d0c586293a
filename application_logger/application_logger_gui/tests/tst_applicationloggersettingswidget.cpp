/*
 * Drives the logger settings widget through its own controls and compares both what it shows and
 * what toConfig() reads back. Configurations go in through loadFromConfig(), clicks and keys then
 * change them, and signal spies count the announcements. Two helpers stand between the tests and
 * the outside: one catches the URL that would go to the desktop, the other picks a row in the
 * severity menu. The display language is shared by the whole process, so the title test puts it
 * back.
 */
#include "application_logger_core/applicationlogger.h"
#include "application_logger_gui/applicationloggersettingswidget.h"
#include "application_logger_gui/impl/logseveritylabel.h"
#include "qtaux_core_base/tr.h"
#include "qtaux_widgets_base/mbutton.h"
#include "qtaux_widgets_base/mcheckbox.h"
#include "qtaux_widgets_base/mlabel.h"
#include "qtaux_widgets_middle/mmenu/mmenu.h"
#include "qtaux_widgets_middle/mspin_box/mspinbox.h"
#include "test_support/logcapture.h"
#include "test_support/testrunner.h"
#include "test_support/widgetinput.h"

#include <QAction>
#include <QDesktopServices>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

using application_logger_gui_impl::LogSeverityLabel;

namespace {

// Typed qint64 so that products such as 10 * MiB are worked out in 64 bits, matching the "bytes"
// column.
constexpr qint64 MiB = 1024 * 1024;

/// Receives what the desktop would be asked to open.
class UrlSink : public QObject
{
    Q_OBJECT

public:
    explicit UrlSink(const QString& scheme)
        : m_scheme(scheme)
    {
        // The handler is looked up by its name, so open() has to stay a slot that takes a QUrl.
        QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    // The registration holds for the whole process and so must end with the sink, or later tests
    // would not get the normal handling of the scheme back.
    ~UrlSink() override { QDesktopServices::unsetUrlHandler(m_scheme); }

    QList<QUrl> opened;

public Q_SLOTS:
    void open(const QUrl& url) { opened.append(url); }

private:
    QString m_scheme;
};

/// Picks a severity in the label's menu, as a click on its row does.
void pickInMenu(LogSeverityLabel* label, LogSeverity severity)
{
    label->onClicked();
    // The menu shows in an overlay of the label's window.
    auto* menu = label->window()->findChild<MMenu*>(QStringLiteral("logSeverityMenu"));
    QVERIFY(menu != nullptr);
    QList<QAction*> rows;
    for (QAction* action : menu->findChildren<QAction*>()) {
        // The severity rows are told from other actions under the menu by being checkable.
        if (action->isCheckable())
            rows.append(action);
    }
    QCOMPARE(rows.size(), 5);
    for (QAction* action : std::as_const(rows)) {
        // The label is read anew for each row, so rows after the triggered one are held against
        // the new severity. The comparison comes before trigger(), while the row still shows the
        // old state.
        QCOMPARE(action->isChecked(), action->data().toInt() == int(label->logSeverity().value()));
        if (action->data().toInt() == int(severity.value()))
            action->trigger();
    }
    // Deleted at once, so that the next pick cannot find this menu again under the same object
    // name.
    delete menu;
}

} // namespace

class tst_ApplicationLoggerSettingsWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void freshWidgetShowsTheNullConfiguration();
    void roundTripOfTheDefaults();
    void sizeInWholeMegabytes_data();
    void sizeInWholeMegabytes();
    void hiddenAndDisabledControlsKeepTheirValues();
    void severityMenu();
    void everyFilterEditAnnounces();
    void opensTheLogFolder();
    void titleInEveryLanguage();
};

void tst_ApplicationLoggerSettingsWidget::freshWidgetShowsTheNullConfiguration()
{
    // Set up before the widget, so that warnings from the widget's constructor are captured too.
    LogCapture log;
    ApplicationLoggerSettingsWidget widget(nullptr);
    QVERIFY(!widget.consoleCheckBox()->isChecked());
    QVERIFY(!widget.fileCheckBox()->isChecked());
    QCOMPARE(widget.severityLabel()->logSeverity(), LogSeverity(LogSeverity::Critical));
    QCOMPARE(widget.severityLabel()->text(), QStringLiteral("Critical"));
    QCOMPARE(widget.maxFileSizeSpinBox()->value(), 1);
    QCOMPARE(widget.maxFileCountSpinBox()->value(), 1);
    QCOMPARE(widget.maxFileSizeSpinBox()->maximum(), 1024);
    QCOMPARE(widget.maxFileCountSpinBox()->maximum(), 1024);
    QVERIFY(!widget.filterCheckBox()->isChecked());
    // The widget is never shown here, so isVisible() would be false in any case; isVisibleTo()
    // tells whether the editor would appear along with the widget.
    QVERIFY(!widget.filterTextEdit()->isVisibleTo(&widget));
    QVERIFY(!widget.maxFileSizeSpinBox()->isEnabled());
    QVERIFY(!widget.maxFileCountSpinBox()->isEnabled());
    // Their captions grey out with them.
    for (MLabel* caption : widget.findChildren<MLabel*>()) {
        // The captions are found by the start of their English text.
        if (caption->text().startsWith(QStringLiteral("Max ")))
            QVERIFY2(!caption->isEnabled(), qPrintable(caption->text()));
    }
    // The null configuration's zeros are brought into range quietly.
    const QStringList warnings = log.texts(QtWarningMsg).filter(QStringLiteral("MSpinbox"));
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QStringLiteral("; "))));
}

void tst_ApplicationLoggerSettingsWidget::roundTripOfTheDefaults()
{
    ApplicationLoggerSettingsWidget widget(nullptr);
    const ApplicationLoggerConfig defaults = ApplicationLoggerConfig::defaultConfiguration();
    widget.loadFromConfig(defaults);
    QVERIFY(widget.consoleCheckBox()->isChecked());
    QVERIFY(widget.fileCheckBox()->isChecked());
    QCOMPARE(widget.severityLabel()->text(), QStringLiteral("Debug"));
    QCOMPARE(widget.maxFileSizeSpinBox()->value(), 1);
    QCOMPARE(widget.maxFileCountSpinBox()->value(), 10);
    QVERIFY(!widget.filterTextEdit()->isVisibleTo(&widget));
    QVERIFY(widget.maxFileSizeSpinBox()->isEnabled());

    const ApplicationLoggerConfig read = widget.toConfig();
    // The expected value spells out the defaults: both outputs on, Debug, 1048576 bytes, ten files
    // and no filter.
    QVERIFY(read == ApplicationLoggerConfig(true, true, LogSeverity::Debug, MiB, 10, false, QString(), QString()));
    QVERIFY(read.logsFolder().isEmpty());
    QVERIFY(!read.isNull());
}

void tst_ApplicationLoggerSettingsWidget::sizeInWholeMegabytes_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<int>("shown");
    // 1073741824 / 1048576 = 1024, which is also the spin box's maximum.
    QTest::newRow("one gibibyte") << qint64(1073741824) << 1024;
    QTest::newRow("none, the null configuration") << qint64(0) << 1;
    // 1572864 bytes show as 1: the part of a megabyte is dropped, not rounded up to 2.
    QTest::newRow("one and a half") << qint64(MiB + MiB / 2) << 1;
    QTest::newRow("ten") << qint64(10 * MiB) << 10;
}

void tst_ApplicationLoggerSettingsWidget::sizeInWholeMegabytes()
{
    QFETCH(qint64, bytes);
    QFETCH(int, shown);
    ApplicationLoggerSettingsWidget widget(nullptr);
    // A configuration clamps its size to one megabyte at least; only the null one has less.
    widget.loadFromConfig(bytes == 0 ? ApplicationLoggerConfig()
                                     : ApplicationLoggerConfig(true, true, LogSeverity::Info, bytes, 3, false, QString(), QString()));
    QCOMPARE(widget.maxFileSizeSpinBox()->value(), shown);
    // Reading back gives whole megabytes, so 1572864 bytes loaded come back as 1048576, and the
    // null configuration's 0 as 1048576 too.
    QCOMPARE(widget.toConfig().maxFileSize(), shown * MiB);
}

void tst_ApplicationLoggerSettingsWidget::hiddenAndDisabledControlsKeepTheirValues()
{
    ApplicationLoggerSettingsWidget widget(nullptr);
    widget.loadFromConfig(
        ApplicationLoggerConfig(false, true, LogSeverity::Warning, 7 * MiB, 12, true, QStringLiteral("*Http*"), QString()));
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    QVERIFY(widget.filterTextEdit()->isVisible());
    // Made after loading, so that the count below starts at zero and holds just the clicks.
    QSignalSpy changed(&widget, &ApplicationLoggerSettingsWidget::changed);

    widget_input::click(widget.fileCheckBox());
    QCOMPARE(changed.size(), 1);
    QVERIFY(!widget.maxFileSizeSpinBox()->isEnabled());
    QVERIFY(!widget.maxFileCountSpinBox()->isEnabled());
    widget_input::click(widget.filterCheckBox());
    QVERIFY(!widget.filterTextEdit()->isVisibleTo(&widget));

    // Reading must not depend on a control being enabled or visible: with both boxes off, the 7
    // MiB, the 12 files and the filter text are still there.
    const ApplicationLoggerConfig read = widget.toConfig();
    QVERIFY(!read.isFileOutputEnabled());
    QCOMPARE(read.maxFileSize(), 7 * MiB);
    QCOMPARE(read.maxFileCount(), 12);
    QVERIFY(!read.isFilterEnabled());
    QCOMPARE(read.filter(), QStringLiteral("*Http*"));
}

void tst_ApplicationLoggerSettingsWidget::severityMenu()
{
    ApplicationLoggerSettingsWidget widget(nullptr);
    widget.resize(600, 400);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    LogSeverityLabel* label = widget.severityLabel();
    QSignalSpy labelChanged(label, &LogSeverityLabel::changed);
    QSignalSpy changed(&widget, &ApplicationLoggerSettingsWidget::changed);

    // A fresh widget already stands at Critical, so picking it changes nothing and neither signal
    // may fire.
    pickInMenu(label, LogSeverity::Critical);
    QCOMPARE(labelChanged.size(), 0);
    QCOMPARE(changed.size(), 0);

    pickInMenu(label, LogSeverity::Info);
    QCOMPARE(label->text(), QStringLiteral("Info"));
    // One pick gives one signal from the label and one from the widget; a second connection
    // between them would show here as 2.
    QCOMPARE(labelChanged.size(), 1);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(widget.toConfig().maxSeverity(), LogSeverity(LogSeverity::Info));
}

void tst_ApplicationLoggerSettingsWidget::everyFilterEditAnnounces()
{
    ApplicationLoggerSettingsWidget widget(nullptr);
    // The filter is loaded as enabled, which makes its editor visible for typing.
    widget.loadFromConfig(ApplicationLoggerConfig(true, true, LogSeverity::Debug, MiB, 10, true, QString(), QString()));
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    QSignalSpy changed(&widget, &ApplicationLoggerSettingsWidget::changed);
    widget.filterTextEdit()->setFocus();
    QTest::keyClicks(widget.filterTextEdit(), QStringLiteral("*ab"));
    // Three typed characters give three signals, and the Backspace below makes the fourth, leaving
    // "*a" of "*ab".
    QCOMPARE(changed.size(), 3);
    QTest::keyClick(widget.filterTextEdit(), Qt::Key_Backspace);
    QCOMPARE(changed.size(), 4);
    QCOMPARE(widget.toConfig().filter(), QStringLiteral("*a"));

    // Pasted markup stays text.
    widget.filterTextEdit()->clear();
    widget.filterTextEdit()->insertPlainText(QStringLiteral("<b>x</b>"));
    QCOMPARE(widget.toConfig().filter(), QStringLiteral("<b>x</b>"));
}

void tst_ApplicationLoggerSettingsWidget::opensTheLogFolder()
{
    // Has to be in place before the click, or the folder would be opened on the real desktop.
    UrlSink sink(QStringLiteral("file"));
    ApplicationLoggerSettingsWidget widget(nullptr);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    QDir folder = ApplicationLogger::global()->logDir();
    // Made beforehand, so the test does not rely on an earlier log write having created the
    // folder.
    QVERIFY(folder.mkpath(QStringLiteral(".")));
    widget_input::click(widget.openLogFolderButton());
    QCOMPARE(sink.opened, QList<QUrl> { QUrl::fromLocalFile(folder.absolutePath()) });
}

void tst_ApplicationLoggerSettingsWidget::titleInEveryLanguage()
{
    const Tr::LanguageId before = Tr::displayLanguage();
    // A QMap runs in the order of its keys, so the list of languages compared at the end is sorted
    // by language code, not by the order of the loop.
    QMap<QString, QString> titles;
    // Counts through the language ids from German to Chinese, so it covers the languages whose ids
    // lie between these two.
    for (int language = Tr::German; language <= Tr::Chinese; ++language) {
        Tr::setDisplayLanguage(Tr::LanguageId(language));
        titles.insert(Tr::toLanguageCode(Tr::LanguageId(language)), ApplicationLoggerSettingsWidget::titleText());
    }
    // No check stands between the switch and this line, since a failed one would return early and
    // leave later tests in another language.
    Tr::setDisplayLanguage(before);
    const QString english = QStringLiteral("Application Logger");
    QStringList showingEnglish;
    for (auto it = titles.cbegin(); it != titles.cend(); ++it) {
        if (it.value() == english)
            showingEnglish.append(it.key());
    }
    // Vietnamese has no title of its own.
    QCOMPARE(showingEnglish, (QStringList { Tr::toLanguageCode(Tr::English), Tr::toLanguageCode(Tr::Vietnamese) }));
}

TALVORA_TEST_CLASS(tst_ApplicationLoggerSettingsWidget)

#include "tst_applicationloggersettingswidget.moc"
