/*
 * Takes an error report from the form to the server's answer within one window. The constructor
 * builds the form around the report text; a click on the submit button covers the form and posts
 * the operator's words and the report. When the reply finishes, the form's widgets are hidden and
 * a result widget takes their place, whose deletion closes the dialog. m_sendResultWidget tells
 * the two states apart, and the size hints follow it. The request lives apart from the dialog and
 * goes on if the dialog is closed early.
 */
#include "error_report/src/impl/errorreportdialogimpl.h"

#include "application_logger_core/applicationlogger.h"
#include "error_report/errorreport.h"
#include "error_report/src/impl/errorreportdialogsendresultwidget.h"
#include "error_report/src/impl/errorreporteditwidget.h"
#include "error_report/src/impl/errorreportwriter.h"
#include "error_report/src/impl/headerwidget.h"
#include "error_report/src/impl/msg.h"
#include "error_report/src/impl/userfeedbackwidget.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_network/limitednetworkaccessmanager.h"
#include "qtaux_network/networkutil.h"
#include "qtaux_widgets_base/mbutton.h"
#include "qtaux_widgets_base/mcheckbox.h"
#include "qtaux_widgets_base/mmessagebox.h"
#include "qtaux_widgets_base/mpalettewatcher.h"
#include "qtaux_widgets_base/overlaywidget.h"

#include <QDateTime>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QVBoxLayout>

namespace error_report_impl {

namespace {

constexpr int SpacingDip = 12;
const QSize SizeDip(550, 640);
// The result's few lines: a small window, not the form's.
constexpr int ResultMinimumWidthDip = 420;

} // namespace

ErrorReportDialogImpl::ErrorReportDialogImpl(const QUrl& submitUrl, const QUrl& supportChatUrl, const QString& initialText, QWidget* parent)
    : ErrorReportDialog(parent)
    , m_submitUrl(submitUrl)
    , m_supportChatUrl(supportChatUrl)
    , m_initialText(initialText)
{
    setObjectName(QStringLiteral("errorReportDialog"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    setWindowTitle(Msg::error_report());
    new MPaletteWatcher(MPalette::instance(parent), this);
    // Must come first: the layout and the connection below use the pointers it sets.
    createControls();
    layoutControls();
    connect(m_submitButton, &QPushButton::clicked, this, &ErrorReportDialogImpl::onSubmitButtonClicked);
}

// Children are deleted by the base class destructor, after this body, and a result widget still
// alive would then emit destroyed() into a dialog already half gone.
ErrorReportDialogImpl::~ErrorReportDialogImpl()
{
    // The result widget's end closes the dialog, but not while the dialog itself goes.
    if (m_sendResultWidget)
        disconnect(m_sendResultWidget, nullptr, this, nullptr);
}

QSize ErrorReportDialogImpl::sizeHint() const
{
    // The result's few lines take a window of their own size, not the form's.
    if (m_sendResultWidget)
        return QDialog::sizeHint().expandedTo(QSize(DpiInfo(this).dipToLogicalX(ResultMinimumWidthDip), 0));
    return DpiInfo(this).dipToLogical(SizeDip);
}

QSize ErrorReportDialogImpl::minimumSizeHint() const
{
    return m_sendResultWidget ? QDialog::minimumSizeHint() : sizeHint();
}

void ErrorReportDialogImpl::createControls()
{
    m_headerWidget = new HeaderWidget(this);
    m_userFeedbackWidget = new UserFeedbackWidget(this);
    // The report is composed once, here; what is logged while the form is open does not reach the
    // field.
    m_errorReportEditWidget = new ErrorReportEditWidget(m_initialText + ErrorReport::text(), this);
    m_sendLogFilesCheckBox = new MCheckBox(Msg::send_log_files_content(), this);
    m_sendLogFilesCheckBox->setObjectName(QStringLiteral("sendLogFilesCheckBox"));
    m_sendLogFilesCheckBox->setChecked(true);
    m_submitButton = new MButton(Msg::submit_information_to_tv(), this);
    m_submitButton->setObjectName(QStringLiteral("submitButton"));
    m_submitButton->setDefault(true);
}

void ErrorReportDialogImpl::layoutControls()
{
    auto* buttonRow = new QHBoxLayout();
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->addStretch();
    buttonRow->addWidget(m_submitButton);
    buttonRow->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(DpiInfo(this).dipToLogicalY(SpacingDip));
    layout->addWidget(m_headerWidget, 0);
    // The height is shared by stretch: of 500 units for the two fields, the feedback gets about
    // 100 and the report about 400.
    layout->addWidget(m_userFeedbackWidget, 1);
    layout->addWidget(m_errorReportEditWidget, 4);
    layout->addWidget(m_sendLogFilesCheckBox, 0);
    layout->addStretch(0);
    layout->addLayout(buttonRow);
}

QString ErrorReportDialogImpl::errorReportText() const
{
    const QString reportText = m_errorReportEditWidget->errorReportText();
    if (!m_sendLogFilesCheckBox->isChecked())
        return reportText;
    const QList<QFileInfo> logFiles = ApplicationLogger::global()->logFilesListedByTime();
    if (logFiles.isEmpty())
        return reportText;

    // With one day allowed, a report made on Tuesday at 15:00 takes files modified since Monday at
    // 15:00; a file of exactly that time still counts.
    const QDateTime cutOff = QDateTime::currentDateTime().addDays(-LogFileMaxAgeDays);
    ErrorReportWriter writer;
    writer.append(reportText);
    writer.beginSection(QStringLiteral("Log Files"));
    // Newest first, until a file is too old or would take the report past its budget.
    for (auto it = logFiles.crbegin(); it != logFiles.crend(); ++it) {
        if (it->lastModified() < cutOff)
            break;
        // Adds the file's bytes to the characters written so far; UTF-8 never decodes to more
        // characters than it has bytes. With 10,000,000 characters written, a file of 485,760
        // bytes still fits and one of 485,761 ends the loop, even if an older, smaller file would
        // fit.
        if (writer.text().size() + it->size() > LogFilesBudget)
            break;
        QFile file(it->absoluteFilePath());
        // A file that cannot be opened is passed over, and the older ones still get their turn.
        if (!file.open(QIODevice::ReadOnly))
            continue;
        writer.append(QStringLiteral("----------Log file"), it->fileName());
        writer.append(QString(), QString::fromUtf8(file.readAll()));
    }
    writer.endSection();
    return writer.text();
}

QByteArray ErrorReportDialogImpl::formBody(const QString& additionalInfo, const QString& report)
{
    QByteArray body;
    // Encoding keeps the operator's text from breaking the form's structure: "a&b=c" becomes
    // "a%26b%3Dc" and cannot start another field.
    const QByteArray info = additionalInfo.toUtf8().toPercentEncoding();
    const QByteArray log = report.toUtf8().toPercentEncoding();
    // The field names with their "&" and "=" take 16 and 21 bytes, 37 together, so the appends
    // below fit without growing the buffer.
    body.reserve(info.size() + log.size() + 40);
    body += "additional-info=";
    body += info;
    body += "&windows-console-log=";
    body += log;
    return body;
}

void ErrorReportDialogImpl::showSendingState()
{
    // Escape may lift the overlay while the report is on its way; the button
    // must not send it a second time.
    m_submitButton->setEnabled(false);
    // The console's progress box, with its spinner, over the whole form: a
    // box in the form's middle would leave pieces of the lines it covers
    // standing out on either side.
    auto* box = new MMessageBox(this);
    box->setObjectName(QStringLiteral("sendingBox"));
    box->setHtml(Msg::sending_error_report().toHtmlEscaped());
    box->setButtons({});
    box->setBusy(true);
    OverlayWidget::showNeatly(box, window());
    // The box sits somewhere below its overlay, so the walk climbs to the nearest OverlayWidget
    // and adjusts that one; without such an ancestor nothing changes.
    for (QObject* ancestor = box->parent(); ancestor != nullptr; ancestor = ancestor->parent()) {
        if (auto* overlay = qobject_cast<OverlayWidget*>(ancestor)) {
            overlay->setCloseButtonVisible(false);
            overlay->setMaximizePolicy(OverlayWidget::AlwaysMaximize);
            break;
        }
    }
}

void ErrorReportDialogImpl::onSubmitButtonClicked()
{
    // With an invalid address the click has no effect and the form stays usable, since this comes
    // before any change of state. m_submitted also stops a second call that does not come through
    // the disabled button.
    if (!m_submitUrl.isValid() || m_submitted)
        return;
    m_submitted = true;
    // Covers the fields without clearing them, so their text can still be read for the form body
    // below.
    showSendingState();

    // Released when the reply finishes, whether or not the dialog still exists.
    // The console's own HTTP exchange, with its deadlines and limits, as for
    // every other request.
    auto* manager = new LimitedNetworkAccessManager();
    QNetworkRequest request(m_submitUrl);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    NetworkUtil::setNetworkRequestId(&request);
    NetworkUtil::limitReplyHeader(&request);
    QNetworkReply* reply = manager->post(request, formBody(m_userFeedbackWidget->userFeedbackText(), errorReportText()));
    // Set before control returns to the event loop, where the answer's data arrives.
    NetworkUtil::limitReplyBody(reply, MaxAnswerBytes);
    // With the dialog as context, Qt drops this connection when the dialog is deleted, while the
    // two below still release the reply and the manager. Both use deleteLater, so the reply
    // outlives the handler that reads it.
    connect(reply, &QNetworkReply::finished, this, [this, reply] { onNetworkRequestFinished(reply); });
    connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
    connect(reply, &QNetworkReply::finished, manager, &QObject::deleteLater);
}

void ErrorReportDialogImpl::onNetworkRequestFinished(QNetworkReply* reply)
{
    // Must run before the result widget is created, or that would be hidden too. Direct children
    // are enough, as hiding a widget hides what is inside it.
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        child->hide();
    m_sendResultWidget = new ErrorReportDialogSendResultWidget(reply, m_supportChatUrl, this);
    // The result's "Ok" deletes the widget, and that is what closes the dialog.
    connect(m_sendResultWidget, &QObject::destroyed, this, &QDialog::accept);
    // A widget holds one layout at a time, and Qt refuses a second while the first is in place.
    // Deleting the layout leaves the form's hidden widgets alive as children of the dialog.
    delete layout();
    auto* resultLayout = new QVBoxLayout(this);
    resultLayout->setContentsMargins(DpiInfo(this).dipToLogical(QMargins(24, 24, 24, 24)));
    resultLayout->setAlignment(Qt::AlignCenter);
    resultLayout->addWidget(m_sendResultWidget);
    // Comes after m_sendResultWidget is set, so sizeHint() already answers with the result's size.
    adjustSize();
}

} // namespace error_report_impl
