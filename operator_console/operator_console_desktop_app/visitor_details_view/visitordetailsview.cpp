/*
 * Connects the public view to its implementation: createImpl() makes the concrete widget, and
 * visitorInfoHtml() produces the general information document without one.
 */
#include "visitor_details_view/visitordetailsview.h"

#include "visitor_details_view/src/impl/visitordetailsviewimpl.h"
#include "visitor_details_view/src/impl/visitorgeneralinfohtmlgenerator.h"

VisitorDetailsView::VisitorDetailsView(QWidget* parent)
    : QWidget(parent)
{ }

VisitorDetailsView* VisitorDetailsView::createImpl(ViewContext* viewContext, QWidget* parent)
{
    return new visitor_details_view_impl::VisitorDetailsViewImpl(viewContext, parent);
}

QString VisitorDetailsView::visitorInfoHtml(const Visitor* visitor, MPalette* palette)
{
    // The generator keeps plain pointers to both arguments, but lives just for this call.
    return visitor_details_view_impl::VisitorGeneralInfoHtmlGenerator(visitor, palette).generateHtml();
}
