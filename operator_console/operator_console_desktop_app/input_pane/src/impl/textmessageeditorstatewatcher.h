#pragma once

#include <QObject>

namespace input_pane_impl {

class InputPaneImpl;

/// Enables the pane's editor only while the operator may write in the room:
/// a talker, and in the proactive room only until the invitation went out.
class TextMessageEditorStateWatcher : public QObject
{
public:
    TextMessageEditorStateWatcher(InputPaneImpl* pane, QObject* parent);

    void adjust();

private:
    InputPaneImpl* m_pane; // Not owned.
};

} // namespace input_pane_impl
