#pragma once

#include <QObject>
#include <QString>

class WebApiResponseJob;

/// The progress of one account web API request started by the controller.
/// Its outcome stays readable as long as it lives, after the web API object
/// that made the request is gone.
class ControllerAsyncJob : public QObject
{
    Q_OBJECT

public:
    enum State
    {
        Running = 0,
        Succeeded = 1,
        /// A reply with an HTTP error status counts as failed.
        Failed = 2,
    };

    /// Takes `job` as its child.
    ControllerAsyncJob(WebApiResponseJob* job, QObject* parent);

    virtual int state() const;
    /// The service's error text, else the network's; empty after success.
    virtual QString errorString() const;

Q_SIGNALS:
    void finished();

private:
    WebApiResponseJob* m_job; // Owned (child).
};
