#pragma once

#include "visitor_navigations_view/visitornavigationsview.h"

#include "model_core/modeleventdispatcher.h"

#include <functional>

class Model;
class ModelEvent;
class QTextBrowser;

namespace visitor_navigations_view_impl {

/// The side bar's list of a visitor's pages, regenerated whenever the
/// visitor's pages or the palette change.
class VisitorNavigationListViewImpl : public VisitorNavigationsView
{
    Q_OBJECT

public:
    /// Milliseconds since the epoch, UTC.
    using Clock = std::function<qint64()>;

    VisitorNavigationListViewImpl(Model* model, QWidget* parent);

    /// Regenerates the list, also for the visitor already shown.
    void setVisitorId(qint64 visitorId) override;
    qint64 visitorId() const { return m_visitorId; }
    /// The clock the visit's duration runs to; an empty function restores the system clock.
    void setClock(const Clock& clock);
    QTextBrowser* browser() const { return m_browser; }

public Q_SLOTS:
    void updateView();

private:
    void onModelEvent(const ModelEvent& event);

    Model* m_model; // Not owned.
    qint64 m_visitorId = 0;
    ModelEventDispatcher::SubscriptionId m_subscription;
    QTextBrowser* m_browser; // Owned (child).
    Clock m_clock;
};

} // namespace visitor_navigations_view_impl
