/*
 * Hands out the visitor list as a plain QWidget and casts it back for each request; null or a page
 * of another class is ignored.
 */
#include "info_pane/src/impl/visitorspageadapter.h"

#include "visitor_list_view/visitorlistview.h"

#include <QWidget>

namespace info_pane_impl {

QWidget* VisitorsPageAdapter::create(ViewContext* viewContext, QWidget* parent)
{
    VisitorListView* page = VisitorListView::createImpl(viewContext, parent);
    page->setObjectName(QStringLiteral("visitorsPage"));
    return page;
}

void VisitorsPageAdapter::showVisitorGeneralInfo(QWidget* page, qint64 visitorId)
{
    if (auto* list = qobject_cast<VisitorListView*>(page))
        list->onShowVisitorGeneralInfo(visitorId);
}

void VisitorsPageAdapter::selectAndShowVisitor(QWidget* page, qint64 visitorId)
{
    if (auto* list = qobject_cast<VisitorListView*>(page)) {
        // The scroll goes to whatever visitor is current, so the selection has to come first.
        list->setCurrentVisitor(visitorId);
        list->scrollToCurrentVisitor();
    }
}

} // namespace info_pane_impl
