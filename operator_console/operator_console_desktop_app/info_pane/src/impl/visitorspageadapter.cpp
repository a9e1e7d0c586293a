#include "info_pane/src/impl/visitorspageadapter.h"

#include "view_commons/msg.h"
#include "view_commons/viewplaceholder.h"

#include <QWidget>

namespace info_pane_impl {

// The visitor list's facade is still to come: its page stands in until then.
QWidget* VisitorsPageAdapter::create(ViewContext*, QWidget* parent)
{
    auto* page = new QWidget(parent);
    page->setObjectName(QStringLiteral("visitorsPage"));
    ViewPlaceholder::fill(page, Msg::visitors());
    return page;
}

void VisitorsPageAdapter::showVisitorGeneralInfo(QWidget*, qint64) { }

void VisitorsPageAdapter::selectAndShowVisitor(QWidget*, qint64) { }

} // namespace info_pane_impl
