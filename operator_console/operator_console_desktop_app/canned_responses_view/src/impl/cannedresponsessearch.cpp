/*
 * Draws an icon over a standard line edit, in room that the constructor sets aside.
 */
#include "canned_responses_view/src/impl/cannedresponsessearch.h"

#include "canned_responses_view/src/impl/resources.h"
#include "qtaux_core_base/trcommon.h"
#include "qtaux_widgets_base/searchfieldicon.h"

namespace canned_responses_view_impl {

CannedResponsesSearch::CannedResponsesSearch(QWidget* parent)
    : QLineEdit(parent)
{
    setObjectName(QStringLiteral("CannedResponsesSearch"));
    setPlaceholderText(TrCommon::search());
    setClearButtonEnabled(true);
    SearchFieldIcon::makeRoomFor(this);
}

void CannedResponsesSearch::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    // Painted after the base class, whose background would otherwise cover it; one icon object
    // serves every field.
    static SearchFieldIcon icon;
    icon.paint(this, Resources::global()->searchSvgIcon);
}

} // namespace canned_responses_view_impl
