/*
 * Holds the message pane's settings and converts them to an Opts and back. The fallback for each
 * setting sits in fromOpts, and the constructor runs it on an empty Opts, so a new object and one
 * loaded from an empty store agree. The same key constants serve writing and reading; changing the
 * text of one makes values stored under the old text fall back to the default.
 */
#include "config/textmessagepaneconfig.h"

#include "application_config_core/profile.h"

#include <QFont>
#include <QGuiApplication>

namespace {

const QString PaneZoomPercentKey = QStringLiteral("m_zoomPercent");
const QString PaneFontFamilyKey = QStringLiteral("m_fontFamily");
const QString LeftAlignedChatLayoutKey = QStringLiteral("m_useLeftAlignedChatLayout");
const QString ShowImagePreviewsKey = QStringLiteral("m_showImagePreviewsByDefault");

} // namespace

const QString TextMessagePaneConfig::ClassName = QStringLiteral("TextMessagePaneConfig");

TextMessagePaneConfig::TextMessagePaneConfig()
    : ConfigSectionTemplate(QStringLiteral("text-message-pane"))
{
    fromOpts(Opts());
}

Opts TextMessagePaneConfig::toOpts() const
{
    Opts opts;
    opts.putInt32(PaneZoomPercentKey, m_zoomPercent);
    opts.putString(PaneFontFamilyKey, m_fontFamily);
    opts.putBool(LeftAlignedChatLayoutKey, m_useLeftAlignedChatLayout);
    opts.putBool(ShowImagePreviewsKey, m_showImagePreviewsByDefault);
    return opts;
}

void TextMessagePaneConfig::fromOpts(const Opts& opts)
{
    m_zoomPercent = opts.getInt32(PaneZoomPercentKey, 100);
    // toOpts writes whatever family was resolved here, so after one save and load the font is a
    // fixed value and no longer follows the application font.
    m_fontFamily = opts.getString(PaneFontFamilyKey, QGuiApplication::font().family());
    m_useLeftAlignedChatLayout = opts.getBool(LeftAlignedChatLayoutKey, true);
    m_showImagePreviewsByDefault = opts.getBool(ShowImagePreviewsKey, true);
}

bool TextMessagePaneConfig::onSubclassEquals(const ConfigSection& other) const
{
    // The cast is unchecked: the caller must have made sure that other is a TextMessagePaneConfig.
    return *this == static_cast<const TextMessagePaneConfig&>(other);
}

bool TextMessagePaneConfig::operator==(const TextMessagePaneConfig& other) const
{
    return m_zoomPercent == other.m_zoomPercent && m_fontFamily == other.m_fontFamily
        && m_useLeftAlignedChatLayout == other.m_useLeftAlignedChatLayout
        && m_showImagePreviewsByDefault == other.m_showImagePreviewsByDefault;
}

const TextMessagePaneConfig& TextMessagePaneConfig::getFrom(const Profile* profile)
{
    return getFrom(profile->configSections());
}
