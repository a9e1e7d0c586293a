/*
 * Switches the central area between the splitter and the info pane, two children that lie on top
 * of each other. View changes arrive at setCurrentView and new rooms at onModelEvent, and both end
 * in setCurrentWidget, which shows one child and hides the other. Hidden or not, both children are
 * kept at full size by resizeEvent, so a switch needs no new layout.
 */
#include "central_widget/src/impl/centralwidgetimpl.h"

#include "info_pane/infopane.h"
#include "model_core/model.h"
#include "model_core/modeleventdispatcher.h"
#include "top_splitter/topsplitter.h"
#include "view_context/currentviewindex.h"
#include "view_context/viewcontext.h"

CentralWidget* CentralWidget::createImpl(ViewContext* viewContext, QWidget* parent)
{
    return new central_widget_impl::CentralWidgetImpl(viewContext, parent);
}

namespace central_widget_impl {

CentralWidgetImpl::CentralWidgetImpl(ViewContext* viewContext, QWidget* parent)
    : CentralWidget(parent)
    , m_viewContext(viewContext)
    , m_topSplitter(TopSplitter::createImpl(viewContext, this))
    , m_infoPane(InfoPane::createImpl(viewContext, this))
{
    setObjectName(QStringLiteral("centralWidget"));
    m_infoPane->setObjectName(QStringLiteral("infoPane"));
    connect(viewContext, &ViewContext::currentViewChanged, this, &CentralWidgetImpl::setCurrentView);
    viewContext->model->modelEventDispatcher->subscribe(this, { ModelEventType::RoomCreatedModelEvent }, &CentralWidgetImpl::onModelEvent);
    // Both children exist by now, so the loop in setCurrentWidget finds them; the splitter stays
    // in front until a signal or event says otherwise.
    setCurrentWidget(m_topSplitter);
}

void CentralWidgetImpl::showVisitorsDetails(qint64 visitorId)
{
    m_infoPane->showVisitorsDetails(visitorId);
}

void CentralWidgetImpl::setCurrentView(const CurrentViewIndex& view)
{
    if (view == CurrentViewIndex::Chats) {
        setCurrentWidget(m_topSplitter);
        return;
    }
    setCurrentWidget(m_infoPane);
    // Chats has no page in the pane, so page indexes run one behind view values: a view of value 3
    // opens page 2.
    m_infoPane->setCurrentIndex(view.value() - 1);
}

void CentralWidgetImpl::onModelEvent(const ModelEvent& event)
{
    if (event.type() == ModelEventType::RoomCreatedModelEvent)
        setCurrentWidget(m_topSplitter);
}

void CentralWidgetImpl::setCurrentWidget(QWidget* widget)
{
    // A recursive search would also hide every widget inside the child being shown.
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        child->setVisible(child == widget);
}

void CentralWidgetImpl::resizeEvent(QResizeEvent*)
{
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        child->setGeometry(0, 0, width(), height());
}

} // namespace central_widget_impl
