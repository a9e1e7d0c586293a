#include "view_commons/styleditemdelegate.h"

#include "qtaux_core_base/outsidetext.h"
#include "qtaux_gui/colorutil.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_gui/mpalette.h"

#include <QApplication>
#include <QCache>
#include <QPainter>
#include <QPixmap>
#include <QStaticText>

namespace {

constexpr int DecorationLeftMarginDip = 1;
constexpr int DecorationTextSpacingDip = 3;
// About ten screens of cells of a wide table.
constexpr int MaxCachedTexts = 8192;
// The contrast of text on its background (WCAG AA).
constexpr double TextContrastRatio = 4.5;

struct CachedTextKey
{
    QString text;
    QString fontKey;
    int width;
    int elideMode;
    bool operator==(const CachedTextKey&) const = default;
};

size_t qHash(const CachedTextKey& key, size_t seed = 0)
{
    return qHashMulti(seed, key.text, key.fontKey, key.width, key.elideMode);
}

/// A cell's text laid out, and whether its glyphs may reach out of its line.
struct CachedText
{
    QStaticText text;
    bool mayOverflow = true;
};

/// Whether the glyphs of a text may draw above or below its line: marks
/// stacked on a letter reach past any font's ascent. A script whose font is
/// taller than the cell makes the line taller, which the paint sees.
bool mayOverflowItsLine(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text.at(i).unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            c = QChar::surrogateToUcs4(char16_t(c), text.at(++i).unicode());
        if (QChar::isMark(c))
            return true;
    }
    return false;
}

// Cells are painted on the GUI thread only.
QCache<CachedTextKey, CachedText>& cachedTexts()
{
    static QCache<CachedTextKey, CachedText> cache(MaxCachedTexts);
    return cache;
}

void setBrushForAllGroups(QPalette& palette, QPalette::ColorRole role, const QBrush& brush)
{
    for (QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled })
        palette.setBrush(group, role, brush);
}

} // namespace

StyledItemDelegate::StyledItemDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{ }

void StyledItemDelegate::drawCachedText(
    QPainter* painter, const QRect& rect, const QString& text, const QFont& font, Qt::Alignment alignment, Qt::TextElideMode elideMode)
{
    if (text.isEmpty() || rect.width() <= 0)
        return;
    const CachedTextKey key { text, font.key(), rect.width(), int(elideMode) };
    CachedText* cached = cachedTexts().object(key);
    if (!cached) {
        const QFontMetrics metrics(font);
        const QString elided = metrics.elidedText(textCutToFit(text, metrics, rect.width(), elideMode), elideMode, rect.width());
        cached = new CachedText { QStaticText(elided), mayOverflowItsLine(elided) };
        QStaticText& staticText = cached->text;
        staticText.setTextFormat(Qt::PlainText);
        staticText.setPerformanceHint(QStaticText::AggressiveCaching);
        staticText.prepare(QTransform(), font);
        cachedTexts().insert(key, cached);
    }
    const QStaticText& staticText = cached->text;
    const QSizeF size = staticText.size();
    qreal x = rect.left();
    if (alignment & Qt::AlignHCenter)
        x += (rect.width() - size.width()) / 2;
    else if (alignment & Qt::AlignRight)
        x += rect.width() - size.width();
    const qreal y = rect.top() + (rect.height() - size.height()) / 2;
    painter->setFont(font);
    // Marks stacked on one letter, or a tall script, stay in the cell
    // instead of running over the rows around it. Clipping costs a good part
    // of a cell's paint: text that stays in its line is drawn as it is.
    if (!cached->mayOverflow && size.height() <= rect.height()) {
        painter->drawStaticText(QPointF(x, y), staticText);
        return;
    }
    painter->save();
    painter->setClipRect(rect, Qt::IntersectClip);
    painter->drawStaticText(QPointF(x, y), staticText);
    painter->restore();
}

QString StyledItemDelegate::textCutToFit(const QString& text, const QFontMetrics& metrics, int width, Qt::TextElideMode mode)
{
    if (mode != Qt::ElideRight)
        return text;
    // Hardly any character is narrower than these; the cut text is then wider than the cell and keeps its ellipsis.
    int narrowest = metrics.horizontalAdvance(QLatin1Char('.'));
    for (QChar c : { QLatin1Char('i'), QLatin1Char('l'), QLatin1Char(' '), QLatin1Char('\'') })
        narrowest = qMin(narrowest, metrics.horizontalAdvance(c));
    // Advances are rounded: a run of them may be up to a pixel a character narrower.
    const qsizetype maxLength = qMax(0, width) / qMax(1, narrowest - 1) + 2;
    return text.size() > maxLength ? text.left(maxLength) : text;
}

void StyledItemDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    // A cell is one line: line breaks, controls and broken surrogates of
    // outside text show as marks and codes. The base has made each LF a line
    // separator already, which would part a CR LF: the model's own text then.
    const QVariant display = option->text.contains(QChar::LineSeparator) ? index.data(Qt::DisplayRole) : QVariant();
    option->text = OutsideText::singleLine(display.typeId() == QMetaType::QString ? display.toString() : option->text);
    const MPalette* palette = MPalette::instance(option->widget);
    if (palette != m_optionPaletteSource || palette->qpalette().cacheKey() != m_optionPaletteKey) {
        m_optionPaletteSource = palette;
        m_optionPaletteKey = palette->qpalette().cacheKey();
        m_optionPalette = palette->qpalette();
    }
    option->palette = m_optionPalette;
    // The background is painted by paint(), under the selection; the style must not paint it again.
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

QBrush StyledItemDelegate::readableForeground(const QBrush& foreground, const QStyleOptionViewItem& option, const QBrush& background)
{
    if (foreground.style() != Qt::SolidPattern)
        return foreground;
    // A selected row looks as a selection does everywhere: its text, links too,
    // in the selection's text colour.
    if (option.state.testFlag(QStyle::State_Selected))
        return option.palette.brush(QPalette::HighlightedText);
    if (background.style() == Qt::NoBrush)
        return foreground;
    return ColorUtil::withContrast(foreground.color(), background.color(), TextContrastRatio);
}

void StyledItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    opt.text = textCutToFit(opt.text, opt.fontMetrics, opt.rect.width(), opt.textElideMode);
    const QBrush background = roleBrush(index, Qt::BackgroundRole);
    const QBrush foreground = readableForeground(roleBrush(index, Qt::ForegroundRole), opt, background);
    if (background.style() != Qt::NoBrush)
        painter->fillRect(opt.rect, background);
    const QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
    if (opt.features & (QStyleOptionViewItem::HasDecoration | QStyleOptionViewItem::HasCheckIndicator)) {
        if (foreground.style() != Qt::NoBrush) {
            setBrushForAllGroups(opt.palette, QPalette::Text, foreground);
            setBrushForAllGroups(opt.palette, QPalette::HighlightedText, foreground);
        }
        if (background.style() != Qt::NoBrush)
            setBrushForAllGroups(opt.palette, backgroundColorRole(opt.widget), background);
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
        return;
    }
    // A text cell: the style's panel (selection, alternate rows), then the text from the cache, where the style
    // would put it.
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, painter, opt.widget);
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, opt.widget) + 1;
    const QPalette::ColorGroup group = !(opt.state & QStyle::State_Enabled) ? QPalette::Disabled
        : (opt.state & QStyle::State_Active)                                ? QPalette::Normal
                                                                            : QPalette::Inactive;
    const QColor textColor = foreground.style() != Qt::NoBrush
        ? foreground.color()
        : opt.palette.color(group, opt.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text);
    painter->save();
    painter->setPen(textColor);
    drawCachedText(painter, opt.rect.adjusted(margin, 0, -margin, 0), opt.text, opt.font, opt.displayAlignment, opt.textElideMode);
    painter->restore();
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
    if (background.style() != Qt::NoBrush)
        painter->fillRect(rect, background);
    if (selected)
        painter->fillRect(rect, opt.palette.brush(QPalette::Highlight));
    const QBrush foreground = readableForeground(roleBrush(index, Qt::ForegroundRole), opt, background);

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
        const QBrush brush
            = foreground.style() != Qt::NoBrush ? foreground : opt.palette.brush(selected ? QPalette::HighlightedText : QPalette::Text);
        QPen pen(brush, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
        painter->setPen(pen);
        drawCachedText(
            painter, rect, OutsideText::singleLine(display.toString()), opt.font, Qt::AlignLeft | Qt::AlignVCenter, opt.textElideMode);
    }
    painter->restore();
}
