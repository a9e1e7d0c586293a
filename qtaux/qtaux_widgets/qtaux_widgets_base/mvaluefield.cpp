/*
 * Shows a read-only value on one line, cut with an ellipsis where it is too wide, until the field
 * has the focus and the stock line edit drawing takes over. Painting, the tool tip and the width
 * calculations share one text rectangle and one single-line form of the value, so that what is
 * drawn, what counts as cut and what width is asked for agree.
 */
#include "qtaux_widgets_base/mvaluefield.h"

#include "qtaux_core_base/outsidetext.h"
#include "qtaux_widgets_base/tooltiptext.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolTip>

namespace {

// The line edit's own margins around its text, inside the contents.
constexpr int HorizontalMargin = 2;
constexpr int VerticalMargin = 1;

} // namespace

MValueField::MValueField(const QString& text, QWidget* parent)
    : QLineEdit(text, parent)
{
    setReadOnly(true);
    setCursorPosition(0);
}

QRect MValueField::textRect() const
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this).marginsRemoved(textMargins());
    return contents.adjusted(HorizontalMargin, VerticalMargin, -HorizontalMargin, -VerticalMargin);
}

QString MValueField::shownText() const
{
    return fontMetrics().elidedText(OutsideText::singleLine(text()), Qt::ElideRight, std::max(0, textRect().width()));
}

int MValueField::wholeTextWidth() const
{
    return widthFor(OutsideText::singleLine(text()));
}

int MValueField::widthFor(const QString& text) const
{
    // The difference of the widths is what frame and margins take. With a field 200 wide, a text
    // rectangle of 180 and a text of 90, the result is 20 + 90 + 1 = 111.
    return width() - textRect().width() + fontMetrics().horizontalAdvance(text) + 1;
}

void MValueField::paintEvent(QPaintEvent* event)
{
    if (hasFocus()) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOptionFrame option;
    initStyleOption(&option);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);
    const QRect rect = textRect();
    painter.setClipRect(rect);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    const Qt::Alignment horizontal = QStyle::visualAlignment(layoutDirection(), alignment()) & Qt::AlignHorizontal_Mask;
    painter.drawText(rect, int(horizontal | Qt::AlignVCenter), shownText());
}

QString MValueField::toolTipText() const
{
    // Compared with the single-line form, not with text(), so a value that only singleLine()
    // changed does not count as cut.
    return shownText() == OutsideText::singleLine(text()) ? QString() : text();
}

bool MValueField::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip || !toolTip().isEmpty())
        return QLineEdit::event(event);
    const QString tip = ToolTipText::plain(toolTipText(), OutsideText::LongestText);
    if (tip.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), tip, this);
    return true;
}
