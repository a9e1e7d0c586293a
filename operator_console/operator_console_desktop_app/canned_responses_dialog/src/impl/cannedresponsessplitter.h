#pragma once

#include "qtaux_widgets_base/mbutton.h"
#include "qtaux_widgets_middle/misc/splitterboundarybasewidget.h"
#include "qtaux_widgets_middle/misc/splitterwidget.h"

#include <QPointer>

class CannedResponsesView;
class ViewContext;

namespace canned_responses_dialog_impl {

class CannedResponsesSplitter;

/// The strip between the tree and the editor: the window colour and a grid line on top.
class CannedResponsesSplitterBoundary : public SplitterBoundaryBaseWidget
{
public:
    explicit CannedResponsesSplitterBoundary(SplitterWidget* splitter);

protected:
    void paintEvent(QPaintEvent* event) override;
};

/// The small triangle that shows or hides the editor panel.
class ShowHideCannedResponseEditorButton : public MButton
{
    Q_OBJECT

public:
    ShowHideCannedResponseEditorButton(CannedResponsesSplitter* splitter, QWidget* parent);

Q_SIGNALS:
    void changed();

public Q_SLOTS:
    void onClicked();
    void refresh();

private:
    CannedResponsesSplitter* const m_splitter; // Not owned.
};

/// The tree above, the editor panel below (while shown), and the state of both
/// kept across restarts.
class CannedResponsesSplitter : public SplitterWidget
{
    Q_OBJECT

public:
    static constexpr int DefaultTreeExtentInDip = 340;
    static constexpr int MinEditorExtentInDip = 185;

    CannedResponsesSplitter(ViewContext* viewContext, QWidget* parent);
    ~CannedResponsesSplitter() override;

    void loadState();
    void saveState();
    void setCannedResponseEditorEnabled(bool enabled);
    bool isCannedResponseEditorEnabled() const;
    void adjustShowHideCannedResponseEditorButton();

    CannedResponsesView* view() const { return m_view; }
    ShowHideCannedResponseEditorButton* showHideButton() const { return m_button.data(); }

Q_SIGNALS:
    void insertCannedResponseTextRequested(const QString& text);
    void cannedResponseItemActionPerformed();

public Q_SLOTS:
    void onUpdateCannedResponseRequested(const QString& cannedResponseId);
    void onCreateCannedResponseRequested(const QString& title, const QString& text);

private:
    ViewContext* const m_viewContext; // Not owned.
    QPointer<ShowHideCannedResponseEditorButton> m_button; // Owned through the boundary or the splitter.
    CannedResponsesView* m_view; // Owned (first pane).
    int m_defaultExtent;
};

} // namespace canned_responses_dialog_impl
