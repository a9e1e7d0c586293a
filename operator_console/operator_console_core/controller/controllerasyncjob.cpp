/*
 * Wraps a web API job and works out state and error text from it on demand, so no second copy has
 * to be kept in step.
 */
#include "controller/controllerasyncjob.h"

#include "web_api/webapiresponsejob.h"

ControllerAsyncJob::ControllerAsyncJob(WebApiResponseJob* job, QObject* parent)
    : QObject(parent)
    , m_job(job)
{
    // Re-parenting keeps the job alive when its previous parent is deleted.
    m_job->setParent(this);
    connect(m_job, &WebApiResponseJob::finished, this, &ControllerAsyncJob::finished);
}

int ControllerAsyncJob::state() const
{
    if (!m_job->isFinished())
        return Running;
    return m_job->networkError() == QNetworkReply::NoError ? Succeeded : Failed;
}

QString ControllerAsyncJob::errorString() const
{
    return m_job->errorString();
}
