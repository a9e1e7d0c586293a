/*
 * Shows one visitor's page history as generated HTML in a text browser. Choosing a visitor, a pool
 * event about that visitor or a palette change leads to updateView, which looks the visitor up in
 * the pool afresh and replaces the whole document. The visitor id picks the pool entry and is also
 * the key of the event subscription, so the two must change together.
 */
#include "visitor_navigations_view/src/impl/visitornavigationlist.h"

#include "qtaux_widgets_base/outsiderichtext.h"
#include "visitor_navigations_view/src/impl/visitornavigationshtmlgenerator.h"

#include "model_core/model.h"
#include "model_core/modeleventdispatcher.h"
#include "model_core/visitorpool.h"
#include "model_events/visitorpoolupdatedmodelevent.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_widgets_base/linkopener.h"
#include "qtaux_widgets_base/mscrollbar.h"

#include <QDateTime>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QVBoxLayout>

#include <algorithm>

namespace visitor_navigations_view_impl {

VisitorNavigationListViewImpl::VisitorNavigationListViewImpl(Model* model, QWidget* parent)
    : VisitorNavigationsView(parent)
    , m_model(model)
    , m_browser(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("visitorNavigationList"));
    m_browser->setObjectName(QStringLiteral("visitorNavigationListBrowser"));
    m_browser->setFrameStyle(0);
    // The pages are the visitor's own addresses: only web addresses open, and only through the console's link helper.
    m_browser->setOpenLinks(false);
    OutsideRichText::refuseResources(m_browser);
    m_browser->setOpenExternalLinks(false);
    connect(m_browser, &QTextBrowser::anchorClicked, this, [](const QUrl& url) { LinkOpener::openWebAddress(url); });
    m_browser->setVerticalScrollBar(new MScrollBar(Qt::Vertical, this));
    m_browser->setHorizontalScrollBar(new MScrollBar(Qt::Horizontal, this));
    // The side bar's background shows through.
    m_browser->viewport()->setAutoFillBackground(false);

    const DpiInfo dpi(this);
    auto* layout = new QVBoxLayout(this);
    // The text starts 15 dip in, where the rows of the side bar that shows
    // the list start; the document keeps its own margin inside the browser.
    const int left = std::max(0, dpi.dipToLogicalX(15) - qRound(m_browser->document()->documentMargin()));
    // The left margin cannot go below 0: where 15 dip come to 15 pixels and the document margin is
    // 4, it is 11.
    layout->setContentsMargins(left, dpi.dipToLogicalY(4), dpi.dipToLogicalX(6), dpi.dipToLogicalY(4));
    layout->addWidget(m_browser);

    // Only the shown visitor's changes matter.
    m_subscription = model->modelEventDispatcher->subscribe(this, { ModelEventType::VisitorPoolUpdatedModelEvent },
        ModelEventKey::visitor(m_visitorId), &VisitorNavigationListViewImpl::onModelEvent);
    connect(MPalette::instance(this), &MPalette::changed, this, &VisitorNavigationListViewImpl::updateView);
}

void VisitorNavigationListViewImpl::setVisitorId(qint64 visitorId)
{
    // The id is stored first because updateView reads it; the subscription's key moves along so
    // that events about the new visitor arrive.
    m_visitorId = visitorId;
    m_model->modelEventDispatcher->setKey(m_subscription, ModelEventKey::visitor(visitorId));
    updateView();
}

void VisitorNavigationListViewImpl::setClock(const Clock& clock)
{
    m_clock = clock;
}

void VisitorNavigationListViewImpl::updateView()
{
    const Visitor* visitor = m_model->visitorPool->findVisitorByVisitorId(m_visitorId);
    const qint64 now = m_clock ? m_clock() : QDateTime::currentMSecsSinceEpoch();
    // A null visitor is passed on, and the generator writes the empty list for it. setHtml also
    // discards the old block formats, so the spacing below is applied again after each call.
    m_browser->setHtml(VisitorNavigationsHtmlGenerator::toHtml(visitor, MPalette::instance(this), now));

    // Spaces the lines.
    const qreal spacing = DpiInfo(this).dipToLogicalY(4);
    QTextCursor cursor(m_browser->document());
    cursor.movePosition(QTextCursor::Start);
    // A document has at least one block, so the format is set before the first move.
    do {
        QTextBlockFormat format = cursor.blockFormat();
        format.setBottomMargin(spacing);
        cursor.setBlockFormat(format);
    } while (cursor.movePosition(QTextCursor::NextBlock));
}

void VisitorNavigationListViewImpl::onModelEvent(const ModelEvent& event)
{
    // The type is checked before the cast below; id 0 means that no visitor is shown.
    if (event.type() != ModelEventType::VisitorPoolUpdatedModelEvent || m_visitorId == 0)
        return;
    const auto& poolEvent = static_cast<const VisitorPoolUpdatedModelEvent&>(event);
    for (const Visitor& deleted : poolEvent.m_deletedVisitors) {
        if (deleted.m_visitorId == m_visitorId) {
            // Id 0 also moves the subscription's key and redraws, so the deleted visitor's pages
            // do not stay in the browser.
            setVisitorId(0);
            return;
        }
    }
    for (const Visitor& updated : poolEvent.m_oldUpdatedVisitors) {
        // The event only tells which visitor changed; updateView takes the pages from the pool. If
        // the pool no longer contains the visitor, the list stays as last drawn.
        if (updated.m_visitorId == m_visitorId && m_model->visitorPool->contains(m_visitorId)) {
            updateView();
            return;
        }
    }
}

} // namespace visitor_navigations_view_impl
