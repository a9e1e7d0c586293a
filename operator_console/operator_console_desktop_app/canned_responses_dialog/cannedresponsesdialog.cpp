#include "canned_responses_dialog/cannedresponsesdialog.h"

#include "view_commons/viewplaceholder.h"

CannedResponsesDialog::CannedResponsesDialog(ViewContext*, QWidget*)
    : QDialog(nullptr)
{
    // Stands in until the view is built.
    ViewPlaceholder::fill(this, QStringLiteral("Canned responses"));
}
