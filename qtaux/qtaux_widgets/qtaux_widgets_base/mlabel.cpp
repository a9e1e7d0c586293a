/*
 * Shows a text in a widget, wrapped at words, cut off with an ellipsis or clickable like a link,
 * and adds a line edit with its own font and input hints. One stored text layout serves painting
 * and is laid out lazily, just before a paint, while the size methods measure on temporary layouts
 * and leave the painted lines alone. Both go through the same layouter, so measured and painted
 * lines agree. Measurements are cached: a change of text, font, wrapping or eliding drops the
 * caches first and only then announces the new geometry.
 */
#include "qtaux_widgets_base/mlabel.h"

#include "qtaux_gui/emojiutil.h"
#include "qtaux_gui/fontutil.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_gui/typography.h"
#include "qtaux_widgets_base/mouseclickwatcher.h"

#include <QEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QTextBoundaryFinder>

#include <cmath>
#include <limits>

namespace {

// Rounds up because widget sizes are whole pixels: a text 80.2 wide needs 81, and rounding to 80
// would cut it.
int ceilOf(double value)
{
    return int(std::ceil(value));
}

} // namespace

MLabel::MLabel(QWidget* parent)
    : MLabel(QString(), parent)
{ }

MLabel::MLabel(const QString& text, QWidget* parent)
    : QWidget(parent)
    , m_layout(text, font(), this)
{
    // Sets the caches to their "not measured" marks. setText() would not do here, as it returns
    // early for a text the layout already holds.
    invalidate();
    rebuildFormatRanges();
    connect(MPalette::instance(this), &MPalette::changed, this, qOverload<>(&QWidget::update));
}

MLabel::~MLabel() = default;

QString MLabel::text() const
{
    return m_layout.text();
}

void MLabel::setText(const QString& text)
{
    // An equal text keeps the caches and emits nothing, so textChanged() stands for a real change.
    if (text == m_layout.text())
        return;
    m_layout.setText(text);
    // The ranges describe positions in the new text and enter into every measurement, so they are
    // rebuilt before updateGeometry() lets a parent layout ask for sizes.
    rebuildFormatRanges();
    invalidate();
    updateGeometry();
    update();
    Q_EMIT textChanged();
}

void MLabel::clear()
{
    setText(QString());
}

void MLabel::setTextColor(const QColor& textColor)
{
    if (textColor == m_textColor)
        return;
    m_textColor = textColor;
    update();
}

void MLabel::setTextContrastLevel(int level)
{
    // The level shows only while no valid text colour is set and the label is not clickable; see
    // adjustedTextColor().
    m_contrastLevel = level;
    update();
}

void MLabel::setWordWrapEnabled(bool enabled)
{
    if (enabled == m_wordWrap)
        return;
    m_wordWrap = enabled;
    invalidate();
    updateGeometry();
    update();
}

void MLabel::setTextElidingEnabled(bool enabled)
{
    if (enabled == m_eliding)
        return;
    // Eliding shrinks the minimum width to that of the ellipsis, hence the new geometry; the size
    // hint still asks for the whole text.
    m_eliding = enabled;
    invalidate();
    updateGeometry();
    update();
}

void MLabel::setClickable(bool clickable)
{
    // The watcher's existence is itself the "clickable" state, which adjustedTextColor() reads.
    // Asking twice for the same state changes nothing, so the connections are not doubled.
    if (clickable && m_clickWatcher == nullptr) {
        m_clickWatcher = new MouseClickWatcher(this);
        m_clickWatcher->setMouseOverTargetCursor(Qt::PointingHandCursor);
        connect(m_clickWatcher, &MouseClickWatcher::mouseOverTargetEnteredOrLeaved, this, qOverload<>(&QWidget::update));
        connect(m_clickWatcher, &MouseClickWatcher::mouseLeftButtonPressedChanged, this, qOverload<>(&QWidget::update));
        connect(m_clickWatcher, &MouseClickWatcher::mouseLeftButtonClicked, this, &MLabel::clicked);
        update();
    } else if (!clickable && m_clickWatcher != nullptr) {
        delete m_clickWatcher;
        m_clickWatcher = nullptr;
        update();
    }
}

// Marks the painted lines and the cached measurements as unknown, each with a value that no
// measurement gives. Callers follow it with updateGeometry() and update() as needed. The overhang
// needs no mark, since wrapsPredictably() writes it anew together with its answer.
void MLabel::invalidate()
{
    m_layoutValid = false;
    m_sizeHint = QSize();
    m_minimumSizeHint = QSize();
    m_heightsForWidths.fill({ -1, -1 });
    m_elisionAdvance = 0;
    m_naturalTextSize = QSizeF(-1, -1);
    m_naturalLineWidth = -1;
    m_naturalLineCount = 0;
    m_wrapRange = WrapRange();
    m_wrapsPredictably = -1;
}

void MLabel::rebuildFormatRanges()
{
    m_formatRanges = EmojiUtil::createFormatRanges(&m_layout);
}

bool MLabel::event(QEvent* event)
{
    if (event->type() == QEvent::FontChange) {
        // The layout holds a font of its own and does not follow the widget's, so without this the
        // text would be painted in the old font but measured in the new one.
        m_layout.setFont(font());
        rebuildFormatRanges();
        invalidate();
        updateGeometry();
        update();
        setMinimumHeight(lineHeight());
    }
    return QWidget::event(event);
}

void MLabel::resizeEvent(QResizeEvent* event)
{
    // Only the width moves line breaks, and only when wrapping; an ellipsis is placed afresh in
    // each paint. The size caches stay, as they do not depend on the current size.
    if (m_wordWrap && event->size().width() != event->oldSize().width()) {
        m_layoutValid = false;
        update();
    }
}

void MLabel::ensureLayoutValid()
{
    if (m_layoutValid)
        return;
    MLabelTextLayouter(&m_layout, false, m_wordWrap, 0, contentsRect().width(), m_formatRanges).layout();
    m_layoutValid = true;
}

int MLabel::elisionAdvance() const
{
    if (m_elisionAdvance == 0)
        m_elisionAdvance = ceilOf(QFontMetricsF(font()).horizontalAdvance(QStringLiteral("...")));
    return m_elisionAdvance;
}

int MLabel::lineHeight() const
{
    return ceilOf(QFontMetricsF(font()).height());
}

// Measures the text unwrapped, on a temporary layout, and also notes the first line's width and
// the line count for heightForWidth(). A negative line width means not yet measured.
QSizeF MLabel::naturalTextSize() const
{
    if (m_naturalLineWidth < 0) {
        QTextLayout layout(text(), font(), const_cast<MLabel*>(this));
        MLabelTextLayouter(&layout, false, false, 0, -1, m_formatRanges).layout();
        m_naturalTextSize = layout.boundingRect().size();
        m_naturalLineWidth = layout.lineCount() > 0 ? layout.lineAt(0).naturalTextWidth() : 0;
        m_naturalLineCount = layout.lineCount();
    }
    return m_naturalTextSize;
}

QSize MLabel::sizeHint() const
{
    if (m_sizeHint.isValid())
        return m_sizeHint;
    const QMargins margins = contentsMargins();
    // An empty label keeps the height of one line, so a row does not jump when text arrives.
    if (text().isEmpty()) {
        m_sizeHint = QSize(margins.left() + margins.right(), lineHeight() + margins.top() + margins.bottom());
    } else {
        const QSizeF natural = naturalTextSize();
        m_sizeHint = QSize(
            ceilOf(natural.width()) + margins.left() + margins.right(), ceilOf(natural.height()) + margins.top() + margins.bottom());
    }
    return m_sizeHint;
}

// Eliding goes before wrapping: the ellipsis alone must fit. A wrapped label needs its widest word
// and one line of height, and a plain one the whole text.
QSize MLabel::minimumSizeHint() const
{
    if (m_minimumSizeHint.isValid())
        return m_minimumSizeHint;
    int width = 0;
    int height = lineHeight();
    if (text().isEmpty()) {
        width = 0;
    } else if (m_eliding) {
        width = elisionAdvance();
    } else if (m_wordWrap) {
        // Punctuation separates too, so "well-known" asks for the wider of "well" and "known", not
        // for the whole.
        static const QRegularExpression separators(QStringLiteral("\\s|\\W"));
        const QFontMetricsF metrics(font());
        const QStringList words = text().split(separators, Qt::SkipEmptyParts);
        for (const QString& word : words)
            width = std::max(width, ceilOf(metrics.horizontalAdvance(word)));
    } else {
        const QSizeF natural = naturalTextSize();
        width = ceilOf(natural.width());
        height = ceilOf(natural.height());
    }
    const QMargins margins = contentsMargins();
    m_minimumSizeHint = QSize(width + margins.left() + margins.right(), height + margins.top() + margins.bottom());
    return m_minimumSizeHint;
}

bool MLabel::hasHeightForWidth() const
{
    return m_wordWrap;
}

int MLabel::heightForWidth(int width) const
{
    const QMargins margins = contentsMargins();
    if (text().isEmpty())
        return margins.top() + margins.bottom() + lineHeight();
    // Parent layouts tend to ask about the same few widths repeatedly; the latest three answers
    // are kept, newest first. Unused entries hold a height of -1 and are passed over.
    for (const auto& [cachedWidth, cachedHeight] : m_heightsForWidths) {
        if (cachedWidth == width && cachedHeight >= 0)
            return cachedHeight;
    }
    const int available = std::max(0, width - margins.left() - margins.right());
    const QSizeF natural = naturalTextSize();
    qreal textHeight = natural.height();
    // Without wrapping the lines are those measured for the size hint. So are
    // they for predictable text on one line that fits, which layouts ask about
    // at the hint's width on every pass: a line that fits is never narrowed.
    const bool asMeasured
        = !m_wordWrap || (wrapsPredictably() && m_naturalLineCount == 1 && (available == 0 || m_naturalLineWidth <= available));
    // A width of 0 counts as measured because the layouter wraps only at a positive width.
    if (!asMeasured) {
        if (m_wrapRange.low <= available && available <= m_wrapRange.high) {
            textHeight = m_wrapRange.height;
        } else {
            QTextLayout layout(text(), font(), const_cast<MLabel*>(this));
            MLabelTextLayouter(&layout, false, true, 0, available, m_formatRanges).layout();
            textHeight = layout.boundingRect().height();
            // The count of lines only falls as the width grows: between two
            // ranges of as many lines, every width has as many too.
            const WrapRange range = wrapRangeOf(layout, available);
            // With 100 to 120 known at one height and 140 to 160 now found at the same height, the
            // range becomes 100 to 160. At another height, or if either range is empty, the new
            // one replaces the old.
            if (range.low <= range.high && m_wrapRange.low <= m_wrapRange.high && range.height == m_wrapRange.height)
                m_wrapRange = { std::min(range.low, m_wrapRange.low), std::max(range.high, m_wrapRange.high), range.height };
            else
                m_wrapRange = range;
        }
    }
    const int height = margins.top() + margins.bottom() + std::max(lineHeight(), ceilOf(textHeight));
    m_heightsForWidths[2] = m_heightsForWidths[1];
    m_heightsForWidths[1] = m_heightsForWidths[0];
    m_heightsForWidths[0] = { width, height };
    return height;
}

// Wrapping takes whole words while their advances, and the overhang of the
// last glyph, fit the width. Over a range of widths it therefore keeps the
// same lines: from the widest line plus the largest overhang up to just below
// the narrowest width that would pull the next line's first word up. Layouts
// ask about a new width on every step of a resize; inside the range the lines
// need not be laid out again. This holds for text whose widths simply add up:
// left to right, all in the widget's font, no blanks but plain spaces (no
// tabs, no line separators), no soft hyphens.
bool MLabel::wrapsPredictably() const
{
    // Negative means not yet decided, 0 no, 1 yes; the scan of the text runs once until
    // invalidate().
    if (m_wrapsPredictably >= 0)
        return m_wrapsPredictably == 1;
    bool possible = m_formatRanges.isEmpty();
    const QFontMetricsF metrics(font());
    qreal overhang = 0;
    for (const QChar c : text()) {
        if (!possible)
            break;
        switch (c.direction()) {
        case QChar::DirR:
        case QChar::DirAL:
        case QChar::DirAN:
        case QChar::DirRLE:
        case QChar::DirRLO:
        case QChar::DirRLI:
            possible = false;
            break;
        default:
            possible = (c == QLatin1Char(' ') || !c.isSpace()) && c != QChar(0x00AD) && !c.isSurrogate() && metrics.inFont(c);
            // A negative right bearing means that the glyph reaches past its advance: -1.5 gives
            // an overhang of 1.5, kept as 2.5 with the extra pixel below.
            if (possible)
                overhang = std::max(overhang, -metrics.rightBearing(c));
        }
    }
    m_wrapsPredictably = possible ? 1 : 0;
    // A pixel more for glyphs that join two letters.
    m_textOverhang = overhang + 1;
    return possible;
}

MLabel::WrapRange MLabel::wrapRangeOf(const QTextLayout& layout, int width) const
{
    // This call also sets m_textOverhang, which the lower bound needs, so it must come first.
    if (!wrapsPredictably())
        return WrapRange();
    const QString& text = layout.text();
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    qreal widest = 0;
    qreal pullUp = std::numeric_limits<qreal>::max();
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        widest = std::max(widest, line.naturalTextWidth());
        if (i + 1 == layout.lineCount())
            break;
        // The blanks that end the line and the next line's first word (without
        // the blanks after it) come up together.
        const int lineEnd = line.textStart() + line.textLength();
        // A line's natural width leaves out its trailing blanks, yet they take up room once a word
        // follows them, so their width is measured separately.
        int wordsEnd = lineEnd;
        while (wordsEnd > line.textStart() && text.at(wordsEnd - 1) == QLatin1Char(' '))
            --wordsEnd;
        const qreal blanks = line.cursorToX(lineEnd) - line.cursorToX(wordsEnd);
        const QTextLine next = layout.lineAt(i + 1);
        const int start = next.textStart();
        const int end = start + next.textLength();
        // The next place where a line may break ends the first word, so a part ending in a hyphen
        // can come up alone. A boundary outside the next line gives no usable bound, and the range
        // is given up.
        breaks.setPosition(start);
        int wordEnd = int(breaks.toNextBoundary());
        if (wordEnd < 0 || wordEnd > end)
            return WrapRange();
        while (wordEnd > start && text.at(wordEnd - 1) == QLatin1Char(' '))
            --wordEnd;
        pullUp = std::min(pullUp, line.naturalTextWidth() + blanks + next.cursorToX(wordEnd) - next.cursorToX(start));
    }
    // The width laid out belongs to the range even where the cautious bounds
    // above fall short of it.
    WrapRange range;
    // With a widest line of 90.2, an overhang of 2.5 and 120.4 needed to pull a word up, the range
    // is 93 to 120: at 120 that word still does not fit.
    range.low = std::min(int(std::ceil(widest + m_textOverhang)), width);
    range.high = std::max(int(std::ceil(pullUp)) - 1, width);
    range.height = layout.boundingRect().height();
    return range;
}

// A set colour wins over the link colour and the contrast level, and a clickable label then
// answers to hovering and pressing. The disabled grey comes last and so overrides them all.
QColor MLabel::adjustedTextColor() const
{
    const MPalette* palette = MPalette::instance(this);
    QColor color = m_textColor;
    if (!color.isValid())
        color = m_clickWatcher != nullptr ? palette->qpalette().color(QPalette::Link) : palette->text(m_contrastLevel);
    if (m_clickWatcher != nullptr)
        color = palette->highlightClickable(
            color, isEnabled(), m_clickWatcher->isMouseOverTarget(), m_clickWatcher->isLeftMouseButtonPressed());
    // Disabled, a label reads as every disabled text does: the palette's
    // disabled grey, which keeps 3:1 on the window.
    if (!isEnabled())
        color = palette->qpalette().color(QPalette::Disabled, QPalette::WindowText);
    return color;
}

void MLabel::paintEvent(QPaintEvent* event)
{
    ensureLayoutValid();
    QPainter painter(this);
    QRegion clip = event->region();
    painter.setPen(adjustedTextColor());
    const QRect content = contentsRect();
    const QPointF origin = content.topLeft();

    if (m_eliding) {
        const int width = content.width();
        for (int i = 0; i < m_layout.lineCount(); ++i) {
            const QTextLine line = m_layout.lineAt(i);
            if (line.naturalTextWidth() <= width)
                continue;
            // With 100 pixels and an ellipsis of 12 the target is 88; if the character there
            // starts at 85, the dots begin at 85 and end at 97. In a label narrower than the
            // ellipsis they start at the left edge.
            const int target = std::max(width - elisionAdvance(), 0);
            const int cut = line.xToCursor(target, QTextLine::CursorOnCharacter);
            double x = line.cursorToX(cut);
            // In a right-to-left run the boundary lies right of its character:
            // past the edge, the ellipsis would be cut off with the text.
            if (x > target)
                x = target;
            x += origin.x();
            const double y = line.y() + origin.y();
            // Takes the rest of the line out of the clip, so that drawing the whole layout below
            // leaves the cut text out from under the dots. The dots are painted before this clip
            // is set, or they would vanish too.
            clip -= QRect(int(std::floor(x)), int(std::floor(y)), width, ceilOf(line.height()));
            painter.setFont(font());
            painter.drawText(QPointF(x, y + line.ascent()), QStringLiteral("..."));
        }
    }
    painter.setClipRegion(clip & QRegion(content));
    m_layout.draw(&painter, origin, m_formatRanges);
}

// Prepares the caller's layout, which is not owned and must outlive this object. Formats and
// options can change widths and breaks, so they are set before layout() creates lines.
MLabelTextLayouter::MLabelTextLayouter(QTextLayout* layout, bool splitAtLineBreaks, bool wordWrap, int maximumLineCount, int width,
    const QList<QTextLayout::FormatRange>& formatRanges)
    : m_layout(layout)
    , m_splitAtLineBreaks(splitAtLineBreaks)
    , m_wordWrap(wordWrap)
    , m_maximumLineCount(maximumLineCount)
    , m_width(width)
{
    layout->setCacheEnabled(true);
    layout->setFormats(formatRanges);
    QTextOption option(Qt::AlignLeft);
    if (splitAtLineBreaks) {
        option.setWrapMode(wordWrap ? QTextOption::WordWrap : QTextOption::WrapAnywhere);
    } else {
        option.setFlags(QTextOption::AddSpaceForLineAndParagraphSeparators);
        option.setWrapMode(wordWrap ? QTextOption::WordWrap : QTextOption::NoWrap);
    }
    layout->setTextOption(option);
}

void MLabelTextLayouter::layout()
{
    // The pair comes first in the pattern so that it counts as one break: in "ab\r\ncd" the first
    // line takes 4 characters and the second starts at 4.
    static const QRegularExpression lineBreak(QStringLiteral("\\r\\n|\\n|\\r"));
    const QString text = m_layout->text();
    m_layout->beginLayout();
    // Lines are spaced by the font's whole-pixel height, so a taller fallback glyph does not push
    // the following lines down.
    const int lineHeight = QFontMetrics(m_layout->font()).height();
    int y = 0;
    int count = 0;
    for (;;) {
        QTextLine line = m_layout->createLine();
        if (!line.isValid())
            break;
        line.setPosition(QPointF(0, y));
        int characters = int(text.size()) - line.textStart();
        if (m_splitAtLineBreaks) {
            const QRegularExpressionMatch match = lineBreak.match(text, line.textStart());
            if (match.hasMatch())
                characters = int(match.capturedEnd()) - line.textStart();
        }
        // The line first takes all its characters regardless of width, and is narrowed only if it
        // turns out too wide. A line that fits thus keeps its natural width, on which
        // heightForWidth() relies.
        line.setNumColumns(characters);
        if (characters > 0 && m_wordWrap && m_width > 0 && line.naturalTextWidth() > m_width)
            line.setLineWidth(m_width);
        y += lineHeight;
        ++count;
        // A limit of 0 means none; otherwise the text after the last allowed line gets no line and
        // is not drawn.
        if (m_maximumLineCount > 0 && count >= m_maximumLineCount)
            break;
    }
    m_layout->endLayout();
}

MLineEdit::MLineEdit(QWidget* parent)
    : QLineEdit(parent)
{
    // Joins the emoji font's families to the text font's, so that characters the text font lacks
    // can be found there.
    setFont(FontUtil::combineFontFamilies(Typography::global()->textEditFont(nullptr), Typography::global()->emojiFont()));
    // Adds to the hints already set. They ask input methods not to store what is typed, capitalise
    // it or suggest words.
    setInputMethodHints(inputMethodHints() | Qt::ImhSensitiveData | Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText);
}
