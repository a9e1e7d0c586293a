// The message editor in the screenshot gallery: in a host like the input
// pane's, empty with its placeholder, with emoticons and a misspelt word,
// grown to eleven lines and scrolled, and the Enter key options.

#include "screenshot_gallery/gallery.h"

#include "text_message_editor_gui/src/enterkeybehaviorwidget.h"
#include "text_message_editor_gui/src/impl/contextmenu.h"
#include "text_message_editor_gui/src/impl/texteditor.h"
#include "text_message_editor_gui/src/textmessageeditor.h"

#include "qtaux_widgets_middle/mmenu/contextmenubase.h"
#include "text_message_editor_core/src/textmessageeditorspellchecker.h"
#include "text_message_editor_core/src/textmessageeditorviewconfig.h"

#include <QApplication>
#include <QFontDatabase>
#include <QTextCursor>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The states below are all registered under this one name, so changing it moves them together.
const char* const Component = "text_message_editor_gui";

// Gives the editor fixed answers in place of stored settings. The setter ignores its argument, so
// layoutDirection() stays left to right whatever the editor asks for.
class GalleryViewConfig : public TextMessageEditorViewConfig
{
public:
    explicit GalleryViewConfig(QObject* parent)
        : TextMessageEditorViewConfig(parent)
    { }

    EnterKeyBehavior enterKeyBehavior() const override { return EnterKeyBehavior::SendByEnterNewLineByCtrlOrShiftEnter; }
    QFont font(const QPaintDevice*) const override { return QApplication::font(); }
    QFont monospacedFont(const QPaintDevice*) const override { return QFontDatabase::systemFont(QFontDatabase::FixedFont); }
    Qt::LayoutDirection layoutDirection() const override { return Qt::LeftToRight; }
    void setLayoutDirection(Qt::LayoutDirection) override { }
    bool isSymbolicEmoticonsReplaceEnabled() const override { return true; }
    bool isSendFilesAllowed() const override { return true; }
};

/// Rejects a few misspellings; letters make words.
class GallerySpellChecker : public TextMessageEditorSpellChecker
{
public:
    /// Without `answers`, suggestions stay on their way.
    explicit GallerySpellChecker(QObject* parent, bool answers = true)
        : TextMessageEditorSpellChecker(parent)
        , m_answers(answers)
    { }

    bool isEnabled() const override { return true; }
    // A word is wrong only if it is a key of the table. The lookup is case-sensitive: "recieve" is
    // rejected, while "Recieve" passes.
    bool isWordCorrect(const QString& word) const override { return !suggestions().contains(word); }
    QList<QString> suggestionList(const QString& word) const override { return suggestions().value(word); }
    void addWordToUserDictionary(const QString&) override { }
    // Covers the text without gaps: a run of letters and apostrophes becomes one Word, and any
    // other character a Separator of its own. "Hi :)" gives the Word "Hi" at 0, then separators at
    // 2, 3 and 4.
    QList<TextToken> splitTextIntoTokens(const QString& text) const override
    {
        QList<TextToken> tokens;
        for (int i = 0; i < text.size();) {
            int end = i;
            while (end < text.size() && (text.at(end).isLetter() || text.at(end) == QLatin1Char('\'')))
                ++end;
            const bool word = end > i;
            // With no letter at i, end still equals i. Taking one character as the separator keeps
            // the loop moving; otherwise it would never finish.
            end = word ? end : i + 1;
            tokens.append(TextToken(word ? TextToken::Word : TextToken::Separator, text.mid(i, end - i), i));
            i = end;
        }
        return tokens;
    }
    void showSpellCheckerOptions() const override { }
    void setWordIgnored(const QString&) override { }
    bool isSeparator(unsigned short character) const override { return !QChar(character).isLetter(); }
    void requestSuggestionList(const QString& word, QObject* receiver, std::function<void(const QList<QString>&)> done) const override
    {
        // When m_answers is false, done is dropped without being called, so a context menu keeps
        // the row that stands in for the suggestions.
        if (m_answers)
            TextMessageEditorSpellChecker::requestSuggestionList(word, receiver, std::move(done));
    }

    // Both isWordCorrect() and suggestionList() read this table, so a rejected word has
    // suggestions to offer. It is built on the first call and lives on, which lets callers hold
    // the reference.
    static const QHash<QString, QList<QString>>& suggestions()
    {
        static const QHash<QString, QList<QString>> misspelt {
            { QStringLiteral("recieve"), { QStringLiteral("receive"), QStringLiteral("relieve"), QStringLiteral("recipe") } },
            { QStringLiteral("adress"), { QStringLiteral("address"), QStringLiteral("dress") } },
        };
        return misspelt;
    }

private:
    bool m_answers;
};

/// An editor as the input pane holds it, on the host's background.
TextMessageEditor* addEditor(QWidget* host, const QString& text)
{
    auto* config = new GalleryViewConfig(host);
    TextMessageEditor* editor = TextMessageEditor::createInstance(config, host);
    editor->setSpellChecker(new GallerySpellChecker(host));
    editor->setPlaceholderText(QStringLiteral("Type a message and press Enter to send"));
    editor->setText(text);
    // The host must come with a layout, since it is used here and again when the timer fires.
    host->layout()->addWidget(editor);
    host->setMinimumWidth(480);
    // The editor learns its line count once it is laid out at its width; the
    // window then takes the height it asks for, as the input pane gives it.
    QTimer::singleShot(0, host, [host, editor] {
        const QMargins margins = host->layout()->contentsMargins();
        // Only the height changes. A hint of 60 with margins of 10 above and below makes the host
        // 80 high, unless its minimum height is larger.
        host->resize(host->width(), editor->sizeHint().height() + margins.top() + margins.bottom());
    });
    return editor;
}

// Initialising this constant is what registers the state, during static initialisation. Nothing
// reads the value afterwards, hence maybe_unused; the other states work the same way.
[[maybe_unused]] const bool empty = gallery::registerState(Component, "empty", [](QWidget* host) {
    addEditor(host, QString());
    return host;
});

// Of these words only "recieve" is in the spell checker's table. The "D" of ":D" also becomes a
// Word token, but passes as correct.
[[maybe_unused]] const bool emoticonsAndMisspelling = gallery::registerState(Component, "emoticons_and_misspelling", [](QWidget* host) {
    addEditor(host,
        QStringLiteral("Hello :) Thanks for waiting.\n"
                       "Did you recieve the order confirmation ;) ?\n"
                       "We ship tomorrow :D"));
    return host;
});

[[maybe_unused]] const bool elevenLinesScrolled = gallery::registerState(Component, "eleven_lines_scrolled", [](QWidget* host) {
    QStringList lines;
    // Fifteen lines are more than the eleven in the state's name, which leaves text to scroll.
    for (int i = 1; i <= 15; ++i)
        lines.append(QStringLiteral("Line %1 of a long message :)").arg(i));
    // join() puts breaks only between the lines, so no empty sixteenth line follows.
    addEditor(host, lines.join(QLatin1Char('\n')));
    return host;
});

// The plain menu is a pop-up window of its own; here it is drawn inside the
// host, where it would open, so that one picture shows it over the word.
QWidget* menuOverMisspeltWord(QWidget* host, bool suggestionsIn)
{
    const QString text = QStringLiteral("Did you recieve the order confirmation? :)");
    TextMessageEditor* editor = addEditor(host, text);
    // Takes the place of the answering checker from addEditor(). This must come before the
    // ContextMenu is made, because its constructor already asks for the suggestions.
    if (!suggestionsIn)
        editor->setSpellChecker(new GallerySpellChecker(host, false));
    // QLayout has no addStretch(), so the host's layout must really be a QVBoxLayout; the cast
    // does not check. The stretch takes the spare height below the editor.
    static_cast<QVBoxLayout*>(host->layout())->addStretch(1);
    // The timer in addEditor() asks for no more than the editor's height. This minimum overrides
    // it and leaves room for the menu.
    host->setMinimumHeight(420);
    auto* textEditor = editor->findChild<text_message_editor_gui_impl::TextEditor*>();
    // "Did you " is eight characters long, so start is 8 and the token covers positions 8 to 15.
    // The token must match the document, or ContextMenu drops the suggestions.
    const int start = int(text.indexOf(QStringLiteral("recieve")));
    auto* menu = new ContextMenuBase(textEditor);
    // The constructor fills the menu and makes the new object the menu's child, so the pointer
    // need not be kept.
    new text_message_editor_gui_impl::ContextMenu(TextToken(TextToken::Word, QStringLiteral("recieve"), start), textEditor, menu);
    // A framed panel on the base colour, as the pop-up window shows it.
    auto* panel = new QFrame(host);
    panel->setFrameShape(QFrame::Box);
    panel->setBackgroundRole(QPalette::Base);
    panel->setAutoFillBackground(true);
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(1, 1, 1, 1);
    // Qt::Widget clears the pop-up window flag, so the menu is laid out as an ordinary child. The
    // call also moves its ownership from the text editor to the panel.
    menu->setParent(panel, Qt::Widget);
    panelLayout->addWidget(menu);
    // Waits for the event loop because cursorRect() depends on the text being laid out at its
    // width. The host as context drops the call if it is destroyed first.
    QTimer::singleShot(0, host, [host, textEditor, panel, start] {
        QTextCursor cursor(textEditor->document());
        // Three characters into the word: 8 + 3 = 11, between "rec" and "ieve", so the panel opens
        // from within the word, not from its edge.
        cursor.setPosition(start + 3);
        const QRect word = textEditor->cursorRect(cursor);
        panel->adjustSize();
        // cursorRect() answers in viewport coordinates while the panel is placed in the host's,
        // hence mapTo(). The panel starts 4 pixels below the cursor's rectangle.
        panel->move(textEditor->viewport()->mapTo(host, word.bottomLeft() + QPoint(0, 4)));
        panel->show();
        panel->raise();
    });
    return host;
}

[[maybe_unused]] const bool menuOverMisspeltWordState
    = gallery::registerState(Component, "menu_over_misspelt_word", [](QWidget* host) { return menuOverMisspeltWord(host, true); });
// Right after the click: the suggestions are still being worked out.
[[maybe_unused]] const bool menuSuggestionsOnTheirWay
    = gallery::registerState(Component, "menu_suggestions_on_their_way", [](QWidget* host) { return menuOverMisspeltWord(host, false); });

// The number goes through EnterKeyBehavior::fromInt(), so it must be one of that type's values.
QWidget* enterKeyBehavior(QWidget* host, int value)
{
    auto* widget = new EnterKeyBehaviorWidget(host);
    widget->setValue(EnterKeyBehavior::fromInt(value));
    host->layout()->addWidget(widget);
    host->setMinimumWidth(320);
    return host;
}

[[maybe_unused]] const bool enterKeyBehavior0
    = gallery::registerState(Component, "enter_key_behavior_0", [](QWidget* host) { return enterKeyBehavior(host, 0); });

[[maybe_unused]] const bool enterKeyBehavior3
    = gallery::registerState(Component, "enter_key_behavior_3", [](QWidget* host) { return enterKeyBehavior(host, 3); });

} // namespace
