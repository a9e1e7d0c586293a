/*
 * Puts a finished report text into a window of its own around one ErrorReportEditWidget, which
 * brings the editing, saving and copying.
 */
#include "error_report/src/impl/crashreportdialogimpl.h"

#include "error_report/src/impl/errorreporteditwidget.h"
#include "error_report/src/impl/msg.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_widgets_base/mpalettewatcher.h"

#include <QCoreApplication>
#include <QVBoxLayout>

namespace error_report_impl {

namespace {

const QSize CrashReportSizeDip(550, 640);

} // namespace

CrashReportDialogImpl::CrashReportDialogImpl(const QString& text, QWidget* parent)
    : CrashReportDialog(parent)
    , m_errorReportEditWidget(nullptr)
{
    setObjectName(QStringLiteral("crashReportDialog"));
    // Closing deletes the object, so it must be created with new; a caller that needs it after
    // closing has to clear this attribute first.
    setAttribute(Qt::WA_DeleteOnClose);
    // CustomizeWindowHint drops the default title bar buttons; what is listed here is what the
    // window gets, so no minimize or maximize button.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    setWindowTitle(Msg::fatal_error() + QStringLiteral(" - ") + QCoreApplication::applicationName());
    new MPaletteWatcher(MPalette::instance(parent), this);
    m_errorReportEditWidget = new ErrorReportEditWidget(text, this);
    // The caption speaks of information that will be sent; this window sends nothing.
    m_errorReportEditWidget->setHeaderVisible(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_errorReportEditWidget);
}

QSize CrashReportDialogImpl::sizeHint() const
{
    return DpiInfo(this).dipToLogical(CrashReportSizeDip);
}

QSize CrashReportDialogImpl::minimumSizeHint() const
{
    return sizeHint();
}

} // namespace error_report_impl
