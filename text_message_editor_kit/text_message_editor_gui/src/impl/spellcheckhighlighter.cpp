#include "text_message_editor_gui/src/impl/spellcheckhighlighter.h"

#include "text_message_editor_core/src/textmessageeditorspellchecker.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextBlockUserData>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace text_message_editor_gui_impl {

namespace {

/// What the last pass found in a block: its text then and the stretches it
/// marked, so that a change is checked only where it touched the text.
class CheckedText : public QTextBlockUserData
{
public:
    QString text;
    QList<SpellCheckHighlighter::Stretch> misspelt;
};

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
{ }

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
    // The same text again is a request to check it all again (a new
    // configuration, a word added to the dictionary).
    const bool known = checked && checked->text != text && cutsAtWhiteSpace(checked->text) && cutsAtWhiteSpace(text);
    QList<Stretch> misspelt = known ? recheckChange(checked->text, checked->misspelt, text) : check(text, 0, int(text.size()));
    if (!checked) {
        checked = new CheckedText;
        setCurrentBlockUserData(checked);
    }
    checked->text = text;
    if (misspelt == checked->misspelt)
        return;
    checked->misspelt = std::move(misspelt);
    Q_EMIT marksChanged(currentBlock());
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

QList<SpellCheckHighlighter::Stretch> SpellCheckHighlighter::recheckChange(
    const QString& before, const QList<Stretch>& misspeltBefore, const QString& text) const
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
    const qsizetype shift = text.size() - before.size();
    QList<Stretch> misspelt;
    for (const Stretch& stretch : misspeltBefore) {
        if (stretch.start + stretch.length <= from)
            misspelt.append(stretch);
    }
    misspelt += check(text, int(from), int(to));
    for (const Stretch& stretch : misspeltBefore) {
        if (stretch.start >= to - shift)
            misspelt.append({ int(stretch.start + shift), stretch.length });
    }
    return misspelt;
}

} // namespace text_message_editor_gui_impl
