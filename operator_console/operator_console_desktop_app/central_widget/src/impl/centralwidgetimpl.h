#pragma once

#include "central_widget/centralwidget.h"

class CurrentViewIndex;
class InfoPane;
class ModelEvent;

namespace central_widget_impl {

/// Stacks the workspace and the info pane by hand: each covers the whole
/// area and exactly one is visible.
class CentralWidgetImpl : public CentralWidget
{
    Q_OBJECT

public:
    CentralWidgetImpl(ViewContext* viewContext, QWidget* parent);

    TopSplitter* topSplitter() const override { return m_topSplitter; }
    void showVisitorsDetails(qint64 visitorId) override;
    void setCurrentWidget(QWidget* widget);
    InfoPane* infoPane() const { return m_infoPane; }

public Q_SLOTS:
    void setCurrentView(const CurrentViewIndex& view);
    void onModelEvent(const ModelEvent& event);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    ViewContext* m_viewContext; // Not owned.
    TopSplitter* m_topSplitter; // Owned (child).
    InfoPane* m_infoPane; // Owned (child).
};

} // namespace central_widget_impl
