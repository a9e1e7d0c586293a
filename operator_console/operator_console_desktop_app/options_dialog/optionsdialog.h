#pragma once

#include <QDialog>

class Profile;

/// The console's options: one dialog for the application, and the options
/// widget of a profile that a main window shows.
class OptionsDialog : public QDialog
{
public:
    /// Made on the first call, and again after the display language changed.
    static OptionsDialog* instance();
    /// The next instance() builds the dialog in the new display language.
    static void onDisplayLanguageChanged();
    /// A new options widget of the profile.
    static QWidget* createOptionsWidget(Profile* profile, QWidget* parent);

private:
    OptionsDialog();
};
