#pragma once

#include <QWidget>

class MButton;
class QLabel;
class QTextEdit;

namespace error_report_impl {

/// The report as editable plain text, with "Save as..." and "Copy to
/// Clipboard"; the body of both the error report and the fatal-error dialog.
class ErrorReportEditWidget : public QWidget
{
public:
    ErrorReportEditWidget(const QString& text, QWidget* parent);

    /// The field's text with the user's edits.
    QString errorReportText() const;
    void setHeaderVisible(bool visible);

    void onSaveAsButtonClicked();
    void onCopyToClipboardButtonClicked();

private:
    QLabel* m_captionLabel; // Child.
    QTextEdit* m_reportField; // Child.
    MButton* m_saveAsButton; // Child.
    MButton* m_copyToClipboardButton; // Child.
};

} // namespace error_report_impl
