/*
 * Declares the crash window's implementation: it adds the report text and a preferred size to
 * CrashReportDialog and leaves editing to a child widget.
 */
#pragma once

#include "error_report/crashreportdialog.h"

namespace error_report_impl {

class ErrorReportEditWidget;

class CrashReportDialogImpl : public CrashReportDialog
{
public:
    CrashReportDialogImpl(const QString& text, QWidget* parent);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    ErrorReportEditWidget* m_errorReportEditWidget; // Child.
};

} // namespace error_report_impl
