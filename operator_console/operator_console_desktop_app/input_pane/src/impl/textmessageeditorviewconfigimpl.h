#pragma once

#include "text_message_editor_core/src/textmessageeditorviewconfig.h"

class Profile;
class ProfileUpdatedEvent;

namespace input_pane_impl {

/// The message editor's settings as the profile holds them: the Enter key,
/// the zoom and family of its font, and the text direction.
class TextMessageEditorViewConfigImpl : public TextMessageEditorViewConfig
{
public:
    TextMessageEditorViewConfigImpl(Profile* profile, QObject* parent);

    EnterKeyBehavior enterKeyBehavior() const override;
    /// The application's font one step larger, in the profile's family and zoom.
    QFont font(const QPaintDevice* device) const override;
    QFont monospacedFont(const QPaintDevice* device) const override;
    Qt::LayoutDirection layoutDirection() const override;
    void setLayoutDirection(Qt::LayoutDirection direction) override;
    bool isSymbolicEmoticonsReplaceEnabled() const override;
    bool isSendFilesAllowed() const override;

private:
    void onProfileUpdated(const ProfileUpdatedEvent& event);
    QFont scaledFont(const QString& family, const QPaintDevice* device) const;

    Profile* m_profile; // Not owned.
};

} // namespace input_pane_impl
