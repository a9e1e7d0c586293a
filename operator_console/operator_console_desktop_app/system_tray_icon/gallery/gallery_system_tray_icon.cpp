// The tray icon in the screenshot gallery: its image in every state, enlarged
// beside the size a panel shows, and its menu of the main window's actions.

#include "corner_notifications/gallery/gallerycontext.h"
#include "qtaux_widgets_base/mlabel.h"
#include "screenshot_gallery/gallery.h"
#include "system_tray_icon/src/impl/contextmenu.h"
#include "system_tray_icon/src/impl/icondrawer.h"
#include "system_tray_icon/src/impl/twinktimer.h"
#include "view_context/tests/fakeactionsets.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QMenu>

#include <functional>

using namespace system_tray_icon_impl;
using alerts_gallery::GalleryContext;

namespace {

const char* const Component = "system_tray_icon";

// One cell of the picture: its caption, the step that brings a fresh context into the state, and
// whether the drawer may add its diagnostics tag.
struct TrayState
{
    const char* caption;
    std::function<void(GalleryContext&)> set;
    bool diagnostics = false;
};

// Monitoring is turned on even for a count of 0, because the drawer shows a number only then. That
// is why "0 visitors" gives a drawn 0 and not the state icon.
void addVisitors(GalleryContext& g, int count)
{
    g.model->visitorPool->setVisitorMonitoringOn();
    for (int i = 1; i <= count; ++i) {
        g.model->visitorPool->addOrUpdateVisitor(VisitorSnapshot(i, 1, QStringLiteral("s%1").arg(i), "Mozilla/5.0", "192.0.2.1", "", "",
            { WebPage(1, "https://shop.example/", 1000, 2000) }, VisitorCustomFields(), GeoLocationInfo(), 1000, UserAgentInfo(),
            ReferrerInfo()));
    }
}

// The setting goes through the profile because IconDrawer reads it from there at each drawing. The
// stored configuration is loaded first, so its other values are written back as they were.
void showCount(GalleryContext& g, bool on)
{
    GeneralConfig general = GeneralConfig::getFrom(g.context->profile);
    general.m_showNumberOfVisitorsInSystemTrayIcon = on;
    general.saveTo(g.context->profile);
}

// The constant exists for its initialiser, which registers the state when the program's statics
// are set up.
[[maybe_unused]] const bool icons = gallery::registerState(Component, "icons", [](QWidget* host) {
    const QList<TrayState> states {
        { "Offline", [](GalleryContext& g) { g.network->setStateSilently(NetworkState::SteadyOffline); } },
        { "Connecting", [](GalleryContext& g) { g.network->setStateSilently(NetworkState::Connecting); } },
        { "Connecting, next beat",
            [](GalleryContext& g) {
                g.network->setStateSilently(NetworkState::Connecting);
                // The two connecting pictures differ only by the beat of the shared timer, so the
                // beat is moved on by hand instead of being waited for.
                TwinkTimer::global()->onService();
            } },
        { "Online", [](GalleryContext&) {} },
        { "Away", [](GalleryContext& g) { g.model->setMyOperatorPresenceStatus(OperatorPresenceStatus::Away); } },
        { "7 visitors", [](GalleryContext& g) { addVisitors(g, 7); } },
        { "0 visitors", [](GalleryContext& g) { addVisitors(g, 0); } },
        { "128 visitors, away",
            [](GalleryContext& g) {
                addVisitors(g, 128);
                g.model->setMyOperatorPresenceStatus(OperatorPresenceStatus::Away);
            } },
        { "Diagnostics: SP", [](GalleryContext& g) { g.network->setHttpChannelState(HttpChannelState::StreamAndPoll); }, true },
        { "Diagnostics: Poll", [](GalleryContext& g) { g.network->setHttpChannelState(HttpChannelState::Poll); }, true },
    };
    auto* grid = new QWidget(host);
    auto* layout = new QGridLayout(grid);
    layout->setHorizontalSpacing(18);
    for (int i = 0; i < states.size(); ++i) {
        // A new context for each state keeps visitors, presence and network state from carrying
        // over into the next picture.
        GalleryContext g(host);
        // The word "visitors" in the caption decides whether the number is shown, so rewording a
        // caption can change its picture.
        const bool isCount = QString::fromLatin1(states.at(i).caption).contains(QStringLiteral("visitors"));
        showCount(g, isCount);
        // This is the starting point and has to come before the state's own step, which may set
        // Away over it.
        g.model->setMyOperatorPresenceStatus(OperatorPresenceStatus::Online);
        states.at(i).set(g);
        const QImage image = IconDrawer(g.context, states.at(i).diagnostics).drawIconImage();
        auto* large = new QLabel(grid);
        large->setPixmap(QPixmap::fromImage(image));
        auto* small = new QLabel(grid);
        small->setPixmap(QPixmap::fromImage(image.scaled(22, 22, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
        auto* caption = new MLabel(QString::fromLatin1(states.at(i).caption), grid);
        caption->setTextContrastLevel(1);
        // A state takes three grid rows, for the large image, the small one and the caption, with
        // five states side by side. State 7 therefore lands in column 2, on grid rows 3 to 5.
        const int row = (i / 5) * 3;
        layout->addWidget(large, row, i % 5, Qt::AlignCenter);
        layout->addWidget(small, row + 1, i % 5, Qt::AlignCenter);
        layout->addWidget(caption, row + 2, i % 5, Qt::AlignCenter);
    }
    host->layout()->addWidget(grid);
    return host;
});

[[maybe_unused]] const bool menu = gallery::registerState(Component, "menu", [](QWidget* host) {
    GalleryContext g(host);
    auto* core = new view_context_test::FakeCoreActions(g.context);
    core->m_online->setChecked(true);
    core->m_login->setText(QStringLiteral("Logout"));
    // The sets have to be in place before the menu is built, since its constructor reads them
    // once.
    g.context->setCoreActions(core);
    g.context->setMainWindowActions(new view_context_test::FakeMainWindowActions(g.mainWindow));
    g.context->setGlobalActions(new view_context_test::FakeGlobalActions(g.mainWindow));
    auto* menu = new ContextMenu(g.context);
    // The menu is built without a parent, so it is deleted along with the host. Naming it as the
    // context object drops the connection should the menu go first.
    QObject::connect(host, &QObject::destroyed, menu, [menu] { delete menu; });
    menu->setPalette(host->palette());
    // The menu is never popped up, so it is given its size by hand before it is grabbed.
    menu->adjustSize();
    auto* picture = new QLabel(host);
    picture->setPixmap(menu->grab());
    host->layout()->addWidget(picture);
    return host;
});

} // namespace
