#pragma once

#include "options_gui_kit/optionspage.h"

class InfoButton;
class MCheckBox;
class ProfileUpdatedEvent;

namespace options_dialog_impl {

/// "Chat Rooms": accepting visitor calls automatically, asking before a room
/// closes, the order of rooms with new messages and the room tabs' icons.
/// Whether calls may be accepted automatically is the account's decision; the
/// page follows it while open, without counting that as an edit.
class RoomTabPaneOptionsPage : public OptionsPage
{
    Q_OBJECT

public:
    explicit RoomTabPaneOptionsPage(OptionsWidget* widget);

    void adjustControls() override;
    void load(bool useDefaults) override;
    void save() override;

private:
    void onProfileUpdated(const ProfileUpdatedEvent& event);

    MCheckBox* m_autoAcceptCheckBox; // Owned through the parent chain.
    InfoButton* m_notAllowedButton;
    MCheckBox* m_askBeforeClosingCheckBox;
    MCheckBox* m_newOnTopCheckBox;
    MCheckBox* m_newMessageIconCheckBox;
    MCheckBox* m_typingIconCheckBox;
};

} // namespace options_dialog_impl
