// The info pane in the screenshot gallery, as the split mode shows it below
// the chat: with its own tab bar, on each of its four pages, for a profile
// with a team, visitors on the site and a few display events.

#include "screenshot_gallery/gallery.h"

#include "info_pane/src/impl/infopaneimpl.h"
#include "operator_list_view/gallery/teamscene.h"

#include "model_core/displayeventlist.h"
#include "model_core/visitorpool.h"
#include "qtaux_gui/dpiinfo.h"

#include <QDateTime>
#include <QTest>

using namespace info_pane_impl;

namespace {

struct Visit
{
    qint64 id;
    double latitude;
    double longitude;
    const char* country;
    const char* city;
};

// Fills the visitor pool directly, without a server. The monitoring flag is set by hand for the
// same reason.
void addVisitors(Model* model)
{
    const QList<Visit> visits { { 201, 52.52, 13.40, "DE", "Berlin" }, { 202, 48.86, 2.35, "FR", "Paris" },
        { 203, 21.03, 105.85, "VN", "Hanoi" }, { 204, 40.71, -74.01, "US", "New York" }, { 205, -23.55, -46.63, "BR", "São Paulo" },
        { 206, 35.68, 139.69, "JP", "Tokyo" } };
    model->visitorPool->m_isVisitorMonitoringOn = true;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    for (const Visit& visit : visits) {
        // The single page view began two minutes ago and ended one minute ago, relative to the
        // time of the run.
        const QList<WebPage> pages { WebPage(1, QStringLiteral("https://shop.example/"), now - 120000, now - 60000) };
        model->visitorPool->addOrUpdateVisitor(VisitorSnapshot(visit.id, 1, QStringLiteral("s%1").arg(visit.id),
            QStringLiteral("Mozilla/5.0"), QStringLiteral("192.0.2.%1").arg(visit.id - 200), QString(), QString(), pages,
            VisitorCustomFields(),
            GeoLocationInfo(visit.latitude, visit.longitude, QString::fromLatin1(visit.country), QString(), QString::fromUtf8(visit.city),
                QString(), 0, 0, QString(), QString()),
            now - 120000, UserAgentInfo(), ReferrerInfo()));
    }
}

void addEvents(Model* model)
{
    DisplayEventList* events = model->displayEventList;
    events->appendInfo(QStringLiteral("Operator Anna is Online"));
    events->appendInfo(QStringLiteral("Operator Bruno is Away"));
    // The one warning among information entries lets the picture show both kinds.
    events->appendWarn(QStringLiteral("Visitor call from 192.0.2.4 was missed"));
    events->appendInfo(QStringLiteral("Operator Dmitri is Offline"));
    events->appendInfo(QStringLiteral("Operator Chen is Online"));
}

// Builds a complete scene for one page inside the host, which must already have a layout. The page
// number in the profile name gives each of the four states a profile of its own.
QWidget* paneOnPage(QWidget* host, int page)
{
    auto* scene = new team_gallery::TeamScene(QStringLiteral("gallery-info-pane-%1").arg(page));
    // The scene has to outlive the pane that uses its context. A widget deletes its children
    // before it emits destroyed, so the pane is gone when the scene is deleted.
    QObject::connect(host, &QObject::destroyed, [scene] { delete scene; });
    // The data goes in before the pane is created, so the pages find it when they are built.
    addVisitors(scene->fixture.model);
    addEvents(scene->fixture.model);
    auto* pane = static_cast<InfoPaneImpl*>(InfoPane::createImpl(scene->fixture.context.get(), host));
    pane->setTabBarEnabled(true);
    pane->setCurrentIndex(page);
    const DpiInfo dpi(host);
    pane->setMinimumSize(dpi.dipToLogicalX(760), dpi.dipToLogicalY(300));
    host->layout()->addWidget(pane);
    host->show();
    // The map draws its layers on a worker thread.
    QTest::qWait(page == InfoPaneImpl::LocationPage ? 4000 : 100);
    return host;
}

// These constants exist for their initialisers, which register the states before main runs. The
// pane itself is built later, when the gallery calls the function with a host.
const bool team = gallery::registerState("info_pane", "pane-team", [](QWidget* host) { return paneOnPage(host, 0); });
const bool visitors = gallery::registerState("info_pane", "pane-visitors", [](QWidget* host) { return paneOnPage(host, 1); });
const bool location = gallery::registerState("info_pane", "pane-location", [](QWidget* host) { return paneOnPage(host, 2); });
const bool events = gallery::registerState("info_pane", "pane-events", [](QWidget* host) { return paneOnPage(host, 3); });

} // namespace
