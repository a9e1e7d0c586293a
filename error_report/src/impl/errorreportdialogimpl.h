#pragma once

#include "error_report/errorreportdialog.h"

#include <QByteArray>
#include <QPointer>
#include <QUrl>

class MButton;
class MCheckBox;
class QNetworkReply;

namespace error_report_impl {

class ErrorReportDialogSendResultWidget;
class ErrorReportEditWidget;
class HeaderWidget;
class UserFeedbackWidget;

class ErrorReportDialogImpl : public ErrorReportDialog
{
public:
    /// The log files the report carries: modified within this long ago…
    static constexpr int LogFileMaxAgeDays = 1;
    /// …and no more than this many characters of report and files together.
    static constexpr qint64 LogFilesBudget = 10485760;
    /// The endpoint answers with a few words; a longer answer is refused.
    static constexpr qint64 MaxAnswerBytes = 64 * 1024;

    ErrorReportDialogImpl(const QUrl& submitUrl, const QUrl& supportChatUrl, const QString& initialText, QWidget* parent);
    ~ErrorReportDialogImpl() override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    /// The report field's text, followed, when the operator agreed, by the
    /// "Log Files" section with the newest log files of the last day.
    QString errorReportText() const;

    /// The form's body: "additional-info" and "windows-console-log" in this
    /// order, every byte outside the unreserved characters percent-encoded
    /// (a "+" must not come back as a blank).
    static QByteArray formBody(const QString& additionalInfo, const QString& report);

    /// The form dimmed under "Sending error report..." and the submit button
    /// disabled for good.
    void showSendingState();

    void onSubmitButtonClicked();
    void onNetworkRequestFinished(QNetworkReply* reply);

private:
    void createControls();
    void layoutControls();

    QUrl m_submitUrl;
    QUrl m_supportChatUrl;
    QString m_initialText;
    HeaderWidget* m_headerWidget = nullptr; // Child.
    UserFeedbackWidget* m_userFeedbackWidget = nullptr; // Child.
    ErrorReportEditWidget* m_errorReportEditWidget = nullptr; // Child.
    MCheckBox* m_sendLogFilesCheckBox = nullptr; // Child.
    MButton* m_submitButton = nullptr; // Child.
    // A report goes out once per dialog.
    bool m_submitted = false;
    QPointer<ErrorReportDialogSendResultWidget> m_sendResultWidget; // Child.
};

} // namespace error_report_impl
