#include "room_tab_pane/src/impl/newmessagesindicator.h"

#include "application_config_core/profile.h"
#include "config/roomtabpaneconfig.h"
#include "model_core/model.h"
#include "model_core/modeleventdispatcher.h"
#include "model_core/room.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_gui/hslfilter.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_gui/tagdrawer.h"
#include "room_tab_pane/src/impl/roomutil.h"
#include "view_context/viewcontext.h"

#include <QEvent>
#include <QPainter>

#include <cmath>
#include <map>
#include <tuple>

namespace room_tab_pane_impl {

namespace {

// A tab re-renders its bubble on every show and resize of the tab, and a
// re-sorted list moves and resizes many tabs at once: the bubbles are drawn
// once per look and shared.
QImage bubbleImage(qint64 count, const QColor& background, int height, int maxWidth)
{
    using Key = std::tuple<qint64, QRgb, int, int>;
    static std::map<Key, QImage> cache;
    const Key key { count, background.rgba(), height, maxWidth };
    if (const auto found = cache.find(key); found != cache.end())
        return found->second;
    TagDrawer drawer;
    drawer.setHeight(height);
    drawer.setMaxWidth(maxWidth);
    drawer.backgroundColor = background;
    drawer.setTextColor(Qt::white);
    drawer.setMarginSize(0);
    drawer.setStrokeSize(0);
    drawer.setShadowSize(0);
    drawer.setText(QString::number(count));
    // Enough for every count a shift brings, in both palettes.
    if (cache.size() > 512)
        cache.clear();
    return cache.emplace(key, drawer.toImage()).first->second;
}

} // namespace

NewMessagesIndicator::NewMessagesIndicator(qint64 roomId, ViewContext* viewContext, QWidget* parent)
    : QWidget(parent)
    , m_roomId(roomId)
    , m_viewContext(viewContext)
{
    setObjectName(QStringLiteral("NewMessagesIndicator"));
    updateTag();
    parent->installEventFilter(this);
    connect(viewContext, &ViewContext::currentRoomChanged, this, [this](qint64 currentRoomId) {
        if (currentRoomId == m_roomId)
            updateTag();
    });
    viewContext->model->modelEventDispatcher->subscribe(this,
        { ModelEventType::RoomRelationTypeChangedModelEvent, ModelEventType::TextMessageCreatedModelEvent }, ModelEventKey::room(m_roomId),
        &NewMessagesIndicator::updateTag);
    connect(viewContext->profile, &Profile::profileUpdated, this, &NewMessagesIndicator::onProfileUpdated);
    connect(MPalette::instance(this), &MPalette::changed, this, &NewMessagesIndicator::updateTag);
}

bool NewMessagesIndicator::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent() && (event->type() == QEvent::Show || event->type() == QEvent::Resize))
        updateTag();
    return false;
}

void NewMessagesIndicator::paintEvent(QPaintEvent*)
{
    if (m_image.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), m_image);
}

void NewMessagesIndicator::updateTag()
{
    const Room* room = RoomUtil::findRoom(m_viewContext, m_roomId);
    const bool shown = room != nullptr && room->roomRelationType == RoomRelationType::Talker && room->newIncomingMessagesCount != 0
        && RoomTabPaneConfig::getFrom(m_viewContext->profile).m_showHasNewMessageIcon;
    if (!shown) {
        m_image = QImage();
        hide();
        return;
    }
    const DpiInfo dpi(this);
    const double ratio = devicePixelRatioF();
    m_image = bubbleImage(room->newIncomingMessagesCount, HslFilter(0, 0, -15).apply(MPalette::instance(this)->orange),
        int(std::lround(dpi.dipToLogicalY(18) * ratio)), int(std::lround(dpi.dipToLogicalX(20) * ratio)));
    m_image.setDevicePixelRatio(ratio);
    setFixedSize(int(std::lround(m_image.width() / ratio)), int(std::lround(m_image.height() / ratio)));
    show();
    updateGeometry();
    update();
}

void NewMessagesIndicator::onProfileUpdated(const ProfileUpdatedEvent& event)
{
    if (RoomUtil::settingChanged(event, &RoomTabPaneConfig::m_showHasNewMessageIcon))
        updateTag();
}

} // namespace room_tab_pane_impl
