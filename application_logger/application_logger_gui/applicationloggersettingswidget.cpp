/*
 * A group box for editing the logger's configuration: loadFromConfig spreads a configuration over
 * the controls and toConfig builds a new one from what they show. The controls themselves hold the
 * state; no configuration is stored beside them. Signals from the editing controls lead to
 * onChanged, which first updates what is visible or enabled and then emits changed(), after which
 * an owner can call toConfig. The folder button stands apart and acts on the running logger.
 */
#include "application_logger_gui/applicationloggersettingswidget.h"

#include "application_logger_core/applicationlogger.h"
#include "application_logger_gui/impl/logseveritylabel.h"
#include "application_logger_gui/impl/msg.h"
#include "qtaux_core_base/tr.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_widgets_base/horizontalflowlayout.h"
#include "qtaux_widgets_base/linkopener.h"
#include "qtaux_widgets_base/mbutton.h"
#include "qtaux_widgets_base/mbuttonstyle.h"
#include "qtaux_widgets_base/mcheckbox.h"
#include "qtaux_widgets_base/mlabel.h"
#include "qtaux_widgets_middle/mspin_box/mspinbox.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include <algorithm>

using application_logger_gui_impl::LogSeverityLabel;
using application_logger_gui_impl::Msg;

namespace {

// Both spin boxes share this range, one counting megabytes and the other files.
constexpr int MinimumBoxValue = 1;
constexpr int MaximumBoxValue = 1024;
constexpr int FilterMinimumWidthInDip = 50;
constexpr int FilterMaximumLines = 5;
constexpr int MaximumWidthInDip = 800;
constexpr int FilterGap = 10;
constexpr int FlowSpacingInDip = 4;

// The object name repeats the member's name, so findChild or a style sheet can address the
// control. The parent owns the box.
MCheckBox* createCheckBox(const char* objectName, const QString& text, QWidget* parent)
{
    auto* box = new MCheckBox(MCheckBox::CheckBox, text, parent);
    box->setObjectName(QLatin1String(objectName));
    return box;
}

// The range is set here, before connectControls runs, so a value adjusted to fit it does not reach
// onChanged.
MSpinBox* createSpinBox(const char* objectName, QWidget* parent)
{
    auto* box = new MSpinBox(parent);
    box->setObjectName(QLatin1String(objectName));
    box->setRange(MinimumBoxValue, MaximumBoxValue);
    return box;
}

/// A value for a box of 1..1024: the box would clamp it too, but with a warning
/// for every configuration that predates a value (the null one has 0).
int boxValue(qint64 value)
{
    // Clamping happens in qint64, before the conversion to int, so a huge value becomes 1024
    // instead of being cut to its low bits; 0 becomes 1. The template argument is needed because
    // the limits are ints and std::clamp wants one type.
    return int(std::clamp<qint64>(value, MinimumBoxValue, MaximumBoxValue));
}

} // namespace

// Signals are connected before the default configuration is loaded. adjustControls is still called
// explicitly, because setters that leave a control's value as it was announce nothing and
// onChanged might not run. The controls are children of this widget and are deleted with it.
ApplicationLoggerSettingsWidget::ApplicationLoggerSettingsWidget(QWidget* parent)
    : MGroupBox(titleText(), parent)
    , m_severityCaption(new MLabel(Msg::log_severity(), this))
    , m_severityLabel(new LogSeverityLabel(this))
    , m_consoleCheckBox(createCheckBox("m_consoleCheckBox", Msg::write_logs_to_system_console(), this))
    , m_fileCheckBox(createCheckBox("m_fileCheckBox", Msg::write_logs_to_log_file(), this))
    , m_maxFileSizeCaption(new MLabel(Msg::max_size_of_log_file(), this))
    , m_maxFileSizeSpinBox(createSpinBox("m_maxFileSizeSpinBox", this))
    , m_maxFileCountCaption(new MLabel(Msg::max_number_of_log_files(), this))
    , m_maxFileCountSpinBox(createSpinBox("m_maxFileCountSpinBox", this))
    , m_openLogFolderButton(new MButton(Msg::open_log_folder(), this))
    , m_filterCheckBox(createCheckBox("m_filterCheckBox", Msg::enable_log_event_filter(), this))
    , m_filterTextEdit(new QPlainTextEdit(this))
{
    m_severityLabel->setObjectName(QStringLiteral("m_severityLabel"));
    m_openLogFolderButton->setObjectName(QStringLiteral("m_openLogFolderButton"));
    m_openLogFolderButton->setStyle(MButtonStyleBase::global());
    m_filterTextEdit->setObjectName(QStringLiteral("m_filterTextEdit"));
    connectControls();
    loadFromConfig(ApplicationLoggerConfig());
    adjustControls();
    layoutControls();
}

// The constructor calls this for its base class, before the members exist, so it must not use
// them. The table is built once, on the first call, while the text is asked for anew on each call.
QString ApplicationLoggerSettingsWidget::titleText()
{
    // No Vietnamese: that display language shows the English title.
    static const Tr m {
        { Tr::German, QStringLiteral("Anwendungsprotokoll") },
        { Tr::English, QStringLiteral("Application Logger") },
        { Tr::Spanish, QStringLiteral("Registro de la aplicación") },
        { Tr::French, QStringLiteral("Journal de l’application") },
        { Tr::Hungarian, QStringLiteral("Alkalmazásnapló") },
        { Tr::Romanian, QStringLiteral("Jurnalul aplicației") },
        { Tr::Russian, QStringLiteral("Журнал приложения") },
        { Tr::Turkish, QStringLiteral("Uygulama günlüğü") },
        { Tr::Ukrainian, QStringLiteral("Журнал застосунку") },
        { Tr::Chinese, QStringLiteral("应用程序日志") },
    };
    return m.text();
}

// onChanged takes no arguments, so the new values the signals carry are dropped and read from the
// controls when needed. These signals also fire for changes made in code, so loading a
// configuration can emit changed() just as an edit by the user does.
void ApplicationLoggerSettingsWidget::connectControls()
{
    connect(m_consoleCheckBox, &MCheckBox::toggled, this, &ApplicationLoggerSettingsWidget::onChanged);
    connect(m_fileCheckBox, &MCheckBox::toggled, this, &ApplicationLoggerSettingsWidget::onChanged);
    connect(m_filterCheckBox, &MCheckBox::toggled, this, &ApplicationLoggerSettingsWidget::onChanged);
    connect(m_severityLabel, &LogSeverityLabel::changed, this, &ApplicationLoggerSettingsWidget::onChanged);
    connect(m_maxFileSizeSpinBox, &MSpinBox::valueChanged, this, &ApplicationLoggerSettingsWidget::onChanged);
    connect(m_maxFileCountSpinBox, &MSpinBox::valueChanged, this, &ApplicationLoggerSettingsWidget::onChanged);
    connect(m_filterTextEdit, &QPlainTextEdit::textChanged, this, &ApplicationLoggerSettingsWidget::onChanged);
    connect(m_openLogFolderButton, &MButton::clicked, this, &ApplicationLoggerSettingsWidget::openLogFolder);
}

void ApplicationLoggerSettingsWidget::layoutControls()
{
    const DpiInfo dpi(this);
    m_filterTextEdit->setMinimumWidth(dpi.dipToLogicalX(FilterMinimumWidthInDip));
    const QMargins frame = m_filterTextEdit->contentsMargins();
    // Room for five lines plus the frame and the document's margin above and below. With a line
    // spacing of 16, a frame of 1 and a margin of 4, that is 80 + 2 + 8 = 90. Longer filters
    // scroll.
    m_filterTextEdit->setMaximumHeight(m_filterTextEdit->fontMetrics().lineSpacing() * FilterMaximumLines + frame.top() + frame.bottom()
        + 2 * int(m_filterTextEdit->document()->documentMargin()));
    setMaximumWidth(dpi.dipToLogicalX(MaximumWidthInDip));

    auto* severityRow = new QHBoxLayout();
    severityRow->addWidget(m_severityCaption, 0, Qt::AlignVCenter);
    severityRow->addWidget(m_severityLabel, 1, Qt::AlignVCenter);
    severityRow->addStretch();

    // The two spin boxes line up: both captions take the wider one's width.
    const int captionWidth = std::max(m_maxFileSizeCaption->sizeHint().width(), m_maxFileCountCaption->sizeHint().width());
    m_maxFileSizeCaption->setMinimumWidth(captionWidth);
    m_maxFileCountCaption->setMinimumWidth(captionWidth);
    // The row is made without a parent; the addLayout call that receives it takes ownership.
    const auto flowRow = [&](MLabel* caption, MSpinBox* box) {
        auto* row = new HorizontalFlowLayout();
        row->setHorizontalSpacingInDip(FlowSpacingInDip);
        row->addWidget(caption, Qt::AlignVCenter);
        row->addWidget(box, Qt::AlignVCenter);
        return row;
    };

    auto* mainPart = new QVBoxLayout();
    mainPart->addLayout(severityRow);
    mainPart->addWidget(m_consoleCheckBox);
    mainPart->addWidget(m_fileCheckBox);
    mainPart->addLayout(flowRow(m_maxFileSizeCaption, m_maxFileSizeSpinBox));
    mainPart->addLayout(flowRow(m_maxFileCountCaption, m_maxFileCountSpinBox));
    mainPart->addWidget(m_openLogFolderButton, 0, Qt::AlignLeft);
    mainPart->addStretch();

    // Passing this installs the layout on the group box, which can have just one; the others are
    // nested in it.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(mainPart);
    layout->addSpacing(FilterGap);
    layout->addWidget(m_filterCheckBox);
    layout->addWidget(m_filterTextEdit);
    layout->addStretch();
}

// Each control is set in turn, and a change can emit changed() while later controls still show
// their old values. toConfig() reflects the loaded configuration once this has returned.
void ApplicationLoggerSettingsWidget::loadFromConfig(const ApplicationLoggerConfig& config)
{
    m_consoleCheckBox->setChecked(config.isConsoleOutputEnabled());
    m_fileCheckBox->setChecked(config.isFileOutputEnabled());
    m_severityLabel->setLogSeverity(config.maxSeverity());
    // The division drops fractions: one and a half megabytes show as 1, and half a megabyte gives
    // 0, which boxValue raises to 1. Loading and reading back can therefore alter a size that is
    // not a whole number of megabytes.
    m_maxFileSizeSpinBox->setValue(boxValue(config.maxFileSize() / BytesPerMegabyte));
    m_maxFileCountSpinBox->setValue(boxValue(config.maxFileCount()));
    m_filterCheckBox->setChecked(config.isFilterEnabled());
    // Replacing an equal text would still announce an edit.
    if (m_filterTextEdit->toPlainText() != config.filter())
        m_filterTextEdit->setPlainText(config.filter());
}

// No control holds a log folder, so that last argument is empty; a caller that needs the loaded
// configuration's folder has to keep it separately. Values of hidden or disabled controls are read
// like the others.
ApplicationLoggerConfig ApplicationLoggerSettingsWidget::toConfig() const
{
    return ApplicationLoggerConfig(m_consoleCheckBox->isChecked(), m_fileCheckBox->isChecked(), m_severityLabel->logSeverity(),
        m_maxFileSizeSpinBox->value() * BytesPerMegabyte, m_maxFileCountSpinBox->value(), m_filterCheckBox->isChecked(),
        m_filterTextEdit->toPlainText(), QString());
}

// Hiding the editor or greying out the limits leaves their content alone, so switching a box off
// and on again brings the same filter text and numbers back.
void ApplicationLoggerSettingsWidget::adjustControls()
{
    m_filterTextEdit->setVisible(m_filterCheckBox->isChecked());
    // A caption greys out with its box: the file's limits mean nothing without the file.
    for (QWidget* widget :
        std::initializer_list<QWidget*> { m_maxFileSizeCaption, m_maxFileSizeSpinBox, m_maxFileCountCaption, m_maxFileCountSpinBox })
        widget->setEnabled(m_fileCheckBox->isChecked());
}

// The controls are adjusted first, so whoever handles changed() finds them already matching the
// check boxes.
void ApplicationLoggerSettingsWidget::onChanged()
{
    adjustControls();
    Q_EMIT changed();
}

// Asks the global logger for its folder, so the one in use is opened whatever the controls show at
// that moment.
void ApplicationLoggerSettingsWidget::openLogFolder()
{
    LinkOpener::openFolder(ApplicationLogger::global()->logDir().absolutePath());
}
