#pragma once

#include <QDialog>

class ViewContext;

namespace canned_responses_dialog_impl {
class CannedResponsesSplitter;
}

/// The profile's canned responses window, a window of its own: the tree above
/// and the editor panel below. The main window makes it once, hidden, and
/// shows it through its canned responses action. Closing only hides it.
class CannedResponsesDialog : public QDialog
{
    Q_OBJECT

public:
    /// The widget given only selects the palette; the window has no parent.
    CannedResponsesDialog(ViewContext* viewContext, QWidget* paletteSource);

    canned_responses_dialog_impl::CannedResponsesSplitter* splitter() const { return m_splitter; }

Q_SIGNALS:
    void insertCannedResponseTextRequested(const QString& text);
    void cannedResponseItemActionPerformed();

public Q_SLOTS:
    /// Whether the window is open, kept for the next start; written when the application quits.
    void saveState();
    void loadState();

private:
    ViewContext* const m_viewContext; // Not owned.
    canned_responses_dialog_impl::CannedResponsesSplitter* m_splitter; // Owned (child).
};
