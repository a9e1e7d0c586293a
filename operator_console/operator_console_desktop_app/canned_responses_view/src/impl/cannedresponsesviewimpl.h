#pragma once

#include "application_config_core/opts.h"
#include "canned_responses_view/cannedresponsesview.h"

#include <QObject>

class ModelEvent;
class QAction;
class QLabel;

namespace canned_responses_view_impl {

class CannedResponsesSearch;
class CannedResponsesTreeView;
class CannedResponsesViewImpl;

/// The view's keyboard commands, active while its window is.
class Actions : public QObject
{
public:
    explicit Actions(CannedResponsesViewImpl* view);

    QAction* focusCannedResponsesViewAction;
    QAction* focusCannedResponsesSearchAction;
    QAction* pasteCannedResponseAction;
    QAction* sendCannedResponseAction;

private:
    void onFocusCannedResponsesViewActionTriggered();
    void onFocusCannedResponsesSearchActionTriggered();
    void onPasteCannedResponseActionTriggered();
    void onSendCannedResponseActionTriggered();

    CannedResponsesViewImpl* const m_view; // Not owned: the actions are its child.
};

class CannedResponsesViewImpl : public CannedResponsesView
{
public:
    CannedResponsesViewImpl(ViewContext* viewContext, QWidget* parent);

    void openCannedResponse(const QString& cannedResponseId) override;
    QString currrentPath() const override;
    void setTitleVisible(bool visible) override;

    void onModelEvent(const ModelEvent& event);
    void onSearchChanged();
    void onCannedResponseTextSendRequested(const QString& text);
    void onCannedResponseTextInsertRequested(const QString& text);
    void onCannedResponseTextCopyRequested(const QString& text);
    void updateWindowTitle();

    CannedResponsesTreeView* tree() const { return m_tree; }
    CannedResponsesSearch* searchField() const { return m_search; }
    Actions* actions() const { return m_actions; }

private:
    /// `keepState`: the expanded and current rows are remembered before and restored after.
    void updateView(bool keepState);
    void saveUserPrefs();
    void loadUserPrefs();

    ViewContext* const m_viewContext; // Not owned.
    Opts m_opts;
    QLabel* m_title; // Owned (child).
    CannedResponsesSearch* m_search; // Owned (child).
    CannedResponsesTreeView* m_tree; // Owned (child).
    Actions* m_actions = nullptr; // Owned (child).
};

} // namespace canned_responses_view_impl
