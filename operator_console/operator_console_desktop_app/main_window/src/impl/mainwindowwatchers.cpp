/*
 * Keeps settings, colours and counters in step with the model and the profile, and spreads some
 * first-use work over idle time. The objects share no state with each other; each holds the view
 * context and reacts to its signals or to model events. The first three bring things up to date by
 * comparing or overwriting, so a repeated event does no harm. The last runs once after sign-in and
 * then deletes itself.
 */
#include "main_window/src/impl/mainwindowwatchers.h"

#include "application_config_core/profile.h"
#include "application_config_core/profileupdatedevent.h"
#include "config/roomtabpaneconfig.h"
#include "main_window/src/impl/mainwindowintervals.h"
#include "main_window/src/impl/resources.h"
#include "model_core/model.h"
#include "model_core/modeleventdispatcher.h"
#include "model_core/myoperatorpermissions.h"
#include "model_core/room.h"
#include "model_events/modelevent.h"
#include "network_core/network.h"
#include "network_core/networkevent.h"
#include "palette_settings/paletteconfig.h"
#include "qtaux_gui/hslfilter.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_gui/svgicon.h"
#include "text_message_pane/textmessagepane.h"
#include "view_commons/notificationsoundplayer.h"
#include "view_context/currentviewindex.h"
#include "view_context/viewcontext.h"

#include <QPixmap>
#include <QTimer>
#include <QWidget>

namespace main_window_impl {

MyOperatorPermissionsWatcher::MyOperatorPermissionsWatcher(ViewContext* viewContext, QObject* parent)
    : QObject(parent)
    , m_viewContext(viewContext)
{
    viewContext->model->modelEventDispatcher->subscribe(
        this, { ModelEventType::MyOperatorPermissionsChangedModelEvent }, &MyOperatorPermissionsWatcher::updateFromModel);
    // Permissions that came before this subscription would raise no event, so the current value is
    // copied at once.
    updateFromModel();
}

void MyOperatorPermissionsWatcher::updateFromModel()
{
    const bool granted = m_viewContext->model->myOperatorPermissions->m_autoAcceptChatsPermissionGranted;
    RoomTabPaneConfig config = RoomTabPaneConfig::getFrom(m_viewContext->profile);
    // Without this test each event would write the profile again, even with nothing changed.
    if (config.m_acceptVisitorCallsAutomaticallyEnabled == granted)
        return;
    config.m_acceptVisitorCallsAutomaticallyEnabled = granted;
    config.saveTo(m_viewContext->profile);
}

PaletteConfigWatcher::PaletteConfigWatcher(ViewContext* viewContext, QObject* parent)
    : QObject(parent)
    , m_viewContext(viewContext)
{
    // A child of the profile: the window's widgets may still ask for it while they go.
    auto* palette = new MPalette(viewContext->profile);
    // updateMPaletteFromConfig() finds the palette through the parent, so this has to come before
    // the first update.
    palette->setInstanceOn(parent);
    connect(viewContext->profile, &Profile::profileUpdated, this, &PaletteConfigWatcher::onProfileUpdated);
    updateMPaletteFromConfig();
}

void PaletteConfigWatcher::onProfileUpdated(const ProfileUpdatedEvent& event)
{
    // Comparing the palette settings alone keeps other profile changes from redrawing the colours
    // and the icon.
    if (PaletteConfig::getFrom(event.oldConfigSections()) != PaletteConfig::getFrom(event.newConfigSections()))
        updateMPaletteFromConfig();
}

// Reads the set of the active mode: a new dark tint shows nothing while the light mode is on, and
// is picked up at the switch.
void PaletteConfigWatcher::updateMPaletteFromConfig()
{
    const PaletteConfig& config = PaletteConfig::getFrom(m_viewContext->profile);
    MPalette* palette = MPalette::instance(parent());
    const bool dark = config.m_isDarkMode;
    const HslFilter filter(
        0, dark ? config.m_saturationDark : config.m_saturationLight, dark ? config.m_lightnessDark : config.m_lightnessLight);
    const QColor tint = filter.apply(dark ? config.m_tintColorDark : config.m_tintColorLight);
    if (dark)
        palette->setDarkColors(tint);
    else
        palette->setLightColors(tint);
    // Comes last, because the icon takes its background from the colours just set. The cast is
    // unchecked, so the parent must be a widget.
    static_cast<QWidget*>(parent())->setWindowIcon(windowIcon(dark, palette->bg(2)));
}

QIcon PaletteConfigWatcher::windowIcon(bool dark, const QColor& darkBackground)
{
    QString svg = QString::fromUtf8(Resources::global().mainWindowIcon.data());
    if (dark) {
        // The white square takes the background first; only then do the dots turn white.
        svg.replace(QStringLiteral("#ffffff"), darkBackground.name(QColor::HexRgb), Qt::CaseInsensitive);
        // With a background of #202020 the square goes from #ffffff to #202020, then the dots from
        // #010101 to #ffffff. The other way round, the dots would turn white and then take the
        // background with the square.
        svg.replace(QStringLiteral("#010101"), QStringLiteral("#ffffff"), Qt::CaseInsensitive);
    }
    const SvgIcon icon = SvgIcon::fromData(svg.toUtf8());
    QIcon result;
    // Each size is drawn from the vector image, so small icons are not scaled down from a large
    // bitmap.
    for (int side : { 16, 24, 32, 48, 64 })
        result.addPixmap(QPixmap::fromImage(icon.toImage(QSize(side, side), Qt::IgnoreAspectRatio)), QIcon::Normal, QIcon::Off);
    return result;
}

RoomsIncomingMessagesWatcher::RoomsIncomingMessagesWatcher(ViewContext* viewContext, QObject* parent)
    : QObject(parent)
    , m_viewContext(viewContext)
{
    viewContext->model->modelEventDispatcher->subscribe(
        this, { ModelEventType::TextMessageCreatedModelEvent }, &RoomsIncomingMessagesWatcher::resetCurrentRoomCount);
    connect(viewContext, &ViewContext::currentViewChanged, this, &RoomsIncomingMessagesWatcher::onCurrentViewChanged);
    connect(viewContext, &ViewContext::currentRoomChanged, this, &RoomsIncomingMessagesWatcher::resetCurrentRoomCount);
}

void RoomsIncomingMessagesWatcher::onCurrentViewChanged(const CurrentViewIndex&)
{
    resetCurrentRoomCount();
}

void RoomsIncomingMessagesWatcher::resetCurrentRoomCount()
{
    // In another view the current room is not being read, so its messages stay counted until the
    // chats view comes back.
    if (m_viewContext->currentView != CurrentViewIndex(CurrentViewIndex::Chats))
        return;
    if (Room* room = m_viewContext->currentRoom())
        room->newIncomingMessagesCount = 0;
}

FirstUsePreparer::FirstUsePreparer(ViewContext* viewContext, QObject* parent)
    : QObject(parent)
    , m_viewContext(viewContext)
{
    // Connected before the first check: if the console is already signed in, that check
    // disconnects again, and a later connect would undo it.
    connect(viewContext->network, &Network::networkEvent, this, &FirstUsePreparer::onNetworkEvent);
    prepareOnceSignedIn();
}

void FirstUsePreparer::onNetworkEvent(const NetworkEvent& event)
{
    if (event.type.value() == NetworkEventType::NetworkStateChanged)
        prepareOnceSignedIn();
}

void FirstUsePreparer::prepareOnceSignedIn()
{
    if (m_viewContext->network->networkState().value() != NetworkState::LoggedIn)
        return;
    // One sign-in is enough. A reconnection would otherwise fill the list again and start a second
    // chain of timers.
    disconnect(m_viewContext->network, nullptr, this, nullptr);
    m_steps = TextMessagePane::firstUseSteps(m_viewContext);
    // This step also guarantees that the list is not empty, which runNextStep() relies on when it
    // takes the first one.
    m_steps.append([] { NotificationSoundPlayer::prepare(); });
    QTimer::singleShot(MainWindowIntervals::firstUsePreparationDelayMillis, this, &FirstUsePreparer::runNextStep);
}

void FirstUsePreparer::runNextStep()
{
    // One step a turn: what came meanwhile goes first.
    m_steps.takeFirst()();
    // Three steps from the pane and the sound step make four turns; after the fourth the list is
    // empty and the object goes.
    if (m_steps.isEmpty())
        deleteLater();
    else
        QTimer::singleShot(0, this, &FirstUsePreparer::runNextStep);
}

} // namespace main_window_impl
