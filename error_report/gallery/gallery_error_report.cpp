// The error reports in the screenshot gallery: the Error Report dialog with the
// demo account's text, while sending, after success and after failure, and the
// Fatal Error window of a crash.

#include "screenshot_gallery/gallery.h"

#include "error_report/errorreport.h"
#include "error_report/src/impl/crashreportdialogimpl.h"
#include "error_report/src/impl/errorreportdialogimpl.h"

#include "test_support/cannedreply.h"

using namespace error_report_impl;

namespace {

const char* const Component = "error_report";

// The demo account of the local test service, as the application's action names it.
const QString DemoInitialText = QStringLiteral("Account Name: demo\r\nOperator Login: operator\r\n\r\n");

// Each dialog is photographed as the window it is (an overlay covers its
// window); its parent, the host, lends it the light or dark palette. Nothing
// is sent: the URLs only have to be valid.
ErrorReportDialogImpl* reportDialog(QWidget* host)
{
    auto* dialog = new ErrorReportDialogImpl(QUrl(QStringLiteral("https://reports.talvora.com/cgi-bin/windows-operator-console.cgi")),
        QUrl(QStringLiteral("https://www.talvora.com/support-chat?source=error_report&company=demo&operator=operator")), DemoInitialText,
        host);
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    return dialog;
}

QWidget* resultState(QWidget* host, QNetworkReply::NetworkError error)
{
    ErrorReportDialogImpl* dialog = reportDialog(host);
    // The form had its size when the answer came; the result shrinks to its lines.
    dialog->adjustSize();
    dialog->onNetworkRequestFinished(new CannedReply(error, dialog));
    return dialog;
}

[[maybe_unused]] const bool formState
    = gallery::registerState(Component, "report-form", [](QWidget* host) -> QWidget* { return reportDialog(host); });

[[maybe_unused]] const bool sendingState = gallery::registerState(Component, "report-sending", [](QWidget* host) -> QWidget* {
    ErrorReportDialogImpl* dialog = reportDialog(host);
    dialog->showSendingState();
    return dialog;
});

[[maybe_unused]] const bool sentState
    = gallery::registerState(Component, "report-sent", [](QWidget* host) { return resultState(host, QNetworkReply::NoError); });

[[maybe_unused]] const bool failedState = gallery::registerState(
    Component, "report-failed", [](QWidget* host) { return resultState(host, QNetworkReply::ConnectionRefusedError); });

[[maybe_unused]] const bool crashState = gallery::registerState(Component, "crash-dialog", [](QWidget* host) -> QWidget* {
    const QString errorText = QStringLiteral(
        "Unable to continue because of a hardware or system error:\n\n"
        "\"Signal SIGSEGV emited. Cause: address not mapped to object\"\n\n"
        "Thread: Main Thread\n\n"
        "Call stack:\n"
        "#0  0x000055d0c2a41f3e in VisitorTableModel::data(QModelIndex const&, int) const\n"
        "#1  0x00007f3a1c8e2b10 in QSortFilterProxyModel::data(QModelIndex const&, int) const\n"
        "#2  0x00007f3a1d2c0a44 in QStyledItemDelegate::initStyleOption(QStyleOptionViewItem*, QModelIndex const&) const\n"
        "#3  0x00007f3a1d2c1b07 in QStyledItemDelegate::paint(QPainter*, QStyleOptionViewItem const&, QModelIndex const&) const\n"
        "#4  0x00007f3a1d2e0c8a in QTreeView::drawRow(QPainter*, QStyleOptionViewItem const&, QModelIndex const&) const\n\n"
        "Sorry, but this error is unrecoverable, application will be closed.");
    auto* dialog = new CrashReportDialogImpl(errorText + QStringLiteral("\n\n") + ErrorReport::text(), host);
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    return dialog;
});

} // namespace
