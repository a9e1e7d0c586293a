#pragma once

#include <QWidget>

class MButton;
class QLabel;
class QNetworkReply;
class QUrl;

namespace error_report_impl {

/// Whether the report was sent, with the way to the support chat, and "Ok",
/// which deletes the widget (its owner closes on that).
class ErrorReportDialogSendResultWidget : public QWidget
{
public:
    ErrorReportDialogSendResultWidget(QNetworkReply* reply, const QUrl& supportChatUrl, QWidget* parent);

    /// The support chat link's target as it may stand in a single-quoted attribute.
    static QString supportChatHref(const QUrl& supportChatUrl);

private:
    QLabel* m_resultLabel; // Child.
    MButton* m_okButton; // Child.
};

} // namespace error_report_impl
