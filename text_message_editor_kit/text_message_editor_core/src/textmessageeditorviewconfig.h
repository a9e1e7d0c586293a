#pragma once

#include "text_message_editor_core/src/enterkeybehavior.h"

#include <QFont>
#include <QObject>

class QPaintDevice;

/// What the message editor's host decides about its look and behaviour. The
/// host emits `updated()` whenever a value may have changed; the editor then
/// takes its font and layout direction again.
class TextMessageEditorViewConfig : public QObject
{
    Q_OBJECT

public:
    explicit TextMessageEditorViewConfig(QObject* parent);

    /// Read on every Return or Enter key press.
    virtual EnterKeyBehavior enterKeyBehavior() const = 0;
    /// The editor's font while monospaced mode is off; `device` is the editor.
    virtual QFont font(const QPaintDevice* device) const = 0;
    virtual QFont monospacedFont(const QPaintDevice* device) const = 0;
    virtual Qt::LayoutDirection layoutDirection() const = 0;
    /// Stores a direction for the host; the editor never calls it.
    virtual void setLayoutDirection(Qt::LayoutDirection direction) = 0;
    /// True: emoticons are written and exported as their typed signs; false:
    /// as their Unicode characters.
    virtual bool isSymbolicEmoticonsReplaceEnabled() const = 0;
    /// Whether dropped or pasted local files and images go to the host.
    virtual bool isSendFilesAllowed() const = 0;
    /// True: the context menu is the toolkit's pop-up menu; false (the
    /// default): a plain menu.
    virtual bool isMMenuContextMenuEnabled() const;

Q_SIGNALS:
    void updated();
};
