#pragma once

#include "options_gui_kit/optionsdialogbase.h"
#include "options_gui_kit/optionswidget.h"

class QWidget;

/// The console's options: one dialog for the application, and the factory of
/// the options widget that a main window shows in its tool panel.
class OptionsDialog : public OptionsDialogBase
{
    Q_OBJECT

public:
    /// Made on the first call, and again after the display language changed.
    static OptionsDialog* instance();
    /// The next instance() builds the dialog in the new display language.
    static void onDisplayLanguageChanged();
    /// A new options widget of the profile with the console's pages.
    static OptionsWidget* createOptionsWidget(Profile* profile, QWidget* parent);

protected:
    OptionsWidget* createOptionsWidget(Profile* profile) override;

private:
    OptionsDialog();
};
