#pragma once

#include "visitor_details_view/visitordetailsview.h"

#include "model_core/modeleventdispatcher.h"

#include <QTextBrowser>

class MButton;
class Model;
class ModelEvent;
class QStackedLayout;
class RoomDetailsView;
class VisitorNavigationsView;

namespace visitor_details_view_impl {

/// The General Info page: the visitor's general information, made only
/// while the page is visible and set only when it changed.
class VisitorGeneralInfoPane : public QTextBrowser
{
    Q_OBJECT

public:
    VisitorGeneralInfoPane(Model* model, QWidget* parent);

    void setVisitorId(qint64 visitorId);
    /// The document of the visitor; empty when the pool does not know it.
    virtual QString generateHtmlByRequest();
    const QString& shownHtml() const { return m_shownHtml; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void refresh();

    qint64 m_visitorId = -1;
    Model* m_model; // Not owned.
    ModelEventDispatcher::SubscriptionId m_subscription;
    bool m_updatePending = false;
    QString m_shownHtml;
};

/// The three pages of the Visitor Details window behind their buttons; the
/// Room Details page is offered while the visitor is in a room.
class VisitorDetailsViewImpl : public VisitorDetailsView
{
    Q_OBJECT

public:
    VisitorDetailsViewImpl(ViewContext* viewContext, QWidget* parent);

    void setCurrentTabGeneralInfo() override;
    void setCurrentTabNavigations() override;
    void setVisitorId(qint64 visitorId) override;
    void focusCurrentPage() override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    MButton* generalInfoButton() const { return m_generalInfoButton; }
    MButton* navigationsButton() const { return m_navigationsButton; }
    MButton* roomDetailsButton() const { return m_roomDetailsButton; }
    QWidget* currentPage() const;
    VisitorGeneralInfoPane* generalInfoPane() const { return m_generalInfoPane; }
    VisitorNavigationsView* navigationsView() const { return m_navigationsView; }
    RoomDetailsView* roomDetailsView() const { return m_roomDetailsView; }

private:
    void onButtonClicked(MButton* button);
    void onModelEvent(const ModelEvent& event);
    void applyRoomRule();

    ViewContext* m_viewContext; // Not owned.
    MButton* m_generalInfoButton; // Owned (children), the three of them.
    MButton* m_navigationsButton;
    MButton* m_roomDetailsButton;
    QStackedLayout* m_pageStack; // Owned through the layout chain.
    qint64 m_visitorId = -1;
    VisitorGeneralInfoPane* m_generalInfoPane; // Owned (children), the three pages.
    VisitorNavigationsView* m_navigationsView;
    RoomDetailsView* m_roomDetailsView;
};

} // namespace visitor_details_view_impl
