/*
 * Implements a push button that paints itself as one ready-made image, whose size is also its size
 * hint. MButtonDrawer composes that image from icon, text and frame as the style dictates, and
 * readyToPaintImage() keeps the results by look, so that hovering and pressing need not draw them
 * anew. Mouse input comes from a MouseClickWatcher, whose click runs through
 * QAbstractButton::click() like the keyboard's. A bound action supplies the button's state, and a
 * click on the button triggers the action. Changes that the look does not record must call
 * dropImage().
 */
#include "qtaux_widgets_base/mbutton.h"

#include "qtaux_core_base/stringutil.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_gui/hslfilter.h"
#include "qtaux_gui/imageutil.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_gui/rounding.h"
#include "qtaux_widgets_base/maction.h"
#include "qtaux_widgets_base/mbuttonstyle.h"
#include "qtaux_widgets_base/mouseclickwatcher.h"

#include <QDebug>
#include <QKeyEvent>
#include <QPainter>
#include <QTimer>

#include <cmath>

using qtaux_gui_impl::roundHalfAwayFromZero;

MButton::MButton(const SvgIcon& icon, const QString& text, QWidget* parent)
    : QPushButton(parent)
    , m_watcher(new MouseClickWatcher(this))
    , m_style(MButtonStyleBase::global())
{
    // Layouts use the widget's full rectangle, since the image fills it to the edge. The native
    // macOS focus ring is off because the drawer draws focus into the frame.
    setAttribute(Qt::WA_LayoutUsesWidgetRect, true);
    setAttribute(Qt::WA_MacShowFocusRect, false);
    setIcon(icon);
    setText(text);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    refreshCursorStyle();
    connect(m_watcher, &MouseClickWatcher::mouseLeftButtonClicked, this, &QAbstractButton::click);
    connect(m_watcher, &MouseClickWatcher::mouseOverTargetEnteredOrLeaved, this, &MButton::onMouseHoverChanged);
    connect(m_watcher, &MouseClickWatcher::mouseLeftButtonPressedChanged, this,
        [this](const MouseClickWatcherEvent& event) { mouseLeftButtonPressedChanged(event); });
    connect(MPalette::instance(this), &MPalette::changed, this, &MButton::refresh);
    connect(m_style, &MButtonStyleBase::changed, this, &MButton::refresh);
    connect(this, &QAbstractButton::toggled, this, &MButton::refresh);
}

MButton::MButton(QWidget* parent)
    : MButton(SvgIcon(), QString(), parent)
{ }

MButton::MButton(const QString& text, QWidget* parent)
    : MButton(SvgIcon(), text, parent)
{ }

MButton::MButton(const SvgIcon& icon, QWidget* parent)
    : MButton(icon, QString(), parent)
{ }

MButton::MButton(QAction* action, QWidget* parent)
    : MButton(SvgIcon(), QString(), parent)
{
    setAction(action, false);
}

MButton::~MButton()
{
    // An action parented to the button belongs to it. Deleting it here, and not leaving it to
    // QObject's destructor, lets onActionDestroyed() run while this is still a complete MButton.
    if (m_action && m_action->parent() == this)
        delete m_action.data();
}

void MButton::setIcon(const SvgIcon& icon)
{
    m_icon = icon;
    dropImage();
}

void MButton::setText(const QString& text)
{
    QAbstractButton::setText(text);
    dropImage();
}

void MButton::setStyle(const MButtonStyleBase* style)
{
    // The old style has to be disconnected before the pointer is replaced, or its changes would go
    // on refreshing this button. The new style is not owned and must not be null.
    disconnect(m_style, &MButtonStyleBase::changed, this, &MButton::refresh);
    m_style = style;
    connect(m_style, &MButtonStyleBase::changed, this, &MButton::refresh);
    refreshCursorStyle();
    dropImage();
}

void MButton::setAction(QAction* action, bool useActionText)
{
    // The former action goes first, along with its connections; a null action then simply leaves
    // the button without one.
    removeAction();
    if (action == nullptr)
        return;
    m_action = action;
    action->installEventFilter(this);
    m_useActionText = useActionText;
    connect(action, &QObject::destroyed, this, &MButton::onActionDestroyed);
    connect(action, &QAction::changed, this, &MButton::matchToAction);
    connect(action, &QAction::toggled, this, &QAbstractButton::setChecked);
    connect(this, &QAbstractButton::clicked, this, &MButton::onClicked);
    matchToAction();
}

void MButton::setActionTextShown(bool shown)
{
    if (m_actionTextShown == shown)
        return;
    m_actionTextShown = shown;
    // Without a bound action that supplies the text, the flag is only remembered until
    // matchToAction() next reads it.
    if (m_action && m_useActionText)
        matchToAction();
}

void MButton::removeAction()
{
    if (!m_action)
        return;
    QAction* action = m_action.data();
    // Disconnected before the delete below, so that onActionDestroyed() is not called for an
    // action removed on purpose. Text, tooltip and enabled state taken from the action stay as
    // they are.
    disconnect(action, nullptr, this, nullptr);
    disconnect(this, &QAbstractButton::clicked, this, &MButton::onClicked);
    action->removeEventFilter(this);
    m_action = nullptr;
    if (action->parent() == this)
        delete action;
    m_useActionText = false;
    dropImage();
}

SvgIcon MButton::displayedIcon() const
{
    // The button's own icon wins over the action's. MAction::svgIcon() accepts the null pointer of
    // a button without an action.
    return m_icon.isNull() ? MAction::svgIcon(m_action.data()) : m_icon;
}

void MButton::setClickOnPress(bool clickOnPress)
{
    m_watcher->setLeftMouseButtonClickOnPressEnabled(clickOnPress);
}

void MButton::setDestructive(bool destructive)
{
    if (m_destructive == destructive)
        return;
    m_destructive = destructive;
    // A repaint is enough: if the style now answers with other colours, the look differs and
    // readyToPaintImage() makes a new image.
    update();
}

void MButton::setFocusLater()
{
    // Runs from the event loop once the current handler has returned; with the button as context,
    // it is dropped if the button is deleted before then.
    QTimer::singleShot(0, this, [this] { setFocus(); });
}

QSize MButton::preferredSize() const
{
    // The button is measured by rendering it, so hint and painting cannot disagree. An image 150
    // pixels wide at ratio 1.5 gives a width of 100.
    const QImage& image = readyToPaintImage();
    const double ratio = devicePixelRatioF();
    return QSize(roundHalfAwayFromZero(image.width() / ratio), roundHalfAwayFromZero(image.height() / ratio));
}

QSize MButton::sizeHint() const
{
    return preferredSize();
}

QSize MButton::minimumSizeHint() const
{
    return preferredSize();
}

void MButton::refresh()
{
    dropImage();
}

void MButton::refreshCursorStyle()
{
    m_watcher->setMouseOverTargetCursor(m_style->borderWidthInDip() == 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void MButton::matchToAction()
{
    if (!m_action) {
        qCritical() << "m_action == nullptr";
        return;
    }
    setEnabled(m_action->isEnabled());
    setVisible(m_action->isVisible());
    // Checkable has to come before checked, because setChecked() is ignored on a button that is
    // not checkable.
    setCheckable(m_action->isCheckable());
    setChecked(m_action->isChecked());
    setToolTip(m_action->toolTip());
    if (m_useActionText)
        setText(m_actionTextShown ? m_action->text() : QString());
    dropImage();
}

bool MButton::eventFilter(QObject* watched, QEvent* event)
{
    // The event reaches the action even while hideEvent() has its signals blocked, when the
    // changed() connection stays silent.
    if (watched == m_action && event->type() == QEvent::ActionChanged)
        matchToAction();
    return QPushButton::eventFilter(watched, event);
}

bool MButton::event(QEvent* event)
{
    // A double click is never a second press.
    if (event->type() == QEvent::MouseButtonDblClick) {
        event->accept();
        return true;
    }
    return QPushButton::event(event);
}

void MButton::keyPressEvent(QKeyEvent* event)
{
    // Return on a focused button presses it, once: the push button presses
    // only a default one by itself, which would then be pressed twice.
    if ((event->key() == Qt::Key_Return && event->modifiers() == Qt::NoModifier)
        || (event->key() == Qt::Key_Enter && event->modifiers() == Qt::KeypadModifier)) {
        event->accept();
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void MButton::focusInEvent(QFocusEvent* event)
{
    QPushButton::focusInEvent(event);
    // Focus changes the frame's pen but is not part of the look, so all kept images have to go.
    // With dropImageForNewLook() the old frame could be found again.
    dropImage();
}

void MButton::focusOutEvent(QFocusEvent* event)
{
    QPushButton::focusOutEvent(event);
    dropImage();
}

void MButton::paintEvent(QPaintEvent*)
{
    const QImage& image = readyToPaintImage();
    const double ratio = devicePixelRatioF();
    QPainter painter(this);
    const int imageWidth = roundHalfAwayFromZero(image.width() / image.devicePixelRatio());
    const int imageHeight = roundHalfAwayFromZero(image.height() / image.devicePixelRatio());
    // One pixel of difference is put down to rounding and the image is drawn as it is, which keeps
    // it sharp. Beyond that it is stretched: a 100x30 image on a 140x30 button at ratio 2 is
    // scaled to 280x60 pixels.
    if (std::abs(imageWidth - width()) <= 1 && std::abs(imageHeight - height()) <= 1) {
        painter.drawImage(QPoint(0, 0), image);
        return;
    }
    QImage scaled = image.scaled(QSize(roundHalfAwayFromZero(width() * ratio), roundHalfAwayFromZero(height() * ratio)),
        Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(ratio);
    painter.drawImage(QPoint(0, 0), scaled);
}

void MButton::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_action) {
        // Unblocked first, then matched, to catch up on changes whose signals were held back while
        // the button was hidden.
        m_action->blockSignals(false);
        matchToAction();
    }
}

// An action with another parent is not blocked, since other objects may be listening to it.
void MButton::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // A hidden button's own action stays quiet until the button shows again.
    if (m_action && m_action->parent() == this)
        m_action->blockSignals(true);
}

void MButton::changeEvent(QEvent* event)
{
    QPushButton::changeEvent(event);
    // Font, palette and enabled state arrive here, among others. The font is not part of the look,
    // so all kept images are dropped.
    dropImage();
}

bool MButton::hitButton(const QPoint& point) const
{
    // The whole rectangle counts as the button, including the corners outside the rounded frame.
    return QRect(QPoint(0, 0), size()).contains(point);
}

void MButton::mouseLeftButtonPressedChanged(const MouseClickWatcherEvent& event)
{
    // setDown() emits neither signal, so they are sent by hand. Only the pressed state has
    // changed, which the look records, so the kept images remain usable.
    setDown(event.isLeftMouseButtonPressed());
    if (isDown())
        Q_EMIT pressed();
    else
        Q_EMIT released();
    dropImageForNewLook();
}

void MButton::onActionDestroyed()
{
    // The QPointer is already null by now. The redraw removes an icon that came from the action.
    m_useActionText = false;
    dropImage();
}

void MButton::onClicked()
{
    if (!m_action)
        return;
    if (auto* mAction = qobject_cast<MAction*>(m_action.data())) {
        bool cancelTrigger = false;
        Q_EMIT mAction->clicked(&cancelTrigger);
        if (cancelTrigger) {
            // The click has already toggled a checkable button, so a cancelled trigger has to put
            // it back to the action's state.
            setChecked(m_action->isChecked());
            return;
        }
    }
    // For a checkable action this toggles it too, and its toggled() signal sets the button to the
    // state that the click has already given it.
    m_action->activate(QAction::Trigger);
}

void MButton::onMouseHoverChanged(const MouseClickWatcherEvent& event)
{
    setAttribute(Qt::WA_UnderMouse, event.isMouseOverTarget);
    dropImageForNewLook();
}

MButton::Look MButton::currentLook() const
{
    // Icon, text, font and focus are missing from the look on purpose of this rule: whoever
    // changes one of them has to call dropImage(), or an outdated image may be found again.
    return { testAttribute(Qt::WA_UnderMouse), isDown(), devicePixelRatioF(), m_style->textColor(this).rgba(),
        m_style->iconColor(this).rgba(), m_style->borderColor(this).rgba(), m_style->bgColor(this).rgba() };
}

const QImage& MButton::readyToPaintImage() const
{
    // Becoming the default button (or no longer being it) sends no event: the
    // look is compared before the image is painted again.
    const Look look = currentLook();
    if (!m_readyToPaintImage.isNull() && look == m_readyLook)
        return m_readyToPaintImage;
    m_readyLook = look;
    // Moving the mouse onto the button paints a second image; moving it off can take the first one
    // from here again. The reference returned is good only until the next call or drop.
    if (const QImage* shown = m_lookImages.find(look)) {
        m_readyToPaintImage = *shown;
        return m_readyToPaintImage;
    }
    m_readyToPaintImage = MButtonDrawer(this).createReadyToPaintImage();
    m_lookImages.insert(look, m_readyToPaintImage);
    return m_readyToPaintImage;
}

void MButton::dropImage()
{
    m_lookImages.clear();
    dropImageForNewLook();
}

void MButton::dropImageForNewLook()
{
    // Forgets the current image alone; the images kept for other looks stay.
    m_readyToPaintImage = QImage();
    update();
}

MButtonDrawer::MButtonDrawer(const MButton* button)
    : m_button(button)
{ }

QImage MButtonDrawer::createIconImage() const
{
    const SvgIcon icon = m_button->displayedIcon();
    if (icon.isNull())
        return QImage();
    const MButtonStyleBase* style = m_button->buttonStyle();
    QImage image = icon.toImage(QSizeF(style->iconSizeInDip()), DpiInfo(m_button), Qt::IgnoreAspectRatio);
    // A purely grey icon takes on the text's colour, while a coloured one keeps its own. A valid
    // icon colour from the style is then applied to either.
    if (image.isGrayscale())
        image = HslFilter(0, 0, 0, style->textColor(m_button)).apply(image);
    const QColor iconColor = style->iconColor(m_button);
    if (iconColor.isValid())
        image = HslFilter(0, 0, 0, iconColor).apply(image);
    return image;
}

QImage MButtonDrawer::createTextImage() const
{
    // Shown as a push button shows its text: the mnemonic marks that the
    // button's shortcut is taken from are not drawn, "&&" is one "&".
    const QString text = StringUtil::withoutMnemonics(m_button->text());
    if (text.isEmpty())
        return QImage();
    const MButtonStyleBase* style = m_button->buttonStyle();
    return ImageUtil::textLineToImageNoCrop(text, style->font(m_button), style->textColor(m_button), m_button->devicePixelRatioF());
}

QImage MButtonDrawer::createContentImage() const
{
    QImage icon = createIconImage();
    QImage text = createTextImage();
    if (icon.isNull() && text.isNull())
        return QImage();
    if (text.isNull())
        return icon;
    if (icon.isNull())
        return text;
    const double ratio = m_button->devicePixelRatioF();
    // Both parts are composed in physical pixels. With their ratios left on, the painter would
    // draw them smaller than the sizes computed here; the ratio is put back at the end.
    icon.setDevicePixelRatio(1);
    text.setDevicePixelRatio(1);
    const QFontMetrics metrics(m_button->font());
    QSize size;
    QPoint iconAt;
    QPoint textAt;
    if (m_button->buttonStyle()->isTextUnderIcon()) {
        const int gap = int(ratio * metrics.xHeight() * 0.5);
        size = QSize(std::max(icon.width(), text.width()), icon.height() + gap + text.height());
        iconAt = QPoint((size.width() - icon.width()) / 2, 0);
        textAt = QPoint((size.width() - text.width()) / 2, icon.height() + gap);
    } else {
        // Icon and text centred on one line, whichever is taller.
        const int gap = int(ratio * metrics.averageCharWidth());
        // At ratio 1, a 32x32 icon, a gap of 7 and an 80x20 text give 119x32, with the icon at (0,
        // 0) and the text at (39, 6).
        size = QSize(icon.width() + gap + text.width(), std::max(icon.height(), text.height()));
        iconAt = QPoint(0, (size.height() - icon.height()) / 2);
        textAt = QPoint(icon.width() + gap, (size.height() - text.height()) / 2);
    }
    QImage content(size, QImage::Format_ARGB32_Premultiplied);
    content.fill(0);
    {
        QPainter painter(&content);
        painter.drawImage(iconAt, icon);
        painter.drawImage(textAt, text);
    }
    content.setDevicePixelRatio(ratio);
    return content;
}

QImage MButtonDrawer::createReadyToPaintImage() const
{
    QImage content = createContentImage();
    // The content is measured and drawn in physical pixels, so border and padding are multiplied
    // by the ratio as well. The radius stays logical until it is clamped below.
    content.setDevicePixelRatio(1);
    const int contentWidth = content.isNull() ? 0 : content.width();
    const int contentHeight = content.isNull() ? 0 : content.height();

    const MButtonStyleBase* style = m_button->buttonStyle();
    const DpiInfo dpiInfo(m_button);
    const double ratio = m_button->devicePixelRatioF();
    const double border = dpiInfo.dipToLogicalX(style->borderWidthInDip()) * ratio;
    const QMarginsF padding = dpiInfo.dipToLogical(QMarginsF(style->paddingInDip())) * ratio;
    const double radius = dpiInfo.dipToLogicalX(style->borderRadiusInDip());

    // Content of 119x32 with padding 8 at the sides and 4 above and below, and a border of 1,
    // gives 137x42 pixels. Fractions are rounded up so that nothing is cut off.
    const double width = contentWidth + padding.left() + padding.right() + 2 * border;
    const double height = contentHeight + padding.top() + padding.bottom() + 2 * border;
    QImage image(int(std::ceil(width)), int(std::ceil(height)), QImage::Format_ARGB32_Premultiplied);
    image.fill(0);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        if (border > 0.1) {
            QPen pen;
            pen.setStyle(Qt::SolidLine);
            pen.setCapStyle(Qt::SquareCap);
            pen.setJoinStyle(Qt::BevelJoin);
            if (m_button->hasFocus()) {
                pen.setColor(m_button->palette().color(QPalette::Highlight));
                // The focus pen is at least two logical pixels wide, but the size above is
                // computed from the style's border, so gaining focus does not resize the button.
                pen.setWidthF(std::max(2 * ratio, border));
            } else {
                pen.setColor(style->borderColor(m_button));
                pen.setWidthF(border);
            }
            painter.setPen(pen);
        } else {
            painter.setPen(Qt::NoPen);
        }
        painter.setBrush(style->bgColor(m_button));
        // The radius is limited to half the shorter side inside the stroke: for 137x42 and a
        // border of 1 that is 20.5, so a larger one gives fully round ends. The lower bound covers
        // sizes smaller than the border.
        const double r = std::max(0.0, std::min((std::min(width, height) - border) * 0.5, radius * ratio));
        // A stroke is centred on its path, so insetting the rectangle by half the border keeps the
        // border inside the image.
        painter.drawRoundedRect(QRectF(border / 2, border / 2, width - border, height - border), r, r, Qt::AbsoluteSize);
        if (!content.isNull())
            painter.drawImage(QPointF(padding.left() + border, padding.top() + border), content);
    }
    // Set once the painter is finished; from here on preferredSize() and paintEvent() can derive
    // the logical size.
    image.setDevicePixelRatio(ratio);
    return image;
}
