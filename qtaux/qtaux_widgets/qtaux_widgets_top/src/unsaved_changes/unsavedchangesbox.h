#pragma once

#include "qtaux_widgets_middle/mmenu/mmenu.h"

class MAction;

/// Asks whether to save unsaved changes, with Save (the proposed answer), Don't
/// Save and Cancel, as a centred menu box inside the window. Shown with
/// popup(); answers with done(). Cancel, Escape and a click beside the box
/// answer nothing: the window stays with its changes.
class UnsavedChangesBox : public MMenu
{
    Q_OBJECT

public:
    explicit UnsavedChangesBox(QWidget* parent);

    MAction* saveAction() const { return m_saveAction; }
    MAction* dontSaveAction() const { return m_dontSaveAction; }
    MAction* cancelAction() const { return m_cancelAction; }

Q_SIGNALS:
    void done(bool isSaveRequested);

private:
    MAction* m_saveAction; // Owned through the parent chain.
    MAction* m_dontSaveAction; // Owned through the parent chain.
    MAction* m_cancelAction; // Owned through the parent chain.
};
