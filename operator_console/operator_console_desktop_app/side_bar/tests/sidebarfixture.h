#pragma once

#include "side_bar/src/impl/sidebarimpl.h"
#include "side_bar/src/impl/topwidget.h"

#include "model_core/visitorpool.h"
#include "model_core/visitortoroomrelations.h"
#include "view_context/tests/viewcontextfixture.h"

#include <memory>

// A signed-in profile's side bar, with rooms and visitors fed by hand.
namespace side_bar_test {

struct SideBarFixture : view_context_test::ViewContextFixture
{
    explicit SideBarFixture(const QString& profileName)
        : ViewContextFixture(profileName)
    {
        signIn();
        model->visitorPool->m_isVisitorMonitoringOn = true;
    }

    void addVisitor(qint64 visitorId, const QList<WebPage>& pages = { WebPage(0, QStringLiteral("https://shop.example/"), 1000, 2000) })
    {
        model->visitorPool->addOrUpdateVisitor(
            VisitorSnapshot(visitorId, 1, QStringLiteral("s%1").arg(visitorId), QStringLiteral("Mozilla/5.0"), QStringLiteral("192.0.2.1"),
                QString(), QString(), pages, VisitorCustomFields(), GeoLocationInfo(), 1000, UserAgentInfo(), ReferrerInfo()));
    }

    /// A room and, for a visitor id other than 0, its visitor related to it.
    void addVisitorRoom(qint64 roomId, qint64 visitorId)
    {
        addRoom(roomId);
        if (visitorId != 0) {
            addVisitor(visitorId);
            relations.insert(visitorId, roomId);
            model->visitorToRoomRelations->update(relations);
        }
    }

    side_bar_impl::SideBarImpl* make(const QSize& size = QSize(320, 700))
    {
        sideBar.reset(static_cast<side_bar_impl::SideBarImpl*>(SideBar::createImpl(context.get(), nullptr)));
        sideBar->resize(size);
        sideBar->show();
        return sideBar.get();
    }

    side_bar_impl::TopWidget* top() const { return sideBar->topWidget(); }
    side_bar_impl::TopWidgetTabBar* tabBar() const { return sideBar->topWidget()->tabBar(); }

    QHash<qint64, qint64> relations;
    // Goes before the context: it listens to the model.
    std::unique_ptr<side_bar_impl::SideBarImpl> sideBar;
};

} // namespace side_bar_test
