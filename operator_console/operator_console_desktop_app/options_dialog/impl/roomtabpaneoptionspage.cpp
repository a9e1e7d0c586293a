/*
 * Edits the profile's chat room settings, one of which the user may be barred from changing.
 * load() and save() move five check box values between the page and the config, while
 * adjustControls() separately reads the permission flag and enables or disables the automatic
 * acceptance box. The constructor creates the controls before it first calls adjustControls(),
 * then listens for profile updates, so that a changed permission shows at once without reloading
 * the other boxes.
 */
#include "options_dialog/impl/roomtabpaneoptionspage.h"

#include "application_config_core/profile.h"
#include "application_config_core/profileupdatedevent.h"
#include "config/roomtabpaneconfig.h"
#include "options_dialog/impl/msg.h"
#include "options_dialog/impl/pagegroup.h"
#include "options_dialog/impl/pagelayout.h"
#include "options_dialog/impl/resources.h"
#include "qtaux_widgets_base/infobutton.h"
#include "qtaux_widgets_middle/mgroupbox.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace options_dialog_impl {

RoomTabPaneOptionsPage::RoomTabPaneOptionsPage(OptionsWidget* widget)
    : OptionsPage(widget)
    , m_autoAcceptCheckBox(nullptr)
    , m_notAllowedButton(nullptr)
    , m_askBeforeClosingCheckBox(nullptr)
    , m_newOnTopCheckBox(nullptr)
    , m_newMessageIconCheckBox(nullptr)
    , m_typingIconCheckBox(nullptr)
{
    setIcon(Resources::global().icon(Resources::RoomsIcon));
    setTitle(Msg::chat_rooms());

    QVBoxLayout* page = createPageLayout(this);
    MGroupBox* general = createGroup(Msg::general(), {}, this);
    // The information button sits right beside the text it explains.
    auto* autoAcceptRow = new QHBoxLayout();
    autoAcceptRow->setContentsMargins(0, 0, 0, 0);
    autoAcceptRow->setSpacing(0);
    m_autoAcceptCheckBox = createCheckBox("acceptVisitorCallsAutomatically", Msg::accept_visitor_calls_automatically(), general);
    m_notAllowedButton = new InfoButton(Msg::this_option_is_currently_disabled_for_you(), general);
    m_notAllowedButton->setObjectName(QStringLiteral("acceptVisitorCallsAutomaticallyNotAllowed"));
    m_notAllowedButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_notAllowedButton->hide();
    autoAcceptRow->addWidget(m_autoAcceptCheckBox);
    autoAcceptRow->addWidget(m_notAllowedButton);
    autoAcceptRow->addStretch(1);
    // createGroup() installs a QVBoxLayout, which this cast relies on: layout() returns a plain
    // QLayout, and that has no addLayout().
    static_cast<QVBoxLayout*>(general->layout())->addLayout(autoAcceptRow);
    m_askBeforeClosingCheckBox = addCheckBox(general, "askBeforeClosingRoom", Msg::ask_before_closing_a_room());
    m_newOnTopCheckBox
        = addCheckBox(general, "showChatRoomsWithNewIncomingMessagesAtTheTop", Msg::show_chat_rooms_with_new_incoming_messages_at_the_top());
    page->addWidget(general);
    MGroupBox* notifications = createGroup(Msg::room_tab_notification(), {}, this);
    m_newMessageIconCheckBox = addCheckBox(notifications, "showHasNewMessageIcon", Msg::show_has_new_message_icon());
    m_typingIconCheckBox = addCheckBox(notifications, "showPartyTypingIcon", Msg::show_party_is_typing_icon());
    page->addWidget(notifications);
    page->addStretch(1);

    adjustControls();
    watchForChange(
        { m_autoAcceptCheckBox, m_askBeforeClosingCheckBox, m_newOnTopCheckBox, m_newMessageIconCheckBox, m_typingIconCheckBox });
    // The page can be made without a profile; there is then nothing to listen to, and
    // adjustControls() treats automatic acceptance as not allowed.
    if (Profile* owner = profile())
        connect(owner, &Profile::profileUpdated, this, &RoomTabPaneOptionsPage::onProfileUpdated);
}

void RoomTabPaneOptionsPage::adjustControls()
{
    const Profile* owner = profile();
    // The permission comes from the stored profile section, not from what load() last showed, so
    // showing the defaults does not lift the restriction.
    const bool allowed = owner != nullptr && RoomTabPaneConfig::getFrom(owner).m_acceptVisitorCallsAutomaticallyEnabled;
    m_autoAcceptCheckBox->setEnabled(allowed);
    m_notAllowedButton->setVisible(!allowed);
    // Fixed holds the box to its size hint, so it neither stretches nor shrinks next to the
    // information button. Without the button, Preferred lets it give way in a narrow dialog.
    m_autoAcceptCheckBox->setSizePolicy(allowed ? QSizePolicy::Preferred : QSizePolicy::Fixed, QSizePolicy::Preferred);
}

void RoomTabPaneOptionsPage::onProfileUpdated(const ProfileUpdatedEvent& event)
{
    // Updates that leave the permission as it was are ignored, including those from this page's
    // own save(), which copies the flag unchanged. The check boxes are not reloaded, so edits not
    // yet saved stay in place.
    if (RoomTabPaneConfig::getFrom(event.oldConfigSections()).m_acceptVisitorCallsAutomaticallyEnabled
        != RoomTabPaneConfig::getFrom(event.newConfigSections()).m_acceptVisitorCallsAutomaticallyEnabled)
        adjustControls();
}

void RoomTabPaneOptionsPage::load(bool useDefaults)
{
    const RoomTabPaneConfig& config = useDefaults ? RoomTabPaneConfig::getDefault() : RoomTabPaneConfig::getFrom(profile());
    m_autoAcceptCheckBox->setChecked(config.m_acceptVisitorCallsAutomatically);
    m_askBeforeClosingCheckBox->setChecked(config.m_askBeforeClosingRoom);
    m_newOnTopCheckBox->setChecked(config.m_showChatRoomsWithNewIncomingMessagesAtTheTop);
    m_newMessageIconCheckBox->setChecked(config.m_showHasNewMessageIcon);
    m_typingIconCheckBox->setChecked(config.m_showPartyTypingIcon);
}

void RoomTabPaneOptionsPage::save()
{
    // A copy of the stored section: the permission flag is the account's, not the page's.
    RoomTabPaneConfig config = RoomTabPaneConfig::getFrom(profile());
    // Stored even while the box is disabled. If true was stored and the permission is then
    // withdrawn, load() still checks the greyed box and this line writes true again, so the user's
    // choice is there when the permission returns.
    config.m_acceptVisitorCallsAutomatically = m_autoAcceptCheckBox->isChecked();
    config.m_askBeforeClosingRoom = m_askBeforeClosingCheckBox->isChecked();
    config.m_showChatRoomsWithNewIncomingMessagesAtTheTop = m_newOnTopCheckBox->isChecked();
    config.m_showHasNewMessageIcon = m_newMessageIconCheckBox->isChecked();
    config.m_showPartyTypingIcon = m_typingIconCheckBox->isChecked();
    config.saveTo(profile());
}

} // namespace options_dialog_impl
