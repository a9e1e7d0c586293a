#include "access_restrictions_view/accessrestrictionsdialog.h"

#include "view_commons/viewplaceholder.h"

AccessRestrictionsDialog::AccessRestrictionsDialog(ViewContext* viewContext, QWidget*)
    : QDialog(nullptr)
    , viewContext(viewContext)
{
    // Stands in until the view is built.
    ViewPlaceholder::fill(this, QStringLiteral("Blocked IP addresses"));
}
