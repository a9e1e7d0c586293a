#pragma once

#include "text_message_editor_core/src/textmessageeditorspellchecker.h"

#include <QPointer>
#include <QSyntaxHighlighter>
#include <QTextBlock>
#include <QTimer>

class QPainter;

namespace text_message_editor_gui_impl {

/// Finds the words the spell checker rejects, block by block as the document
/// asks, and the whole text again whenever the checker announces a new
/// configuration. Links and separators are never checked. After a change of a
/// block's text only the words that touch the change are checked again; the
/// marks of the others move with their words.
///
/// A long stretch to check (a draft put in, the whole text again) is checked
/// in slices on the turns of the event loop that follow, so that no turn
/// waits for the words of a whole long message; until its slice comes, a
/// stretch keeps the marks it had.
///
/// The marks are drawn over the text, not set as formats of the block's
/// layout: formats would cut a long paragraph into many more pieces, each
/// shaped and resolved apart whenever a key lays the paragraph out again.
class SpellCheckHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT

public:
    /// A marked stretch of a block's text.
    struct Stretch
    {
        int start = 0;
        int length = 0;

        bool operator==(const Stretch&) const = default;
    };

    explicit SpellCheckHighlighter(QTextDocument* document);

    /// Null when none is set or it has been destroyed.
    TextMessageEditorSpellChecker* spellChecker() const { return m_spellChecker.data(); }
    /// Not owned. A new checker checks the whole text at once; null leaves the
    /// marks until blocks are highlighted again.
    void setSpellChecker(TextMessageEditorSpellChecker* spellChecker);

    /// The marked stretches of a block, in its text's order.
    static QList<Stretch> marks(const QTextBlock& block);
    /// Underlines the marked words that lie in `area`, in the coordinates of
    /// the document's layout that the painter is set to.
    void drawMarks(QPainter* painter, const QRectF& area) const;

Q_SIGNALS:
    /// The marks of a block changed: where it shows needs painting again.
    void marksChanged(const QTextBlock& block);

protected:
    void highlightBlock(const QString& text) override;

private:
    /// The rejected words of text's stretch from `from` to `to`, placed in text.
    QList<Stretch> check(const QString& text, int from, int to) const;
    /// Checks the next slices of the stretches left to check, for a while.
    void checkSlices();

    QPointer<TextMessageEditorSpellChecker> m_spellChecker;
    QTimer* m_slices; // Owned (child).
};

} // namespace text_message_editor_gui_impl
