/*
 * Lists a room's undelivered messages as rows with a button to send again and one to discard.
 * rebuild throws all rows away and makes them again from the room in the model, on construction,
 * on the room's change event and on palette changes. The buttons call the controller with ids and
 * do not touch the rows themselves; the list changes when rebuild next reads the model. Each row
 * chooses by its width whether its buttons stand beside the text or above it.
 */
#include "text_message_pane/src/impl/undeliveredtextmessageswidget.h"

#include "controller/controller.h"
#include "model_core/model.h"
#include "model_core/modeleventdispatcher.h"
#include "model_core/room.h"
#include "model_core/roompool.h"
#include "model_events/undeliveredtextmessageschangedmodelevent.h"
#include "qtaux_core_base/outsidetext.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_widgets_base/mbutton.h"
#include "qtaux_widgets_base/mlabel.h"
#include "qtaux_widgets_base/tooltiptext.h"
#include "text_message_pane/src/impl/msg.h"
#include "view_context/viewcontext.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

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
    // createRow copies the error colour into the marker, so existing rows would keep the old
    // colour without a rebuild.
    connect(MPalette::instance(this), &MPalette::changed, this, &UndeliveredTextMessagesWidget::rebuild);
    rebuild();
}

void UndeliveredTextMessagesWidget::rebuild()
{
    // A row's button may be what asked for this: rows go once it is done.
    while (QLayoutItem* item = m_layout->takeAt(0)) {
        // takeAt hands over the layout item but not the widget, so the two are deleted separately.
        // Hiding comes first because deleteLater leaves the row alive until the event loop runs,
        // and it would show among the new ones. The layout must hold nothing but widgets, since
        // widget() is null for a spacer or a nested layout.
        item->widget()->hide();
        item->widget()->deleteLater();
        delete item;
    }
    const Room* room = m_viewContext->model->roomPool->findRoomByRoomId(m_roomId);
    // An unknown room is treated like one with nothing undelivered.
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
    auto* row = new UndeliveredTextMessageRow(this);
    row->setObjectName(QStringLiteral("undeliveredTextMessage"));
    auto* marker = new MLabel(Msg::not_delivered(), row);
    marker->setObjectName(QStringLiteral("marker"));
    marker->setTextColor(palette->errorText);
    // The operator's own words as plain text on one line.
    auto* line = new MLabel(row);
    line->setObjectName(QStringLiteral("text"));
    line->setTextElidingEnabled(true);
    // Changes a copy for the single-line label, so "a\nb" shows as "a b"; the tooltip below is
    // made from the unchanged text.
    line->setText(QString(text).replace(u'\n', u' '));
    line->setToolTip(ToolTipText::plain(text, OutsideText::LongestText));

    auto* buttons = new QWidget(row);
    buttons->setObjectName(QStringLiteral("buttons"));
    auto* buttonsLayout = new QHBoxLayout(buttons);
    buttonsLayout->setContentsMargins(0, 0, 0, 0);
    buttonsLayout->setSpacing(DpiInfo(this).dipToLogicalX(8));
    auto* sendAgain = new MButton(Msg::send_again(), buttons);
    sendAgain->setObjectName(QStringLiteral("sendAgainButton"));
    // The id is captured, not a reference to the message, because the room's list may have changed
    // by the time of the click.
    connect(sendAgain, &MButton::clicked, this,
        [this, undeliveredId] { m_viewContext->controller->sendUndeliveredTextMessageAgain(m_roomId, undeliveredId); });
    buttonsLayout->addWidget(sendAgain);
    auto* discard = new MButton(Msg::discard(), buttons);
    discard->setObjectName(QStringLiteral("discardButton"));
    connect(discard, &MButton::clicked, this,
        [this, undeliveredId] { m_viewContext->controller->discardUndeliveredTextMessage(m_roomId, undeliveredId); });
    buttonsLayout->addWidget(discard);

    // Comes last, as it places all three parts in the row's grid at once.
    row->setParts(marker, line, buttons);
    return row;
}

UndeliveredTextMessageRow::UndeliveredTextMessageRow(QWidget* parent)
    : QWidget(parent)
    , m_grid(new QGridLayout(this))
{
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setHorizontalSpacing(DpiInfo(this).dipToLogicalX(8));
    m_grid->setVerticalSpacing(0);
    // The first column takes the spare width, which keeps the buttons at the right at their own
    // size.
    m_grid->setColumnStretch(0, 1);
}

void UndeliveredTextMessageRow::setParts(MLabel* marker, MLabel* text, QWidget* buttons)
{
    m_marker = marker;
    m_text = text;
    m_buttons = buttons;
    // The first arrangement has to be made explicitly: resizeEvent rearranges only on a change,
    // and true is already the flag's initial value.
    arrange(true);
}

void UndeliveredTextMessageRow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A resize can arrive before setParts; the three parts are set together, so testing one is
    // enough.
    if (m_marker == nullptr)
        return;
    // Size hints are used, not current widths, so the answer does not depend on the present
    // arrangement and cannot flip back and forth. With a marker of 80, text of 200, spacing of 8
    // and buttons of 120 the limit is 328: at 328 the buttons stand beside the text, at 327 they
    // do not.
    const int wordsWidth = std::max(m_marker->sizeHint().width(), m_text->sizeHint().width());
    const bool buttonsBesideText = wordsWidth + m_grid->horizontalSpacing() + m_buttons->sizeHint().width() <= width();
    if (buttonsBesideText != m_buttonsBesideText)
        arrange(buttonsBesideText);
}

void UndeliveredTextMessageRow::arrange(bool buttonsBesideText)
{
    m_buttonsBesideText = buttonsBesideText;
    // Takes the parts out of their old cells before they are added again; they remain children of
    // the row. On the first call there is nothing to take out.
    for (QWidget* widget : { static_cast<QWidget*>(m_marker), static_cast<QWidget*>(m_text), m_buttons })
        m_grid->removeWidget(widget);
    m_grid->addWidget(m_marker, 0, 0, Qt::AlignLeft | Qt::AlignVCenter);
    if (buttonsBesideText) {
        m_grid->addWidget(m_text, 1, 0);
        // The buttons span both rows and are centred against marker and text together.
        m_grid->addWidget(m_buttons, 0, 1, 2, 1, Qt::AlignVCenter);
    } else {
        m_grid->addWidget(m_buttons, 0, 1, Qt::AlignVCenter);
        // The text spans both columns, so it also gets the width under the buttons; beyond that
        // the label elides it.
        m_grid->addWidget(m_text, 1, 0, 1, 2);
    }
}

} // namespace text_message_pane_impl
