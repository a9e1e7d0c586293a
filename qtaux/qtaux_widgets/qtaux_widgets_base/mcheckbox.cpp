/*
 * Implements a checkable widget made of a figure, which holds the checked state and paints the
 * mark, and an optional buddy, such as a label, laid out beside it. Clicks arrive from the
 * MouseClickWatcher in onClicked(), while the Space key and callers use setChecked(). Both hand
 * over to the group if there is one, else to checkExclusively() for a radio button, else to
 * changeState(), which updates the figure and emits toggled(). The figures ask an
 * MCheckBoxIconDrawer for an image each time they paint.
 */
#include "qtaux_widgets_base/mcheckbox.h"

#include "qtaux_core_base/objectutil.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_gui/rounding.h"
#include "qtaux_widgets_base/mcheckboxicondrawer.h"
#include "qtaux_widgets_base/mlabel.h"
#include "qtaux_widgets_base/mouseclickwatcher.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QTextLayout>
#include <QVariantAnimation>

#include <cmath>

namespace {

constexpr int MarginInDip = 2;
constexpr double FigureSideFactor = 1.0625;
constexpr int SwitchAnimationMs = 100;

} // namespace

MCheckBox::MCheckBox(QWidget* parent)
    : MCheckBox(CheckBox, QString(), parent)
{ }

MCheckBox::MCheckBox(Mode mode, QWidget* parent)
    : MCheckBox(mode, QString(), parent)
{ }

MCheckBox::MCheckBox(const QString& text, QWidget* parent)
    : MCheckBox(CheckBox, text, parent)
{ }

MCheckBox::MCheckBox(Mode mode, const QString& text, QWidget* parent)
    : QWidget(parent)
    , m_mode(mode)
    , m_clickWatcher(new MouseClickWatcher(this))
{
    m_clickWatcher->setTargetBackgroundHighlightOnMouseHoverEnabled(true);
    m_clickWatcher->setTargetBackgroundHighlightOnMouseLeftButtonPressEnabled(true);
    m_clickWatcher->setMouseOverTargetCursor(Qt::PointingHandCursor);
    connect(m_clickWatcher, &MouseClickWatcher::mouseLeftButtonClicked, this, [this] { onClicked(); });
    // Focus comes by Tab and not by a click, so clicking does not bring up the focus frame.
    setFocusPolicy(Qt::TabFocus);
    // The figure must exist before setText() and layOut(), which both set its minimum height.
    recreateFigure();
    if (!text.isEmpty())
        setText(text);
    // These margins are set after setText() may have built a layout, so the layOut() that follows
    // is needed to apply them.
    m_margins = DpiInfo(this).dipToLogicalMargins(MarginInDip);
    layOut();
}

MCheckBox::~MCheckBox() = default;

bool MCheckBox::isChecked() const
{
    return m_figure->isChecked();
}

// Reads the buddy's "text" property, so a buddy need not be a label. Without a buddy or a
// convertible value the result is an empty string.
QString MCheckBox::text() const
{
    if (m_buddy == nullptr)
        return QString();
    const QVariant value = ObjectUtil::getDeclaredProperty(m_buddy, "text");
    return value.canConvert<QString>() ? value.toString() : QString();
}

void MCheckBox::setText(const QString& text)
{
    if (m_buddy == nullptr) {
        // The first text creates the label, which this widget owns as its parent. layOut() also
        // aligns the figure, hence the early return.
        auto* label = new MLabel(text, this);
        label->setWordWrapEnabled(true);
        m_buddy = label;
        layOut();
        return;
    }
    // If the property cannot be written, a setText(QString) known to the meta-object is called
    // instead. A buddy with neither is left as it is.
    if (!ObjectUtil::setDeclaredProperty(m_buddy, "text", text) && m_buddy->metaObject()->indexOfMethod("setText(QString)") >= 0)
        QMetaObject::invokeMethod(m_buddy, "setText", Q_ARG(QString, text));
    alignFigureWithFirstLine();
}

void MCheckBox::alignFigureWithFirstLine()
{
    // A figure at the top stands beside the buddy's first line. That line is
    // as tall as the tallest font it takes glyphs from (Chinese, emoji), which
    // can be taller than the figure: the figure then gets the line's height and
    // paints itself in its middle.
    int lineHeight = 0;
    const QString first = text().section(QLatin1Char('\n'), 0, 0);
    if (m_buddy != nullptr && m_figureAlignment.testFlag(Qt::AlignTop) && !first.isEmpty()) {
        QTextLayout layout(first, m_buddy->font());
        layout.beginLayout();
        QTextLine line = layout.createLine();
        // A buddy without a width gives nothing to wrap at, so the line may then be as long as it
        // needs.
        line.setLineWidth(m_buddy->width() > 0 ? m_buddy->width() : QWIDGETSIZE_MAX);
        layout.endLayout();
        // Rounded up, so that the figure is never shorter than the line: 17.2 gives 18.
        lineHeight = int(std::ceil(line.height()));
    }
    // Zero, for an empty text or another alignment, lifts the limit, and the layout goes by the
    // figure's own size hint again.
    m_figure->setMinimumHeight(lineHeight);
}

// Takes ownership of the buddy. The old one is deleted first, including a label made by setText(),
// so the new buddy must be neither null nor the current one.
void MCheckBox::setBuddy(QWidget* buddy)
{
    delete m_buddy;
    m_buddy = buddy;
    buddy->setParent(this);
    layOut();
}

void MCheckBox::setFigureAlignment(Qt::Alignment alignment)
{
    m_figureAlignment = alignment;
    layOut();
}

void MCheckBox::setBuddyAlignment(Qt::Alignment alignment)
{
    m_buddyAlignment = alignment;
    // A buddy already in the layout takes the new alignment in place; otherwise layOut() applies
    // it when it adds the buddy.
    if (layout() != nullptr && m_buddy != nullptr && layout()->indexOf(m_buddy) >= 0) {
        layout()->setAlignment(m_buddy, alignment);
        updateGeometry();
        return;
    }
    layOut();
}

void MCheckBox::setMarginsInDip(const QMargins& margins)
{
    m_margins = DpiInfo(this).dipToLogical(margins);
    layOut();
}

// Acts on MLabel and QLabel buddies; without a buddy or with another type it does nothing.
void MCheckBox::setWordWrapEnabled(bool enabled)
{
    if (auto* label = qobject_cast<MLabel*>(m_buddy))
        label->setWordWrapEnabled(enabled);
    else if (auto* plain = qobject_cast<QLabel*>(m_buddy))
        plain->setWordWrap(enabled);
}

// Changes the state without animation. A group decides first, even before the test for an
// unchanged state; outside a group, an unchanged state emits no toggled().
void MCheckBox::setChecked(bool isChecked)
{
    if (m_group) {
        m_group->setChecked(this, isChecked, false);
        return;
    }
    if (isChecked == this->isChecked())
        return;
    if (m_mode == RadioButton) {
        checkExclusively(isChecked, false);
        return;
    }
    changeState(isChecked, false);
}

void MCheckBox::toggle()
{
    // A checked radio button or group member stays checked, because neither is unchecked by
    // itself.
    setChecked(!isChecked());
}

void MCheckBox::setMode(MCheckBox::Mode mode)
{
    if (mode == m_mode)
        return;
    m_mode = mode;
    // Deleting the old figure also takes it out of the layout, and the order of the row depends on
    // the mode, so layOut() has to follow.
    recreateFigure();
    layOut();
}

// Takes the same route as setChecked(), but animated, and a group also announces the click.
void MCheckBox::onClicked()
{
    if (m_group) {
        m_group->handleCheckBoxClicked(this);
        return;
    }
    if (m_mode == RadioButton) {
        checkExclusively(!isChecked(), true);
        return;
    }
    changeState(!isChecked(), true);
}

void MCheckBox::changeState(bool isChecked, bool animated)
{
    // The figure changes before the signal, so a slot that calls isChecked() sees the new state.
    m_figure->setChecked(isChecked, animated);
    Q_EMIT toggled(isChecked);
}

// A checked radio button is never unchecked by itself: only checking another
// sibling radio button does that.
void MCheckBox::checkExclusively(bool isChecked, bool animated)
{
    if (!isChecked || this->isChecked())
        return;
    // The new button is checked before the old one is unchecked: toggled(true) comes first, and
    // for that moment both are checked.
    changeState(true, animated);
    if (parent() == nullptr)
        return;
    // Only direct children of the same parent exclude each other, so radio buttons in separate
    // containers form separate sets.
    const QList<MCheckBox*> siblings = parent()->findChildren<MCheckBox*>(QString(), Qt::FindDirectChildrenOnly);
    for (MCheckBox* sibling : siblings) {
        // Siblings that belong to a group are left to that group.
        if (sibling != this && !sibling->m_group && sibling->m_mode == RadioButton && sibling->isChecked())
            sibling->changeState(false, animated);
    }
}

void MCheckBox::recreateFigure()
{
    // A new figure starts unchecked, so the old state is carried over. It is set on the figure
    // directly, and toggled() is not emitted.
    bool checked = false;
    if (m_figure != nullptr) {
        checked = m_figure->isChecked();
        delete m_figure;
    }
    switch (m_mode) {
    case RadioButton:
        m_figure = new mcheck_box_impl::RadioButtonFigure(this);
        break;
    case ToggleSwitch:
        m_figure = new mcheck_box_impl::ToggleSwitchFigure(this);
        break;
    case RotarySwitch:
        m_figure = new mcheck_box_impl::RotarySwitchFigure(this);
        break;
    case UpDownSwitch:
        m_figure = new mcheck_box_impl::UpDownSwitchFigure(this);
        break;
    default:
        m_figure = new mcheck_box_impl::CheckBoxFigure(this);
        break;
    }
    m_figure->setChecked(checked, false);
    // A child created after its parent became visible stays hidden until it is shown explicitly.
    m_figure->show();
}

void MCheckBox::layOut()
{
    alignFigureWithFirstLine();
    // A widget holds one layout at a time, so the old one must go before the new one is installed.
    // Deleting it leaves the figure and the buddy alive.
    delete layout();
    auto* row = new QHBoxLayout(this);
    // The extra pixel on each side keeps the contents inside the focus frame, which paintEvent()
    // draws at m_margins.
    row->setContentsMargins(m_margins + QMargins(1, 1, 1, 1));
    // An average character width of 7 gives 8.4, cut to a gap of 8.
    row->setSpacing(int(QFontMetrics(font()).averageCharWidth() * 1.2));
    // These two switches stand to the right of the buddy, the other figures to its left. The buddy
    // has the stretch and takes the spare width.
    if (m_mode == ToggleSwitch || m_mode == UpDownSwitch) {
        if (m_buddy != nullptr)
            row->addWidget(m_buddy, 1, m_buddyAlignment);
        row->addWidget(m_figure, 0, m_figureAlignment | Qt::AlignRight);
    } else {
        row->addWidget(m_figure, 0, m_figureAlignment | Qt::AlignLeft);
        if (m_buddy != nullptr)
            row->addWidget(m_buddy, 1, m_buddyAlignment);
    }
}

// Space goes through setChecked() and not onClicked(), so the change is not animated and a group
// does not emit checkBoxClicked().
void MCheckBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Space) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Held down, the key toggles once.
    if (!event->isAutoRepeat())
        setChecked(!isChecked());
    // Repeats are accepted as well, so a held Space does not travel on to the parent.
    event->accept();
}

void MCheckBox::paintEvent(QPaintEvent*)
{
    // Only the focus frame is painted here; the figure and the buddy are widgets that paint
    // themselves.
    if (QApplication::focusWidget() != this)
        return;
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = rect().marginsRemoved(m_margins);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}

MCheckBoxesGroup::MCheckBoxesGroup(QObject* parent)
    : QObject(parent)
{ }

// A box belongs to one group at a time and leaves its previous one here. Null and repeated boxes
// are ignored. Checked states are not touched on joining.
void MCheckBoxesGroup::addCheckBox(MCheckBox* box)
{
    if (box == nullptr || m_boxes.contains(box))
        return;
    if (MCheckBoxesGroup* previous = box->m_group.data())
        previous->m_boxes.removeAll(box);
    m_boxes.append(box);
    box->m_group = this;
    // The lambda only compares the pointer, as the box is already being destroyed. If the box has
    // moved to another group, it finds nothing to remove.
    connect(box, &QObject::destroyed, this, [this, box] { m_boxes.removeAll(box); });
}

void MCheckBoxesGroup::setChecked(MCheckBox* box, bool isChecked, bool isAnimationEnabled)
{
    // A request to uncheck is ignored: a member is unchecked only when another one is checked.
    if (box->isChecked() == isChecked || !isChecked)
        return;
    box->changeState(true, isAnimationEnabled);
    for (MCheckBox* other : std::as_const(m_boxes)) {
        if (other != box && other->isChecked())
            other->changeState(false, isAnimationEnabled);
    }
}

void MCheckBoxesGroup::handleCheckBoxClicked(MCheckBox* box)
{
    // Emitted before the change, so slots still see the old state, and also for a box that is
    // already checked. The state is read again afterwards: if a slot has checked the box, nothing
    // more happens.
    Q_EMIT checkBoxClicked(box);
    setChecked(box, !box->isChecked(), true);
}

namespace mcheck_box_impl {

namespace {

// Fills in what the figures have in common; each createImage() adds its own state before drawing.
MCheckBoxIconDrawer drawerFor(const QWidget* figure, const QSize& size)
{
    MCheckBoxIconDrawer drawer;
    drawer.size = size;
    drawer.devicePixelRatio = figure->devicePixelRatioF();
    drawer.palette = MPalette::instance(figure);
    drawer.enabled = figure->isEnabled();
    return drawer;
}

} // namespace

AbstractSwitchFigure::AbstractSwitchFigure(QWidget* parent)
    : QWidget(parent)
{
    // The colours are looked up at each paint, so a repaint is enough to follow a palette change.
    connect(MPalette::instance(this), &MPalette::changed, this, qOverload<>(&QWidget::update));
}

int AbstractSwitchFigure::side() const
{
    // A font height of 16 gives 17, and 20 gives 21.25, rounded to 21.
    return qtaux_gui_impl::roundHalfAwayFromZero(QFontMetrics(font()).height() * FigureSideFactor);
}

QSize AbstractSwitchFigure::sizeHint() const
{
    return minimumSizeHint();
}

QSize AbstractSwitchFigure::minimumSizeHint() const
{
    return QSize(side(), side());
}

void AbstractSwitchFigure::setChecked(bool isChecked, bool isAnimationEnabled)
{
    if (isChecked == m_checked)
        return;
    // Stored before the transition, because ToggleSwitchFigure reads isChecked() to choose the
    // direction.
    m_checked = isChecked;
    doStateTransition(isAnimationEnabled);
    update();
}

void AbstractSwitchFigure::doStateTransition(bool) { }

void AbstractSwitchFigure::paintEvent(QPaintEvent*)
{
    // The image keeps its preferred size inside a larger widget: 17 high in a line of 23, it is
    // drawn 3 pixels down.
    const QSize size = sizeHint();
    int x = 0;
    int y = 0;
    if (width() > size.width())
        x = (width() - size.width()) / 2;
    else if (height() > size.height())
        y = (height() - size.height()) / 2;
    QPainter painter(this);
    painter.drawImage(QPoint(x, y), createImage(size));
}

QImage CheckBoxFigure::createImage(const QSize& size) const
{
    MCheckBoxIconDrawer drawer = drawerFor(this, size);
    drawer.checked = isChecked();
    return drawer.drawCheckBox();
}

QImage RadioButtonFigure::createImage(const QSize& size) const
{
    MCheckBoxIconDrawer drawer = drawerFor(this, size);
    drawer.checked = isChecked();
    return drawer.drawRadioButton();
}

QImage RotarySwitchFigure::createImage(const QSize& size) const
{
    MCheckBoxIconDrawer drawer = drawerFor(this, size);
    drawer.checked = isChecked();
    return drawer.drawRotarySwitch();
}

QImage UpDownSwitchFigure::createImage(const QSize& size) const
{
    MCheckBoxIconDrawer drawer = drawerFor(this, size);
    drawer.checked = isChecked();
    return drawer.drawUpDownSwitch();
}

ToggleSwitchFigure::ToggleSwitchFigure(QWidget* parent)
    : AbstractSwitchFigure(parent)
    , m_animation(new QVariantAnimation(this))
{
    // The animated value is the switch position itself, 0 for unchecked and 1 for checked; no
    // other copy is kept.
    m_animation->setStartValue(0.0);
    m_animation->setEndValue(1.0);
    m_animation->setDuration(SwitchAnimationMs);
    m_animation->setEasingCurve(QEasingCurve::Linear);
    connect(m_animation, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::repaint));
}

QSize ToggleSwitchFigure::minimumSizeHint() const
{
    // Twice as wide as high, to give the switch room to travel: 34 by 17 for a side of 17.
    return QSize(2 * side(), side());
}

double ToggleSwitchFigure::switchPosition() const
{
    return m_animation->currentValue().toDouble();
}

void ToggleSwitchFigure::setSwitchAnimationDuration(int msecs)
{
    m_animation->setDuration(msecs);
}

void ToggleSwitchFigure::setAnimationEasingCurve(const QEasingCurve& easingCurve)
{
    m_animation->setEasingCurve(easingCurve);
}

void ToggleSwitchFigure::doStateTransition(bool isAnimationEnabled)
{
    if (isAnimationEnabled) {
        // Turning a running animation round continues from where it stands: a click at 50 of 100
        // ms runs back from the middle. A stopped one is started, and going backward it begins at
        // the end.
        m_animation->setDirection(isChecked() ? QAbstractAnimation::Forward : QAbstractAnimation::Backward);
        if (m_animation->state() != QAbstractAnimation::Running)
            m_animation->start();
        return;
    }
    // Without animation the time jumps straight to the end or the start, which puts the position
    // at 1 or 0.
    m_animation->setCurrentTime(isChecked() ? m_animation->duration() : 0);
}

QImage ToggleSwitchFigure::createImage(const QSize& size) const
{
    MCheckBoxIconDrawer drawer = drawerFor(this, size);
    // During an animation the checked state is already the new one while the position is still on
    // its way, so the drawer gets both.
    drawer.checked = isChecked();
    drawer.switchPosition = switchPosition();
    return drawer.drawToggleSwitch();
}

} // namespace mcheck_box_impl
