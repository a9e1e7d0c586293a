#include "room_tab_pane/src/impl/roomtablabels.h"

#include "model_core/model.h"
#include "model_core/room.h"
#include "model_core/textmessagepool.h"
#include "qtaux_core_base/outsidetext.h"
#include "qtaux_gui/fontutil.h"
#include "qtaux_widgets_base/tooltiptext.h"
#include "room_tab_pane/src/impl/msg.h"
#include "room_tab_pane/src/impl/roomutil.h"
#include "view_context/viewcontext.h"

#include <QDateTime>
#include <QLocale>

namespace room_tab_pane_impl {

namespace {

// Also deleted and edited messages: the labels never show a message that is gone.
constexpr ModelEventDispatcher::Kinds MessageKinds = { ModelEventType::TextMessageCreatedModelEvent,
    ModelEventType::TextMessageDeletedModelEvent, ModelEventType::TextMessageUpdatedModelEvent };

} // namespace

AbstractRoomTabLabel::AbstractRoomTabLabel(
    qint64 roomId, ViewContext* viewContext, ModelEventDispatcher::Kinds kinds, QWidget* parent, Refresh refresh)
    : MLabel(parent)
    , m_roomId(roomId)
    , m_viewContext(viewContext)
    , m_updateTextAtEndOfTurn(this, [this] { updateText(); })
{
    setTextElidingEnabled(true);
    if (refresh == Refresh::AtOnce) {
        viewContext->model->modelEventDispatcher->subscribe(
            this, kinds, ModelEventKey::room(roomId), [this](const ModelEvent&) { updateText(); });
    } else {
        viewContext->model->modelEventDispatcher->subscribe(
            this, kinds, ModelEventKey::room(roomId), [this](const ModelEvent&) { m_updateTextAtEndOfTurn.request(); });
    }
    connect(viewContext, &ViewContext::currentRoomChanged, this, &AbstractRoomTabLabel::onCurrentRoomChanged);
    adjustTextColor();
}

void AbstractRoomTabLabel::adjustTextColor()
{
    setTextColor(m_viewContext->currentRoomId() == m_roomId ? QColor(Qt::white) : QColor());
}

void AbstractRoomTabLabel::setOutsideText(const QString& text)
{
    setText(OutsideText::singleLine(text));
    setToolTip(ToolTipText::plain(text, RoomUtil::ToolTipLength));
}

void AbstractRoomTabLabel::onCurrentRoomChanged(qint64 currentRoomId, qint64 oldCurrentRoomId)
{
    if (currentRoomId == m_roomId || oldCurrentRoomId == m_roomId)
        adjustTextColor();
}

RoomNameLabel::RoomNameLabel(qint64 roomId, ViewContext* viewContext, QWidget* parent)
    : AbstractRoomTabLabel(roomId, viewContext, { ModelEventType::RoomDisplayNameChangedModelEvent }, parent)
{
    setObjectName(QStringLiteral("RoomNameLabel"));
    QFont bold = font();
    FontUtil::stepFontSize(1, &bold, nullptr);
    bold.setWeight(QFont::Bold);
    setFont(bold);
    updateText();
}

void RoomNameLabel::updateText()
{
    const Room* room = RoomUtil::findRoom(m_viewContext, m_roomId);
    setOutsideText(room != nullptr ? room->displayName : QString::number(m_roomId));
}

LastMessageTimeLabel::LastMessageTimeLabel(qint64 roomId, ViewContext* viewContext, QWidget* parent)
    : AbstractRoomTabLabel(roomId, viewContext, MessageKinds, parent, Refresh::AtEndOfTurn)
{
    setObjectName(QStringLiteral("LastMessageTimeLabel"));
    // A caption beside the name: fainter than the text, and still read.
    setTextContrastLevel(1);
    updateText();
}

void LastMessageTimeLabel::updateText()
{
    const Room* room = RoomUtil::findRoom(m_viewContext, m_roomId);
    if (room == nullptr) {
        m_shownUnit = -1;
        setText(QString::number(m_roomId));
        return;
    }
    const TextMessage message = room->textMessagePool->findLastHumanTextMessage();
    // Time zones lie whole minutes apart: one minute (or second) of the epoch
    // is one of the clock.
    const qint64 unit = message.m_isNull ? -1 : message.m_createdUtcMillis / shownUnitMillis();
    if (unit == m_shownUnit && unit != -1)
        return;
    m_shownUnit = unit;
    setText(message.m_isNull
            ? QString()
            : QLocale::system().toString(QDateTime::fromMSecsSinceEpoch(message.m_createdUtcMillis).time(), QLocale::ShortFormat));
}

qint64 LastMessageTimeLabel::shownUnitMillis()
{
    // Read once: the system's format does not change while the console runs.
    static const qint64 unit = [] {
        const QString format = QLocale::system().timeFormat(QLocale::ShortFormat);
        if (format.contains(QLatin1Char('z')))
            return qint64(1);
        return format.contains(QLatin1Char('s')) ? qint64(1000) : qint64(60000);
    }();
    return unit;
}

LastMessageTextLabel::LastMessageTextLabel(qint64 roomId, ViewContext* viewContext, QWidget* parent)
    : AbstractRoomTabLabel(roomId, viewContext, MessageKinds, parent, Refresh::AtEndOfTurn)
{
    setObjectName(QStringLiteral("LastMessageTextLabel"));
    setTextContrastLevel(1);
    updateText();
}

void LastMessageTextLabel::updateText()
{
    const Room* room = RoomUtil::findRoom(m_viewContext, m_roomId);
    if (room == nullptr) {
        setOutsideText(QString::number(m_roomId));
        return;
    }
    const TextMessage message = room->textMessagePool->findLastHumanTextMessage();
    if (message.m_isNull)
        setOutsideText(QString());
    else if (message.m_authorSessionId == m_viewContext->model->m_myOperatorSessionId)
        setOutsideText(Msg::you_colon() + OutsideText::isolatedValue(message.m_text));
    else
        setOutsideText(message.m_text);
}

} // namespace room_tab_pane_impl
