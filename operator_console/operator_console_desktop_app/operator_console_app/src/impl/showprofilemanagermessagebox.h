#pragma once

#include <QMessageBox>

class QPushButton;

namespace operator_console_app_impl {

/// Told to the running console when another start was attempted: one console
/// runs at a time; several profiles are the way to several operators.
class ShowProfileManagerMessageBox : public QMessageBox
{
public:
    /// Returns once the box has been answered.
    static void createAndExec();

    ShowProfileManagerMessageBox();

    /// Opens the profile manager when asked to; the box then goes.
    int exec() override;

private:
    QPushButton* m_openProfileManagerButton; // Owned (child).
    QPushButton* m_closeButton; // Owned (child).
};

} // namespace operator_console_app_impl
