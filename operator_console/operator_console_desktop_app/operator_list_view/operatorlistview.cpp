/*
 * Builds the operator list widget and its options page behind a header that names neither
 * implementation class.
 */
#include "operator_list_view/operatorlistview.h"

#include "operator_list_view/src/impl/operatorlistviewimpl.h"
#include "operator_list_view/src/impl/operatorlistviewoptionspage.h"

OperatorListView* OperatorListView::createImpl(ViewContext* viewContext, QWidget* parent)
{
    return new operator_list_view_impl::OperatorListViewImpl(viewContext, parent);
}

OptionsPage* OperatorListView::createOptionsPage(OptionsWidget* optionsWidget)
{
    // Comes first, so the section is registered before the page's constructor runs.
    operator_list_view_impl::OperatorListViewImpl::registerConfigSection();
    return new operator_list_view_impl::OperatorListViewOptionsPage(optionsWidget);
}
