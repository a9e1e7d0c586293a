/*
 * Draws one row of the tab list and keeps it in step with its page and the palette. Selection, the
 * shown page and the highlight switch combine in isDrawnHighlighted(), which decides both the text
 * and icon colour and the background. A change to one of these flags therefore has to recolour the
 * children and repaint the row. The title follows the page's unsaved state through a signal, and
 * clicks are passed on with the tab itself as argument.
 */
#include "options_gui_kit/impl/optionspagetab.h"

#include "options_gui_kit/optionspage.h"
#include "qtaux_gui/colorutil.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_gui/typography.h"
#include "qtaux_widgets_base/mlabel.h"
#include "qtaux_widgets_base/mouseclickwatcher.h"
#include "qtaux_widgets_base/svgiconwidget.h"

#include <QHBoxLayout>
#include <QPainter>

namespace options_widget_impl {

OptionsPageTab::OptionsPageTab(OptionsPage* page, QWidget* parent)
    : QWidget(parent)
    , m_page(page)
    , m_iconWidget(new SvgIconWidget(page->icon(), this))
    , m_titleLabel(new MLabel(page->title(), this))
    , m_clickWatcher(new MouseClickWatcher(this))
{
    setObjectName(QStringLiteral("optionsPageTab_") + page->name());
    const DpiInfo dpi(this);
    m_iconWidget->setFixedSize(dpi.dipToLogicalSize(24));
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    // Must come before the minimum width is set, which is measured with this font.
    m_titleLabel->setFont(Typography::global()->bodyFont(this));
    m_titleLabel->setTextElidingEnabled(true);
    // The list is as wide as its titles: room for the unsaved-changes mark too,
    // so that it does not elide the title it marks.
    m_titleLabel->setMinimumWidth(m_titleLabel->fontMetrics().horizontalAdvance(markedTitle()) + 1);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(dpi.dipToLogicalMargins(10, 10, 16, 10));
    layout->setSpacing(dpi.dipToLogicalX(12));
    layout->addWidget(m_iconWidget, 0, Qt::AlignVCenter);
    layout->addWidget(m_titleLabel, 1, Qt::AlignVCenter);

    // The signal reports only later palette changes, so the first colours are set by hand.
    adjustColors();
    connect(MPalette::instance(this), &MPalette::changed, this, &OptionsPageTab::adjustColors);

    m_clickWatcher->setLeftMouseButtonClickOnPressEnabled(true);
    connect(m_clickWatcher, &MouseClickWatcher::mouseLeftButtonClicked, this, &OptionsPageTab::emitClicked);
    // QWidget::update() has several overloads; the empty qOverload picks the one without
    // arguments.
    connect(m_clickWatcher, &MouseClickWatcher::mouseOverTargetEnteredOrLeaved, this, qOverload<>(&QWidget::update));
    connect(page, &OptionsPage::hasUnsavedChangesToggled, this, &OptionsPageTab::onHasUnsavedChangedToggled);
}

void OptionsPageTab::setSelected(bool selected)
{
    // Recolours and repaints even if the value is unchanged, unlike the two setters below.
    m_isSelected = selected;
    adjustColors();
    update();
}

void OptionsPageTab::setShown(bool shown)
{
    if (m_isShown == shown)
        return;
    m_isShown = shown;
    adjustColors();
    update();
}

void OptionsPageTab::setSelectedHighlightEnabled(bool enabled)
{
    if (m_isSelectedHighlightEnabled == enabled)
        return;
    m_isSelectedHighlightEnabled = enabled;
    adjustColors();
    update();
}

void OptionsPageTab::emitClicked()
{
    // Sends the tab along, so one slot can serve all rows.
    emit clicked(this);
}

void OptionsPageTab::onHasUnsavedChangedToggled()
{
    // Reads the state and title afresh from the page instead of editing the label's text, so marks
    // cannot pile up.
    m_titleLabel->setText(m_page->hasUnsavedChanges() ? markedTitle() : m_page->title());
}

QString OptionsPageTab::markedTitle() const
{
    return QStringLiteral("* ") + m_page->title();
}

void OptionsPageTab::adjustColors()
{
    const MPalette* palette = MPalette::instance(this);
    m_titleLabel->setTextContrastLevel(1);
    m_iconWidget->setContrastLevel(1);
    // An invalid colour: the contrast level's own.
    QColor color;
    if (isDrawnHighlighted())
        color = palette->qpalette().color(QPalette::Active, QPalette::HighlightedText);
    // Set in both cases: once the highlight ends, the invalid colour takes the highlighted text
    // colour off again.
    m_titleLabel->setTextColor(color);
    m_iconWidget->setColor(color);
}

void OptionsPageTab::paintEvent(QPaintEvent*)
{
    const MPalette* palette = MPalette::instance(this);
    // The selection colour, on which the white title reads, hovered or not.
    QColor color = isDrawnHighlighted() ? palette->qpalette().color(QPalette::Active, QPalette::Highlight) : palette->bg(1);
    // Hovering tints only rows that are not highlighted. The overlay is white at 0x30 of 0xff,
    // about 19 percent, on a dark palette, and black at 0x10, about 6 percent, on a light one.
    if (m_clickWatcher->isMouseOverTarget() && !isDrawnHighlighted()) {
        const QColor overlay = palette->isDark() ? QColor(0xff, 0xff, 0xff, 0x30) : QColor(0, 0, 0, 0x10);
        color = ColorUtil::combineColors({ color, overlay });
    }
    QPainter painter(this);
    painter.fillRect(rect(), color);
}

void OptionsPageTab::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    update();
}

void OptionsPageTab::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    update();
}

} // namespace options_widget_impl
