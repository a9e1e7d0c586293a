#pragma once

#include "text_message_editor_gui/src/impl/undo_stack/undocommandbase.h"

#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QTextCharFormat>
#include <QTextCursor>

namespace text_message_editor_gui_impl {

/// Turns typed signs (or Unicode emoticon sequences) into emoticon objects and,
/// where the control word "/nosmile" is in force, emoticon objects back into
/// their signs. Always the child of the text command whose change called for
/// it, so one undo takes both back.
class EmoticonsSubstituteUndoCommand : public UndoCommandBase
{
public:
    struct EmoticonSubstitutionInfo
    {
        /// Counted in the text before any replacement of the same command.
        qint32 position = 0;
        /// The sign, the Unicode sequence, or the sign an object stands for.
        QString text;
        /// The emoticon object's format.
        QTextCharFormat format;
        /// True: the text becomes an emoticon; false: an emoticon becomes text.
        bool toEmoticon = true;
    };

    EmoticonsSubstituteUndoCommand(const QList<EmoticonSubstitutionInfo>& substitutions, UndoStack* stack, UndoCommandBase* parent);

    UndoCommandBase* clone() const override;
    const QList<EmoticonSubstitutionInfo>& substitutions() const { return m_substitutions; }

protected:
    void doUndo() override;
    void doRedo() override;

private:
    explicit EmoticonsSubstituteUndoCommand(const EmoticonsSubstituteUndoCommand* other);

    void substituteEmoticons(bool undo);

    QList<EmoticonSubstitutionInfo> m_substitutions;
};

/// Decides which substitution a recorded change calls for: the changed words,
/// and where a control word is made or broken the text from the start of the
/// changed word to the next control word after the change, segment by
/// segment between control words.
class EmoticonsSubstituteUndoCommandHelper
{
public:
    explicit EmoticonsSubstituteUndoCommandHelper(UndoStack* stack);

    /// Attaches the substitution the range calls for to the parent and returns
    /// it; null when nothing is to be replaced.
    UndoCommandBase* createEmoticonsSubstituteCommandsIfNeededInRange(int start, int end, UndoCommandBase* parent) const;
    UndoCommandBase* createUndoCommandForSymbolicEmoticons(const QTextCursor& cursor, UndoCommandBase* parent) const;
    UndoCommandBase* createUndoCommandForUnicodeEmoticons(const QTextCursor& cursor, UndoCommandBase* parent) const;

    static QList<EmoticonsSubstituteUndoCommand::EmoticonSubstitutionInfo> getEmoticonsSubstitutionList(
        const QTextCursor& selection, bool unicode, bool enabled);
    /// Whether the nearest control word before the cursor is "/smile" (true
    /// when there is none).
    static bool isEmoticonsEnabledAtPos(const QTextCursor& cursor);
    /// The first control word after the cursor, selected; a cursor at the end
    /// of the document when there is none.
    static QTextCursor nextControl(QTextCursor cursor, bool* isSmile);

private:
    static QRegularExpression controlRegExp();
    /// Whether the text holds either control word, standing alone or not.
    static bool mayHoldControlWord(QStringView text);
    UndoCommandBase* makeCommand(
        const QList<EmoticonsSubstituteUndoCommand::EmoticonSubstitutionInfo>& substitutions, UndoCommandBase* parent) const;
    /// The words that the change of the cursor's range replaced, as the
    /// shadow text still holds them.
    QString replacedWords(const QTextCursor& cursor) const;

    UndoStack* m_stack; // Not owned.

    static const QRegularExpression m_controlRegExp;
};

} // namespace text_message_editor_gui_impl
