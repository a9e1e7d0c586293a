/*
 * Builds the two concrete views behind the VisitorNavigationsView interface, so callers need
 * neither implementation header. Both factories allocate a new view and hand it the parent; the
 * table also takes the profile, the list does not.
 */
#include "visitor_navigations_view/visitornavigationsview.h"

#include "visitor_navigations_view/src/impl/visitornavigationlist.h"
#include "visitor_navigations_view/src/impl/visitornavigationtable.h"

VisitorNavigationsView::VisitorNavigationsView(QWidget* parent)
    : QWidget(parent)
{ }

VisitorNavigationsView* VisitorNavigationsView::createTableView(Profile* profile, Model* model, QWidget* parent)
{
    return new visitor_navigations_view_impl::VisitorNavigationTableViewImpl(profile, model, parent);
}

VisitorNavigationsView* VisitorNavigationsView::createListView(Model* model, QWidget* parent)
{
    return new visitor_navigations_view_impl::VisitorNavigationListViewImpl(model, parent);
}
