#pragma once

#include <QDialog>

class QUrl;

/// The "Error Report" dialog: the operator's comments, the technical report
/// (editable) and, if the operator agrees, the recent log files, sent as one
/// form POST to the error-report endpoint.
class ErrorReportDialog : public QDialog
{
public:
    explicit ErrorReportDialog(QWidget* parent);

    /// A new dialog that deletes itself when it closes; the caller shows it
    /// (the application's action runs it with exec()). `initialText` comes
    /// before the technical report and brings its own line breaks.
    static ErrorReportDialog* createInstance(
        const QUrl& submitUrl, const QUrl& supportChatUrl, const QString& initialText, QWidget* parent);
};
