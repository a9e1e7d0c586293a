#include "text_message_editor_gui/src/impl/spellcheckhighlighter.h"

#include "text_message_editor_core/src/textmessageeditorspellchecker.h"

#include <QTextBlockUserData>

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

} // namespace

SpellCheckHighlighter::SpellCheckHighlighter(QTextDocument* document)
    : QSyntaxHighlighter(document)
{
    m_misspellingFormat.setUnderlineColor(Qt::red);
    m_misspellingFormat.setUnderlineStyle(QTextCharFormat::DashDotLine);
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

void SpellCheckHighlighter::highlightBlock(const QString& text)
{
    auto* checked = static_cast<CheckedText*>(currentBlockUserData());
    if (!m_spellChecker || !m_spellChecker->isEnabled()) {
        if (checked)
            setCurrentBlockUserData(nullptr);
        return;
    }
    // The same text again is a request to check it all again (a new
    // configuration, a word added to the dictionary).
    const bool known = checked && checked->text != text && cutsAtWhiteSpace(checked->text) && cutsAtWhiteSpace(text);
    QList<Stretch> misspelt = known ? recheckChange(checked->text, checked->misspelt, text) : check(text, 0, int(text.size()));
    for (const Stretch& stretch : std::as_const(misspelt))
        setFormat(stretch.start, stretch.length, m_misspellingFormat);
    if (!checked) {
        checked = new CheckedText;
        setCurrentBlockUserData(checked);
    }
    checked->text = text;
    checked->misspelt = std::move(misspelt);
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
