#include "text_message_pane/src/impl/undeliveredtextmessageswidget.h"

#include "controller/controller.h"
#include "model_core/model.h"
#include "model_core/modeleventdispatcher.h"
#include "model_core/room.h"
#include "model_core/roompool.h"
#include "model_events/undeliveredtextmessageschangedmodelevent.h"
#include "qtaux_gui/colorutil.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_widgets_base/mbutton.h"
#include "qtaux_widgets_base/mlabel.h"
#include "text_message_pane/src/impl/msg.h"
#include "view_context/viewcontext.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace text_message_pane_impl {

UndeliveredTextMessagesWidget::UndeliveredTextMessagesWidget(qint64 roomId, ViewContext* viewContext, QWidget* parent)
    : QWidget(parent)
    , m_roomId(roomId)
    , m_viewContext(viewContext)
    , m_layout(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("undeliveredTextMessages"));
    const DpiInfo dpi(this);
    m_layout->setContentsMargins(dpi.dipToLogicalX(8), dpi.dipToLogicalY(4), dpi.dipToLogicalX(8), dpi.dipToLogicalY(4));
    m_layout->setSpacing(dpi.dipToLogicalY(2));
    viewContext->model->modelEventDispatcher->subscribe(this, { ModelEventType::UndeliveredTextMessagesChangedModelEvent },
        ModelEventKey::room(roomId), &UndeliveredTextMessagesWidget::rebuild);
    connect(MPalette::instance(this), &MPalette::changed, this, &UndeliveredTextMessagesWidget::rebuild);
    rebuild();
}

void UndeliveredTextMessagesWidget::rebuild()
{
    // A row's button may be what asked for this: rows go once it is done.
    while (QLayoutItem* item = m_layout->takeAt(0)) {
        item->widget()->hide();
        item->widget()->deleteLater();
        delete item;
    }
    const Room* room = m_viewContext->model->roomPool->findRoomByRoomId(m_roomId);
    if (room == nullptr || room->undeliveredTextMessages.isEmpty()) {
        hide();
        return;
    }
    for (const UndeliveredTextMessage& textMessage : room->undeliveredTextMessages)
        m_layout->addWidget(createRow(textMessage.id, textMessage.text));
    show();
}

QWidget* UndeliveredTextMessagesWidget::createRow(qint64 undeliveredId, const QString& text)
{
    const MPalette* palette = MPalette::instance(this);
    auto* row = new QWidget(this);
    row->setObjectName(QStringLiteral("undeliveredTextMessage"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(DpiInfo(this).dipToLogicalX(8));

    // The mark above the operator's own words, so that a narrow pane keeps
    // room for the words; these as plain text on one line.
    auto* texts = new QVBoxLayout;
    texts->setContentsMargins(0, 0, 0, 0);
    texts->setSpacing(0);
    auto* marker = new MLabel(Msg::not_delivered(), row);
    marker->setObjectName(QStringLiteral("marker"));
    marker->setTextColor(ColorUtil::withContrast(palette->red, palette->qpalette().color(QPalette::Window), 4.5));
    texts->addWidget(marker);
    auto* line = new MLabel(row);
    line->setObjectName(QStringLiteral("text"));
    line->setTextElidingEnabled(true);
    line->setText(QString(text).replace(u'\n', u' '));
    line->setToolTip(text.toHtmlEscaped());
    texts->addWidget(line);
    layout->addLayout(texts, 1);

    auto* sendAgain = new MButton(Msg::send_again(), row);
    sendAgain->setObjectName(QStringLiteral("sendAgainButton"));
    connect(sendAgain, &MButton::clicked, this,
        [this, undeliveredId] { m_viewContext->controller->sendUndeliveredTextMessageAgain(m_roomId, undeliveredId); });
    layout->addWidget(sendAgain);
    auto* discard = new MButton(Msg::discard(), row);
    discard->setObjectName(QStringLiteral("discardButton"));
    connect(discard, &MButton::clicked, this,
        [this, undeliveredId] { m_viewContext->controller->discardUndeliveredTextMessage(m_roomId, undeliveredId); });
    layout->addWidget(discard);
    return row;
}

} // namespace text_message_pane_impl
