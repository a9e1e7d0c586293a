/*
 * Shows a box saying that the console already runs and opens the profile manager if the user picks
 * that button.
 */
#include "operator_console_app/src/impl/showprofilemanagermessagebox.h"

#include "operator_console_app/src/impl/application.h"
#include "operator_console_app/src/impl/msg.h"

#include <QPushButton>

namespace operator_console_app_impl {

void ShowProfileManagerMessageBox::createAndExec()
{
    (new ShowProfileManagerMessageBox())->exec();
}

ShowProfileManagerMessageBox::ShowProfileManagerMessageBox()
    : m_openProfileManagerButton(addButton(Msg::openProfileManager(), QMessageBox::AcceptRole))
    , m_closeButton(addButton(Msg::close(), QMessageBox::RejectRole))
{
    setObjectName(QStringLiteral("showProfileManagerMessageBox"));
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    setWindowTitle(Msg::operator_console_already_running());
    setText(Msg::you_cant_run_more_than_one_instance());
    setInformativeText(Msg::to_login_to_several_operator_profiles());
    setDefaultButton(m_openProfileManagerButton);
}

// Works only for a box made with new, as createAndExec() does, because it schedules its own
// deletion.
int ShowProfileManagerMessageBox::exec()
{
    const int result = QMessageBox::exec();
    if (clickedButton() == m_openProfileManagerButton)
        Application::global()->showProfileManager();
    // Deferred since the object is still executing this method; the result was saved beforehand.
    deleteLater();
    return result;
}

} // namespace operator_console_app_impl
