#include "canned_responses_view/jobprogressbox.h"

#include "controller/controllerasyncjob.h"
#include "qtaux_core_base/trcommon.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_widgets_base/mbutton.h"
#include "qtaux_widgets_base/mbuttonstyle.h"
#include "qtaux_widgets_base/overlaywidget.h"

JobProgressBox::JobProgressBox(ControllerAsyncJob* job, QWidget* parent)
    : MMessageBox(parent)
    , m_job(job)
{
    setObjectName(QStringLiteral("JobProgressBox"));
    job->setParent(this);
}

void JobProgressBox::showOver(QWidget* window)
{
    OverlayWidget::showNeatly(this, window);
    if (OverlayWidget* host = overlay()) {
        host->setCloseButtonVisible(false);
        host->setCloseOnKeyInput(m_job->state() != ControllerAsyncJob::Running);
    }
}

QSize JobProgressBox::sizeHint() const
{
    return QSize(DpiInfo(this).dipToLogicalX(WidthInDip), MMessageBox::sizeHint().height());
}

void JobProgressBox::showRunning(const QString& text)
{
    setHtml(text.toHtmlEscaped());
    setButtons({});
    updateGeometry();
}

void JobProgressBox::showFailure(const QString& errorPrefix)
{
    setHtml((errorPrefix + m_job->errorString()).toHtmlEscaped());
    auto* close = new MButton(TrCommon::close(), this);
    close->setObjectName(QStringLiteral("CloseButton"));
    close->setStyle(MButtonStyleBase::global());
    connect(close, &QAbstractButton::clicked, this, &QObject::deleteLater);
    setButtons({ close });
    if (OverlayWidget* host = overlay())
        host->setCloseOnKeyInput(true);
    updateGeometry();
}

OverlayWidget* JobProgressBox::overlay() const
{
    for (QObject* p = parent(); p != nullptr; p = p->parent()) {
        if (auto* found = qobject_cast<OverlayWidget*>(p))
            return found;
    }
    return nullptr;
}
