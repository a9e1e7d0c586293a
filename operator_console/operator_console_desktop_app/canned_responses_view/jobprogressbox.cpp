/*
 * Turns the state of an asynchronous job into the content of a message box. followJob() draws the
 * present state at once and again when the job finishes, while showOver() puts the box into an
 * overlay. Both ask the job itself, so a job that ends before the box is shown is still handled.
 */
#include "canned_responses_view/jobprogressbox.h"

#include "controller/controllerasyncjob.h"
#include "qtaux_core_base/trcommon.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_widgets_base/glyphs.h"
#include "qtaux_widgets_base/mbutton.h"
#include "qtaux_widgets_base/mbuttonstyle.h"
#include "qtaux_widgets_base/overlaywidget.h"

MButton* createBoxButton(const QString& text, const char* objectName, QWidget* parent)
{
    auto* button = new MButton(text, parent);
    button->setObjectName(QLatin1String(objectName));
    button->setStyle(MButtonStyleBase::global());
    return button;
}

QSize boxSizeHint(const QWidget* box, const QSize& contentHint)
{
    return QSize(DpiInfo(box).dipToLogicalX(JobProgressBox::WidthInDip), contentHint.height());
}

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
        // A job that has already failed was drawn before there was an overlay to unlock, so the
        // key setting is taken from the job's state here.
        host->setCloseOnKeyInput(m_job->state() != ControllerAsyncJob::Running);
    }
}

QSize JobProgressBox::sizeHint() const
{
    return boxSizeHint(this, MMessageBox::sizeHint());
}

void JobProgressBox::followJob(const QString& runningText, const QString& errorPrefix)
{
    // The texts are captured by value because the lambda outlives this call.
    const auto update = [this, runningText, errorPrefix] {
        switch (m_job->state()) {
        case ControllerAsyncJob::Running:
            showRunning(runningText);
            break;
        case ControllerAsyncJob::Succeeded:
            // Deferred, because this can run inside the job's own signal and the job dies with the
            // box.
            deleteLater();
            break;
        case ControllerAsyncJob::Failed:
            showFailure(errorPrefix);
            break;
        default:
            break;
        }
    };
    connect(m_job, &ControllerAsyncJob::finished, this, update);
    // Covers a job that finished before the connection was made.
    update();
}

void JobProgressBox::showRunning(const QString& text)
{
    setHtml(text.toHtmlEscaped());
    setButtons({});
    setBusy(true);
    updateGeometry();
}

void JobProgressBox::showFailure(const QString& errorPrefix)
{
    // Escaped, since setHtml() would read a "<" in the error text as markup.
    setHtml((errorPrefix + m_job->errorString()).toHtmlEscaped());
    setBusy(false);
    // The exclamation mark: a circled cross would read as a close button.
    setIcon(Glyphs::createIcon(QStringLiteral("circleExclamation")));
    MButton* close = createBoxButton(TrCommon::close(), "CloseButton", this);
    connect(close, &QAbstractButton::clicked, this, &QObject::deleteLater);
    setButtons({ close });
    if (OverlayWidget* host = overlay())
        host->setCloseOnKeyInput(true);
    updateGeometry();
}

OverlayWidget* JobProgressBox::overlay() const
{
    // Null when no ancestor is an overlay, so callers have to check.
    for (QObject* p = parent(); p != nullptr; p = p->parent()) {
        if (auto* found = qobject_cast<OverlayWidget*>(p))
            return found;
    }
    return nullptr;
}
