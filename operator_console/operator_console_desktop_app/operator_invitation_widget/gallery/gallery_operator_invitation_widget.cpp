// The invitation popup in the screenshot gallery: the colleagues who are
// signed in and not offline, for the current chat with a visitor; Chen
// already talks in another room with me, which does not matter here.

#include "screenshot_gallery/gallery.h"

#include "operator_invitation_widget/operatorinvitationwidget.h"
#include "operator_list_view/gallery/teamscene.h"

#include "qtaux_gui/dpiinfo.h"

namespace {

const bool popup = gallery::registerState("operator_invitation_widget", "popup", [](QWidget* host) {
    auto* scene = new team_gallery::TeamScene(QStringLiteral("gallery-invitation"));
    QObject::connect(host, &QObject::destroyed, [scene] { delete scene; });
    OperatorInvitationWidget* widget = OperatorInvitationWidget::createImpl(1, scene->fixture.context.get(), host);
    widget->setMinimumWidth(DpiInfo(host).dipToLogicalX(560));
    host->layout()->addWidget(widget);
    return host;
});

} // namespace
