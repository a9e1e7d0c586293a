/*
 * Follows one create or update request in a progress box, from the running job to the changed
 * response being opened in the tree. The base class combines two inputs that may come in either
 * order, the job's end and an updated response pool, and remembers each in a flag. Subclasses
 * supply the running text and the id to open: the create box searches the pool by full title, the
 * update box knows the id from the start. They call start() from their own constructors.
 */
#include "canned_responses_dialog/src/impl/cannedresponseprocesswidgets.h"

#include "canned_responses_dialog/src/impl/msg.h"
#include "canned_responses_view/cannedresponsesview.h"
#include "controller/controllerasyncjob.h"
#include "model_core/cannedresponsepool.h"
#include "model_core/model.h"
#include "model_core/modeleventdispatcher.h"
#include "view_context/viewcontext.h"

namespace canned_responses_dialog_impl {

// Read at the moment a job succeeds, so a change also affects boxes that are still running.
int CannedResponseProcessWidget::lifeAfterSuccessMillis = CannedResponseProcessWidget::DefaultLifeAfterSuccessMillis;

// Does not call start(): that leads to runningText(), which is pure virtual until the subclass's
// constructor runs.
CannedResponseProcessWidget::CannedResponseProcessWidget(
    ViewContext* viewContext, CannedResponsesView* view, const QString& key, ControllerAsyncJob* job, QWidget* parent)
    : JobProgressBox(job, parent)
    , m_viewContext(viewContext)
    , m_view(view)
    , m_key(key)
{ }

void CannedResponseProcessWidget::start()
{
    m_viewContext->model->modelEventDispatcher->subscribe(
        this, { ModelEventType::CannedResponsePoolUpdatedModelEvent }, &CannedResponseProcessWidget::onCannedResponsePoolUpdated);
    connect(job(), &ControllerAsyncJob::finished, this, &CannedResponseProcessWidget::updateView);
    // Shows the running text, and also deals with a job that had finished before the connection
    // was made.
    updateView();
}

void CannedResponseProcessWidget::updateView()
{
    switch (job()->state()) {
    case ControllerAsyncJob::Running:
        showRunning(runningText());
        break;
    case ControllerAsyncJob::Succeeded:
        // This is a public slot and may run again after success; the signal and the timer must
        // come only once.
        if (m_succeeded)
            break;
        m_succeeded = true;
        Q_EMIT success();
        // The fallback when no fitting list arrives: with the default the box goes after 10
        // seconds. If a list closes it earlier, the timer goes with it.
        QTimer::singleShot(lifeAfterSuccessMillis, Qt::CoarseTimer, this, &QObject::deleteLater);
        // The service may send the new list before its reply.
        if (m_listChangedWhileRunning)
            openChangedResponse();
        break;
    // m_succeeded stays false, so later list updates open nothing.
    case ControllerAsyncJob::Failed:
        showFailure(Msg::error_xxx());
        break;
    default:
        break;
    }
}

void CannedResponseProcessWidget::onCannedResponsePoolUpdated()
{
    // While the request runs, a new list (perhaps a colleague's change) must
    // not end the box: the job would go with it and the request be aborted.
    if (!m_succeeded) {
        // Once set it stays set; updateView uses it when the job succeeds.
        m_listChangedWhileRunning = m_listChangedWhileRunning || job()->state() == ControllerAsyncJob::Running;
        return;
    }
    openChangedResponse();
}

void CannedResponseProcessWidget::openChangedResponse()
{
    const QString id = cannedResponseIdToOpen();
    // The list does not hold the response yet, so the box stays for the next update or the timer.
    if (id.isEmpty())
        return;
    m_view->openCannedResponse(id);
    // Delayed, because this runs inside the box's own slots.
    deleteLater();
}

CannedResponseCreateProcessWidget::CannedResponseCreateProcessWidget(
    ViewContext* viewContext, CannedResponsesView* view, const QString& fullTitle, ControllerAsyncJob* job, QWidget* parent)
    : CannedResponseProcessWidget(viewContext, view, fullTitle, job, parent)
{
    setObjectName(QStringLiteral("CannedResponseCreateProcessWidget"));
    start();
}

QString CannedResponseCreateProcessWidget::runningText() const
{
    return Msg::creating_new_canned_response();
}

// The key is the composed title that was sent. A list without it, such as one caused by another
// change, gives an empty id and the box keeps waiting.
QString CannedResponseCreateProcessWidget::cannedResponseIdToOpen() const
{
    const CannedResponse found = m_viewContext->model->cannedResponsePool->findCannedResponseByPathAndTitle(m_key);
    return found.m_isNull ? QString() : found.m_idHash;
}

CannedResponseUpdateProcessWidget::CannedResponseUpdateProcessWidget(
    ViewContext* viewContext, CannedResponsesView* view, const QString& cannedResponseId, ControllerAsyncJob* job, QWidget* parent)
    : CannedResponseProcessWidget(viewContext, view, cannedResponseId, job, parent)
{
    setObjectName(QStringLiteral("CannedResponseUpdateProcessWidget"));
    start();
}

QString CannedResponseUpdateProcessWidget::runningText() const
{
    return Msg::updating_canned_response();
}

// The id is known beforehand, so the first list after success is enough to open the response and
// end the box.
QString CannedResponseUpdateProcessWidget::cannedResponseIdToOpen() const
{
    return m_key;
}

} // namespace canned_responses_dialog_impl
