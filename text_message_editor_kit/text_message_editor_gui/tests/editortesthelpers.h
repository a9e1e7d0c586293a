#pragma once

#include "text_message_editor_gui/src/impl/texteditor.h"
#include "text_message_editor_gui/src/textmessageeditor.h"

#include "text_message_editor_core/src/textmessageeditorspellchecker.h"
#include "text_message_editor_core/src/textmessageeditorviewconfig.h"

#include <QFontDatabase>
#include <QMimeData>
#include <QPointer>
#include <QSet>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QVBoxLayout>
#include <QWidget>

#include <functional>
#include <memory>
#include <utility>

namespace text_message_editor_tests {

/// A view configuration whose answers a test sets directly.
class FakeViewConfig : public TextMessageEditorViewConfig
{
public:
    FakeViewConfig()
        : TextMessageEditorViewConfig(nullptr)
    { }

    EnterKeyBehavior enterKeyBehavior() const override { return m_enterKeyBehavior; }
    QFont font(const QPaintDevice*) const override { return m_font; }
    QFont monospacedFont(const QPaintDevice*) const override { return m_monospacedFont; }
    Qt::LayoutDirection layoutDirection() const override { return m_layoutDirection; }
    void setLayoutDirection(Qt::LayoutDirection direction) override { m_layoutDirection = direction; }
    bool isSymbolicEmoticonsReplaceEnabled() const override { return m_symbolic; }
    bool isSendFilesAllowed() const override { return m_sendFilesAllowed; }
    bool isMMenuContextMenuEnabled() const override { return m_mmenu; }

    EnterKeyBehavior m_enterKeyBehavior = EnterKeyBehavior::SendByEnterNewLineByCtrlOrShiftEnter;
    QFont m_font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    QFont m_monospacedFont = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    Qt::LayoutDirection m_layoutDirection = Qt::LeftToRight;
    bool m_symbolic = true;
    bool m_sendFilesAllowed = true;
    bool m_mmenu = false;
};

/// Words are runs of letters; a run that starts with "http://", "https://"
/// or "www." lasts to the next white space and is a link; every other
/// character is a separator. Rejects the words of its list.
class FakeSpellChecker : public TextMessageEditorSpellChecker
{
public:
    FakeSpellChecker()
        : TextMessageEditorSpellChecker(nullptr)
    { }

    bool isEnabled() const override { return m_enabled; }
    bool isWordCorrect(const QString& word) const override
    {
        ++m_checks;
        return !m_rejected.contains(word);
    }
    QList<QString> suggestionList(const QString& word) const override { return m_suggestions.value(word); }
    void addWordToUserDictionary(const QString& word) override
    {
        m_added.append(word);
        m_rejected.remove(word);
    }
    QList<TextToken> splitTextIntoTokens(const QString& text) const override
    {
        QList<TextToken> tokens;
        for (int i = 0; i < text.size();) {
            const QStringView rest = QStringView(text).mid(i);
            if (rest.startsWith(u"http://") || rest.startsWith(u"https://") || rest.startsWith(u"www.")) {
                int end = i;
                while (end < text.size() && !text.at(end).isSpace())
                    ++end;
                tokens.append(TextToken(TextToken::Link, text.mid(i, end - i), i));
                i = end;
                continue;
            }
            int end = i;
            while (end < text.size() && text.at(end).isLetter())
                ++end;
            if (end == i) {
                tokens.append(TextToken(TextToken::Separator, text.mid(i, 1), i));
                ++i;
            } else {
                tokens.append(TextToken(TextToken::Word, text.mid(i, end - i), i));
                i = end;
            }
        }
        return tokens;
    }
    void showSpellCheckerOptions() const override { }
    void setWordIgnored(const QString&) override { }
    bool isSeparator(unsigned short character) const override { return !QChar(character).isLetter(); }

    void requestSuggestionList(const QString& word, QObject* receiver, std::function<void(const QList<QString>&)> done) const override
    {
        if (!m_suggestionsLater) {
            TextMessageEditorSpellChecker::requestSuggestionList(word, receiver, std::move(done));
            return;
        }
        m_requests.append({ word, receiver, std::move(done) });
    }

    /// Announces a new configuration, as a checker does after its settings changed.
    void announce() { Q_EMIT configured(); }
    /// Hands the suggestions asked for since to those still there to take them.
    void answerRequests()
    {
        const QList<Request> requests = std::exchange(m_requests, {});
        for (const Request& request : requests) {
            if (request.receiver)
                request.done(m_suggestions.value(request.word));
        }
    }

    bool m_enabled = true;
    QSet<QString> m_rejected;
    QHash<QString, QList<QString>> m_suggestions;
    QStringList m_added;
    mutable int m_checks = 0;
    /// Suggestions wait for answerRequests(), as if worked out off the GUI thread.
    bool m_suggestionsLater = false;

private:
    struct Request
    {
        QString word;
        QPointer<QObject> receiver;
        std::function<void(const QList<QString>&)> done;
    };
    mutable QList<Request> m_requests;
};

/// A shown window holding one editor of the fake configuration.
struct EditorFixture
{
    EditorFixture()
        : host(std::make_unique<QWidget>())
    {
        auto* layout = new QVBoxLayout(host.get());
        layout->setContentsMargins(0, 0, 0, 0);
        editor = TextMessageEditor::createInstance(&config, host.get());
        layout->addWidget(editor);
        layout->addStretch(1);
        host->resize(400, 600);
        host->setFocusPolicy(Qt::StrongFocus);
        host->show();
        host->activateWindow();
        if (!QTest::qWaitForWindowActive(host.get()))
            qWarning("The editor's window did not become active");
        textEditor = editor->findChild<text_message_editor_gui_impl::TextEditor*>();
    }

    FakeViewConfig config;
    std::unique_ptr<QWidget> host;
    TextMessageEditor* editor = nullptr; // Owned by the host.
    text_message_editor_gui_impl::TextEditor* textEditor = nullptr; // Owned by the editor.
};

/// The document's content with each emoticon object written as its sign in
/// angle brackets and each paragraph break as "\n", so that what shows as an
/// image can be told from text.
inline QString picture(const QTextDocument* document)
{
    QString result;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (block != document->begin())
            result += QLatin1Char('\n');
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QString text = fragment.text();
            if (fragment.charFormat().objectType() == QTextFormat::UserObject + 1) {
                for (int i = 0; i < text.size(); ++i)
                    result += QLatin1Char('<') + fragment.charFormat().stringProperty(QTextFormat::UserProperty + 2) + QLatin1Char('>');
            } else {
                result += text;
            }
        }
    }
    return result;
}

/// Plays a script of editor actions separated by "|":
///   type:TEXT      keys typed one by one
///   key:NAME       Backspace, Delete, Left, Right, Home, End, Up, Escape
///   newline        Shift+Enter (a line break under the default behaviour)
///   undo, redo     the editor's operations; ctrl+z, ctrl+shift+z the keys
///   select:A-B     the text cursor selects from A to B
///   move:N         the text cursor stands at N
///   paste:TEXT     the editor pastes data holding the text
///   insert:TEXT    the editor inserts the text
///   set:TEXT       the editor's text is replaced
inline void play(EditorFixture& fixture, const QString& script)
{
    text_message_editor_gui_impl::TextEditor* edit = fixture.textEditor;
    for (const QString& step : script.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
        const QString command = step.section(QLatin1Char(':'), 0, 0);
        const QString argument = step.section(QLatin1Char(':'), 1);
        if (command == QLatin1String("type")) {
            QTest::keyClicks(edit, argument);
        } else if (command == QLatin1String("key")) {
            static const QHash<QString, Qt::Key> keys { { "Backspace", Qt::Key_Backspace }, { "Delete", Qt::Key_Delete },
                { "Left", Qt::Key_Left }, { "Right", Qt::Key_Right }, { "Home", Qt::Key_Home }, { "End", Qt::Key_End },
                { "Up", Qt::Key_Up }, { "Escape", Qt::Key_Escape } };
            QVERIFY2(keys.contains(argument), qPrintable(argument));
            QTest::keyClick(edit, keys.value(argument));
        } else if (command == QLatin1String("newline")) {
            QTest::keyClick(edit, Qt::Key_Return, Qt::ShiftModifier);
        } else if (command == QLatin1String("undo")) {
            fixture.editor->undo();
        } else if (command == QLatin1String("redo")) {
            fixture.editor->redo();
        } else if (command == QLatin1String("ctrl+z")) {
            QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
        } else if (command == QLatin1String("ctrl+shift+z")) {
            QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        } else if (command == QLatin1String("select")) {
            QTextCursor cursor = edit->textCursor();
            cursor.setPosition(argument.section(QLatin1Char('-'), 0, 0).toInt());
            cursor.setPosition(argument.section(QLatin1Char('-'), 1, 1).toInt(), QTextCursor::KeepAnchor);
            edit->setTextCursor(cursor);
        } else if (command == QLatin1String("move")) {
            QTextCursor cursor = edit->textCursor();
            cursor.setPosition(argument.toInt());
            edit->setTextCursor(cursor);
        } else if (command == QLatin1String("paste")) {
            QMimeData data;
            data.setText(argument);
            fixture.editor->paste(data);
        } else if (command == QLatin1String("insert")) {
            fixture.editor->insertText(argument);
        } else if (command == QLatin1String("set")) {
            fixture.editor->setText(argument);
        } else {
            QFAIL(qPrintable(QStringLiteral("Unknown step: ") + step));
        }
    }
}

} // namespace text_message_editor_tests
