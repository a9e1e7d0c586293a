/*
 * Places the canned responses view under a collapsible header and remembers per profile whether
 * the section is expanded. The constructor builds both parts and then restores the flag; the
 * destructor stores it again.
 */
#include "side_bar/src/impl/cannedresponseswidget.h"

#include "side_bar/src/impl/headerswitch.h"
#include "side_bar/src/impl/msg.h"
#include "side_bar/src/impl/sidebarsection.h"

#include "application_config_core/profile.h"
#include "canned_responses_view/cannedresponsesview.h"
#include "view_context/viewcontext.h"

namespace side_bar_impl {

// Key of the stored flag; changing it would lose the operators' saved state.
const QString CannedResponsesWidget::UiPrefsGroup = QStringLiteral("side_bar_CannedResponsesWidget");

CannedResponsesWidget::CannedResponsesWidget(ViewContext* viewContext, QWidget* parent)
    : QWidget(parent)
    , m_viewContext(viewContext)
    , m_header(new HeaderSwitch(Msg::canned_responses(), this))
    , m_cannedResponsesView(CannedResponsesView::createImpl(viewContext, this))
{
    setObjectName(QStringLiteral("CannedResponsesWidget"));
    sidebar_section::layOut(this, m_header, m_cannedResponsesView);
    // The header shows the title.
    m_cannedResponsesView->setTitleVisible(false);
    loadUiPrefs();
}

// The body runs before QWidget deletes the children, so the header can still be read.
CannedResponsesWidget::~CannedResponsesWidget()
{
    saveUiPrefs();
}

void CannedResponsesWidget::loadUiPrefs()
{
    sidebar_section::loadExpanded(m_header, m_viewContext->profile->profileName(), UiPrefsGroup);
}

void CannedResponsesWidget::saveUiPrefs()
{
    sidebar_section::saveExpanded(m_header, m_viewContext->profile->profileName(), UiPrefsGroup);
}

} // namespace side_bar_impl
