#include "room_tab_pane/src/impl/roomtab.h"

#include "model_core/modelerror.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_gui/painterutil.h"
#include "room_tab_pane/src/impl/acceptcallbutton.h"
#include "room_tab_pane/src/impl/leaveroombutton.h"
#include "room_tab_pane/src/impl/newmessagesindicator.h"
#include "room_tab_pane/src/impl/roomtablabels.h"
#include "room_tab_pane/src/impl/roomutil.h"
#include "room_tab_pane/src/impl/typingindicatorwidget.h"
#include "view_context/roomactions.h"
#include "view_context/viewcontext.h"

#include <QBoxLayout>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>

namespace room_tab_pane_impl {

RoomTabContextMenu::RoomTabContextMenu(qint64 roomId, ViewContext* viewContext, QWidget* parent)
    : ContextMenuBase(parent)
{
    setObjectName(QStringLiteral("RoomTabContextMenu"));
    if (RoomActions* actions = viewContext->roomActions(roomId))
        actions->addActionsTo(this);
}

RoomTab::RoomTab(qint64 roomId, ViewContext* viewContext, QWidget* parent)
    : QWidget(parent)
    , m_roomId(roomId)
    , m_viewContext(viewContext)
{
    setObjectName(QStringLiteral("RoomTab"));
    if (RoomUtil::findRoom(viewContext, roomId) == nullptr) {
        qCritical().noquote() << ModelError::msgRoomNotFoundByRoomId(roomId);
        return;
    }
    auto* layout = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    auto* indicator = new NewMessagesIndicator(roomId, viewContext, this);
    top->addWidget(indicator, 0, Qt::AlignVCenter);
    top->addWidget(new RoomNameLabel(roomId, viewContext, this), 1, Qt::AlignVCenter);
    top->addWidget(new LastMessageTimeLabel(roomId, viewContext, this), 0, Qt::AlignVCenter);
    top->addWidget(new LeaveRoomButton(roomId, viewContext, this), 0, Qt::AlignVCenter);
    // The row keeps the height it has with a bubble, so a bubble that comes
    // and goes does not move the lines below.
    top->addStrut(indicator->height());
    layout->addLayout(top);

    auto* middle = new QHBoxLayout;
    middle->addWidget(new TypingIndicatorWidget(roomId, viewContext, this), 0);
    middle->addWidget(new LastMessageTextLabel(roomId, viewContext, this), 1);
    layout->addLayout(middle);

    layout->addWidget(new AcceptCallButton(roomId, viewContext, this), 0, Qt::AlignHCenter);

    connect(viewContext, &ViewContext::currentRoomChanged, this, &RoomTab::onCurrentRoomChanged);
    connect(MPalette::instance(this), &MPalette::changed, this, qOverload<>(&QWidget::update));
}

void RoomTab::onCurrentRoomChanged(qint64 currentRoomId, qint64 oldCurrentRoomId)
{
    if (currentRoomId == m_roomId || oldCurrentRoomId == m_roomId)
        update();
}

void RoomTab::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    m_viewContext->setCurrentRoom(m_roomId);
    QWidget::mousePressEvent(event);
}

void RoomTab::enterEvent(QEnterEvent* event)
{
    m_hovered = true;
    update();
    QWidget::enterEvent(event);
}

void RoomTab::leaveEvent(QEvent* event)
{
    m_hovered = false;
    update();
    QWidget::leaveEvent(event);
}

void RoomTab::paintEvent(QPaintEvent*)
{
    if (RoomUtil::findRoom(m_viewContext, m_roomId) == nullptr) {
        qCritical().noquote() << ModelError::msgRoomNotFoundByRoomId(m_roomId);
        return;
    }
    const MPalette* palette = MPalette::instance(this);
    const QColor base = m_viewContext->currentRoomId() == m_roomId ? palette->highlight : palette->bg(1);
    QPainter painter(this);
    painter.fillRect(rect(), palette->highlightClickable(base, isEnabled(), m_hovered, false));
    Qt::Edges edges = Qt::RightEdge | Qt::BottomEdge;
    const QLayout* list = parentWidget() != nullptr ? parentWidget()->layout() : nullptr;
    if (list != nullptr && list->count() > 0 && list->itemAt(0)->widget() == this)
        edges |= Qt::TopEdge;
    PainterUtil::drawOnePhysicalPixelEdges(palette->hairline, edges, &painter);
}

void RoomTab::contextMenuEvent(QContextMenuEvent*)
{
    m_viewContext->setCurrentRoom(m_roomId);
    (new RoomTabContextMenu(m_roomId, m_viewContext, this))->popup();
}

} // namespace room_tab_pane_impl
