/*
 * Puts a box of sections on a dimming overlay and ties its size and lifetime to it. Opening picks
 * a window, wraps the box in a scroll area and hosts that on a new overlay, so the alignment must
 * be chosen beforehand. From then on layout requests can be passed to the scroll area, and the end
 * of the box takes the overlay along. Sections fill plain rectangles, which their graphics effect
 * rounds and outlines.
 */
#include "qtaux_widgets_base/popupbox.h"

#include "qtaux_gui/mpalette.h"
#include "qtaux_widgets_base/mpalettewatcher.h"
#include "qtaux_widgets_base/mscrollbar.h"
#include "qtaux_widgets_base/overlaywidget.h"
#include "qtaux_widgets_base/roundedboxgraphicseffect.h"

#include <QApplication>
#include <QCursor>
#include <QDebug>
#include <QPaintEvent>
#include <QPainter>

namespace popup_box_impl {

/// A section's card: radius 6 dip and a thin border, light on dark palettes.
class RoundedPopupBoxGraphicsEffect : public RoundedBoxGraphicsEffect
{
public:
    explicit RoundedPopupBoxGraphicsEffect(QWidget* target)
        : RoundedBoxGraphicsEffect(target)
    { }
    ~RoundedPopupBoxGraphicsEffect() override = default;

    double borderRadiusInDip() const override { return 6; }
    QColor borderColor() const override
    {
        return MPalette::instance(target())->isDark() ? QColor(255, 255, 255, 0x60) : QColor(0, 0, 0, 0x80);
    }
    // In device pixels: the base class divides by the pixel ratio, so at ratio 2 the line is 0.75
    // logical pixels wide.
    double borderWidth() const override { return 1.5; }
};

} // namespace popup_box_impl

PopupBox::PopupBox(QWidget* parent)
    : QWidget(parent)
{
    new MPaletteWatcher(this);
}

PopupBox::~PopupBox() = default;

void PopupBox::setCenterAligned(bool centerAligned)
{
    m_centerAligned = centerAligned;
}

void PopupBox::setResizeToContents(bool resizeToContents)
{
    m_resizeToContents = resizeToContents;
    if (resizeToContents && m_scrollArea != nullptr)
        m_scrollArea->updateGeometry();
}

void PopupBox::popup()
{
    // A parentless box is itself a window, so window() would return the box; the active window is
    // used instead. With none active the box is scheduled for deletion, and the caller must not
    // keep using it.
    QWidget* target = isWindow() ? QApplication::activeWindow() : window();
    if (target == nullptr) {
        qCritical() << "No activeWindow found";
        deleteLater();
        return;
    }
    popupIn(target);
}

void PopupBox::popupIn(QWidget* window)
{
    auto* overlay = new OverlayWidget(window);
    m_scrollArea = new MScrollArea(this, overlay);
    // Only the sections paint; the dimmed window shows between them.
    QPalette transparent = m_scrollArea->viewport()->palette();
    transparent.setBrush(QPalette::All, QPalette::Window, QBrush(Qt::transparent));
    m_scrollArea->viewport()->setPalette(transparent);
    // A null point makes the overlay centre the box; otherwise the cursor position is converted to
    // the overlay's coordinates.
    const QPoint anchor = m_centerAligned ? QPoint() : overlay->mapFromGlobal(QCursor::pos());
    overlay->setHostedWidget(m_scrollArea, anchor);
    overlay->setCloseOnClickOnDimmedArea(true);
    overlay->setMaximizePolicy(OverlayWidget::NeverMaximize);
    setAutoFillBackground(false);
    // With the overlay as receiver, Qt drops the connection if the overlay is destroyed first.
    connect(this, &QObject::destroyed, overlay, &QObject::deleteLater);
    overlay->show();
}

bool PopupBox::event(QEvent* event)
{
    // The scroll area is null until popupIn() has run, so earlier layout requests are not
    // forwarded.
    if (event->type() == QEvent::LayoutRequest && m_resizeToContents && m_scrollArea != nullptr)
        m_scrollArea->updateGeometry();
    return QWidget::event(event);
}

PopupBoxSection::PopupBoxSection(QWidget* parent)
    : QWidget(parent)
{
    new MPaletteWatcher(this);
    new popup_box_impl::RoundedPopupBoxGraphicsEffect(this);
}

PopupBoxSection::~PopupBoxSection() = default;

QColor PopupBoxSection::surface(const MPalette* palette)
{
    return palette->isDark() ? palette->bg(3) : palette->bg(0);
}

void PopupBoxSection::paintEvent(QPaintEvent* event)
{
    const QColor color = surface(MPalette::instance(this));
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const QRect& rect : event->region())
        painter.fillRect(rect, color);
}
