#pragma once

#include "qtaux_widgets_base/maction.h"

#include <QKeySequence>
#include <QPointer>

class TextMessageEditor;

namespace text_message_editor_gui_impl {

/// An edit action bound to one message editor: carries its text, standard
/// shortcut and glyph, runs the editor's operation and gives the editor the
/// focus, and keeps its enabled state in step with the editor. Does nothing
/// once the editor is gone.
class AbstractAction : public MAction
{
public:
    /// The editor is required.
    AbstractAction(
        const QString& text, QKeySequence::StandardKey shortcut, const SvgIcon& icon, TextMessageEditor* editor, QObject* parent);

    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    /// Enabled exactly while the editor is and the operation is available;
    /// subclasses call it whenever their condition may have changed.
    void adjust();
    virtual bool isAvailable(TextMessageEditor* editor) const;
    virtual void run(TextMessageEditor* editor) = 0;

private:
    void onTriggered();

    QPointer<TextMessageEditor> m_editor;
};

/// Available with a selection.
class CutAction : public AbstractAction
{
public:
    CutAction(TextMessageEditor* editor, QObject* parent);

protected:
    bool isAvailable(TextMessageEditor* editor) const override;
    void run(TextMessageEditor* editor) override;
};

/// Available with a selection.
class CopyAction : public AbstractAction
{
public:
    CopyAction(TextMessageEditor* editor, QObject* parent);

protected:
    bool isAvailable(TextMessageEditor* editor) const override;
    void run(TextMessageEditor* editor) override;
};

/// Available while the editor can take the clipboard's content; follows the
/// clipboard by itself.
class PasteAction : public AbstractAction
{
public:
    PasteAction(TextMessageEditor* editor, QObject* parent);

protected:
    bool isAvailable(TextMessageEditor* editor) const override;
    void run(TextMessageEditor* editor) override;
};

class UndoAction : public AbstractAction
{
public:
    UndoAction(TextMessageEditor* editor, QObject* parent);

protected:
    bool isAvailable(TextMessageEditor* editor) const override;
    void run(TextMessageEditor* editor) override;
};

class RedoAction : public AbstractAction
{
public:
    RedoAction(TextMessageEditor* editor, QObject* parent);

protected:
    bool isAvailable(TextMessageEditor* editor) const override;
    void run(TextMessageEditor* editor) override;
};

class SelectAllAction : public AbstractAction
{
public:
    SelectAllAction(TextMessageEditor* editor, QObject* parent);

protected:
    void run(TextMessageEditor* editor) override;
};

} // namespace text_message_editor_gui_impl
