/*
 * Keeps callers on the public ErrorReportDialog type: the factory builds the implementation
 * subclass, whose widgets and network code stay out of the public header.
 */
#include "error_report/errorreportdialog.h"

#include "error_report/src/impl/errorreportdialogimpl.h"

ErrorReportDialog::ErrorReportDialog(QWidget* parent)
    : QDialog(parent)
{ }

ErrorReportDialog* ErrorReportDialog::createInstance(
    const QUrl& submitUrl, const QUrl& supportChatUrl, const QString& initialText, QWidget* parent)
{
    return new error_report_impl::ErrorReportDialogImpl(submitUrl, supportChatUrl, initialText, parent);
}
