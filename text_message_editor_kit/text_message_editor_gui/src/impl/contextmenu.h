#pragma once

#include "text_message_editor_core/src/texttoken.h"

#include <QList>
#include <QObject>
#include <QString>

class MAction;
class QAction;
class QPoint;
class QSignalMapper;
class QWidget;

namespace text_message_editor_gui_impl {

class TextEditor;

/// Fills the editor's context menu: the six edit actions and, on a misspelt
/// word, the entry that adds it to the user dictionary and the suggestions
/// that replace it. One is made for each menu shown, as the menu's child.
class ContextMenu : public QObject
{
public:
    /// Shows the menu for the token under the pointer: the toolkit's pop-up
    /// menu when the view configuration asks for it (placed by the toolkit),
    /// else a plain menu at the global position.
    static void popup(const TextToken& token, TextEditor* editor, const QPoint& globalPos);

    ContextMenu(const TextToken& token, TextEditor* editor, QWidget* menu);

private:
    void addAction(QAction* action);
    /// A new action with the text, triggering the receiver's member.
    template <typename Receiver, typename Member> MAction* addAction(const QString& text, Receiver* receiver, Member member);
    void addSeparator();
    /// In place of the row that stood in for them, unless the word has
    /// changed meanwhile.
    void showSuggestions(const QList<QString>& suggestions);
    void onSpellCheckerSuggestionActionTriggered(const QString& suggestion);
    void onAddWordToDictionaryActionTriggered();

    TextEditor* m_textEditor; // Not owned.
    QWidget* m_menu; // Not owned: the parent.
    TextToken m_token;
    QSignalMapper* m_suggestionMapper; // Owned (child).
    QAction* m_pendingSuggestions = nullptr; // Owned by the menu; null once the suggestions are in.
};

} // namespace text_message_editor_gui_impl
