#pragma once

#include "qtaux_widgets_middle/mmenu/mmenu.h"

class MAction;

/// Asks whether to save unsaved changes, with Save and Don't Save, as a
/// centred menu box inside the window. Shown with popup(); answers with done().
class UnsavedChangesBox : public MMenu
{
    Q_OBJECT

public:
    explicit UnsavedChangesBox(QWidget* parent);

    MAction* saveAction() const { return m_saveAction; }
    MAction* dontSaveAction() const { return m_dontSaveAction; }

Q_SIGNALS:
    void done(bool isSaveRequested);

private:
    MAction* m_saveAction; // Owned through the parent chain.
    MAction* m_dontSaveAction; // Owned through the parent chain.
};
