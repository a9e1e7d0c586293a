/*
 * Serves the message editor's settings straight from the profile's configuration. Nothing is
 * cached: each getter reads the profile again, so listeners only need to ask anew when updated()
 * is emitted. That signal follows a profile update in which the editor or the regional section
 * differs.
 */
#include "input_pane/src/impl/textmessageeditorviewconfigimpl.h"

#include "application_config_core/profile.h"
#include "application_config_core/profileupdatedevent.h"
#include "config/regionalconfig.h"
#include "config/textmessageeditorconfig.h"
#include "qtaux_gui/fontutil.h"
#include "qtaux_gui/typography.h"

#include <QApplication>

namespace input_pane_impl {

TextMessageEditorViewConfigImpl::TextMessageEditorViewConfigImpl(Profile* profile, QObject* parent)
    : TextMessageEditorViewConfig(parent)
    , m_profile(profile)
{
    connect(profile, &Profile::profileUpdated, this, &TextMessageEditorViewConfigImpl::onProfileUpdated);
}

void TextMessageEditorViewConfigImpl::onProfileUpdated(const ProfileUpdatedEvent& event)
{
    // Compares old and new values of just the two sections read here, so unrelated profile changes
    // do not make the editor rebuild its fonts and layout.
    if (TextMessageEditorConfig::getFrom(event.oldConfigSections()) != TextMessageEditorConfig::getFrom(event.newConfigSections())
        || RegionalConfig::getFrom(event.oldConfigSections()) != RegionalConfig::getFrom(event.newConfigSections()))
        Q_EMIT updated();
}

EnterKeyBehavior TextMessageEditorViewConfigImpl::enterKeyBehavior() const
{
    return EnterKeyBehavior::fromInt(TextMessageEditorConfig::getFrom(m_profile).m_enterKeyBehavior);
}

// Both fonts share this path and differ only in family. The application font is copied, stepped up
// once, and then scaled by the zoom: 150 percent multiplies the stepped size by 1.5.
QFont TextMessageEditorViewConfigImpl::scaledFont(const QString& family, const QPaintDevice* device) const
{
    QFont font = QApplication::font();
    FontUtil::stepFontSize(1, &font, device);
    font.setFamily(family);
    // Dividing by 100.0 keeps the fraction; whole-number division would turn 150 percent into 1.
    FontUtil::scaleFontSize(TextMessageEditorConfig::getFrom(m_profile).m_zoomPercent / 100.0, &font);
    return font;
}

QFont TextMessageEditorViewConfigImpl::font(const QPaintDevice* device) const
{
    return scaledFont(TextMessageEditorConfig::getFrom(m_profile).m_fontFamily, device);
}

QFont TextMessageEditorViewConfigImpl::monospacedFont(const QPaintDevice* device) const
{
    // Takes just the family from the typography, so monospaced text follows the profile's zoom
    // like the normal font.
    return scaledFont(Typography::global()->monospacedFont().family(), device);
}

Qt::LayoutDirection TextMessageEditorViewConfigImpl::layoutDirection() const
{
    return RegionalConfig::getFrom(m_profile).m_bUseRTL ? Qt::RightToLeft : Qt::LeftToRight;
}

void TextMessageEditorViewConfigImpl::setLayoutDirection(Qt::LayoutDirection direction)
{
    // The section is read whole and changed in one field, so that saving it keeps the other
    // regional settings.
    RegionalConfig regional = RegionalConfig::getFrom(m_profile);
    // Any direction but RightToLeft is stored as false, so LayoutDirectionAuto reads back as
    // LeftToRight.
    regional.m_bUseRTL = direction == Qt::RightToLeft;
    regional.saveTo(m_profile);
}

bool TextMessageEditorViewConfigImpl::isSymbolicEmoticonsReplaceEnabled() const
{
    // Fixed for all profiles, unlike the settings above; updated() never signals a change of it.
    return true;
}

bool TextMessageEditorViewConfigImpl::isSendFilesAllowed() const
{
    return true;
}

} // namespace input_pane_impl
