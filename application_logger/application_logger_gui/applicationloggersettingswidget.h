#pragma once

#include "application_logger_core/applicationloggerconfig.h"
#include "qtaux_widgets_middle/mgroupbox.h"

class MButton;
class MCheckBox;
class MLabel;
class MSpinBox;
class QPlainTextEdit;

namespace application_logger_gui_impl {
class LogSeverityLabel;
}

/// The controls of the application log's settings: console and file output,
/// the severity, the size and number of log files and a wildcard filter, and
/// a button that opens the log folder. It only converts between its controls
/// and an ApplicationLoggerConfig; its owner stores the result.
class ApplicationLoggerSettingsWidget : public MGroupBox
{
    Q_OBJECT

public:
    static constexpr qint64 BytesPerMegabyte = 1024 * 1024;

    explicit ApplicationLoggerSettingsWidget(QWidget* parent);

    /// The group's title, "Application Logger" in the display language.
    static QString titleText();

    void loadFromConfig(const ApplicationLoggerConfig& config);
    /// The controls' values, in the default log folder.
    ApplicationLoggerConfig toConfig() const;

    MCheckBox* consoleCheckBox() const { return m_consoleCheckBox; }
    MCheckBox* fileCheckBox() const { return m_fileCheckBox; }
    application_logger_gui_impl::LogSeverityLabel* severityLabel() const { return m_severityLabel; }
    MSpinBox* maxFileSizeSpinBox() const { return m_maxFileSizeSpinBox; }
    MSpinBox* maxFileCountSpinBox() const { return m_maxFileCountSpinBox; }
    MButton* openLogFolderButton() const { return m_openLogFolderButton; }
    MCheckBox* filterCheckBox() const { return m_filterCheckBox; }
    QPlainTextEdit* filterTextEdit() const { return m_filterTextEdit; }

Q_SIGNALS:
    void changed();

public Q_SLOTS:
    void openLogFolder();
    void onChanged();
    /// The filter text shows only with the filter on, the file limits are
    /// editable only with file output on; hidden or disabled, they keep their values.
    void adjustControls();

private:
    void layoutControls();
    void connectControls();

    MLabel* m_severityCaption; // Owned (children), all of them.
    application_logger_gui_impl::LogSeverityLabel* m_severityLabel;
    MCheckBox* m_consoleCheckBox;
    MCheckBox* m_fileCheckBox;
    MLabel* m_maxFileSizeCaption;
    MSpinBox* m_maxFileSizeSpinBox;
    MLabel* m_maxFileCountCaption;
    MSpinBox* m_maxFileCountSpinBox;
    MButton* m_openLogFolderButton;
    MCheckBox* m_filterCheckBox;
    QPlainTextEdit* m_filterTextEdit;
};
