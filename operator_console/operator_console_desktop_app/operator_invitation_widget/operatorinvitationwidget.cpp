/*
 * Creates an invitation widget that shows only a labelled placeholder; the room number and the
 * view context are not used.
 */
#include "operator_invitation_widget/operatorinvitationwidget.h"

#include "view_commons/viewplaceholder.h"

OperatorInvitationWidget* OperatorInvitationWidget::createImpl(qint64, ViewContext*, QWidget* parent)
{
    // Stands in until the view is built.
    auto* widget = new OperatorInvitationWidget(parent);
    ViewPlaceholder::fill(widget, QStringLiteral("Operator invitation"));
    return widget;
}
