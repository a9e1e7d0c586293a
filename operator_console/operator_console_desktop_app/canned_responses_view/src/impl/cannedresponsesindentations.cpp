/*
 * Converts the sizes once, at construction; an instance keeps the scale of the device it was built
 * for and does not follow later changes.
 */
#include "canned_responses_view/src/impl/cannedresponsesindentations.h"

#include "qtaux_gui/dpiinfo.h"

namespace canned_responses_view_impl {

CannedResponsesIndentations::CannedResponsesIndentations(const DpiInfo& dpiInfo)
    : indentation(dpiInfo.dipToLogicalX(IndentationInDip))
    , gap(dpiInfo.dipToLogicalX(GapInDip))
    , rowMargins(dpiInfo.dipToLogicalMargins(15, 10))
    , verticalSpacing(dpiInfo.dipToLogicalY(4))
{ }

} // namespace canned_responses_view_impl
