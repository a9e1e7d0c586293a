/*
 * Joins the abstract visitor list and its options page to the classes that implement them, so that
 * callers need only the public header.
 */
#include "visitor_list_view/visitorlistview.h"

#include "visitor_list_view/src/impl/visitorlistoptionspage.h"
#include "visitor_list_view/src/impl/visitorlistviewimpl.h"

VisitorListView::VisitorListView(QWidget* parent)
    : QWidget(parent)
{ }

VisitorListView* VisitorListView::createImpl(ViewContext* viewContext, QWidget* parent)
{
    return new visitor_list_view_impl::VisitorListViewImpl(viewContext, parent);
}

OptionsPage* VisitorListView::createOptionsPage(OptionsWidget* optionsWidget)
{
    return new visitor_list_view_impl::VisitorListOptionsPage(optionsWidget);
}
