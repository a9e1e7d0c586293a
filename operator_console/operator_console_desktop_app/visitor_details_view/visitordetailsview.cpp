#include "visitor_details_view/visitordetailsview.h"

#include "visitor_details_view/src/impl/visitorgeneralinfohtmlgenerator.h"

QString VisitorDetailsView::visitorInfoHtml(const Visitor* visitor, MPalette* palette)
{
    return visitor_details_view_impl::VisitorGeneralInfoHtmlGenerator(visitor, palette).generateHtml();
}
