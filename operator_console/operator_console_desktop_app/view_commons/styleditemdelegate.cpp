#include "view_commons/styleditemdelegate.h"

#include "qtaux_gui/colorutil.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_gui/mpalette.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>

namespace {

constexpr int DecorationLeftMarginDip = 1;
constexpr int DecorationTextSpacingDip = 3;

void setBrushForAllGroups(QPalette& palette, QPalette::ColorRole role, const QBrush& brush)
{
    for (QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled })
        palette.setBrush(group, role, brush);
}

} // namespace

StyledItemDelegate::StyledItemDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{ }

QColor StyledItemDelegate::highlightColor(bool dark)
{
    QColor color(188, 220, 244, 160);
    return dark ? color.darker(250) : color;
}

void StyledItemDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    const MPalette* palette = MPalette::instance(option->widget);
    option->palette = palette->qpalette();
    const QColor highlight = highlightColor(palette->isDark());
    const QColor highlightedText = ColorUtil::isBright(highlight) ? QColor(Qt::black) : QColor(240, 240, 240);
    setBrushForAllGroups(option->palette, QPalette::Highlight, highlight);
    setBrushForAllGroups(option->palette, QPalette::HighlightedText, highlightedText);
    // The background is painted by paint(), under the translucent selection; the style must not paint it again.
    option->backgroundBrush = Qt::NoBrush;
    option->state &= ~QStyle::State_HasFocus;
    option->features &= ~QStyleOptionViewItem::WrapText;
    option->showDecorationSelected = true;
}

QBrush StyledItemDelegate::roleBrush(const QModelIndex& index, int role)
{
    if (!index.model())
        return Qt::NoBrush;
    const QVariant value = index.data(role);
    if (!value.isValid() || value.isNull())
        return Qt::NoBrush;
    return value.value<QBrush>();
}

QPalette::ColorRole StyledItemDelegate::backgroundColorRole(const QWidget* widget)
{
    return widget ? widget->backgroundRole() : QPalette::Window;
}

void StyledItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    const QBrush foreground = roleBrush(index, Qt::ForegroundRole);
    if (foreground.style() != Qt::NoBrush) {
        setBrushForAllGroups(opt.palette, QPalette::Text, foreground);
        setBrushForAllGroups(opt.palette, QPalette::HighlightedText, foreground);
    }
    const QBrush background = roleBrush(index, Qt::BackgroundRole);
    if (background.style() != Qt::NoBrush) {
        setBrushForAllGroups(opt.palette, backgroundColorRole(opt.widget), background);
        painter->fillRect(opt.rect, background);
    }
    const QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
}

CustomDrawItemDelegate::CustomDrawItemDelegate(QObject* parent)
    : StyledItemDelegate(parent)
{ }

void CustomDrawItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const DpiInfo dpiInfo(painter->device());
    painter->save();

    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    QRect rect = opt.rect;
    const bool selected = opt.state.testFlag(QStyle::State_Selected);

    const QBrush background = roleBrush(index, Qt::BackgroundRole);
    if (background.style() != Qt::NoBrush) {
        setBrushForAllGroups(opt.palette, backgroundColorRole(opt.widget), background);
        painter->fillRect(rect, background);
    }
    if (selected)
        painter->fillRect(rect, opt.palette.brush(QPalette::Highlight));
    const QBrush foreground = roleBrush(index, Qt::ForegroundRole);
    if (foreground.style() != Qt::NoBrush) {
        setBrushForAllGroups(opt.palette, QPalette::Text, foreground);
        setBrushForAllGroups(opt.palette, QPalette::HighlightedText, foreground);
    }

    const QVariant decoration = index.model() ? index.data(Qt::DecorationRole) : QVariant();
    if (decoration.isValid() && !decoration.isNull()) {
        const QPixmap pixmap = decoration.value<QPixmap>();
        if (!pixmap.isNull()) {
            const QPointF topLeft(rect.left() + dpiInfo.dipToLogicalX(DecorationLeftMarginDip),
                rect.top() + (rect.height() - opt.decorationSize.height()) * 0.5);
            painter->drawPixmap(topLeft, pixmap);
            rect.setLeft(rect.left() + opt.decorationSize.width() + dpiInfo.dipToLogicalX(DecorationTextSpacingDip));
        }
    }

    const QVariant display = index.model() ? index.data(Qt::DisplayRole) : QVariant();
    if (display.isValid() && !display.isNull()) {
        const QString text = opt.fontMetrics.elidedText(display.toString(), opt.textElideMode, rect.width());
        QPen pen(
            opt.palette.brush(selected ? QPalette::HighlightedText : QPalette::Text), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
        painter->setPen(pen);
        painter->setFont(opt.font);
        painter->drawText(rect, Qt::AlignLeft | Qt::AlignVCenter, text);
    }
    painter->restore();
}
