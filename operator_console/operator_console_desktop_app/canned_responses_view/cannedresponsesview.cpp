/*
 * The factory hands out the concrete widget as the abstract type, so callers depend on the
 * interface header alone.
 */
#include "canned_responses_view/cannedresponsesview.h"

#include "canned_responses_view/src/impl/cannedresponsesviewimpl.h"

CannedResponsesView::CannedResponsesView(QWidget* parent)
    : QWidget(parent)
{ }

CannedResponsesView* CannedResponsesView::createImpl(ViewContext* viewContext, QWidget* parent)
{
    return new canned_responses_view_impl::CannedResponsesViewImpl(viewContext, parent);
}
