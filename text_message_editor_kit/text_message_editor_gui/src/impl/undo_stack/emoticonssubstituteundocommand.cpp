/*
 * Turns emoticon signs into inline objects and back, in the document and the shadow text alike.
 * The helper looks at the words around a change and collects what has to be replaced into one
 * child of the text command; with symbolic replacement on, "/smile" and "/nosmile" decide the
 * direction. It has to run before that text command's first redo, because it compares the document
 * with the older content of the shadow text. The command then replays the collected list in either
 * direction.
 */
#include "text_message_editor_gui/src/impl/undo_stack/emoticonssubstituteundocommand.h"

#include "text_message_editor_gui/src/impl/texteditor.h"
#include "text_message_editor_gui/src/impl/undo_stack/stringwithemoticons.h"
#include "text_message_editor_gui/src/impl/undo_stack/undostack.h"
#include "text_message_editor_gui/src/impl/utils.h"

#include "emoticonutils.h"
#include "text_message_editor_core/src/textmessageeditorviewconfig.h"

#include <QTextDocument>

namespace text_message_editor_gui_impl {

namespace {

const QString SmileControlWord = QStringLiteral("/smile");
const QString NoSmileControlWord = QStringLiteral("/nosmile");

/// The format of a sign written back in place of an emoticon object: the
/// object's own format without what makes it an emoticon.
QTextCharFormat textFormatOf(QTextCharFormat format)
{
    format.clearProperty(QTextFormat::ObjectType);
    format.clearProperty(QTextFormat::UserProperty + 1);
    format.clearProperty(QTextFormat::UserProperty + 2);
    format.clearProperty(QTextFormat::TextVerticalAlignment);
    return format;
}

} // namespace

const QRegularExpression EmoticonsSubstituteUndoCommandHelper::m_controlRegExp = EmoticonsSubstituteUndoCommandHelper::controlRegExp();

EmoticonsSubstituteUndoCommand::EmoticonsSubstituteUndoCommand(
    const QList<EmoticonSubstitutionInfo>& substitutions, UndoStack* stack, UndoCommandBase* parent)
    : UndoCommandBase(stack, EmoticonsSubstitute, parent)
    , m_substitutions(substitutions)
{ }

EmoticonsSubstituteUndoCommand::EmoticonsSubstituteUndoCommand(const EmoticonsSubstituteUndoCommand* other)
    : UndoCommandBase(other)
    , m_substitutions(other->m_substitutions)
{ }

UndoCommandBase* EmoticonsSubstituteUndoCommand::clone() const
{
    return new EmoticonsSubstituteUndoCommand(this);
}

void EmoticonsSubstituteUndoCommand::doRedo()
{
    substituteEmoticons(false);
}

void EmoticonsSubstituteUndoCommand::doUndo()
{
    substituteEmoticons(true);
}

// Needs the list in ascending order of position, since only earlier replacements are counted in
// the offset. For ":) :)" the entries are at 0 and 3. Redo shortens the first by one, so the
// second is replaced at 3 - 1 = 2. Undo restores the first to two characters, which puts the
// second object back at 3, so the offset stays 0.
void EmoticonsSubstituteUndoCommand::substituteEmoticons(bool undo)
{
    QTextCursor cursor(document());
    StringWithEmoticons* shadow = stringPtr();
    int offset = 0;
    for (const EmoticonSubstitutionInfo& substitution : std::as_const(m_substitutions)) {
        const int position = substitution.position + offset;
        const int length = int(substitution.text.size());
        int change;
        // Undoing a sign-to-object entry and redoing an object-to-sign entry are the same edit:
        // one object character gives way to the sign. The other two cases take the else branch.
        if (substitution.toEmoticon == undo) {
            Utils::select(&cursor, position, position + 1);
            cursor.insertText(substitution.text, textFormatOf(substitution.format));
            // The shadow text gets the same edit at the same position, otherwise the positions of
            // later entries and commands would no longer fit both texts.
            shadow->replace(position, 1, StringWithEmoticons(substitution.text));
            change = length - 1;
        } else {
            Utils::select(&cursor, position, position + length);
            cursor.insertText(QString(QChar::ObjectReplacementCharacter), substitution.format);
            shadow->replace(position, length, StringWithEmoticons::fromEmoticon(substitution.format));
            change = 1 - length;
        }
        // Undone replacements put the text back where the later ones were
        // counted; done ones move the later ones along.
        if (!undo)
            offset += change;
    }
}

EmoticonsSubstituteUndoCommandHelper::EmoticonsSubstituteUndoCommandHelper(UndoStack* stack)
    : m_stack(stack)
{ }

QRegularExpression EmoticonsSubstituteUndoCommandHelper::controlRegExp()
{
    // The word must stand alone, so "/smiles" does not match. The bounding whitespace or object
    // character belongs to the match, which is why a found selection can be longer than the word
    // itself.
    return QRegularExpression(QStringLiteral("(?:^|\\s|%1)(?:/nosmile|/smile)(?:\\s|%1|$)").arg(QChar(QChar::ObjectReplacementCharacter)));
}

UndoCommandBase* EmoticonsSubstituteUndoCommandHelper::createEmoticonsSubstituteCommandsIfNeededInRange(
    int start, int end, UndoCommandBase* parent) const
{
    QTextDocument* document = m_stack->textDocument();
    if (document->isEmpty())
        return nullptr;
    QTextCursor cursor(document);
    Utils::select(&cursor, start, end);
    if (m_stack->textEdit()->config()->isSymbolicEmoticonsReplaceEnabled())
        return createUndoCommandForSymbolicEmoticons(cursor, parent);
    return createUndoCommandForUnicodeEmoticons(cursor, parent);
}

UndoCommandBase* EmoticonsSubstituteUndoCommandHelper::createUndoCommandForUnicodeEmoticons(
    const QTextCursor& cursor, UndoCommandBase* parent) const
{
    // The range is widened to whole words because a change can complete a sequence whose other
    // characters were already there.
    QTextCursor word(cursor);
    Utils::expandTextCursorToFirstWhiteSpaces(
        &word, Utils::ExpandToLeft | Utils::ExpandToRight | Utils::StopAtLineBounds | Utils::StopAtObjects);
    // The last argument ends up as toEmoticon, so this path only creates objects and pays no heed
    // to control words.
    const auto substitutions = getEmoticonsSubstitutionList(word, true, true);
    if (substitutions.isEmpty())
        return nullptr;
    return new EmoticonsSubstituteUndoCommand(substitutions, m_stack, parent);
}

UndoCommandBase* EmoticonsSubstituteUndoCommandHelper::createUndoCommandForSymbolicEmoticons(
    const QTextCursor& cursor, UndoCommandBase* parent) const
{
    QTextCursor words(cursor);
    Utils::expandTextCursorToFirstWhiteSpaces(
        &words, Utils::ExpandToLeft | Utils::ExpandToRight | Utils::StopAtLineBounds | Utils::StopAtObjects);
    // The first test sees a control word present in the changed words, the second one that the
    // change broke: once "/nosmile" has become "/nosmil", only the shadow text still shows it.
    const bool controlNearby = mayHoldControlWord(words.selectedText()) || mayHoldControlWord(replacedWords(cursor));
    // Before the change every stretch was as its control word wants it. A
    // change that neither makes nor breaks a control word leaves the text
    // after the changed words as it was: only they are looked at, and with
    // no control word anywhere nothing is searched for one.
    if (!controlNearby) {
        const bool enabled = !mayHoldControlWord(m_stack->stringPtr()->text()) || isEmoticonsEnabledAtPos(cursor);
        return makeCommand(getEmoticonsSubstitutionList(words, false, enabled), parent);
    }
    bool enabled = isEmoticonsEnabledAtPos(cursor);
    bool stopIsSmile = false;
    // The text behind this control word depends on that word and not on the change, so the walk
    // below need not go past it.
    const QTextCursor stop = nextControl(cursor, &stopIsSmile);
    QTextCursor walking(cursor);
    // The walk begins at the left bound of the changed word, so the part of a control word that
    // was already there is searched together with the part just typed.
    walking.setPosition(cursor.selectionStart());
    Utils::expandTextCursorToFirstWhiteSpaces(
        &walking, Utils::MoveOnly | Utils::ExpandToLeft | Utils::StopAtLineBounds | Utils::StopAtObjects);
    // characterCount() includes the final paragraph separator, so the last cursor position is one
    // less: 3 for "abc".
    const int documentEnd = walking.document()->characterCount() - 1;
    QList<EmoticonsSubstituteUndoCommand::EmoticonSubstitutionInfo> substitutions;
    // Each pass handles the text up to the next control word in the current state, then steps over
    // that word and takes its state. If "/nosmile" is pasted at the front of " :) /smile :)", the
    // first pass covers nothing and switches emoticons off, the second turns an object between the
    // two words back into its sign, and the walk stops at "/smile" without visiting the last sign.
    for (;;) {
        bool isSmile = false;
        const QTextCursor next = nextControl(walking, &isSmile);
        const bool last = next.position() == stop.position() && next.anchor() == stop.anchor();
        walking.setPosition(next.selectionStart(), QTextCursor::KeepAnchor);
        substitutions += getEmoticonsSubstitutionList(walking, false, enabled);
        walking.setPosition(next.selectionEnd());
        enabled = isSmile;
        // The second test guarantees an end even if no pass lands on exactly the stop's selection.
        // Matches take in the whitespace around their word, so searches begun at different places
        // can divide the text differently.
        if (last || (!next.hasSelection() && next.position() == documentEnd))
            break;
    }
    return makeCommand(substitutions, parent);
}

UndoCommandBase* EmoticonsSubstituteUndoCommandHelper::makeCommand(
    const QList<EmoticonsSubstituteUndoCommand::EmoticonSubstitutionInfo>& substitutions, UndoCommandBase* parent) const
{
    // An empty command must not be built: its constructor attaches it to the parent, where any
    // child prevents merging and makes the first redo open an edit block.
    if (substitutions.isEmpty())
        return nullptr;
    return new EmoticonsSubstituteUndoCommand(substitutions, m_stack, parent);
}

QString EmoticonsSubstituteUndoCommandHelper::replacedWords(const QTextCursor& cursor) const
{
    // The shadow text still holds the content from before the change, which
    // differs from the document only between the change's start and end.
    const QString& before = m_stack->stringPtr()->text();
    const qsizetype start = cursor.selectionStart();
    // The difference in length between the two texts maps the end of the change back to the old
    // text. Deleting the "e" at 8 from "ab /smile" leaves 8 characters and an empty range at 8, so
    // the end is 8 - (8 - 9) = 9. Widening 8 to 9 up to the bounds gives "/smile".
    const qsizetype end = cursor.selectionEnd() - (cursor.document()->characterCount() - 1 - before.size());
    // If the range does not fit the old text, all of it is returned. That can make the caller look
    // for control words needlessly, but not overlook one.
    if (start > before.size() || end < start || end > before.size())
        return before;
    const auto isBound = [&before](qsizetype i) { return before.at(i).isSpace() || before.at(i) == QChar::ObjectReplacementCharacter; };
    qsizetype left = start;
    while (left > 0 && !isBound(left - 1))
        --left;
    qsizetype right = end;
    while (right < before.size() && !isBound(right))
        ++right;
    return before.mid(left, right - left);
}

bool EmoticonsSubstituteUndoCommandHelper::mayHoldControlWord(QStringView text)
{
    return text.contains(SmileControlWord) || text.contains(NoSmileControlWord);
}

QList<EmoticonsSubstituteUndoCommand::EmoticonSubstitutionInfo> EmoticonsSubstituteUndoCommandHelper::getEmoticonsSubstitutionList(
    const QTextCursor& selection, bool unicode, bool enabled)
{
    QList<EmoticonSearchResult> results;
    // With emoticons enabled the search is for signs to turn into objects, with them disabled for
    // objects to turn back into signs. The same flag is stored in each entry as its direction.
    if (unicode)
        results = EmoticonUtils::findUnicodeEmoticons(selection);
    else if (enabled)
        results = EmoticonUtils::findSymbolicEmoticons(selection);
    else
        results = EmoticonUtils::findReplacedEmoticons(selection);
    QList<EmoticonsSubstituteUndoCommand::EmoticonSubstitutionInfo> substitutions;
    substitutions.reserve(results.size());
    for (const EmoticonSearchResult& result : std::as_const(results))
        substitutions.append({ result.position, result.text, result.format, enabled });
    return substitutions;
}

bool EmoticonsSubstituteUndoCommandHelper::isEmoticonsEnabledAtPos(const QTextCursor& cursor)
{
    const QTextCursor control
        = cursor.document()->find(m_controlRegExp, cursor, QTextDocument::FindBackward | QTextDocument::FindCaseSensitively);
    // "/nosmile" does not contain "/smile", because its slash is followed by "n", so this one test
    // tells the two words apart.
    return control.isNull() || control.selectedText().contains(SmileControlWord);
}

QTextCursor EmoticonsSubstituteUndoCommandHelper::nextControl(QTextCursor cursor, bool* isSmile)
{
    const QTextCursor control = cursor.document()->find(m_controlRegExp, cursor, QTextDocument::FindCaseSensitively);
    if (control.isNull()) {
        *isSmile = false;
        // The document's end, without laying out its last paragraph as a
        // move there would.
        cursor.setPosition(cursor.document()->characterCount() - 1);
        return cursor;
    }
    *isSmile = control.selectedText().contains(SmileControlWord);
    return control;
}

} // namespace text_message_editor_gui_impl
