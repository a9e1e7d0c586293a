#include "network_gui/src/impl/statemachineview.h"

#include "qtaux_gui/dpiinfo.h"
#include "qtaux_gui/mpalette.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace network_gui_impl {

StateWidget::StateWidget(int stateValue, const QString& stateName, QWidget* parent)
    : QWidget(parent)
    , m_stateValue(stateValue)
    , m_stateName(stateName)
    , m_nameLabel(new QLabel(this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(DpiInfo(this).dipToLogicalMargins(8, 4, 8, 4));
    layout->addWidget(m_nameLabel, 0, Qt::AlignCenter);
    setMouseTracking(true);
    refresh();
}

void StateWidget::updateData(const QList<int>& history, int remainingSeconds)
{
    m_history = history;
    m_remainingSeconds = isCurrent() ? remainingSeconds : -1;
    refresh();
}

void StateWidget::refresh()
{
    // Refreshed every second: the caption is laid out again only when it changes.
    m_nameLabel->setText(m_remainingSeconds == -1 ? m_stateName : m_stateName + QLatin1Char(' ') + QString::number(m_remainingSeconds));
    const QFont::Weight weight = isCurrent() ? QFont::Bold : QFont::Normal;
    if (m_nameLabel->font().weight() != weight) {
        QFont font = m_nameLabel->font();
        font.setWeight(weight);
        m_nameLabel->setFont(font);
    }
    // The centred caption keeps clear of the number in the left corner, on both sides.
    const int numberRoom = 2 * fontMetrics().horizontalAdvance(QStringLiteral("000"));
    setMinimumWidth(m_nameLabel->sizeHint().width() + numberRoom);
    update();
}

bool StateWidget::isCurrent() const
{
    return !m_history.isEmpty() && m_history.constLast() == m_stateValue;
}

int StateWidget::distanceFromEnd() const
{
    const qsizetype index = m_history.lastIndexOf(m_stateValue);
    return index < 0 ? -1 : int(m_history.size() - 1 - index);
}

// The press needs no grab of its own: the widget pressed receives the release
// wherever it happens, by the toolkit's implicit grab.
void StateWidget::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}

void StateWidget::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    // Dragging off the box cancels the click.
    if (rect().contains(event->position().toPoint()))
        Q_EMIT clicked(m_stateValue);
}

void StateWidget::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    update();
}

void StateWidget::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    update();
}

void StateWidget::paintEvent(QPaintEvent*)
{
    const int distance = distanceFromEnd();
    QColor color = distance < 0 ? NotInHistoryColor : distance == 0 ? CurrentColor : InHistoryColor;
    if (MPalette::instance(this)->isDark())
        color = color.darker(200);
    const bool hovered = underMouse();

    QPainter painter(this);
    const QRect box(0, 0, width() - 1, height() - 1);
    painter.fillRect(box, hovered ? color.darker(110) : color);
    QPen pen = painter.pen();
    pen.setColor(color.darker(hovered ? 250 : 200));
    painter.setPen(pen);
    const qreal inset = pen.widthF() / 2;
    painter.drawRect(QRectF(box).adjusted(inset, inset, -inset, -inset));
    // In the caption's colour: the border's shade is too faint for a digit on a dark palette.
    if (distance >= 0) {
        painter.setPen(m_nameLabel->palette().color(QPalette::WindowText));
        painter.drawText(QPoint(5, 20), QString::number(distance));
    }
}

StateMachineView::StateMachineView(const QString& name, QWidget* parent)
    : QGroupBox(QLatin1Char(' ') + name + QLatin1Char(' '), parent)
{ }

void StateMachineView::addState(int stateValue, const QString& stateName)
{
    // The layout is rebuilt so that the stretch stays below the last box.
    delete layout();
    auto* column = new QVBoxLayout(this);
    const QList<StateWidget*> existing = findChildren<StateWidget*>(Qt::FindDirectChildrenOnly);
    for (StateWidget* state : existing)
        column->addWidget(state);
    auto* state = new StateWidget(stateValue, stateName, this);
    connect(state, &StateWidget::clicked, this, &StateMachineView::stateClicked);
    column->addWidget(state);
    column->addStretch();
}

void StateMachineView::updateData(const QList<int>& history, int remainingSeconds)
{
    const QList<StateWidget*> states = findChildren<StateWidget*>(Qt::FindDirectChildrenOnly);
    for (StateWidget* state : states)
        state->updateData(history, remainingSeconds);
}

} // namespace network_gui_impl
