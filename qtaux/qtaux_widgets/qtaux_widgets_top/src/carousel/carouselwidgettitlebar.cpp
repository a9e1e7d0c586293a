/*
 * Lays out a bar of back button, title, forward button and close button and ties it to a carousel
 * in both directions. Clicks go to the carousel's own slots; its signals about the current page
 * and about added or removed pages come back to adjustControls, which shows an arrow where there
 * is a neighbour to go to. The bar does not install itself: the owner passes it to setTitleBar.
 */
#include "qtaux_widgets_top/src/carousel/carouselwidgettitlebar.h"

#include "qtaux_gui/dpiinfo.h"
#include "qtaux_gui/fontutil.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_widgets_base/glyphs.h"
#include "qtaux_widgets_base/mbutton.h"
#include "qtaux_widgets_base/mbuttonstyle.h"
#include "qtaux_widgets_base/mlabel.h"
#include "qtaux_widgets_top/src/carousel/carouselwidget.h"

#include <QHBoxLayout>
#include <QPainter>

CarouselWidgetTitleBar::CarouselWidgetTitleBar(CarouselWidget* carousel)
    : QWidget(carousel)
    , m_carousel(carousel)
    , m_backButton(new MButton(Glyphs::arrowLeft(), this))
    , m_titleLabel(new MLabel(this))
    , m_forwardButton(new MButton(Glyphs::arrowRight(), this))
    , m_closeButton(new MButton(Glyphs::windowClose(), this))
{
    m_backButton->setObjectName(QStringLiteral("backButton"));
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_forwardButton->setObjectName(QStringLiteral("forwardButton"));
    m_closeButton->setObjectName(QStringLiteral("closeButton"));
    FontUtil::stepFontSize(2, m_titleLabel);
    // A title too long for the space is cut with an ellipsis instead of forcing the bar wider.
    m_titleLabel->setTextElidingEnabled(true);
    for (MButton* button : { m_backButton, m_forwardButton, m_closeButton })
        button->setStyle(MButtonStyleTitleBar::global());

    const DpiInfo dpi(this);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(dpi.dipToLogicalX(0));
    layout->addWidget(m_backButton, 0, Qt::AlignVCenter);
    layout->addSpacing(dpi.dipToLogicalX(6));
    // The label alone has a stretch factor, so it takes the spare width and pushes forward and
    // close to the far end. It also gains the room of a hidden forward button.
    layout->addWidget(m_titleLabel, 1, Qt::AlignVCenter);
    layout->addWidget(m_forwardButton, 0, Qt::AlignVCenter);
    layout->addWidget(m_closeButton, 0, Qt::AlignVCenter);
    // The carousel places the bar at its own height: start at the natural one.
    resize(width(), sizeHint().height());

    connect(carousel, &QWidget::windowTitleChanged, m_titleLabel, &MLabel::setText);
    connect(carousel, &CarouselWidget::currentChanged, this, [this] { adjustControls(); });
    // A page added behind the current one gives it a next neighbour without any currentChanged, so
    // insertions need their own connection.
    connect(carousel, &CarouselWidget::widgetInserted, this, [this] { adjustControls(); });
    connect(carousel, &CarouselWidget::widgetRemoved, this, [this] { adjustControls(); });
    // Both arrows use the slide slots and not setCurrentWidget, so the owner's veto applies to
    // clicks too.
    connect(m_backButton, &QAbstractButton::clicked, carousel, &CarouselWidget::slideBackward);
    connect(m_forwardButton, &QAbstractButton::clicked, carousel, &CarouselWidget::slideForward);
    // This closes the carousel widget itself, not just the bar.
    connect(m_closeButton, &QAbstractButton::clicked, carousel, &QWidget::close);
}

void CarouselWidgetTitleBar::setSlideForwardButtonVisible(bool visible)
{
    if (m_slideForwardButtonVisible == visible)
        return;
    // The wish is stored because adjustControls runs again on every page change and must still
    // respect it.
    m_slideForwardButtonVisible = visible;
    adjustControls();
}

void CarouselWidgetTitleBar::adjustControls()
{
    m_backButton->setVisible(m_carousel->previousWidget() != nullptr);
    // The forward button needs both the owner's wish and a next page; the back button depends on
    // the pages alone.
    m_forwardButton->setVisible(m_slideForwardButtonVisible && m_carousel->nextWidget() != nullptr);
}

void CarouselWidgetTitleBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPalette& qpalette = palette();
    const bool dark = MPalette::instance(this)->isDark();
    painter.fillRect(rect(), qpalette.color(dark ? QPalette::Window : QPalette::Base));
    // One device pixel in logical units. At a ratio of 2 this is 0.5, so on a 40 high bar the
    // separator is drawn at y 39.5.
    const double t = 1.0 / devicePixelRatioF();
    QPen pen(qpalette.color(QPalette::Dark));
    pen.setWidthF(t);
    painter.setPen(pen);
    painter.drawLine(QPointF(0, height() - t), QPointF(width() - t, height() - t));
}
