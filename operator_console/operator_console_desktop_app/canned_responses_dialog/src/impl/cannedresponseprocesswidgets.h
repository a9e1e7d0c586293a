#pragma once

#include "canned_responses_view/jobprogressbox.h"

#include <QTimer>

class CannedResponsesView;
class ViewContext;

namespace canned_responses_dialog_impl {

/// Follows a create or update request. Once the request has succeeded it
/// waits for the new list of responses, opens the response in the tree and
/// goes; without such a list it goes after a while.
class CannedResponseProcessWidget : public JobProgressBox
{
    Q_OBJECT

public:
    static constexpr int DefaultLifeAfterSuccessMillis = 10000;
    /// For tests that cannot wait ten seconds.
    static int lifeAfterSuccessMillis;

    const QString& key() const { return m_key; }

Q_SIGNALS:
    void success();

public Q_SLOTS:
    void updateView();
    void onCannedResponsePoolUpdated();

protected:
    CannedResponseProcessWidget(
        ViewContext* viewContext, CannedResponsesView* view, const QString& key, ControllerAsyncJob* job, QWidget* parent);
    /// Once, from the subclass's constructor.
    void start();
    virtual QString runningText() const = 0;
    /// The id of the response to open once the list has changed; empty: not yet.
    virtual QString cannedResponseIdToOpen() const = 0;

    ViewContext* const m_viewContext; // Not owned.
    CannedResponsesView* const m_view; // Not owned.
    const QString m_key;

private:
    void openChangedResponse();

    bool m_succeeded = false;
    bool m_listChangedWhileRunning = false;
};

class CannedResponseCreateProcessWidget : public CannedResponseProcessWidget
{
    Q_OBJECT

public:
    CannedResponseCreateProcessWidget(
        ViewContext* viewContext, CannedResponsesView* view, const QString& fullTitle, ControllerAsyncJob* job, QWidget* parent);

protected:
    QString runningText() const override;
    QString cannedResponseIdToOpen() const override;
};

class CannedResponseUpdateProcessWidget : public CannedResponseProcessWidget
{
    Q_OBJECT

public:
    CannedResponseUpdateProcessWidget(
        ViewContext* viewContext, CannedResponsesView* view, const QString& cannedResponseId, ControllerAsyncJob* job, QWidget* parent);

protected:
    QString runningText() const override;
    QString cannedResponseIdToOpen() const override;
};

} // namespace canned_responses_dialog_impl
