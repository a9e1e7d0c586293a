/*
 * Shows a translucent strip over the transcript pane with moving dots and the names of those
 * typing in one room. adjust reads the names from the model and makes the dots and the label anew,
 * or hides the strip and leaves both pointers null. updateGeometry then sizes the children and
 * places the strip, and runs again when the strip, its parent or the chosen sibling changes size.
 * Since the strip is in no layout, its position depends on these calls.
 */
#include "text_message_pane/src/impl/typingindicatorwidget.h"

#include "model_core/model.h"
#include "model_core/modelerror.h"
#include "model_core/modeleventdispatcher.h"
#include "model_core/room.h"
#include "model_core/roompool.h"
#include "model_events/typingnicknamesupdatedmodelevent.h"
#include "qtaux_core_base/outsidetext.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_gui/fontutil.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_widgets_base/mlabel.h"
#include "qtaux_widgets_base/typingindicator.h"
#include "text_message_pane/src/impl/msg.h"
#include "view_context/viewcontext.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace text_message_pane_impl {

TypingIndicatorWidget::TypingIndicatorWidget(qint64 roomId, ViewContext* viewContext, QWidget* parent)
    : QWidget(parent)
    , m_roomId(roomId)
    , m_viewContext(viewContext)
{
    setObjectName(QStringLiteral("typingIndicator"));
    // The parent must not be null. Its resizes are watched because nothing else would move the
    // strip along with the pane's lower edge.
    parent->installEventFilter(this);
    connect(MPalette::instance(this), &MPalette::changed, this, &TypingIndicatorWidget::adjust);
    viewContext->model->modelEventDispatcher->subscribe(
        this, { ModelEventType::TypingNickNamesUpdatedModelEvent }, ModelEventKey::room(roomId), &TypingIndicatorWidget::adjust);
    // Someone may be typing already when the strip is created, so the state is read once without
    // waiting for an event.
    adjust();
}

void TypingIndicatorWidget::adjust()
{
    // Deleting the children sets the QPointers to null, so after either early return below
    // updateGeometry skips the layout and the accessors return null.
    delete m_indicator.data();
    delete m_label.data();
    const Room* room = m_viewContext->model->roomPool->findRoomByRoomId(m_roomId);
    if (room == nullptr) {
        qCritical().noquote() << ModelError::msgRoomNotFoundByRoomId(m_roomId);
        hide();
        return;
    }
    // The current room is compared whenever adjust runs; this class subscribes to no event for a
    // change of it.
    if (m_viewContext->currentRoomId() != m_roomId || room->typingNickNames.isEmpty()) {
        hide();
        return;
    }
    // The colour is copied into both children, which is why a palette change has to come back
    // through adjust.
    const QColor color = MPalette::instance(this)->link;
    m_indicator = new TypingIndicator(this);
    m_indicator->setObjectName(QStringLiteral("dots"));
    m_indicator->setColor(color);
    m_label = new MLabel(this);
    m_label->setObjectName(QStringLiteral("names"));
    m_label->setTextColor(color);
    m_label->setTextElidingEnabled(true);
    QFont font = m_label->font();
    FontUtil::stepFontSize(-1, &font, nullptr);
    m_label->setFont(font);
    // Names of several typists come joined with commas; the names are plain text.
    const QString& names = room->typingNickNames;
    m_label->setText((names.contains(QLatin1Char(',')) ? Msg::are_typing() : Msg::is_typing()).arg(OutsideText::isolated(names)));
    m_indicator->show();
    m_label->show();
    show();
    // A strip already shown, or one in a hidden pane, gets no show event.
    updateGeometry();
}

// Safe to enter again: setFixedSize can trigger resizeEvent, which calls this method once more,
// but the same sizes come out and no further resize follows. The name hides QWidget's own
// updateGeometry, which is not virtual.
void TypingIndicatorWidget::updateGeometry()
{
    if (m_indicator != nullptr && m_label != nullptr) {
        const DpiInfo dpi(this);
        const int margin = dpi.dipToLogicalX(MarginInDip);
        m_indicator->setFixedSize(dpi.dipToLogicalSize(IndicatorWidthInDip, IndicatorHeightInDip));
        const QFontMetrics metrics(m_label->font());
        QSize labelSize = metrics.boundingRect(m_label->text()).size();
        // The label lays its text out itself: narrower than that, it would cut the text short.
        labelSize.setWidth(std::max(labelSize.width(), m_label->sizeHint().width()));
        // A very long list of names is cut at the pane's edge, where the label elides it.
        if (parentWidget() != nullptr)
            labelSize.setWidth(std::max(0, std::min(labelSize.width(), parentWidget()->width() - 2 * margin - m_indicator->width())));
        // With a margin of 4, dots 20 wide and a pane 300 wide, the label gets at most 300 - 8 -
        // 20 = 272. It starts at 28 and so ends exactly at the pane's edge.
        m_label->setFixedSize(labelSize);
        setFixedSize(2 * margin + m_indicator->width() + m_label->width(), std::max(m_label->height(), m_indicator->height()));
        // Lifts the dots by the font's descent, so that they stand near the text's baseline and
        // not at the bottom of its descenders.
        m_indicator->move(margin, height() - m_indicator->height() - metrics.descent());
        m_label->move(2 * margin + m_indicator->width(), 0);
    }
    if (parentWidget() == nullptr) {
        qCritical().noquote() << "No parent widget";
        return;
    }
    // The sibling may have been destroyed or moved to another parent, where its geometry would be
    // in other coordinates. The pane's own lower edge is used then.
    const QWidget* edge = m_lowerEdgeOf != nullptr && m_lowerEdgeOf->parentWidget() == parentWidget() ? m_lowerEdgeOf.data() : nullptr;
    // QRect's bottom is the last row inside, hence the plus one: a sibling covering rows 0 to 399
    // ends at 400, and a strip 20 high goes to y 380.
    move(0, (edge != nullptr ? edge->geometry().bottom() + 1 : parentWidget()->height()) - height());
    // The strip overlaps its siblings, and one created or raised later would otherwise cover it.
    raise();
}

void TypingIndicatorWidget::setLowerEdgeOf(QWidget* sibling)
{
    // The former sibling must stop reporting here. Passing null returns the strip to the pane's
    // lower edge.
    if (m_lowerEdgeOf != nullptr)
        m_lowerEdgeOf->removeEventFilter(this);
    m_lowerEdgeOf = sibling;
    if (sibling != nullptr)
        sibling->installEventFilter(this);
    updateGeometry();
}

bool TypingIndicatorWidget::eventFilter(QObject* watched, QEvent* event)
{
    // A move of the parent needs no reaction, as the strip's position is relative to it; a move of
    // the sibling does.
    if ((watched == parentWidget() && event->type() == QEvent::Resize)
        || (watched == m_lowerEdgeOf && (event->type() == QEvent::Resize || event->type() == QEvent::Move)))
        updateGeometry();
    return QWidget::eventFilter(watched, event);
}

void TypingIndicatorWidget::paintEvent(QPaintEvent*)
{
    QColor base = MPalette::instance(this)->qpalette().color(QPalette::Base);
    // Partly transparent, so the transcript under the strip shows through.
    base.setAlphaF(0.4F);
    QPainter painter(this);
    painter.fillRect(rect(), base);
}

void TypingIndicatorWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    updateGeometry();
}

void TypingIndicatorWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    updateGeometry();
}

} // namespace text_message_pane_impl
