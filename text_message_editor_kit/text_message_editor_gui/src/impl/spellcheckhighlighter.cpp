#include "text_message_editor_gui/src/impl/spellcheckhighlighter.h"

#include "text_message_editor_core/src/textmessageeditorspellchecker.h"

#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextBlockUserData>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace text_message_editor_gui_impl {

namespace {

/// Stretches up to this long are checked at once; a longer one, in slices.
constexpr int MaxCheckedAtOnce = 4000;
/// A slice ends at the first white space from here on.
constexpr int SliceLength = 400;
/// Slices are checked on one turn of the event loop until this is spent.
constexpr qint64 SliceBudgetNs = 4000000;

/// What the last pass found in a block: its text then, the stretches it
/// marked and the stretch it has still to check, so that a change is checked
/// only where it touched the text.
class CheckedText : public QTextBlockUserData
{
public:
    QString text;
    QList<SpellCheckHighlighter::Stretch> misspelt;
    int uncheckedFrom = 0;
    int uncheckedTo = 0;

    bool isChecked() const { return uncheckedFrom >= uncheckedTo; }
};

/// The stretch of the text that a change touched, widened to the white space
/// around it, and how the text after it moved.
struct Change
{
    int from = 0;
    int to = 0; // In the new text.
    int shift = 0;

    /// Where a position of the text before the change lies now; one inside
    /// the change goes to its nearer end.
    int map(int position, bool end) const
    {
        if (position <= from)
            return position;
        if (position >= to - shift)
            return position + shift;
        return end ? to : from;
    }
};

Change changeBetween(const QString& before, const QString& text)
{
    // The changed stretch: what lies between the common start and the common end.
    const qsizetype shorter = std::min(before.size(), text.size());
    qsizetype head = 0;
    while (head < shorter && before.at(head) == text.at(head))
        ++head;
    qsizetype tail = 0;
    while (tail < shorter - head && before.at(before.size() - 1 - tail) == text.at(text.size() - 1 - tail))
        ++tail;
    // Widened to the white space around it: the words that touch the change.
    qsizetype from = head;
    while (from > 0 && !text.at(from - 1).isSpace())
        --from;
    qsizetype to = text.size() - tail;
    while (to < text.size() && !text.at(to).isSpace())
        ++to;
    return { int(from), int(to), int(text.size() - before.size()) };
}

/// The marks with those of the stretch from `from` to `to` replaced by `found`.
QList<SpellCheckHighlighter::Stretch> withStretchChecked(
    const QList<SpellCheckHighlighter::Stretch>& marks, int from, int to, const QList<SpellCheckHighlighter::Stretch>& found)
{
    QList<SpellCheckHighlighter::Stretch> result;
    result.reserve(marks.size() + found.size());
    for (const SpellCheckHighlighter::Stretch& stretch : marks) {
        if (stretch.start + stretch.length <= from)
            result.append(stretch);
    }
    result += found;
    for (const SpellCheckHighlighter::Stretch& stretch : marks) {
        if (stretch.start >= to)
            result.append(stretch);
    }
    return result;
}

/// Links are the widest tokens and end at white space, so the tokens of a
/// text cut at white space are the tokens of the whole. An HTML link in the
/// text is the exception: its anchor text, spaces and all, makes no links.
bool cutsAtWhiteSpace(QStringView text)
{
    for (qsizetype at = text.indexOf(u'<'); at >= 0 && at + 1 < text.size(); at = text.indexOf(u'<', at + 1)) {
        if (text.at(at + 1) == u'a' || text.at(at + 1) == u'A')
            return false;
    }
    return true;
}

/// A block position in its layout's text, which holds an input method's
/// composition at its place.
int layoutPosition(const QTextLayout* layout, int position)
{
    const int composition = layout->preeditAreaPosition();
    return composition >= 0 && position >= composition ? position + int(layout->preeditAreaText().size()) : position;
}

} // namespace

SpellCheckHighlighter::SpellCheckHighlighter(QTextDocument* document)
    : QSyntaxHighlighter(document)
    , m_slices(new QTimer(this))
{
    m_slices->setSingleShot(true);
    m_slices->setInterval(0);
    connect(m_slices, &QTimer::timeout, this, &SpellCheckHighlighter::checkSlices);
}

void SpellCheckHighlighter::setSpellChecker(TextMessageEditorSpellChecker* spellChecker)
{
    if (spellChecker == m_spellChecker)
        return;
    if (m_spellChecker)
        disconnect(m_spellChecker, nullptr, this, nullptr);
    m_spellChecker = spellChecker;
    if (!spellChecker)
        return;
    rehighlight();
    connect(spellChecker, &TextMessageEditorSpellChecker::configured, this, &SpellCheckHighlighter::rehighlight);
}

QList<SpellCheckHighlighter::Stretch> SpellCheckHighlighter::marks(const QTextBlock& block)
{
    const auto* checked = static_cast<const CheckedText*>(block.userData());
    return checked ? checked->misspelt : QList<Stretch>();
}

void SpellCheckHighlighter::drawMarks(QPainter* painter, const QRectF& area) const
{
    // As the text's own underline of a red dash-dot line would be drawn: as
    // thick as the font's lines, its ends on whole pixels, half a pixel below
    // the font's underline position rounded down the page, within the descent.
    const QFontMetricsF metrics(document()->defaultFont());
    double offset = std::ceil(metrics.underlinePos()) + 0.5;
    if (metrics.underlinePos() <= metrics.descent())
        offset = std::min(offset, metrics.descent() - 0.5);
    QPen pen(Qt::red, metrics.lineWidth(), Qt::DashDotLine, Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    painter->save();
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        const QRectF bounds = layout->boundingRect().translated(layout->position());
        if (bounds.top() > area.bottom())
            break;
        const auto* checked = static_cast<const CheckedText*>(block.userData());
        if (!checked || checked->misspelt.isEmpty() || !block.isVisible() || bounds.bottom() < area.top())
            continue;
        for (int index = 0; index < layout->lineCount(); ++index) {
            const QTextLine line = layout->lineAt(index);
            const double top = layout->position().y() + line.y();
            if (top > area.bottom())
                break;
            if (top + line.height() < area.top())
                continue;
            const int lineStart = line.textStart();
            const int lineEnd = lineStart + line.textLength();
            const double y = top + line.ascent() + offset;
            for (const Stretch& stretch : checked->misspelt) {
                const int start = std::max(layoutPosition(layout, stretch.start), lineStart);
                const int end = std::min(layoutPosition(layout, stretch.start + stretch.length), lineEnd);
                if (start >= end)
                    continue;
                const double x1 = std::floor(layout->position().x() + line.cursorToX(start));
                const double x2 = std::floor(layout->position().x() + line.cursorToX(end));
                painter->drawLine(QLineF(std::min(x1, x2), y, std::max(x1, x2), y));
            }
        }
    }
    painter->restore();
}

void SpellCheckHighlighter::highlightBlock(const QString& text)
{
    auto* checked = static_cast<CheckedText*>(currentBlockUserData());
    if (!m_spellChecker || !m_spellChecker->isEnabled()) {
        if (checked) {
            const bool hadMarks = !checked->misspelt.isEmpty();
            setCurrentBlockUserData(nullptr);
            if (hadMarks)
                Q_EMIT marksChanged(currentBlock());
        }
        return;
    }
    const bool cuts = cutsAtWhiteSpace(text);
    QList<Stretch> misspelt;
    int from = 0;
    int to = int(text.size());
    if (checked && checked->text != text && cuts && cutsAtWhiteSpace(checked->text)) {
        // Only the words that touch the change, and what was left to check.
        const Change change = changeBetween(checked->text, text);
        misspelt = withStretchChecked(checked->misspelt, change.from, change.to - change.shift, {});
        for (Stretch& stretch : misspelt) {
            if (stretch.start >= change.from)
                stretch.start += change.shift;
        }
        from = change.from;
        to = change.to;
        if (!checked->isChecked()) {
            from = std::min(from, change.map(checked->uncheckedFrom, false));
            to = std::max(to, change.map(checked->uncheckedTo, true));
        }
    } else if (checked && checked->text == text) {
        // The same text again is a request to check it all again (a new
        // configuration, a word added to the dictionary). A mark whose word
        // is taken now goes at once; the others stay until their slice is
        // checked.
        for (const Stretch& stretch : std::as_const(checked->misspelt)) {
            if (!m_spellChecker->isWordCorrect(text.mid(stretch.start, stretch.length)))
                misspelt.append(stretch);
        }
    }
    if (!cuts || to - from <= MaxCheckedAtOnce) {
        misspelt = withStretchChecked(misspelt, from, to, check(text, from, to));
        from = to = 0;
    } else {
        m_slices->start();
    }
    if (!checked) {
        checked = new CheckedText;
        setCurrentBlockUserData(checked);
    }
    checked->text = text;
    checked->uncheckedFrom = from;
    checked->uncheckedTo = to;
    if (misspelt == checked->misspelt)
        return;
    checked->misspelt = std::move(misspelt);
    Q_EMIT marksChanged(currentBlock());
}

void SpellCheckHighlighter::checkSlices()
{
    if (!m_spellChecker || !m_spellChecker->isEnabled())
        return;
    QElapsedTimer clock;
    clock.start();
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        auto* checked = static_cast<CheckedText*>(block.userData());
        // A block whose text differs is checked again when it is highlighted.
        if (!checked || checked->isChecked() || checked->text != block.text())
            continue;
        const QString& text = checked->text;
        QList<Stretch> misspelt = checked->misspelt;
        while (!checked->isChecked() && clock.nsecsElapsed() < SliceBudgetNs) {
            const int from = checked->uncheckedFrom;
            int to = std::min(from + SliceLength, checked->uncheckedTo);
            while (to < checked->uncheckedTo && !text.at(to).isSpace())
                ++to;
            misspelt = withStretchChecked(misspelt, from, to, check(text, from, to));
            checked->uncheckedFrom = to;
        }
        if (misspelt != checked->misspelt) {
            checked->misspelt = std::move(misspelt);
            Q_EMIT marksChanged(block);
        }
        if (!checked->isChecked()) {
            m_slices->start();
            return;
        }
    }
}

QList<SpellCheckHighlighter::Stretch> SpellCheckHighlighter::check(const QString& text, int from, int to) const
{
    QList<Stretch> misspelt;
    const QList<TextToken> tokens = m_spellChecker->splitTextIntoTokens(from == 0 && to == text.size() ? text : text.mid(from, to - from));
    for (const TextToken& token : tokens) {
        if (token.type() == TextToken::Word && !m_spellChecker->isWordCorrect(token.text()))
            misspelt.append({ from + token.startPos(), int(token.text().size()) });
    }
    return misspelt;
}

} // namespace text_message_editor_gui_impl
