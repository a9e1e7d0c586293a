#include "text_message_editor_gui/src/impl/contextmenu.h"

#include "text_message_editor_gui/src/impl/msg.h"
#include "text_message_editor_gui/src/impl/standardactionsfactory.h"
#include "text_message_editor_gui/src/impl/texteditor.h"

#include "qtaux_core_base/outsidetext.h"
#include "qtaux_widgets_base/glyphs.h"
#include "qtaux_widgets_base/maction.h"
#include "qtaux_widgets_middle/mmenu/contextmenubase.h"
#include "qtaux_widgets_middle/mmenu/mmenu.h"
#include "text_message_editor_core/src/textmessageeditorspellchecker.h"
#include "text_message_editor_core/src/textmessageeditorviewconfig.h"

#include <QSignalMapper>
#include <QTextCursor>
#include <QTextDocument>

namespace text_message_editor_gui_impl {

void ContextMenu::popup(const TextToken& token, TextEditor* editor, const QPoint& globalPos)
{
    if (editor->config()->isMMenuContextMenuEnabled()) {
        auto* menu = new MMenu(editor);
        new ContextMenu(token, editor, menu);
        menu->popup();
        return;
    }
    auto* menu = new ContextMenuBase(editor);
    new ContextMenu(token, editor, menu);
    menu->popup(globalPos);
}

template <typename Receiver, typename Member> MAction* ContextMenu::addAction(const QString& text, Receiver* receiver, Member member)
{
    auto* action = new MAction(text, m_menu);
    connect(action, &QAction::triggered, receiver, member);
    addAction(action);
    return action;
}

ContextMenu::ContextMenu(const TextToken& token, TextEditor* editor, QWidget* menu)
    : QObject(menu)
    , m_textEditor(editor)
    , m_menu(menu)
    , m_token(token)
    , m_suggestionMapper(new QSignalMapper(this))
{
    connect(m_suggestionMapper, &QSignalMapper::mappedString, this, &ContextMenu::onSpellCheckerSuggestionActionTriggered);

    const StandardActionsFactory factory(static_cast<TextMessageEditor*>(editor->parentWidget()));
    addAction(factory.create(TextMessageEditor::Undo, this));
    addAction(factory.create(TextMessageEditor::Redo, this));
    addSeparator();
    addAction(factory.create(TextMessageEditor::Cut, this));
    addAction(factory.create(TextMessageEditor::Copy, this));
    addAction(factory.create(TextMessageEditor::Paste, this));
    addSeparator();
    addAction(factory.create(TextMessageEditor::SelectAll, this));

    TextMessageEditorSpellChecker* checker = editor->spellChecker();
    if (!checker || !checker->isEnabled() || token.isNull() || token.type() != TextToken::Word || token.text().isEmpty()
        || checker->isWordCorrect(token.text()))
        return;
    addSeparator();
    addAction(Msg::addWordToUserDictionary(), this, &ContextMenu::onAddWordToDictionaryActionTriggered)->setSvgIcon(Glyphs::plus());
    // An engine takes up to a tenth of a second for a misspelt word: the menu
    // opens at once, with a row that says the suggestions are coming and
    // stands in for them until they arrive. In the plain menu it is the
    // title of their section, which reads as text does and cannot be chosen.
    m_pendingSuggestions = new MAction(Msg::findingSuggestions(), m_menu);
    if (auto* plain = qobject_cast<ContextMenuBase*>(m_menu)) {
        m_pendingSuggestions->setSeparator(true);
        // The title ends the menu: a menu drops a separator there unless told.
        plain->setSeparatorsCollapsible(false);
    } else {
        m_pendingSuggestions->setEnabled(false);
    }
    addAction(m_pendingSuggestions);
    checker->requestSuggestionList(token.text(), this, [this](const QList<QString>& suggestions) { showSuggestions(suggestions); });
}

void ContextMenu::showSuggestions(const QList<QString>& suggestions)
{
    delete m_pendingSuggestions;
    m_pendingSuggestions = nullptr;
    // A suggestion replaces the token's stretch of the text: only while it
    // still holds the word the suggestions are for.
    QTextDocument* document = m_textEditor->document();
    if (m_token.endPos() >= document->characterCount())
        return;
    QTextCursor word(document);
    word.setPosition(m_token.startPos());
    word.setPosition(m_token.endPos(), QTextCursor::KeepAnchor);
    if (word.selectedText() != m_token.text())
        return;
    for (const QString& suggestion : suggestions) {
        // A dictionary's word may hold an ampersand ("AT&T"), which a menu would take for a mnemonic.
        QAction* action = addAction(OutsideText::mnemonicEscaped(suggestion), m_suggestionMapper, qOverload<>(&QSignalMapper::map));
        m_suggestionMapper->setMapping(action, suggestion);
    }
}

void ContextMenu::addAction(QAction* action)
{
    if (auto* menu = qobject_cast<MMenu*>(m_menu))
        menu->addAction(action);
    else
        m_menu->addAction(action);
}

void ContextMenu::addSeparator()
{
    if (auto* menu = qobject_cast<MMenu*>(m_menu))
        menu->beginSection();
    else
        static_cast<ContextMenuBase*>(m_menu)->addSeparator();
}

void ContextMenu::onSpellCheckerSuggestionActionTriggered(const QString& suggestion)
{
    QTextCursor cursor(m_textEditor->document());
    cursor.beginEditBlock();
    cursor.setPosition(m_token.startPos());
    cursor.setPosition(m_token.endPos(), QTextCursor::KeepAnchor);
    cursor.insertText(suggestion);
    m_textEditor->setTextCursor(cursor);
    cursor.endEditBlock();
}

void ContextMenu::onAddWordToDictionaryActionTriggered()
{
    if (TextMessageEditorSpellChecker* checker = m_textEditor->spellChecker())
        checker->addWordToUserDictionary(m_token.text());
    m_textEditor->rehighlight();
}

} // namespace text_message_editor_gui_impl
