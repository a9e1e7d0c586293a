// The world map in the screenshot gallery: the Location page with a fixed set
// of visitors (dots, the three chat marks, an arrival pin and a page pulse) at a
// pinned time, the same with every switch off, a page wider than the map, the
// map's options page and its menu.

#include "screenshot_gallery/gallery.h"
#include "screenshot_gallery/galleryconfig.h"

#include "application_config_core/applicationconfig.h"
#include "geo_location_map_view/geolocationmapconfig.h"
#include "geo_location_map_view/geolocationmapviewmodel.h"
#include "geo_location_map_view/src/impl/contextmenu.h"
#include "geo_location_map_view/src/impl/geolocationmapviewimpl.h"
#include "geo_map_renderer/geomaprenderer.h"
#include "options_gui_kit/impl/optionspagetabbar.h"
#include "options_gui_kit/optionspage.h"
#include "options_gui_kit/optionswidget.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_widgets_base/mpalettewatcher.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QLabel>
#include <QLayout>
#include <QSettings>
#include <QTimer>

using geo_location_map_view_impl::GeoLocationMapConfig;
using geo_location_map_view_impl::GeoLocationMapViewImpl;
using geo_location_map_view_model::VisitorChatStatus;
using geo_location_map_view_model::VisitorItem;

namespace {

class FixedViewModel : public geo_location_map_view_model::GeoLocationMapViewModel
{
public:
    using GeoLocationMapViewModel::GeoLocationMapViewModel;

    QList<VisitorItem> visitors() const override
    {
        return {
            VisitorItem(1, 52.52, 13.405, QStringLiteral("https://shop.test/"), VisitorChatStatus::NoStatus, true),
            VisitorItem(2, 40.71, -74.0, QStringLiteral("https://shop.test/"), VisitorChatStatus::ChattingInMyCurrentRoom, true),
            VisitorItem(3, -33.87, 151.2, QStringLiteral("https://shop.test/"), VisitorChatStatus::ChattingWithOtherOperator, true),
            VisitorItem(4, 35.68, 139.69, QStringLiteral("https://shop.test/"), VisitorChatStatus::NotChattingOrInMyOtherRoom, false),
            VisitorItem(5, -23.55, -46.63, QStringLiteral("https://shop.test/"), VisitorChatStatus::NoStatus, true),
            VisitorItem(6, 19.07, 72.88, QStringLiteral("https://shop.test/"), VisitorChatStatus::NoStatus, true),
            VisitorItem(7, 55.75, 37.62, QStringLiteral("https://shop.test/"), VisitorChatStatus::NoStatus, true),
        };
    }
    bool isLoading() const override { return false; }

    void arriveAndBrowse()
    {
        const VisitorItem arriving(8, 48.85, 2.35, QStringLiteral("https://shop.test/"), VisitorChatStatus::NoStatus, true);
        const VisitorItem browsing(6, 19.07, 72.88, QStringLiteral("https://shop.test/cart"), VisitorChatStatus::NoStatus, true);
        Q_EMIT viewModelUpdatedEvent(geo_location_map_view_model::ViewModelUpdatedEvent({ arriving }, { browsing }, {}));
    }
};

void wait(int millis)
{
    QEventLoop loop;
    QTimer::singleShot(millis, &loop, &QEventLoop::quit);
    loop.exec();
}

Profile* galleryProfile(const QString& name, bool allSwitchesOff)
{
    // The page reads its settings from the application's, which the gallery shares.
    Profile* profile = gallery::applicationConfig()->getOrCreateProfile(name);
    GeoLocationMapViewImpl::registerConfigSection();
    GeoLocationMapConfig section;
    if (allSwitchesOff)
        section.m_showClocksTimeZones = section.m_showGrid = section.m_showDayNightShadow = section.m_colorizeTimeZones = false;
    section.saveTo(profile);
    return profile;
}

// Shows the page, waits for its real background, then lets a visitor arrive and
// another open a page, so the picture has a pin and a pulse under way.
QWidget* mapPage(QWidget* host, const QSize& size, bool allSwitchesOff)
{
    Profile* profile = galleryProfile(allSwitchesOff ? QStringLiteral("gallery-map-off") : QStringLiteral("gallery-map"), allSwitchesOff);
    auto* viewModel = new FixedViewModel(host);
    const qint64 pinnedTime = QDateTime(QDate(2024, 6, 21), QTime(12, 0), Qt::UTC).toMSecsSinceEpoch();
    auto* page = new GeoLocationMapViewImpl(profile, viewModel, host, [=] { return pinnedTime; });
    page->configurator()->updateGeoMapTime();
    page->setFixedSize(size);
    host->layout()->addWidget(page);
    host->adjustSize();
    host->show();

    QEventLoop loop;
    QObject::connect(page->geoMapRenderer(), &GeoMapRenderer::geoMapImageUpdated, &loop, &QEventLoop::quit);
    QTimer::singleShot(15000, &loop, &QEventLoop::quit);
    loop.exec();
    viewModel->arriveAndBrowse();
    wait(500);
    return host;
}

const bool registeredPage
    = gallery::registerState("geo_location_map_view", "page", [](QWidget* host) { return mapPage(host, QSize(1000, 520), false); });

const bool registeredSwitchesOff = gallery::registerState(
    "geo_location_map_view", "page-switches-off", [](QWidget* host) { return mapPage(host, QSize(1000, 520), true); });

const bool registeredWide = gallery::registerState(
    "geo_location_map_view", "page-wider-than-the-map", [](QWidget* host) { return mapPage(host, QSize(1200, 300), false); });

const bool registeredOptionsPage = gallery::registerState("geo_location_map_view", "options_page", [](QWidget* host) {
    QSettings().remove(options_widget_impl::OptionsPageTabBar::CurrentOptionsPageKey);
    auto* widget = new OptionsWidget(galleryProfile(QStringLiteral("gallery-map-options"), false), host);
    widget->addOptionsPage(GeoLocationMapView::createOptionsPage(widget));
    const DpiInfo dpi(host);
    widget->setFixedSize(dpi.dipToLogicalX(620), dpi.dipToLogicalY(360));
    host->layout()->addWidget(widget);
    // The widget loads its pages on the next turn.
    QCoreApplication::processEvents();
    return host;
});

// The menu is a top-level window: its picture, in the host's colours.
const bool registeredMenu = gallery::registerState("geo_location_map_view", "menu", [](QWidget* host) {
    auto* viewModel = new FixedViewModel(host);
    auto* page = new GeoLocationMapViewImpl(galleryProfile(QStringLiteral("gallery-map-menu"), false), viewModel, host);
    page->hide();
    auto* menu = new geo_location_map_view_impl::ContextMenu(page);
    new MPaletteWatcher(MPalette::instance(host), menu);
    menu->resize(menu->sizeHint());
    menu->ensurePolished();
    auto* picture = new QLabel(host);
    picture->setPixmap(menu->grab());
    delete menu;
    host->layout()->addWidget(picture);
    return host;
});

} // namespace
